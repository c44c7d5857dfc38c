/*
 * Hands out a query column's text, formatting it only where the raw text will not do.
 */
#include "shell/text/line_row.hpp"

namespace shell {

std::string_view QueryLineRow::valueText(int column)
{
    db::Field& field = m_query.fields(column);
    if (serverTextIsModuleText(field.dataType())) {
        if (const auto text = field.rawText())
            return *text;
        // A field without raw text reads as empty.
        return {};
    }
    m_scratch = field.asString();
    return m_scratch;
}

}
