/*
 * Builds a section's detail band and adds its groups, outermost first.
 */
#include "platform/report/section.hpp"

namespace report {

Section::Section(Report& report) : m_report(report), m_detail(report, *this, BandKind::Detail) {}

Group& Section::addGroup(std::string fieldName)
{
    // Held by pointer, so references returned earlier stay valid as the vector grows. The empty
    // Key makes the group use its field.
    m_groups.push_back(std::make_unique<Group>(m_report, *this, std::move(fieldName), Group::Key()));
    return *m_groups.back();
}

Group& Section::addGroup(Group::Key key)
{
    m_groups.push_back(std::make_unique<Group>(m_report, *this, std::string(), std::move(key)));
    return *m_groups.back();
}

}
