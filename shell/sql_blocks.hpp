#pragma once

// AlternaBlocoSQL: switches the optional blocks of a query's SQL text on or off.
//
// A block named N is commented (off) from "/*N(R)" to "N(R)*/": one comment, in which every
// colon is written doubled so that its parameters are no parameters of the query. It is
// active (on) between the empty comments "/*N(I)*/" and "/*N(F)*/", its colons single.
// Callers switch all their blocks off and then on the ones they need.

#include <string>
#include <vector>

namespace db {
class Query;
}

namespace shell {

// For each name in order, every block of that name changes to the other form (the first
// begin marker with the first end marker after it, repeated until no pair is left); names
// whose markers are missing change nothing. The text always goes back into the query's SQL,
// which closes the query.
void AlternaBlocoSQL(db::Query& query, const std::vector<std::string>& names, bool activate);

// The same on a text.
std::string AlternaBlocoSQL(std::string text, const std::vector<std::string>& names, bool activate);

}
