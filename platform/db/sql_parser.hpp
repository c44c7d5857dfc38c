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

}
