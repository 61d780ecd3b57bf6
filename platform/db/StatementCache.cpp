#include "platform/db/StatementCache.h"

#include <array>
#include <cctype>
#include <charconv>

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

// The word stands in the text on its own (ASCII letters in any case).
bool HasWord(std::string_view text, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        if ((i > 0 && IsWordChar(text[i - 1])) ||
            (i + word.size() < text.size() && IsWordChar(text[i + word.size()]))) {
            continue;
        }
        bool same = true;
        for (std::size_t k = 0; same && k < word.size(); ++k) {
            same = std::toupper(static_cast<unsigned char>(text[i + k])) == word[k];
        }
        if (same) {
            return true;
        }
    }
    return false;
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
    if (!select || !HasWord(body, "WHERE")) {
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
