#pragma once

#include <string>
#include <string_view>
#include <vector>

// Masking of secrets in saved requests and answers: what an operator may read.
namespace morvant::platform::soap {

inline constexpr std::string_view MaskedSecret = "********";

// Whether an element or attribute of that local name carries a secret: a password, ticket, token or session
// id. Compared without case, '_' and '-'; the name equals or ends in password, passwd, sifre, parola, ticket,
// token, sessionid, or is a ticket or token result (GetFormsAuthenticationTicketResult, AuthToken,
// accessToken, SESSION_ID, DefterPassword, wsse:BinarySecurityToken ...).
bool NamesSecret(std::string_view localName);

// The bytes with every secret replaced by MaskedSecret and everything else left byte for byte as it was.
// The bytes are parsed as XML (no network, no DTD, no entities; charset as the HTTP header names it, else
// the document's own): the text and CDATA content of each element that NamesSecret, the value of each such
// attribute, and every text, CDATA, attribute, comment or instruction that holds one of the known secrets
// (empty ones ignored) are masked. Bytes that are not XML are masked as far as their markup can be followed,
// and each known secret is replaced wherever it stands, also XML-escaped or in the Turkish code page.
std::string MaskSecrets(std::string_view bytes, const std::vector<std::string>& knownSecrets = {},
                        std::string_view charset = {});

}  // namespace morvant::platform::soap
