#include "platform/db/StatementCache.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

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

namespace {

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The last clause word of the statement itself (SELECT, FROM, WHERE, JOIN, ON, GROUP, HAVING, ORDER, ...),
// upper case: words inside parentheses belong to a subquery or an expression and do not count. Empty when
// there is none or the parentheses do not pair. The text holds no string literal or comment.
std::string LastTopLevelClause(std::string_view text) {
    static constexpr std::array<std::string_view, 15> kClauses = {
        "SELECT", "FROM",  "WHERE",  "JOIN",  "ON",     "USING",  "GROUP",    "HAVING",
        "ORDER",  "LIMIT", "OFFSET", "UNION", "EXCEPT", "WINDOW", "INTERSECT"};
    int depth = 0;
    std::string last;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '(') {
            ++depth;
            ++i;
        } else if (text[i] == ')') {
            if (--depth < 0) {
                return {};
            }
            ++i;
        } else if (!IsWordChar(text[i])) {
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            ++i;  // a number glued to a keyword ("102AND") ends before the keyword
        } else {
            std::size_t end = i;
            while (end < text.size() && IsWordChar(text[end])) {
                ++end;
            }
            if (depth == 0) {
                std::string word = host::AsciiUpper(text.substr(i, end - i));
                if (std::find(kClauses.begin(), kClauses.end(), word) != kClauses.end()) {
                    last = std::move(word);
                }
            }
            i = end;
        }
    }
    return depth == 0 ? last : std::string();
}

}  // namespace

std::optional<TrailingKey> ParameterizeTrailingKey(std::string_view sql) {
    std::size_t end = sql.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(sql[end - 1])) != 0) {
        --end;
    }
    const bool quoted = end > 0 && sql[end - 1] == '\'';
    const std::size_t last = quoted ? end - 1 : end;
    std::size_t digits = last;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(sql[digits - 1])) != 0) {
        --digits;
    }
    if (digits == last || last - digits > 18 || (quoted && (digits == 0 || sql[digits - 1] != '\''))) {
        return std::nullopt;
    }
    const std::size_t literal = quoted ? digits - 1 : digits;
    std::size_t op = literal;
    while (op > 0 && std::isspace(static_cast<unsigned char>(sql[op - 1])) != 0) {
        --op;
    }
    // "=" itself, not "<=", ">=", "!=" or "=="; and the number stands apart (no sign, point or name before
    // it).
    if (op == 0 || sql[op - 1] != '=' ||
        (op >= 2 && std::string_view("<>!=").find(sql[op - 2]) != std::string_view::npos)) {
        return std::nullopt;
    }
    const std::string_view head = sql.substr(0, op);
    for (std::string_view unsafe : {";", "--", "/*", "@", "$", "'", "\"", "[", "`"}) {
        if (head.find(unsafe) != std::string_view::npos) {
            return std::nullopt;
        }
    }
    std::size_t first = 0;
    while (first < head.size() && std::isspace(static_cast<unsigned char>(head[first])) != 0) {
        ++first;
    }
    const std::string_view body = head.substr(first);
    const bool select =
        body.size() > 6 && !IsWordChar(body[6]) && host::AsciiUpper(body.substr(0, 6)) == "SELECT";
    // The key must be a condition of the statement's own WHERE, not of a subquery, a join or a group.
    if (!select || LastTopLevelClause(body) != "WHERE") {
        return std::nullopt;
    }
    TrailingKey key;
    std::from_chars(sql.data() + digits, sql.data() + last, key.Value);
    key.Quoted = quoted;
    key.Digits = sql.substr(digits, last - digits);
    key.Text.reserve(literal + 1);
    key.Text.append(sql.substr(0, literal)).push_back('?');
    return key;
}

}  // namespace morvant::platform::db
