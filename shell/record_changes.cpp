/*
 * Compares the current record field by field and stops at the first change, choosing the test by
 * field kind and query state.
 */
#include "shell/record_changes.hpp"

#include "platform/db/query.hpp"

namespace shell {

namespace {

bool fieldChanged(const db::Field& field, db::DataSetState state)
{
    if (field.isBlob())
        return field.modified();
    switch (state) {
    case db::DataSetState::Edit:
        return field.asString() != field.oldAsString();
    case db::DataSetState::Insert:
        return !field.isNull();
    default:
        return false;
    }
}

}

bool RegistroAlterado(db::Query* query)
{
    if (!query || !query->active())
        return false;
    // Only Browse has no record when empty: an Insert may be building the first one, so its fields
    // must still be examined.
    if (query->state() == db::DataSetState::Browse && query->isEmpty())
        return false;
    for (int i = 0; i < query->fieldCount(); ++i)
        if (fieldChanged(query->fields(i), query->state()))
            return true;
    return false;
}

}
