#pragma once

// UpdateSql: the update object of a query: the statements that write one record of it.
// In each statement :COL takes the record's new value of field COL and :OLD_COL the value it
// had in the database (its old value); names ignore case. A name that is neither a field
// nor OLD_ and a field throws FieldNotFound when the statement runs. Values are bound with
// the fields' own server types (NUMERIC exactly).
// An empty statement means "nothing to send" for that kind of change.
// Owns nothing but its text; the query that uses it (Query::setUpdateObject) runs it on its
// own database.

#include "platform/db/text_lines.hpp"

namespace db {

enum class UpdateKind;

class UpdateSql {
public:
    UpdateSql() = default;
    UpdateSql(const UpdateSql&) = delete;
    UpdateSql& operator=(const UpdateSql&) = delete;

    SqlLines& insertSql() { return m_insert; }
    SqlLines& modifySql() { return m_modify; }
    SqlLines& deleteSql() { return m_delete; }
    const SqlLines& insertSql() const { return m_insert; }
    const SqlLines& modifySql() const { return m_modify; }
    const SqlLines& deleteSql() const { return m_delete; }
    SqlLines& sql(UpdateKind kind);
    const SqlLines& sql(UpdateKind kind) const;

private:
    SqlLines m_insert;
    SqlLines m_modify;
    SqlLines m_delete;
};

}
