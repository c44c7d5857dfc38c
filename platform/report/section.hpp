#pragma once

// Section: the data part of a report or sub-report: a pipeline, its groups and its detail
// band. The detail band prints once per record of the pipeline, from first to eof; without
// a pipeline it prints once (and the groups, which need records, print nothing).
// The pipeline is borrowed: one that is not open is opened (and stays open). The report's
// own pipeline, when it was open, gets back the record it stood on after the summary; a
// sub-report's stays on its last record.

#include "platform/report/band.hpp"
#include "platform/report/group.hpp"

#include <memory>
#include <string>
#include <vector>

namespace db {
class Query;
}

namespace report {

class Report;

class Section {
public:
    explicit Section(Report& report);
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    db::Query* query() const { return m_query; }
    void setQuery(db::Query* query) { m_query = query; }

    Band& detail() { return m_detail; }

    // A new innermost group, breaking on a field of the pipeline or on a key function.
    Group& addGroup(std::string fieldName);
    Group& addGroup(Group::Key key);
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }

private:
    Report& m_report;
    db::Query* m_query = nullptr;
    Band m_detail;
    std::vector<std::unique_ptr<Group>> m_groups;
};

}
