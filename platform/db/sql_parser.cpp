/*
 * Turns SQL with :name parameters into text with $n placeholders, and finds the words that belong
 * to the statement itself. parseSql copies the text in one pass, replacing names and stepping over
 * literals whole, so a colon in them stays as it is. topLevelWords only measures: it gives
 * positions in the text it was handed, and isKeyword must be given that same text. Both share the
 * character tests and dollarTag.
 */
#include "platform/db/sql_parser.hpp"

#include "platform/db/detail/case_fold.hpp"

#include <cctype>

namespace db {

namespace {

// Each byte from 0x80 up counts, so a UTF-8 letter is never split in the middle. The test uses the
// unsigned value because plain char may be signed.
bool isNameChar(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
        || u >= 0x80;
}

// Unlike a name, a tag cannot start with a digit, which keeps a placeholder such as $1 from
// opening a quoted body.
bool isTagStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'
        || static_cast<unsigned char>(c) >= 0x80;
}

// Copies a quoted run that starts at sql[i] (the opening quote) and returns the index after
// it; an unterminated run goes to the end.
std::size_t copyQuoted(std::string_view sql, std::size_t i, bool backslashEscapes, std::string& out)
{
    const char quote = sql[i];
    out.push_back(quote);
    ++i;
    while (i < sql.size()) {
        const char c = sql[i];
        out.push_back(c);
        ++i;
        // In E'it\'s' the backslash and the quote after it are copied as a pair, so that quote
        // does not close the literal.
        if (backslashEscapes && c == '\\' && i < sql.size()) {
            out.push_back(sql[i]);
            ++i;
        } else if (c == quote) {
            // A doubled quote stays inside the literal.
            if (i < sql.size() && sql[i] == quote) {
                out.push_back(sql[i]);
                ++i;
            } else {
                return i;
            }
        }
    }
    return i;
}

// Whether the quote at sql[i], inside a block comment, closes before the comment ends.
bool literalClosesInComment(std::string_view sql, std::size_t i)
{
    const std::size_t close = sql.find(sql[i], i + 1);
    const std::size_t end = sql.find("*/", i + 1);
    return close != std::string_view::npos && (end == std::string_view::npos || close < end);
}

// The length of a dollar-quote tag ("$$", "$body$") at sql[i], or 0.
std::size_t dollarTag(std::string_view sql, std::size_t i)
{
    std::size_t j = i + 1;
    if (j < sql.size() && sql[j] == '$')
        return 2;
    if (j >= sql.size() || !isTagStart(sql[j]))
        return 0;
    while (j < sql.size() && (isTagStart(sql[j]) || (sql[j] >= '0' && sql[j] <= '9')))
        ++j;
    // For "$body$" at 0, j stops at 5 and the length is 6, both dollar signs included.
    return j < sql.size() && sql[j] == '$' ? j - i + 1 : 0;
}

}

// "a = :x AND b = :Y AND c = :X" becomes "a = $1 AND b = $2 AND c = $1" with the names x and Y.
// Position n in names always belongs to placeholder n + 1.
ParsedSql parseSql(std::string_view sql)
{
    ParsedSql parsed;
    parsed.text.reserve(sql.size());
    std::size_t i = 0;
    // Comments are mostly prose, though their parameters still count, as in the rest of the
    // text: an apostrophe of a line comment opens no literal, and one of a block comment only
    // when the literal closes inside the comment (a switched-off block holds real SQL).
    bool inLineComment = false;
    bool inBlockComment = false;
    while (i < sql.size()) {
        const char c = sql[i];
        const bool afterName = i > 0 && isNameChar(sql[i - 1]);
        const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
        // This only keeps track of the state. The character itself still goes through the branches
        // below, so comments are copied to the output and parameters in them are numbered.
        if (inLineComment && c == '\n') {
            inLineComment = false;
        } else if (!inLineComment && !inBlockComment && c == '-' && next == '-') {
            inLineComment = true;
        } else if (!inLineComment && !inBlockComment && c == '/' && next == '*') {
            inBlockComment = true;
        } else if (inBlockComment && c == '*' && next == '/') {
            inBlockComment = false;
        }
        const bool proseQuote = (c == '\'' || c == '"' || c == '$')
            && (inLineComment || (inBlockComment && !literalClosesInComment(sql, i)));
        if (proseQuote) {
            parsed.text.push_back(c);
            ++i;
        } else if (c == '\'') {
            // The E must stand alone to be a prefix: in LIKE'a\' it ends a word, so the backslash
            // is an ordinary character and the quote after it closes the literal.
            const bool escaped = i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e')
                && !(i > 1 && isNameChar(sql[i - 2]));
            i = copyQuoted(sql, i, escaped, parsed.text);
        } else if (c == '"') {
            i = copyQuoted(sql, i, false, parsed.text);
        } else if (c == '$' && !afterName) {
            const std::size_t tagLength = dollarTag(sql, i);
            // A lone dollar sign is plain text and is copied by itself.
            if (tagLength == 0) {
                parsed.text.push_back(c);
                ++i;
                continue;
            }
            const std::string_view tag = sql.substr(i, tagLength);
            // The search starts after the opening tag, or it would find that tag again. A body
            // that is never closed runs to the end of the text.
            const std::size_t close = sql.find(tag, i + tagLength);
            const std::size_t end = close == std::string_view::npos ? sql.size() : close + tagLength;
            parsed.text.append(sql.substr(i, end - i));
            i = end;
        } else if (c == ':' && i + 1 < sql.size() && sql[i + 1] == ':') {
            parsed.text.push_back(':');
            // Both colons are passed at once, otherwise the second could open a parameter. An
            // array slice is thus written a[1::2] and sent as a[1:2].
            i += 2;
        } else if (c == ':' && i + 1 < sql.size() && isNameChar(sql[i + 1])) {
            std::size_t end = i + 1;
            while (end < sql.size() && isNameChar(sql[end]))
                ++end;
            const std::string_view name = sql.substr(i + 1, end - i - 1);
            std::size_t number = 0;
            // When the name is not found, number equals the size of the list, which is just the
            // index the new name gets.
            while (number < parsed.names.size() && !detail::equalsIgnoreCase(parsed.names[number], name))
                ++number;
            if (number == parsed.names.size())
                parsed.names.emplace_back(name);
            parsed.text += '$';
            parsed.text += std::to_string(number + 1);
            i = end;
        } else {
            parsed.text.push_back(c);
            ++i;
        }
    }
    return parsed;
}

namespace {

// The dollar sign counts inside a word, so a$b is one word and not the start of a quoted body.
bool wordChar(char c)
{
    return isNameChar(c) || c == '$';
}

// Past the literal or quoted name that opens at `i` ('' and "" inside, E'' with escapes).
std::size_t pastQuoted(std::string_view sql, std::size_t i)
{
    const char quote = sql[i];
    const bool escapes = quote == '\'' && i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e');
    for (++i; i < sql.size(); ++i) {
        if (escapes && sql[i] == '\\') {
            ++i;
        } else if (sql[i] == quote) {
            // Steps onto the second quote of a pair, and the loop then moves past it.
            if (i + 1 < sql.size() && sql[i + 1] == quote)
                ++i;
            else
                return i + 1;
        }
    }
    return sql.size();
}

// Past the comment that opens at `i` (/* */ nest).
std::size_t pastComment(std::string_view sql, std::size_t i)
{
    if (sql[i] == '-') {
        const std::size_t end = sql.find('\n', i);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    int nested = 1;
    for (i += 2; i < sql.size() && nested > 0; ++i) {
        if (sql.compare(i, 2, "/*") == 0) {
            ++nested;
            ++i;
        } else if (sql.compare(i, 2, "*/") == 0) {
            --nested;
            ++i;
        }
    }
    return i;
}

}

// In "SELECT a FROM (SELECT b WHERE c) t WHERE d" the words are SELECT, a, FROM, t, WHERE and d;
// the inner WHERE is left out because the depth is 1 there.
std::vector<SqlWord> topLevelWords(std::string_view sql)
{
    std::vector<SqlWord> words;
    int depth = 0;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        const bool wordStart = i == 0 || !wordChar(sql[i - 1]);
        if (c == '\'' || c == '"') {
            i = pastQuoted(sql, i);
        } else if ((c == '-' && sql.compare(i, 2, "--") == 0) || (c == '/' && sql.compare(i, 2, "/*") == 0)) {
            i = pastComment(sql, i);
        } else if (c == '$' && wordStart && dollarTag(sql, i) > 0) {
            const std::string_view tag = sql.substr(i, dollarTag(sql, i));
            const std::size_t end = sql.find(tag, i + tag.size());
            i = end == std::string_view::npos ? sql.size() : end + tag.size();
        } else if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
            ++i;
        } else if (wordChar(c)) {
            std::size_t end = i;
            while (end < sql.size() && wordChar(sql[end]))
                ++end;
            // A word in parentheses is still consumed whole, only not recorded.
            if (depth == 0)
                words.push_back({i, end - i});
            i = end;
        } else {
            ++i;
        }
    }
    return words;
}

// Only the SQL side is lowered, so a keyword with a capital letter would never match. The sizes
// are compared first, which keeps the loop inside the word.
bool isKeyword(std::string_view sql, const SqlWord& word, std::string_view keyword)
{
    if (word.size != keyword.size())
        return false;
    for (std::size_t k = 0; k < keyword.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(sql[word.at + k])) != keyword[k])
            return false;
    return true;
}

}
