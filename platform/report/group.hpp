#pragma once

// Group: a run of consecutive records of a section's pipeline with the same key, framed by a
// header (printed before its first record) and a footer (after its last). The key is a
// field's asString() or the text a function of the caller's answers for the current record;
// records are not sorted, so the pipeline's order decides. Groups nest in the order they
// are added: a break of an outer group breaks every inner one.
// The footer prints while the pipeline stands on the group's last record.
//
// keepTogether: a group (header, records, footer) that does not fit on the rest of the page
//   starts on a new one, unless it is taller than a page; then it starts where it is. While
//   such a group is gathered, its bands' hooks see the page the group starts on.
// startNewPage: each group begins on a page of its own (no page is left blank for it).

#include "platform/report/band.hpp"

#include <functional>
#include <string>

namespace report {

class Report;
class Section;

class Group {
public:
    using Key = std::function<std::string()>;

    Group(Report& report, Section& section, std::string fieldName, Key key);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    Band& header() { return m_header; }
    Band& footer() { return m_footer; }

    bool keepTogether() const { return m_keepTogether; }
    void setKeepTogether(bool keep) { m_keepTogether = keep; }
    bool startNewPage() const { return m_startNewPage; }
    void setStartNewPage(bool start) { m_startNewPage = start; }

    // The key of the current record. Throws what the field lookup or the function throws.
    std::string currentKey() const;

private:
    Section& m_section;
    std::string m_fieldName;
    Key m_key;
    Band m_header;
    Band m_footer;
    bool m_keepTogether = false;
    bool m_startNewPage = false;
};

}
