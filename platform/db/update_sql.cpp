/*
 * Picks the statement text for a kind of change; the const overload reuses the other one, which
 * modifies nothing.
 */
#include "platform/db/update_sql.hpp"

#include "platform/db/query.hpp"

namespace db {

SqlLines& UpdateSql::sql(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Insert: return m_insert;
    case UpdateKind::Delete: return m_delete;
    case UpdateKind::Modify: break;
    }
    return m_modify;
}

const SqlLines& UpdateSql::sql(UpdateKind kind) const
{
    return const_cast<UpdateSql*>(this)->sql(kind);
}

}
