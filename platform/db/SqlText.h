#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lexical work on SQL texts: tokens that keep literals, quoted names and comments intact, named parameters
// and the table a one-table statement reads.
namespace morvant::platform::db {

enum class TokenKind { Space, Comment, String, QuotedName, Number, Word, Param, Punct };

struct Token {
    TokenKind Kind;
    std::string Text;
};

std::vector<Token> Tokenize(std::string_view sql);
std::string JoinTokens(const std::vector<Token>& tokens);
bool WordIs(const Token& token, std::string_view upperWord);

// `:NAME` placeholders outside literals, quoted names and comments.
struct PositionalSql {
    std::string Text;                // each placeholder replaced by ?
    std::vector<std::string> Names;  // the name of each ?, in order; a name used twice appears twice
};
PositionalSql ToPositional(std::string_view sql);
// The distinct parameter names in order of first use.
std::vector<std::string> ParamNames(std::string_view sql);

// The table of a statement that reads exactly one table (FROM name without joins, or UPDATE/INSERT/DELETE
// name); empty otherwise.
std::string SingleTableName(std::string_view sql);

}  // namespace morvant::platform::db
