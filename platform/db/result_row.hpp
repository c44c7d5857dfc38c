#pragma once

// ResultField / ResultRow: read-only views of one row of a libpq result, the rows that
// Cursor and Statement hand out. They own nothing and are valid until their source moves
// to the next batch or row (or executes again). Values read exactly as Query fields do
// (field.hpp): asString in the module's formats, NUMERIC never through double, a null
// field gives "" / 0 / false. raw() is the fast path for writers: the server's text, no
// copy.
// Throws: FieldNotFound from a lookup by name; ConversionError from the as... readers.

#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/detail/case_fold.hpp"
#include "platform/db/field_type.hpp"
#include "platform/db/variant.hpp"

#include <libpq-fe.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db {

// The columns of a result: names (duplicates get "_1", "_2"), types and a cached lookup by
// name that ignores case.
class ResultColumns {
public:
    struct Column {
        std::string name;
        Oid oid = 0;
        int typeModifier = -1;  // varchar length, numeric precision and scale
        FieldType type = FieldType::Unknown;
    };

    void load(const PGresult* result);
    void clear();
    int count() const { return int(m_columns.size()); }
    const Column& operator[](int index) const { return m_columns[std::size_t(index)]; }
    // -1 when absent.
    int indexOf(std::string_view name) const;
    // Throws FieldNotFound.
    int require(std::string_view name) const;

private:
    std::vector<Column> m_columns;
    std::unordered_map<std::string, int, detail::FoldedHash, detail::FoldedEqual> m_byName;
};

class ResultField {
public:
    ResultField(const PGresult* result, int row, int column, const ResultColumns::Column& meta)
        : m_result(result), m_row(row), m_column(column), m_meta(&meta) {}

    const std::string& fieldName() const { return m_meta->name; }
    FieldType dataType() const { return m_meta->type; }
    Oid typeOid() const { return m_meta->oid; }
    int index() const { return m_column; }

    bool isNull() const;
    std::string_view raw() const;
    std::string asString() const;
    int asInteger() const;
    std::int64_t asLargeInt() const;
    double asFloat() const;
    Currency asCurrency() const;
    DateTime asDateTime() const;
    bool asBoolean() const;
    Variant asVariant() const;

private:
    const PGresult* m_result;
    int m_row;
    int m_column;
    const ResultColumns::Column* m_meta;
};

class ResultRow {
public:
    ResultRow(const PGresult* result, int row, const ResultColumns& columns)
        : m_result(result), m_row(row), m_columns(&columns) {}

    int fieldCount() const { return m_columns->count(); }
    ResultField field(int index) const;
    ResultField fieldByName(std::string_view name) const;
    int indexOf(std::string_view name) const { return m_columns->indexOf(name); }
    bool isNull(int index) const;
    std::string_view raw(int index) const;

private:
    const PGresult* m_result;
    int m_row;
    const ResultColumns* m_columns;
};

}
