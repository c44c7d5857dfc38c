/*
 * Resolves the bound field for the current context; a formatter replaces the mask entirely and
 * also receives null fields.
 */
#include "platform/report/data_text.hpp"

#include "platform/report/detail/field_text.hpp"

namespace report {

QString DataText::text(const ItemContext& context) const
{
    const db::Field& field = m_binding.field(context);
    return QString::fromStdString(m_formatter ? m_formatter(field)
                                              : detail::fieldText(field, m_displayFormat));
}

}
