#pragma once

// LineRow: what the line writer needs of a row - a column count, whether a column is null,
// the module's text of a column's value and whether the column is of a stored character type
// (varchar, char), which no number's form has. Query records and the rows of Cursor and
// Statement results provide it through the two views below, so one writer serves the
// file writers' queries and the streaming fast path alike.
//
// The text is the db layer's asString (decimal comma, dates dd/mm/yyyy). For text and
// integer columns that is the server's text itself, which the views hand out without a copy;
// only the other types are formatted, into a scratch string of the view. A returned view is
// valid until the next valueText() call or until the row moves.

#include "platform/db/field_type.hpp"
#include "platform/db/query.hpp"
#include "platform/db/result_row.hpp"

#include <concepts>
#include <string>
#include <string_view>

namespace shell {

template <class Row>
concept LineRow = requires(Row& row, int column) {
    { row.columnCount() } -> std::convertible_to<int>;
    { row.isNull(column) } -> std::convertible_to<bool>;
    { row.valueText(column) } -> std::convertible_to<std::string_view>;
    { row.storedText(column) } -> std::convertible_to<bool>;
};

// True where the server's text is already the module's text of the value.
constexpr bool serverTextIsModuleText(db::FieldType type)
{
    switch (type) {
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
        return true;
    default:
        return false;
    }
}

// The current record of a Query (its edit buffer in Edit or Insert state).
class QueryLineRow {
public:
    explicit QueryLineRow(db::Query& query) : m_query(query) {}

    int columnCount() const { return m_query.fieldCount(); }
    bool isNull(int column) const { return m_query.fields(column).isNull(); }
    std::string_view valueText(int column);
    bool storedText(int column) const { return db::isStoredCharacterType(m_query.fields(column).typeOid()); }

private:
    db::Query& m_query;
    std::string m_scratch;
};

// A row of a Cursor or Statement result. `columns`, when given, supplies the column types
// without a field lookup per value (the Cursor hands its own).
class ResultLineRow {
public:
    explicit ResultLineRow(const db::ResultRow& row, const db::ResultColumns* columns = nullptr)
        : m_row(row), m_columns(columns) {}

    int columnCount() const { return m_row.fieldCount(); }
    bool isNull(int column) const { return m_row.isNull(column); }
    std::string_view valueText(int column)
    {
        const db::FieldType type = m_columns ? (*m_columns)[column].type : m_row.field(column).dataType();
        if (serverTextIsModuleText(type))
            return m_row.raw(column);
        m_scratch = m_row.field(column).asString();
        return m_scratch;
    }
    bool storedText(int column) const
    {
        return db::isStoredCharacterType(m_columns ? (*m_columns)[column].oid : m_row.field(column).typeOid());
    }

private:
    db::ResultRow m_row;
    const db::ResultColumns* m_columns;
    std::string m_scratch;
};

static_assert(LineRow<QueryLineRow>);
static_assert(LineRow<ResultLineRow>);

}
