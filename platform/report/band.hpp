#pragma once

// Band: a horizontal strip of a report that prints at a given moment (once, per page, per
// group, per record) and holds items. Owned by its Report, Section, Group or SubReport;
// owns its items and its sub-reports.
//
// height: the designed height in mm. A print of the band is taller when an item reaches
//   lower (a memo that grows stretches it).
// visible: a hidden band prints nothing, nor do its sub-reports. The flag stays as set, also
//   when a hook sets it: a hook that hides some records sets it on every record.
// beforePrint: runs before each print of the band, with the pipeline on the record the band
//   prints; it may hide the band, change its items' texts, move or hide items. What it
//   reads of report().pageNumber() is the page the band is going to: a band whose designed
//   height does not fit on the rest of the page has its page break before the hook runs.
// keepTogether: a band taller than the rest of the page moves whole to the next page
//   (unless it is taller than a page). Without it, a band whose designed height fits but
//   whose grown items do not is split: what fits stays, the rest continues on the next page.
// Sub-reports run right after the band prints (for the detail band: once per record).
//
// Lookup of items by name throws ReportError when the name is missing or the item is of
// another type.

#include "platform/report/calc_text.hpp"
#include "platform/report/data_text.hpp"
#include "platform/report/image_item.hpp"
#include "platform/report/label.hpp"
#include "platform/report/memo.hpp"
#include "platform/report/shapes.hpp"
#include "platform/report/system_text.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Query;
}

namespace report {

class Report;
class Section;
class SubReport;

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter,
    SubReportHeader,
    SubReportFooter,
};

class Band {
public:
    using Hook = std::function<void(Band&)>;

    Band(Report& report, Section& section, BandKind kind);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return m_kind; }
    Report& report() const { return m_report; }
    // The data section whose records this band prints with.
    Section& section() const { return m_section; }
    // The section's pipeline (null when it has none).
    db::Query* dataSet() const;

    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool keepTogether() const { return m_keepTogether; }
    void setKeepTogether(bool keep) { m_keepTogether = keep; }
    // The width of the band: the page's width inside the margins (it changes with the
    // orientation).
    double width() const;

    Hook beforePrint;

    // --- items -------------------------------------------------------------------------
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *item;
        m_items.push_back(std::move(item));
        return added;
    }
    // A height of 0 for a text is one line of its font.
    Label& addLabel(QString text, double left, double top, double width, double height = 0.0);
    DataText& addDataText(std::string fieldName, double left, double top, double width,
                          double height = 0.0);
    Memo& addMemo(double left, double top, double width, double height = 0.0);
    SystemText& addSystemText(SystemValue value, double left, double top, double width,
                              double height = 0.0);
    CalcText& addCalcText(Aggregate aggregate, std::string fieldName, double left, double top,
                          double width, double height = 0.0);
    ImageItem& addImage(QImage image, double left, double top, double width, double height);
    Line& addLine(LineDirection direction, double left, double top, double length);
    Shape& addRectangle(double left, double top, double width, double height);

    const std::vector<std::unique_ptr<Item>>& items() const { return m_items; }
    Item* find(std::string_view name) const;
    Item& item(std::string_view name) const;
    template <class T>
    T& item(std::string_view name) const
    {
        if (auto* typed = dynamic_cast<T*>(&item(name)))
            return *typed;
        throwWrongType(name);
    }
    // Removes and destroys the item; references to it dangle afterwards.
    void remove(const Item& item);
    // The right edge of the rightmost item; 0 for an empty band.
    double itemsRight() const;

    // --- sub-reports -------------------------------------------------------------------
    // A child report over `query`, printed after each print of this band.
    SubReport& addSubReport(db::Query* query);
    const std::vector<std::unique_ptr<SubReport>>& subReports() const { return m_subReports; }

    // Nothing to print: no height, no items, no hook, no sub-reports.
    bool isBlank() const;

private:
    [[noreturn]] void throwWrongType(std::string_view name) const;

    Report& m_report;
    Section& m_section;
    BandKind m_kind;
    double m_height = 0.0;
    bool m_visible = true;
    bool m_keepTogether = false;
    std::vector<std::unique_ptr<Item>> m_items;
    std::vector<std::unique_ptr<SubReport>> m_subReports;
};

}
