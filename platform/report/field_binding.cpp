/*
 * Finds the field a binding names, in its own query if it has one, otherwise in the query of the
 * band.
 */
#include "platform/report/field_binding.hpp"

#include "platform/db/query.hpp"
#include "platform/report/errors.hpp"
#include "platform/report/item.hpp"

namespace report {

db::Field& FieldBinding::field(const ItemContext& context) const
{
    db::Query* query = m_dataSet ? m_dataSet : context.dataSet;
    if (!query)
        throw ReportError("field '" + m_fieldName + "' is printed by a band without a pipeline");
    return query->fieldByName(m_fieldName);
}

}
