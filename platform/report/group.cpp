/*
 * Builds a group's two bands and answers the key of the current record, from the caller's function
 * or from a field.
 */
#include "platform/report/group.hpp"

#include "platform/db/query.hpp"
#include "platform/report/errors.hpp"
#include "platform/report/section.hpp"

namespace report {

Group::Group(Report& report, Section& section, std::string fieldName, Key key)
    : m_section(section),
      m_fieldName(std::move(fieldName)),
      m_key(std::move(key)),
      m_header(report, section, BandKind::GroupHeader),
      m_footer(report, section, BandKind::GroupFooter)
{
}

std::string Group::currentKey() const
{
    // The function wins over the field name, and with one the section needs no pipeline.
    if (m_key)
        return m_key();
    db::Query* query = m_section.query();
    if (!query)
        throw ReportError("group on '" + m_fieldName + "' in a section without a pipeline");
    return query->fieldByName(m_fieldName).asString();
}

}
