/*
 * Fills a band with items and sub-reports and finds them again by name. The typed add methods
 * construct the item inside m_items, then placed() sets its box and hands back the same object.
 * Items and sub-reports are held by pointer, so references to them survive later additions. Width
 * and data set are asked of the report and the section at each call, not stored.
 */
#include "platform/report/band.hpp"

#include "platform/report/errors.hpp"
#include "platform/report/report.hpp"
#include "platform/report/section.hpp"
#include "platform/report/sub_report.hpp"

#include <algorithm>

namespace report {

namespace {

// Keeps the concrete type, so addLabel can return a Label& without a cast.
template <class T>
T& placed(T& item, double left, double top, double width, double height)
{
    item.setGeometry(left, top, width, height);
    return item;
}

}

Band::Band(Report& report, Section& section, BandKind kind)
    : m_report(report), m_section(section), m_kind(kind)
{
}

// Defined here because destroying the sub-reports needs the complete SubReport type, which the
// header only declares.
Band::~Band() = default;

db::Query* Band::dataSet() const
{
    return m_section.query();
}

double Band::width() const
{
    return m_report.page().printableWidth();
}

Label& Band::addLabel(QString text, double left, double top, double width, double height)
{
    return placed(add<Label>(std::move(text)), left, top, width, height);
}

DataText& Band::addDataText(std::string fieldName, double left, double top, double width,
                            double height)
{
    return placed(add<DataText>(std::move(fieldName)), left, top, width, height);
}

Memo& Band::addMemo(double left, double top, double width, double height)
{
    return placed(add<Memo>(), left, top, width, height);
}

SystemText& Band::addSystemText(SystemValue value, double left, double top, double width,
                                double height)
{
    return placed(add<SystemText>(value), left, top, width, height);
}

CalcText& Band::addCalcText(Aggregate aggregate, std::string fieldName, double left, double top,
                            double width, double height)
{
    return placed(add<CalcText>(aggregate, std::move(fieldName)), left, top, width, height);
}

ImageItem& Band::addImage(QImage image, double left, double top, double width, double height)
{
    return placed(add<ImageItem>(std::move(image)), left, top, width, height);
}

Line& Band::addLine(LineDirection direction, double left, double top, double length)
{
    // The length becomes the width or the height and the other side is 0: a vertical line of 50
    // gets a box 0 wide and 50 high.
    return direction == LineDirection::Horizontal
        ? placed(add<Line>(direction), left, top, length, 0.0)
        : placed(add<Line>(direction), left, top, 0.0, length);
}

Shape& Band::addRectangle(double left, double top, double width, double height)
{
    return placed(add<Shape>(), left, top, width, height);
}

Item* Band::find(std::string_view name) const
{
    // Searches in the order of adding, so the first of two items with the same name wins.
    for (const auto& item : m_items) {
        if (item->name() == name)
            return item.get();
    }
    return nullptr;
}

Item& Band::item(std::string_view name) const
{
    if (Item* found = find(name))
        return *found;
    throw ReportError("the band has no item '" + std::string(name) + "'");
}

void Band::throwWrongType(std::string_view name) const
{
    throw ReportError("item '" + std::string(name) + "' is of another kind");
}

void Band::remove(const Item& item)
{
    // Compares addresses, not names, so a namesake stays and an item of another band changes
    // nothing.
    std::erase_if(m_items, [&](const std::unique_ptr<Item>& owned) { return owned.get() == &item; });
}

double Band::itemsRight() const
{
    // Starting at 0 keeps the result from going negative when items end left of the band's edge.
    double right = 0.0;
    for (const auto& item : m_items)
        right = std::max(right, item->right());
    return right;
}

SubReport& Band::addSubReport(db::Query* query)
{
    m_subReports.push_back(std::make_unique<SubReport>(m_report, query));
    return *m_subReports.back();
}

bool Band::isBlank() const
{
    // Visibility plays no part: a hidden band with items is not blank, and a hook alone is enough
    // to make a band count.
    return m_height <= 0.0 && m_items.empty() && !beforePrint && m_subReports.empty();
}

}
