/*
 * Drives a whole production: run() resets the totals, walks the body's query record by record and
 * returns the finished pages. walk() opens and closes groups around the detail band, and
 * printBand() runs the hook, lays the band out, places it and then runs its sub-reports, which
 * come back through walk() with their own query. Page header, title, column header and page footer
 * take another path: the paginator calls printFrame() when it opens or closes a page. The position
 * of each query is shared state, so the order of moving and printing matters.
 */
#include "platform/report/detail/runner.hpp"

#include "platform/db/query.hpp"
#include "platform/report/report.hpp"
#include "platform/report/sub_report.hpp"

#include <algorithm>

namespace report::detail {

namespace {

constexpr double Eps = 0.001;

double frameEstimate(Report& report)
{
    // Uses designed heights, since nothing is laid out yet. The title is left out because it
    // stands on page 1 only.
    double height = 0.0;
    for (Band* band : {&report.pageHeader(), &report.columnHeader()}) {
        if (band->visible())
            height += band->height();
    }
    return height;
}

void resetTotals(const std::vector<Band*>& bands)
{
    for (CalcText* total : totalsOf(bands))
        total->reset();
}

}

std::vector<CalcText*> totalsOf(const std::vector<Band*>& bands)
{
    std::vector<CalcText*> totals;
    for (Band* band : bands) {
        for (const auto& item : band->items()) {
            // The pointers are borrowed from the bands. walk() gathers them once, so a total added
            // by a hook during the walk is not accumulated in it.
            if (auto* total = dynamic_cast<CalcText*>(item.get()))
                totals.push_back(total);
        }
    }
    return totals;
}

Runner::Runner(Report& report)
    : m_report(report),
      m_paginator(report.page(), report.pageFooter().height(), frameEstimate(report),
                  Paginator::Frame{
                      [this](int page) {
                          printFrame(m_report.pageHeader(), false);
                          if (page == 1)
                              printFrame(m_report.title(), false);
                          printFrame(m_report.columnHeader(), false);
                      },
                      [this](int) { printFrame(m_report.pageFooter(), true); },
                  })
{
}

Pages Runner::run()
{
    m_report.m_paginator = &m_paginator;
    Section& body = m_report.body();
    const Scope scope = scopeOf(body, {&m_report.title(), &m_report.pageHeader(),
                                       &m_report.columnHeader(), &m_report.summary(),
                                       &m_report.pageFooter()});
    resetTotals(scope);
    if (db::Query* query = body.query()) {
        // A query that was already open gets its position back at the end; one opened here has no
        // position to restore.
        const bool wasOpen = query->active();
        const db::Bookmark place = wasOpen ? query->bookmark() : db::Bookmark();
        if (!wasOpen)
            query->open();
        walk(body, *query, scope);
        printBand(m_report.summary());
        // The summary still reads the last record; the caller's grid gets its place back.
        if (wasOpen && !place.isNull() && query->bookmarkValid(place))
            query->gotoBookmark(place);
    } else {
        // Without a query the detail band prints once and nothing is accumulated, so the totals
        // show zero.
        printBand(body.detail());
        printBand(m_report.summary());
    }
    return m_paginator.finish();
}

Runner::Scope Runner::scopeOf(Section& section, std::vector<Band*> around) const
{
    Scope scope = std::move(around);
    scope.push_back(&section.detail());
    for (const auto& group : section.groups()) {
        scope.push_back(&group->header());
        scope.push_back(&group->footer());
    }
    return scope;
}

void Runner::walk(Section& section, db::Query& query, const Scope& scope)
{
    // An empty query prints neither group bands nor details.
    query.first();
    if (query.eof())
        return;
    const std::vector<CalcText*> totals = totalsOf(scope);
    const auto& groups = section.groups();
    std::vector<std::string> keys(groups.size());
    openGroups(section, 0, keys);
    for (;;) {
        // Accumulating comes before printing, so that a total in the detail band includes the
        // current record.
        for (CalcText* total : totals)
            total->accumulate(query);
        printBand(section.detail());
        query.next();
        if (query.eof()) {
            closeGroups(section, 0);
            return;
        }
        // Finds the outermost group whose key changed; the groups inside it restart too, even with
        // equal keys. With groups on country and city, going from A/X to B/X gives changed = 0 and
        // closes both. A value of groups.size() means no group broke.
        std::size_t changed = groups.size();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (groups[i]->currentKey() != keys[i]) {
                changed = i;
                break;
            }
        }
        if (changed < groups.size()) {
            // Footers show the group's last record, not the one that broke it.
            query.prior();
            closeGroups(section, changed);
            // Returns to the new group's first record, from which openGroups() takes the keys and
            // prints the headers.
            query.next();
            openGroups(section, changed, keys);
        }
    }
}

void Runner::openGroups(Section& section, std::size_t from, std::vector<std::string>& keys)
{
    const auto& groups = section.groups();
    for (std::size_t i = from; i < groups.size(); ++i) {
        Group& group = *groups[i];
        keys[i] = group.currentKey();
        // The reset comes before the header prints, so a total in a group header shows zero, and
        // one in the footer covers just this group.
        resetTotals({&group.header(), &group.footer()});
        // The break is requested before the group's own block begins, so it falls in front of the
        // block and not inside it. If an outer block is gathering, the break is recorded there.
        if (group.startNewPage())
            m_paginator.requestBreak();
        if (group.keepTogether())
            m_paginator.beginBlock(true);
        printBand(group.header());
    }
}

void Runner::closeGroups(Section& section, std::size_t from)
{
    const auto& groups = section.groups();
    // Runs from the innermost group outwards: with three groups and from = 1, i takes 2, then 1.
    // Each footer prints before its block ends, so it is kept with its group, and the blocks close
    // in the reverse order of their opening.
    for (std::size_t i = groups.size(); i-- > from;) {
        Group& group = *groups[i];
        printBand(group.footer());
        if (group.keepTogether())
            m_paginator.endBlock();
    }
}

void Runner::printBand(Band& band)
{
    // Only the designed height is known here, as layout() has to wait for the hook. While a block
    // gathers, the target page is still open, so no break is requested.
    if (band.isBlank())
        return;
    // The hook must see the page the band goes to.
    if (!m_paginator.gathering() && band.height() > m_paginator.room() + Eps)
        m_paginator.requestBreak();
    // The hook runs before the visibility test and the layout, so it can hide the band or change
    // its items for this record.
    if (band.beforePrint)
        band.beforePrint(band);
    if (!band.visible())
        return;
    m_paginator.place(layout(band));
    for (const auto& subReport : band.subReports())
        runSubReport(*subReport);
}

void Runner::printFrame(Band& band, bool atBottom)
{
    if (band.isBlank())
        return;
    // Frame bands bypass place(), which would count them as body and could split them. Their
    // sub-reports are not run.
    if (band.beforePrint)
        band.beforePrint(band);
    if (!band.visible())
        return;
    if (atBottom)
        m_paginator.putFooter(layout(band));
    else
        m_paginator.putFrame(layout(band));
}

void Runner::runSubReport(SubReport& subReport)
{
    if (!subReport.visible())
        return;
    Section& section = subReport.section();
    const Scope scope = scopeOf(section, {&subReport.header(), &subReport.footer()});
    // Runs once per print of the band that holds the sub-report, so its totals start again each
    // time.
    resetTotals(scope);
    db::Query* query = subReport.query();
    if (!query) {
        printBand(subReport.header());
        printBand(section.detail());
        printBand(subReport.footer());
        return;
    }
    // With a hook, the query is closed, handed over and reopened on each run, so that the hook can
    // adapt it to the current master record. Without one, an open query is reused and just
    // rewound.
    if (subReport.beforeDetailOpen) {
        query->close();
        subReport.beforeDetailOpen(*query);
        query->open();
    } else if (!query->active()) {
        query->open();
    }
    query->first();
    // Without records, header and footer are skipped as well. Otherwise the header prints on the
    // first record.
    if (query->eof())
        return;
    printBand(subReport.header());
    walk(section, *query, scope);
    printBand(subReport.footer());
}

BandOutput Runner::layout(Band& band)
{
    BandOutput out;
    out.designedHeight = band.height();
    out.height = band.height();
    out.keepTogether = band.keepTogether();
    const ItemContext context{band.dataSet(), m_report.printDateTime(), m_report.page().font()};
    for (const auto& item : band.items()) {
        // Items append their ops and can only raise the height. A band designed 8 high with an
        // item that returns 14 becomes 14 high, while designedHeight stays 8 for the paginator's
        // choice between moving and splitting.
        if (item->visible())
            out.height = std::max(out.height, item->layout(context, out.ops));
    }
    return out;
}

}
