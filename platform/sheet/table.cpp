/*
 * Brings captions and the sheet name into valid form as they enter the table, so the writers can
 * take them as they are.
 */
#include "platform/sheet/table.hpp"

#include "platform/sheet/detail/text.hpp"

namespace sheet {

namespace {
constexpr std::size_t MaxSheetNameUnits = 31;
}

Table::Table(std::string_view sheetName) : m_sheetName(validSheetName(sheetName)) {}

void Table::addColumn(std::string_view caption, double width)
{
    m_columns.push_back({detail::validUtf8(caption), width});
}

std::string validSheetName(std::string_view name)
{
    std::string clean = detail::validUtf8(name);
    for (char& c : clean) {
        if (std::string_view(":\\/?*[]").find(c) != std::string_view::npos)
            c = '_';
    }
    const auto first = clean.find_first_not_of('\'');
    clean = first == std::string::npos ? std::string() : clean.substr(first);
    clean = detail::cutToUtf16Units(clean, MaxSheetNameUnits);
    // Has to follow the cut, which can leave an inner apostrophe at the end. A name made only of
    // apostrophes is already empty here and gets the default.
    while (!clean.empty() && clean.back() == '\'')
        clean.pop_back();
    return clean.empty() ? std::string("Planilha1") : clean;
}

}
