/*
 * Splits a SQL text into tokens whose texts, joined, give back the input byte for byte, and builds
 * on them: `:NAME` parameters become `?` with their names listed, distinct names are collected
 * without regard to case, and the table of a one-table statement is found by a shallow scan of the
 * significant tokens. Literals, quoted names and comments come out as whole tokens, so a colon or
 * keyword inside them is never read as a parameter or clause. Each function tokenizes the whole
 * text afresh and keeps no state between calls.
 */
#include "platform/db/SqlText.h"

#include <algorithm>

#include "platform/host/CaseFold.h"

namespace morvant::platform::db {
namespace {

// Bytes of 0x80 and above count as word characters, so UTF-8 letters stay inside one Word token,
// and names such as @x or #t read as one word.
bool IsWordStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '@' || c == '#' || c >= 0x80;
}

// Digits and $ may continue a word but not start one: 1abc gives a Number 1 and a Word abc.
bool IsWordChar(unsigned char c) {
    return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// The kind is chosen by the first byte and at most the next two, and each branch advances i past
// what it took, so every byte lands in exactly one token and an unterminated literal or comment
// simply runs to the end.
std::vector<Token> Tokenize(std::string_view sql) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    const std::size_t n = sql.size();
    auto add = [&](TokenKind kind, std::size_t start) {
        tokens.push_back(Token{kind, std::string(sql.substr(start, i - start))});
    };
    while (i < n) {
        const std::size_t start = i;
        const char c = sql[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            while (i < n && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r' || sql[i] == '\n')) {
                ++i;
            }
            add(TokenKind::Space, start);
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            // A -- comment stops before the newline, which then begins a Space token.
            while (i < n && sql[i] != '\n') {
                ++i;
            }
            add(TokenKind::Comment, start);
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const auto end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            add(TokenKind::Comment, start);
        } else if (c == '\'') {
            ++i;
            while (i < n) {
                if (sql[i] == '\'') {
                    // Two quotes in a row are an escaped quote inside the literal: 'it''s' is one
                    // String token.
                    if (i + 1 < n && sql[i + 1] == '\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            add(TokenKind::String, start);
        } else if (c == '"' || c == '[') {
            // No doubling is recognised here: the first closing quote or ] ends the name, and min
            // keeps i at n when none is found.
            const char close = c == '"' ? '"' : ']';
            ++i;
            while (i < n && sql[i] != close) {
                ++i;
            }
            i = std::min(i + 1, n);
            add(TokenKind::QuotedName, start);
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(sql[i + 1]))) {
            // A number starts with a digit or with a dot before a digit (.5); after 0x the hex
            // digits are taken even if there are none, giving the token 0x.
            if (c == '0' && i + 1 < n && (sql[i + 1] == 'x' || sql[i + 1] == 'X')) {
                i += 2;
                while (i < n && std::isxdigit(static_cast<unsigned char>(sql[i]))) {
                    ++i;
                }
            } else {
                while (i < n && IsDigit(sql[i])) {
                    ++i;
                }
                if (i < n && sql[i] == '.') {
                    ++i;
                    while (i < n && IsDigit(sql[i])) {
                        ++i;
                    }
                }
                // An exponent is taken only when a digit follows the e, possibly after a sign:
                // 2E-3 is one Number, while in 1ex the ex becomes a Word.
                if (i + 1 < n && (sql[i] == 'e' || sql[i] == 'E') &&
                    (IsDigit(sql[i + 1]) ||
                     ((sql[i + 1] == '+' || sql[i + 1] == '-') && i + 2 < n && IsDigit(sql[i + 2])))) {
                    i += 2;
                    while (i < n && IsDigit(sql[i])) {
                        ++i;
                    }
                }
            }
            add(TokenKind::Number, start);
        } else if (IsWordStart(static_cast<unsigned char>(c))) {
            while (i < n && IsWordChar(static_cast<unsigned char>(sql[i]))) {
                ++i;
            }
            add(TokenKind::Word, start);
        } else if (c == ':' && i + 1 < n &&
                   (std::isalpha(static_cast<unsigned char>(sql[i + 1])) || sql[i + 1] == '_')) {
            // A colon must be followed by a letter or underscore; :1 or a lone colon falls through
            // to Punct.
            ++i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_')) {
                ++i;
            }
            add(TokenKind::Param, start);
        } else {
            // A colon before another colon reaches this branch, so x::int gives the Punct :: and
            // no parameter; any other byte is a one-byte Punct.
            static const char* const pairs[] = {"<=", ">=", "<>", "!=", "||", "::"};
            i += 1;
            for (const char* p : pairs) {
                if (sql.substr(start, 2) == p) {
                    i = start + 2;
                    break;
                }
            }
            add(TokenKind::Punct, start);
        }
    }
    return tokens;
}

// Because Tokenize loses no byte, an edited token list joins back into a statement with everything
// else as written.
std::string JoinTokens(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& t : tokens) {
        out += t.Text;
    }
    return out;
}

// The token is folded to ASCII uppercase byte by byte while upperWord is compared as given, so the
// keyword must be passed in uppercase; strings and quoted names never match.
bool WordIs(const Token& token, std::string_view upperWord) {
    if (token.Kind != TokenKind::Word || token.Text.size() != upperWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < upperWord.size(); ++i) {
        if (host::AsciiUpper(token.Text[i]) != upperWord[i]) {
            return false;
        }
    }
    return true;
}

// A colon inside a literal such as ':x' or a comment is no Param token and passes through
// unchanged.
PositionalSql ToPositional(std::string_view sql) {
    PositionalSql result;
    for (const Token& t : Tokenize(sql)) {
        if (t.Kind == TokenKind::Param) {
            result.Text += '?';
            result.Names.push_back(t.Text.substr(1));
        } else {
            result.Text += t.Text;
        }
    }
    return result;
}

// Names compare without regard to ASCII case and keep the spelling of their first use: :Id then
// :ID yields only Id.
std::vector<std::string> ParamNames(std::string_view sql) {
    std::vector<std::string> names;
    for (const Token& t : Tokenize(sql)) {
        if (t.Kind != TokenKind::Param) {
            continue;
        }
        const std::string name = t.Text.substr(1);
        const bool seen = std::any_of(names.begin(), names.end(), [&](const std::string& other) {
            return host::EqualsIgnoringAsciiCase(other, name);
        });
        if (!seen) {
            names.push_back(name);
        }
    }
    return names;
}

std::string SingleTableName(std::string_view sql) {
    std::vector<Token> tokens;
    // Only significant tokens are kept, so spacing and comments between keywords do not matter.
    for (Token& t : Tokenize(sql)) {
        if (t.Kind != TokenKind::Space && t.Kind != TokenKind::Comment) {
            tokens.push_back(std::move(t));
        }
    }
    auto unquote = [](const std::string& name) {
        // Strips the enclosing brackets or quotes: [Order] gives Order.
        if (name.size() >= 2 && (name.front() == '[' || name.front() == '"')) {
            return name.substr(1, name.size() - 2);
        }
        return name;
    };
    // Name, possibly qualified (dbo.T): the last part counts.
    auto readName = [&](std::size_t& i) -> std::string {
        // Leaves i at the first token after the name, and returns empty when the token at i is no
        // name, for instance a subquery's parenthesis.
        std::string name;
        while (i < tokens.size() &&
               (tokens[i].Kind == TokenKind::Word || tokens[i].Kind == TokenKind::QuotedName)) {
            name = unquote(tokens[i].Text);
            ++i;
            if (i < tokens.size() && tokens[i].Text == ".") {
                ++i;
                continue;
            }
            break;
        }
        return name;
    };
    if (tokens.empty()) {
        return {};
    }
    std::size_t i = 0;
    if (WordIs(tokens[0], "UPDATE")) {
        i = 1;
        return readName(i);
    }
    // DELETE FROM t, INSERT INTO t and the shorter DELETE t or INSERT t all reach the name.
    if (WordIs(tokens[0], "DELETE") || WordIs(tokens[0], "INSERT")) {
        i = 1;
        if (i < tokens.size() && (WordIs(tokens[i], "FROM") || WordIs(tokens[i], "INTO"))) {
            ++i;
        }
        return readName(i);
    }
    if (!WordIs(tokens[0], "SELECT")) {
        return {};
    }
    // depth counts open parentheses, so a FROM, JOIN or UNION inside a subquery is passed over.
    int depth = 0;
    std::string table;
    for (i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.Text == "(") {
            ++depth;
        } else if (t.Text == ")") {
            --depth;
        } else if (depth == 0 && (WordIs(t, "UNION") || WordIs(t, "JOIN") || WordIs(t, "EXCEPT") ||
                                  WordIs(t, "INTERSECT"))) {
            return {};
        } else if (depth == 0 && WordIs(t, "FROM")) {
            // A second FROM outside parentheses, as in two statements, means no single table.
            if (!table.empty()) {
                return {};
            }
            ++i;
            table = readName(i);
            if (table.empty()) {
                return {};
            }
            // An alias may follow; a comma means a second table.
            while (i < tokens.size() && !WordIs(tokens[i], "WHERE") && !WordIs(tokens[i], "ORDER") &&
                   !WordIs(tokens[i], "GROUP") && tokens[i].Text != ";") {
                // A comma, parenthesis or JOIN before the clause ends means a second source: FROM
                // a, b gives empty, while the alias in FROM a x is skipped.
                if (tokens[i].Text == "," || tokens[i].Text == "(" || WordIs(tokens[i], "JOIN")) {
                    return {};
                }
                ++i;
            }
            // Steps back so that the loop's ++i examines the stopping token (WHERE, ORDER, GROUP
            // or ;) again.
            --i;
        }
    }
    // Empty for a SELECT without FROM, such as SELECT 1.
    return table;
}

}  // namespace morvant::platform::db
