/*
 * Builds the section before the header and footer, whose constructors receive it.
 */
#include "platform/report/sub_report.hpp"

namespace report {

SubReport::SubReport(Report& report, db::Query* query)
    : m_section(report),
      m_header(report, m_section, BandKind::SubReportHeader),
      m_footer(report, m_section, BandKind::SubReportFooter)
{
    m_section.setQuery(query);
}

}
