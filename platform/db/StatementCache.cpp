#include "platform/db/StatementCache.h"

#include <array>
#include <cctype>

#include "platform/host/CaseFold.h"

namespace morvant::platform::db {

bool ChangesSchema(std::string_view sql) {
    std::size_t i = 0;
    // Blanks and comments before the first word.
    while (i < sql.size()) {
        if (std::isspace(static_cast<unsigned char>(sql[i])) != 0) {
            ++i;
        } else if (sql.substr(i, 2) == "--") {
            const std::size_t end = sql.find('\n', i);
            i = end == std::string_view::npos ? sql.size() : end + 1;
        } else if (sql.substr(i, 2) == "/*") {
            const std::size_t end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? sql.size() : end + 2;
        } else {
            break;
        }
    }
    std::size_t end = i;
    while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end])) != 0) {
        ++end;
    }
    const std::string word = host::AsciiUpper(sql.substr(i, end - i));
    static constexpr std::array<std::string_view, 5> kWords = {"CREATE", "DROP", "ALTER", "ATTACH", "DETACH"};
    for (std::string_view w : kWords) {
        if (word == w) {
            return true;
        }
    }
    return false;
}

}  // namespace morvant::platform::db
