#pragma once

// SubReport: a child band set that runs after each print of the band that holds it (for a
// detail band: once per master record) over a detail query: a header, the section (groups
// and detail band) and a footer. It prints nothing when the detail query has no record.
//
// The detail query follows the master in one of two ways:
//   - the db layer's master/detail link (Query::setDataSource): the query reopens by itself
//     when the master moves; the sub-report opens it when it is closed;
//   - beforeDetailOpen: the query is closed, the hook sets its parameters from the master,
//     and the sub-report opens it again, for each run.
// The query is borrowed.

#include "platform/report/band.hpp"
#include "platform/report/section.hpp"

#include <functional>

namespace db {
class Query;
}

namespace report {

class Report;

class SubReport {
public:
    SubReport(Report& report, db::Query* query);
    SubReport(const SubReport&) = delete;
    SubReport& operator=(const SubReport&) = delete;

    Section& section() { return m_section; }
    db::Query* query() const { return m_section.query(); }
    Band& header() { return m_header; }
    Band& detail() { return m_section.detail(); }
    Band& footer() { return m_footer; }
    Group& addGroup(std::string fieldName) { return m_section.addGroup(std::move(fieldName)); }
    Group& addGroup(Group::Key key) { return m_section.addGroup(std::move(key)); }

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    std::function<void(db::Query&)> beforeDetailOpen;

private:
    Section m_section;
    Band m_header;
    Band m_footer;
    bool m_visible = true;
};

}
