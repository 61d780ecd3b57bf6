/*
 * Turns T-SQL text into SQL that SQLite runs, and registers the scalar functions that text then
 * calls. TranslateTSqlToSqlite tokenizes the text, applies a fixed sequence of token rewrites to
 * the one token vector, and joins the tokens back into a string. The rewrites share the index
 * helpers near the top, which skip blanks and comments and match parentheses. RewriteFunctions
 * produces calls to LEN, CHARINDEX (left as written) and TSQL_CONVERT with its type as a text
 * literal, which only work once RegisterTSqlFunctions has been called on the connection that runs
 * the translated text.
 */
#include "platform/db/TSqlOnSqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/db/DateTime.h"
#include "platform/db/SqlText.h"
#include "platform/db/Variant.h"
#include "platform/host/CaseFold.h"
#include "platform/host/Utf8.h"

namespace morvant::platform::db {
namespace {

using host::Utf8Length;
using host::Utf8Offset;

using Tokens = std::vector<Token>;
// All bits set: the backward walks in PrevSig and MatchBackward decrement past index 0 to this
// value, and that ends them.
constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool Insignificant(const Token& t) {
    return t.Kind == TokenKind::Space || t.Kind == TokenKind::Comment;
}

// Returns t.size() when only blanks and comments remain; callers test the result against the size
// or pass it to Is, which checks bounds.
std::size_t NextSig(const Tokens& t, std::size_t i) {
    while (i < t.size() && Insignificant(t[i])) {
        ++i;
    }
    return i;
}

// i may already be npos (a caller passing 0 - 1), and any index past the end also gives npos.
std::size_t PrevSig(const Tokens& t, std::size_t i) {
    while (i != npos && i < t.size() && Insignificant(t[i])) {
        --i;
    }
    return i < t.size() ? i : npos;
}

// Only punctuation tokens match, compared by exact text, so a word with the same spelling never
// does.
bool Is(const Tokens& t, std::size_t i, std::string_view text) {
    return i < t.size() && t[i].Kind == TokenKind::Punct && t[i].Text == text;
}

// open should index a "("; returns its matching ")", or t.size() when the parentheses never
// balance, which callers treat as no match.
std::size_t MatchForward(const Tokens& t, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (Is(t, i, "(")) {
            ++depth;
        } else if (Is(t, i, ")") && --depth == 0) {
            return i;
        }
    }
    return t.size();
}

// The mirror of MatchForward, returning npos when no "(" balances the ")" at close.
std::size_t MatchBackward(const Tokens& t, std::size_t close) {
    int depth = 0;
    for (std::size_t i = close; i != npos; --i) {
        if (Is(t, i, ")")) {
            ++depth;
        } else if (Is(t, i, "(") && --depth == 0) {
            return i;
        }
    }
    return npos;
}

// Words that end a DECLARE list or an assigned expression in InlineVariables; FROM and WHERE are
// here so that "SELECT @a = x FROM t" ends the expression at FROM.
bool IsStatementStart(const Token& t) {
    static const char* const words[] = {"SELECT",  "SET", "UPDATE", "INSERT", "DELETE", "WITH",
                                        "DECLARE", "IF",  "BEGIN",  "FROM",   "WHERE"};
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return WordIs(t, w); });
}

bool IsVariable(const Token& t) {
    return t.Kind == TokenKind::Word && t.Text.size() > 1 && t.Text[0] == '@';
}

Tokens Trimmed(Tokens tokens) {
    while (!tokens.empty() && Insignificant(tokens.back())) {
        tokens.pop_back();
    }
    while (!tokens.empty() && Insignificant(tokens.front())) {
        tokens.erase(tokens.begin());
    }
    return tokens;
}

// DECLARE @a INT, @b INT  SELECT @a = :A, @b = :B  (or SET @a = :A): the declarations and assignments go,
// and each later use of a variable becomes its assigned expression.
Tokens InlineVariables(const Tokens& in) {
    std::map<std::string, Tokens> values;
    Tokens out;
    // Only a DECLARE at parenthesis depth 0 starts the inlining; every other token is copied to
    // out unchanged.
    int depth = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (Is(in, i, "(")) {
            ++depth;
        } else if (Is(in, i, ")")) {
            --depth;
        }
        if (depth != 0 || !WordIs(in[i], "DECLARE")) {
            out.push_back(in[i]);
            continue;
        }
        std::size_t j = i + 1;
        int d = 0;
        // Each variable in the declaration list gets NULL as its value, so a variable declared but
        // never assigned becomes NULL. Names are upper-cased, so later lookups ignore case;
        // emplace keeps a value already held under that name.
        for (; j < in.size(); ++j) {
            if (Is(in, j, "(")) {
                ++d;
            } else if (Is(in, j, ")")) {
                --d;
            } else if (d == 0 && (Is(in, j, ";") || IsStatementStart(in[j]))) {
                break;
            } else if (d == 0 && IsVariable(in[j])) {
                values.emplace(host::AsciiUpper(in[j].Text), Tokens{Token{TokenKind::Word, "NULL"}});
            }
        }
        // One ";" after the declaration is consumed, so it is not copied into the output.
        if (Is(in, j, ";")) {
            ++j;
        }
        // Assignment statements right after the declaration.
        for (;;) {
            // Takes in consecutive SELECT or SET statements only while the first significant token
            // is a variable followed by "="; the first statement that breaks this pattern is left
            // to be copied as it stands.
            const std::size_t k = NextSig(in, j);
            if (k >= in.size() || !(WordIs(in[k], "SELECT") || WordIs(in[k], "SET"))) {
                break;
            }
            std::size_t m = NextSig(in, k + 1);
            if (m >= in.size() || !IsVariable(in[m]) || !Is(in, NextSig(in, m + 1), "=")) {
                break;
            }
            for (;;) {
                const std::string name = host::AsciiUpper(in[m].Text);
                // e starts on the token after the "=".
                std::size_t e = NextSig(in, m + 1) + 1;
                Tokens expr;
                int ed = 0;
                for (; e < in.size(); ++e) {
                    if (Is(in, e, "(")) {
                        ++ed;
                    } else if (Is(in, e, ")")) {
                        --ed;
                    } else if (ed == 0 && (Is(in, e, ",") || Is(in, e, ";") || IsStatementStart(in[e]))) {
                        break;
                    }
                    expr.push_back(in[e]);
                }
                expr = Trimmed(std::move(expr));
                // A value of several tokens is wrapped in parentheses so it keeps its precedence
                // where it lands: with @a = 1 + 2, "@a * 3" becomes "(1 + 2) * 3".
                if (expr.size() > 1) {
                    expr.insert(expr.begin(), Token{TokenKind::Punct, "("});
                    expr.push_back(Token{TokenKind::Punct, ")"});
                }
                values[name] = expr;
                j = e;
                // A comma followed by another variable continues the same SELECT with the next
                // assignment.
                if (Is(in, e, ",")) {
                    const std::size_t next = NextSig(in, e + 1);
                    if (next < in.size() && IsVariable(in[next])) {
                        m = next;
                        continue;
                    }
                }
                break;
            }
            if (Is(in, j, ";")) {
                ++j;
            }
        }
        // The outer ++i resumes at the first token that was not consumed, so the declaration and
        // its assignments never reach out.
        i = j - 1;
    }
    if (values.empty()) {
        return out;
    }
    Tokens result;
    // Substitution happens at any depth, and only to variables that were declared; other @ words
    // are copied as they are.
    for (const Token& t : out) {
        const auto it = IsVariable(t) ? values.find(host::AsciiUpper(t.Text)) : values.end();
        if (it == values.end()) {
            result.push_back(t);
        } else {
            result.insert(result.end(), it->second.begin(), it->second.end());
        }
    }
    return result;
}

void RewriteFunctions(Tokens& t) {
    // Only a word whose next significant token is "(" counts as a function call here.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].Kind != TokenKind::Word) {
            continue;
        }
        const std::size_t open = NextSig(t, i + 1);
        if (!Is(t, open, "(")) {
            continue;
        }
        if (WordIs(t[i], "ISNULL")) {
            t[i].Text = "IFNULL";
        } else if (WordIs(t[i], "LEN")) {
            // SQL Server compares LEN(x) = '16' as numbers; a CAST gives the result integer affinity, so
            // SQLite converts the text operand as well.
            const std::size_t close = MatchForward(t, open);
            if (close >= t.size()) {
                continue;
            }
            const Tokens tail = {Token{TokenKind::Space, " "}, Token{TokenKind::Word, "AS"},
                                 Token{TokenKind::Space, " "}, Token{TokenKind::Word, "INTEGER"},
                                 Token{TokenKind::Punct, ")"}};
            // The tail is inserted first, so that index i still points at LEN when the head goes
            // in before it. "LEN(x)" becomes "CAST(LEN(x) AS INTEGER)", and i moves past the
            // inserted head so that the loop's ++i steps past LEN.
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(close) + 1, tail.begin(), tail.end());
            const Tokens head = {Token{TokenKind::Word, "CAST"}, Token{TokenKind::Punct, "("}};
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), head.begin(), head.end());
            i += head.size();
        } else if (WordIs(t[i], "GETDATE") && Is(t, NextSig(t, open + 1), ")")) {
            const std::size_t close = NextSig(t, open + 1);
            t[i].Text = "datetime('now', 'localtime')";
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    t.begin() + static_cast<std::ptrdiff_t>(close) + 1);
        } else if (WordIs(t[i], "CONVERT")) {
            std::size_t j = open + 1;
            int depth = 0;
            std::string type;
            // Collects the type up to the first top-level comma, leaving out blanks. In
            // "CONVERT(VARCHAR (10), d, 104)", the type is "VARCHAR(10)".
            for (; j < t.size(); ++j) {
                if (Is(t, j, "(")) {
                    ++depth;
                } else if (Is(t, j, ")")) {
                    if (depth == 0) {
                        break;
                    }
                    --depth;
                } else if (depth == 0 && Is(t, j, ",")) {
                    break;
                }
                if (!Insignificant(t[j])) {
                    type += t[j].Text;
                }
            }
            // Reaching the closing parenthesis without a comma leaves the call as it was.
            if (!Is(t, j, ",")) {
                continue;
            }
            t[i].Text = "TSQL_CONVERT";
            // The type tokens are replaced by one upper-cased text literal, giving
            // "TSQL_CONVERT('VARCHAR(10)', d, 104)"; Convert compares against upper-case names.
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                    t.begin() + static_cast<std::ptrdiff_t>(j));
            const std::string upper = host::AsciiUpper(type);
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                     Token{TokenKind::String, "'" + upper + "'"});
        }
    }
}

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n, one at a time from the last.
void RewriteTop(Tokens& t) {
    for (;;) {
        std::size_t top = npos;
        std::size_t select = npos;
        // Finds the last TOP preceded by SELECT, optionally with DISTINCT or ALL between them.
        // Once it is rewritten, that TOP is gone, so the next pass finds an earlier one.
        for (std::size_t i = t.size(); i-- > 0;) {
            if (!WordIs(t[i], "TOP")) {
                continue;
            }
            std::size_t p = PrevSig(t, i - 1);
            if (p != npos && (WordIs(t[p], "DISTINCT") || WordIs(t[p], "ALL"))) {
                p = PrevSig(t, p - 1);
            }
            if (p != npos && WordIs(t[p], "SELECT")) {
                top = i;
                select = p;
                break;
            }
        }
        if (top == npos) {
            return;
        }
        std::size_t last = NextSig(t, top + 1);
        std::string count;
        // "TOP (5)" takes the text inside the parentheses as the count; a bare count is a single
        // token.
        if (Is(t, last, "(")) {
            const std::size_t close = MatchForward(t, last);
            for (std::size_t k = last + 1; k < close && k < t.size(); ++k) {
                count += t[k].Text;
            }
            last = close;
        } else if (last < t.size()) {
            count = t[last].Text;
        }
        // A missing count or an unbalanced "(" stops the rewriting, leaving this TOP and any
        // earlier ones as written.
        if (last >= t.size()) {
            return;
        }
        // Drop "TOP n" and the blank after it.
        std::size_t eraseEnd = last + 1;
        if (eraseEnd < t.size() && t[eraseEnd].Kind == TokenKind::Space) {
            ++eraseEnd;
        }
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(top),
                t.begin() + static_cast<std::ptrdiff_t>(eraseEnd));

        // A SELECT that follows UNION, EXCEPT or INTERSECT (with or without ALL) is one arm of a
        // compound.
        bool compound = false;
        const std::size_t before = PrevSig(t, select - 1);
        if (before != npos) {
            std::size_t b = before;
            if (WordIs(t[b], "ALL")) {
                b = PrevSig(t, b - 1);
            }
            compound =
                b != npos && (WordIs(t[b], "UNION") || WordIs(t[b], "EXCEPT") || WordIs(t[b], "INTERSECT"));
        }
        std::size_t end = t.size();
        std::size_t orderBy = npos;
        bool endsAtUnion = false;
        int depth = 0;
        // The SELECT ends at an unmatched ")" (the end of its subquery), at a top-level ";", or at
        // a set operator, which also makes it the first arm of a compound.
        for (std::size_t i = select + 1; i < t.size(); ++i) {
            if (Is(t, i, "(")) {
                ++depth;
            } else if (Is(t, i, ")")) {
                if (depth == 0) {
                    end = i;
                    break;
                }
                --depth;
            } else if (depth == 0 && Is(t, i, ";")) {
                end = i;
                break;
            } else if (depth == 0 &&
                       (WordIs(t[i], "UNION") || WordIs(t[i], "EXCEPT") || WordIs(t[i], "INTERSECT"))) {
                end = i;
                endsAtUnion = true;
                compound = true;
                break;
            } else if (depth == 0 && WordIs(t[i], "ORDER") && orderBy == npos) {
                orderBy = i;
            }
        }
        // For the last arm, "SELECT a FROM x UNION SELECT TOP 3 b FROM y ORDER BY b" becomes "...
        // UNION SELECT * FROM (SELECT b FROM y LIMIT 3) ORDER BY b".
        if (compound && !endsAtUnion && orderBy != npos) {
            end = orderBy;  // the ORDER BY of a compound sorts the whole of it
        }
        // LIMIT goes right after the last significant token, ahead of any trailing blanks or
        // comments.
        const std::size_t lastSig = PrevSig(t, end - 1);
        const std::size_t at = lastSig == npos ? end : lastSig + 1;
        // The later position is filled first, so that select still indexes the SELECT when the
        // wrapper goes in before it. A plain query such as "SELECT TOP 5 a FROM x ORDER BY a"
        // becomes "SELECT a FROM x ORDER BY a LIMIT 5".
        if (compound) {
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(at),
                     Token{TokenKind::Punct, " LIMIT " + count + ")"});
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(select),
                     Token{TokenKind::Punct, "SELECT * FROM ("});
        } else {
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), Token{TokenKind::Punct, " LIMIT " + count});
        }
    }
}

struct Span {
    // A default Span, with both ends npos, means that no operand was found.
    std::size_t Begin = npos, End = npos;  // [Begin, End)
    bool operator==(const Span&) const = default;
};

bool IsOperandToken(const Token& t) {
    return t.Kind == TokenKind::String || t.Kind == TokenKind::Number || t.Kind == TokenKind::Word ||
           t.Kind == TokenKind::QuotedName || t.Kind == TokenKind::Param;
}

// Before "(", these words are keywords and not function names, so in "AND (x)" the operand starts
// at "(" and not at AND.
bool IsKeywordBeforeParen(const Token& t) {
    static const char* const words[] = {"AND",    "OR",    "NOT", "IN",     "WHEN", "THEN", "ELSE",
                                        "SELECT", "WHERE", "ON",  "EXISTS", "AS",   "BY",   "RETURN"};
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return WordIs(t, w); });
}

// The operand ending just before the "+": either a parenthesized group together with the function
// name in front of it, or a dotted name such as A.B.C walked backwards. Anything else gives an
// empty span.
Span LeftOperand(const Tokens& t, std::size_t plus) {
    const std::size_t e = PrevSig(t, plus - 1);
    if (e == npos) {
        return {};
    }
    std::size_t b = e;
    if (Is(t, e, ")")) {
        b = MatchBackward(t, e);
        if (b == npos) {
            return {};
        }
        const std::size_t f = PrevSig(t, b - 1);
        if (f != npos && t[f].Kind == TokenKind::Word && !IsKeywordBeforeParen(t[f])) {
            b = f;
        }
    } else if (IsOperandToken(t[e])) {
        for (;;) {
            const std::size_t dot = PrevSig(t, b - 1);
            if (dot == npos || !Is(t, dot, ".")) {
                break;
            }
            const std::size_t q = PrevSig(t, dot - 1);
            if (q == npos || !(t[q].Kind == TokenKind::Word || t[q].Kind == TokenKind::QuotedName)) {
                break;
            }
            b = q;
        }
    } else {
        return {};
    }
    return {b, e + 1};
}

Span RightOperand(const Tokens& t, std::size_t plus) {
    const std::size_t s = NextSig(t, plus + 1);
    if (s >= t.size()) {
        return {};
    }
    std::size_t e = s;
    if (Is(t, s, "(")) {
        e = MatchForward(t, s);
    } else if (t[s].Kind == TokenKind::Word && Is(t, NextSig(t, s + 1), "(") && !IsKeywordBeforeParen(t[s])) {
        e = MatchForward(t, NextSig(t, s + 1));
    } else if (IsOperandToken(t[s])) {
        for (;;) {
            const std::size_t dot = NextSig(t, e + 1);
            if (!Is(t, dot, ".")) {
                break;
            }
            const std::size_t q = NextSig(t, dot + 1);
            if (q >= t.size() || !(t[q].Kind == TokenKind::Word || t[q].Kind == TokenKind::QuotedName)) {
                break;
            }
            e = q;
        }
    } else {
        return {};
    }
    // An unbalanced "(" makes MatchForward return the size, and that gives an empty span.
    if (e >= t.size()) {
        return {};
    }
    return {s, e + 1};
}

bool IsTextLiteral(const Tokens& t, Span s) {
    return s.End == s.Begin + 1 && t[s.Begin].Kind == TokenKind::String;
}

// a + ' ' + b: a chain of + with a text literal among its operands concatenates.
void RewriteConcatenation(Tokens& t) {
    struct Plus {
        std::size_t Index;
        Span Left, Right;
    };
    std::vector<Plus> pluses;
    // Operands are found on the unchanged tokens; the pass later changes only the Text of "+"
    // tokens, so the stored indices stay valid.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (Is(t, i, "+")) {
            pluses.push_back({i, LeftOperand(t, i), RightOperand(t, i)});
        }
    }
    std::size_t start = 0;
    while (start < pluses.size()) {
        std::size_t end = start + 1;
        // In a + ' ' + b, the right operand of the first "+" is the same span as the left operand
        // of the second, so both belong to one chain.
        while (end < pluses.size() && pluses[end].Left == pluses[end - 1].Right &&
               pluses[end].Left.Begin != npos) {
            ++end;
        }
        // A whole chain becomes || when any of its operands is a single text literal; x + 1, or
        // two columns added together, stays arithmetic.
        bool text = false;
        for (std::size_t k = start; k < end; ++k) {
            text = text || IsTextLiteral(t, pluses[k].Left) || IsTextLiteral(t, pluses[k].Right);
        }
        if (text) {
            for (std::size_t k = start; k < end; ++k) {
                t[pluses[k].Index].Text = "||";
            }
        }
        start = end;
    }
}

// Runs first, so in N'a' + x the literal, not a word N, is the operand RewriteConcatenation sees.
void DropNationalPrefix(Tokens& t) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if ((t[i].Text == "N" || t[i].Text == "n") && t[i].Kind == TokenKind::Word &&
            t[i + 1].Kind == TokenKind::String) {
            // After the erase, i indexes the string, and the loop's ++i steps past it.
            t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::string Join(const Tokens& t) {
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Blanks are tokens of their own, so the text comes back as written, apart from the
        // rewrites.
        out += t[i].Text;
        // 12AND: SQL Server ends the number at the letter; SQLite wants a blank.
        if (t[i].Kind == TokenKind::Number && i + 1 < t.size() && t[i + 1].Kind == TokenKind::Word) {
            out += ' ';
        }
    }
    return out;
}

// ---- functions registered on the SQLite connection ----

std::string ArgText(sqlite3_value* v) {
    // The text is fetched before its byte count, and a NULL value gives an empty string.
    const unsigned char* s = sqlite3_value_text(v);
    return s ? std::string(reinterpret_cast<const char*>(s), static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string();
}

// SQL Server compares without regard to case under its usual collations.
void CharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Any NULL argument gives NULL.
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    const std::string needle = host::AsciiLower(ArgText(argv[0]));
    const std::string haystack = host::AsciiLower(ArgText(argv[1]));
    std::size_t from = 0;
    if (argc > 2) {
        const sqlite3_int64 start = sqlite3_value_int64(argv[2]);
        // The 1-based start position counts characters and is turned into a byte offset; a start
        // of 1 or less searches from the beginning.
        from = start > 1 ? Utf8Offset(haystack, static_cast<std::size_t>(start - 1)) : 0;
    }
    // An empty needle gives 0, which means not found.
    if (needle.empty()) {
        sqlite3_result_int64(ctx, 0);
        return;
    }
    const std::size_t at = haystack.find(needle, from);
    // The byte offset becomes a 1-based character position: finding 'b' in 'aéb' gives byte 3, and
    // Utf8Length("aé") + 1 = 3.
    sqlite3_result_int64(ctx, at == std::string::npos
                                  ? 0
                                  : static_cast<sqlite3_int64>(Utf8Length(haystack.substr(0, at)) + 1));
}

// Characters without the trailing blanks.
void Len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string s = ArgText(argv[0]);
    // Only spaces are trimmed: 'ab  ' gives 2. The length is counted in UTF-8 characters, not
    // bytes.
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(Utf8Length(s)));
}

std::optional<DateTime> ParseStyled(const std::string& text, int style) {
    int d = 0, m = 0, y = 0;
    char rest[2] = {};
    try {
        // Style 103 reads dd/mm/yyyy. rest catches any trailing character, so "01/02/2020x" scans
        // four fields and falls through to the general parser.
        if (style == 103 && std::sscanf(text.c_str(), "%2d/%2d/%4d%1s", &d, &m, &y, rest) == 3) {
            return DateTime::FromParts(y, m, d);
        }
        // Style 112 reads exactly eight characters as yyyymmdd.
        if (style == 112 && text.size() == 8 && std::sscanf(text.c_str(), "%4d%2d%2d", &y, &m, &d) == 3) {
            return DateTime::FromParts(y, m, d);
        }
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    // 104 (dd.mm.yyyy) and the ISO forms are read whatever the style says.
    return TextToDateTime(text);
}

// Writes a date in the SQL Server style layout: 104 dd.mm.yyyy, 103 dd/mm/yyyy, 112 yyyymmdd, 108
// the time only, and ISO for any other style.
std::string StyledText(DateTime v, int style) {
    const DateParts p = v.Parts();
    char buf[32];
    switch (style) {
        case 104:
            std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.Day, p.Month, p.Year);
            return buf;
        case 103:
            std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.Day, p.Month, p.Year);
            return buf;
        case 112:
            std::snprintf(buf, sizeof buf, "%04d%02d%02d", p.Year, p.Month, p.Day);
            return buf;
        case 108:
            return v.ToIsoTime();
        default:
            return v.ToIso();
    }
}

void Convert(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // argv[0] is the upper-cased type literal that RewriteFunctions put in place; base drops any
    // "(size)".
    const std::string type = ArgText(argv[0]);
    const int style = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    const std::string base = type.substr(0, type.find('('));
    if (base == "DATE" || base == "DATETIME" || base == "SMALLDATETIME" || base == "DATETIME2") {
        std::optional<DateTime> value;
        // Only text values are parsed, so a numeric value given to a date type raises the
        // conversion error.
        if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
            value = ParseStyled(ArgText(argv[1]), style);
        }
        if (!value) {
            sqlite3_result_error(
                ctx, "Conversion failed when converting date and/or time from character string.", -1);
            return;
        }
        // DATE keeps only the date; a value at midnight gets an explicit " 00:00:00", and any
        // other value gets the full ISO form.
        const std::string out = base == "DATE"                ? value->ToIsoDate()
                                : value->DatePart() == *value ? value->ToIsoDate() + " 00:00:00"
                                                              : value->ToIso();
        sqlite3_result_text(ctx, out.c_str(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
        return;
    }
    if (base == "INT" || base == "INTEGER" || base == "BIGINT" || base == "SMALLINT" || base == "TINYINT" ||
        base == "BIT") {
        const double v = sqlite3_value_type(argv[1]) == SQLITE_TEXT
                             ? TextToFloat(ArgText(argv[1])).value_or(std::nan(""))
                             : sqlite3_value_double(argv[1]);
        if (std::isnan(v)) {
            sqlite3_result_error(ctx, "Conversion failed when converting the value to data type int.", -1);
            return;
        }
        // Text is read as a number and truncated toward zero, so '3.7' gives 3 and '-3.7' gives
        // -3. For BIT, any nonzero value gives 1.
        sqlite3_result_int64(ctx,
                             base == "BIT" ? (v != 0 ? 1 : 0) : static_cast<sqlite3_int64>(std::trunc(v)));
        return;
    }
    if (base == "FLOAT" || base == "REAL" || base == "DECIMAL" || base == "NUMERIC" || base == "MONEY") {
        const double v = sqlite3_value_type(argv[1]) == SQLITE_TEXT
                             ? TextToFloat(ArgText(argv[1])).value_or(std::nan(""))
                             : sqlite3_value_double(argv[1]);
        if (std::isnan(v)) {
            sqlite3_result_error(ctx, "Error converting data type varchar to numeric.", -1);
            return;
        }
        sqlite3_result_double(ctx, v);
        return;
    }
    if (base == "VARCHAR" || base == "NVARCHAR" || base == "CHAR" || base == "NCHAR") {
        std::string text = ArgText(argv[1]);
        // With a style, text that parses as an ISO date is rewritten in that style: '2020-02-01'
        // with style 104 gives '01.02.2020'.
        if (style != 0 && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
            if (auto d = DateTime::ParseIso(text)) {
                text = StyledText(*d, style);
            }
        }
        const auto open = type.find('(');
        if (open != std::string::npos) {
            // A size cuts the text to that many characters: VARCHAR(5) turns 'abcdefg' into
            // 'abcde'. A non-numeric size such as MAX makes atoi return 0, which leaves the text
            // whole.
            const int size = std::atoi(type.c_str() + open + 1);
            if (size > 0) {
                text.resize(Utf8Offset(text, static_cast<std::size_t>(size)));
            }
        }
        sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return;
    }
    // Any other type returns the value unchanged.
    sqlite3_result_value(ctx, argv[1]);
}

}  // namespace

std::string TranslateTSqlToSqlite(std::string_view sql) {
    Tokens t = Tokenize(sql);
    // The national prefix goes first, so literals are plain String tokens. Variables are inlined
    // before the function rewrites, so that an inlined expression such as ISNULL(:A, 0) is
    // rewritten as well.
    DropNationalPrefix(t);
    t = InlineVariables(t);
    RewriteFunctions(t);
    RewriteTop(t);
    RewriteConcatenation(t);
    return Join(t);
}

void RegisterTSqlFunctions(sqlite3* db) {
    // Each function with an optional argument is registered once per arity; the deterministic flag
    // tells SQLite that equal arguments always give equal results.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "CHARINDEX", 2, flags, nullptr, CharIndex, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "CHARINDEX", 3, flags, nullptr, CharIndex, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "LEN", 1, flags, nullptr, Len, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "TSQL_CONVERT", 2, flags, nullptr, Convert, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "TSQL_CONVERT", 3, flags, nullptr, Convert, nullptr, nullptr, nullptr);
}

}  // namespace morvant::platform::db
