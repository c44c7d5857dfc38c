#pragma once

// Runner: one production of a report: walks the pipelines (groups, details, sub-reports),
// runs the hooks, keeps the totals and hands each band's layout to the paginator.

#include "platform/report/detail/band_output.hpp"
#include "platform/report/detail/paginator.hpp"
#include "platform/report/page.hpp"

#include <string>
#include <vector>

namespace db {
class Query;
}

namespace report {
class Band;
class CalcText;
class Report;
class Section;
class SubReport;
}

namespace report::detail {

class Runner {
public:
    explicit Runner(Report& report);
    Pages run();

private:
    // The bands whose totals run over a section: its groups' and detail band, and the
    // bands around it (the report's, or a sub-report's header and footer).
    using Scope = std::vector<Band*>;

    void walk(Section& section, db::Query& query, const Scope& scope);
    void openGroups(Section& section, std::size_t from, std::vector<std::string>& keys);
    void closeGroups(Section& section, std::size_t from);
    void printBand(Band& band);
    void printFrame(Band& band, bool atBottom);
    void runSubReport(SubReport& subReport);
    BandOutput layout(Band& band);
    Scope scopeOf(Section& section, std::vector<Band*> around) const;

    Report& m_report;
    Paginator m_paginator;
};

// Every total of the bands, for resetting and accumulating.
std::vector<CalcText*> totalsOf(const std::vector<Band*>& bands);

}
