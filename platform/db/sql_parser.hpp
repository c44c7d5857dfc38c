#pragma once

// The named parameters of an SQL text.
//   :name   a parameter; the name is letters (ASCII or any non-ASCII UTF-8), digits and '_',
//           and may start with a digit (":1"). A name that occurs several times is one
//           parameter with one value; names ignore case.
//   ::      a literal colon: one ':' is sent. A PostgreSQL cast is therefore written
//           CAST(x AS t), not x::t.
//   '...'   string literals ('' inside, and E'...' with backslash escapes), "..." quoted
//           identifiers and $tag$...$tag$ bodies are copied untouched.
//   comments are NOT skipped: a :x inside /* */ or after -- is a parameter. The optional SQL
//           blocks of the module rely on it: a block that is switched off is one comment in
//           which every colon is written doubled.
// The text sent to the server has $1, $2, ... in place of the names, numbered in the order
// of first occurrence.

#include <string>
#include <string_view>
#include <vector>

namespace db {

struct ParsedSql {
    std::string text;                 // with $n placeholders
    std::vector<std::string> names;   // one per distinct parameter, as first written
};

ParsedSql parseSql(std::string_view sql);

// A word of the statement itself: at no depth of parentheses, outside string literals, quoted
// names, $tag$ bodies and comments; letters, digits, '_', '$' and any non-ASCII byte.
struct SqlWord {
    std::size_t at = 0;
    std::size_t size = 0;
};
// The words of the statement itself, in order (for finding its own clauses: WHERE, ORDER BY).
std::vector<SqlWord> topLevelWords(std::string_view sql);
// Whether the word is `keyword`, given in lower case, in any case.
bool isKeyword(std::string_view sql, const SqlWord& word, std::string_view keyword);

}
