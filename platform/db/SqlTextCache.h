#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

// What the lexical work makes of a SQL text depends on nothing but the text (and the database's dialect),
// while the same texts come again with every document: each is worked out once and kept, shared by every
// connection and thread. The number of texts kept is bounded, the least recently used going first, so that
// texts with literal values in them pass through.
namespace morvant::platform::db {

// ParamNames(sql).
std::shared_ptr<const std::vector<std::string>> CachedParamNames(std::string_view sql);
// ToPositional of the text as the provider's database reads it (Connection::NativeSql).
std::shared_ptr<const PositionalSql> CachedPositionalSql(Provider provider, std::string_view sql);

}  // namespace morvant::platform::db
