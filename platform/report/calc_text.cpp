/*
 * Counts each accumulated record and, for a sum, also adds that record's amount; text() then shows
 * the running figure, through the mask if one is set. The Runner drives it: reset() where a scope
 * starts, accumulate() once per record before the detail band prints.
 */
#include "platform/report/calc_text.hpp"

#include "platform/db/format.hpp"
#include "platform/db/query.hpp"

namespace report {

CalcText::CalcText(Aggregate aggregate, std::string fieldName)
    : m_aggregate(aggregate), m_fieldName(std::move(fieldName))
{
    setAlign(Align::Right);
}

void CalcText::reset()
{
    m_sum = db::Currency();
    m_count = 0;
}

void CalcText::accumulate(db::Query& pipeline)
{
    ++m_count;
    if (m_aggregate != Aggregate::Sum)
        return;
    // The value function wins over the field name. With neither set, the sum stays zero while the
    // count still runs.
    if (m_value)
        m_sum += m_value(pipeline);
    else if (!m_fieldName.empty())
        m_sum += pipeline.fieldByName(m_fieldName).asCurrency();
}

QString CalcText::text(const ItemContext&) const
{
    if (m_aggregate == Aggregate::Count) {
        return QString::fromStdString(m_displayFormat.empty()
                                          ? db::integerToString(m_count)
                                          : db::formatFloat(m_displayFormat, db::Currency::fromUnits(m_count)));
    }
    return QString::fromStdString(m_displayFormat.empty() ? m_sum.toString()
                                                          : db::formatFloat(m_displayFormat, m_sum));
}

}
