#pragma once

#include <string>
#include <string_view>
#include <vector>

// Saved SOAP requests and answers: what an operator may read, with every secret masked.
namespace morvant::core {

inline constexpr std::string_view MaskedSecret = "********";

// The XML text with the content of every element whose local name names a secret (password, ticket,
// token, session id; any case) replaced by MaskedSecret, and every occurrence of one of the given secret
// values (empty ones ignored) as well.
std::string MaskSecrets(std::string_view Xml, const std::vector<std::string>& Secrets = {});

}  // namespace morvant::core
