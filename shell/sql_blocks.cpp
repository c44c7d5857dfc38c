/*
 * Switches marked SQL blocks by plain text replacement, without parsing the SQL. The names are
 * handled in turn, each on the text the previous one left. The query overload takes the text out,
 * converts it and sets it again.
 */
#include "shell/sql_blocks.hpp"

#include "platform/db/query.hpp"
#include "shell/text_replace.hpp"

namespace shell {

namespace {

struct Markers {
    std::string begin;
    std::string end;
};

Markers commented(const std::string& name)
{
    return {"/*" + name + "(R)", name + "(R)*/"};
}

Markers active(const std::string& name)
{
    // Each marker is a complete comment, so the SQL between them runs.
    return {"/*" + name + "(I)*/", "/*" + name + "(F)*/"};
}

std::string switchName(std::string text, const std::string& name, bool activate)
{
    // Only the opposite form is searched for, so a block already in the wanted form keeps its
    // colons as they are.
    const Markers from = activate ? commented(name) : active(name);
    const Markers to = activate ? active(name) : commented(name);
    // Searching on after each switched block (nothing before it holds a marker sought) also
    // ends the loop for a name whose new form would contain its old one.
    for (std::size_t searchFrom = 0;;) {
        const std::size_t begin = text.find(from.begin, searchFrom);
        if (begin == std::string::npos)
            break;
        const std::size_t end = text.find(from.end, begin + from.begin.size());
        if (end == std::string::npos)
            break;
        const std::size_t blockEnd = end + from.end.size();
        std::string block = text.substr(begin, blockEnd - begin);
        block = SubstituiTexto(block, from.begin, to.begin);
        block = SubstituiTexto(block, from.end, to.end);
        block = activate ? SubstituiTexto(block, "::", ":") : SubstituiTexto(block, ":", "::");
        text = text.substr(0, begin) + block + text.substr(blockEnd);
        // The block's length has changed, so the next position is counted from the new one.
        searchFrom = begin + block.size();
    }
    return text;
}

}

std::string AlternaBlocoSQL(std::string text, const std::vector<std::string>& names, bool activate)
{
    for (const std::string& name : names)
        text = switchName(std::move(text), name, activate);
    return text;
}

void AlternaBlocoSQL(db::Query& query, const std::vector<std::string>& names, bool activate)
{
    query.sql().setText(AlternaBlocoSQL(query.sql().text(), names, activate));
}

}
