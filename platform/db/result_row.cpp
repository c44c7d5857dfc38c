/*
 * Reads typed values out of a libpq result. ResultColumns is loaded once per result layout and
 * maps names to column indexes; ResultRow uses it to build a ResultField, which converts the
 * server's text by the column's type. Rows and fields hold bare pointers to the result and the
 * columns, so a new load, a clear or the freeing of the result ends their use.
 */
#include "platform/db/result_row.hpp"

#include "platform/db/detail/value_text.hpp"
#include "platform/db/errors.hpp"

namespace db {

using namespace detail;

// Replaces the columns with those of the result; their order is that of the result, so an index
// fits both.
void ResultColumns::load(const PGresult* result)
{
    clear();
    const int count = PQnfields(result);
    m_columns.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        std::string name = PQfname(result, i);
        // A second column of the same name is NAME_1, as the classic datasets call it.
        if (m_byName.count(name)) {
            // Three columns called id become id, id_1 and id_2: the third finds id_1 taken and
            // counts on. The lookup ignores case, so ID after id is a duplicate too.
            int n = 1;
            while (m_byName.count(name + "_" + std::to_string(n)))
                ++n;
            name += "_" + std::to_string(n);
        }
        const Oid oid = PQftype(result, i);
        // The map copies the name, and must do so before the next line moves it away.
        m_byName.emplace(name, i);
        m_columns.push_back({std::move(name), oid, PQfmod(result, i), fieldTypeFromOid(oid)});
    }
}

void ResultColumns::clear()
{
    m_columns.clear();
    m_byName.clear();
}

int ResultColumns::indexOf(std::string_view name) const
{
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? -1 : it->second;
}

int ResultColumns::require(std::string_view name) const
{
    const int index = indexOf(name);
    if (index < 0)
        throw FieldNotFound(std::string(name));
    return index;
}

bool ResultField::isNull() const
{
    return PQgetisnull(m_result, m_row, m_column) != 0;
}

std::string_view ResultField::raw() const
{
    // libpq gives an empty text for a null as well, so only isNull tells the two apart. That is
    // why each as... reader tests it first.
    return std::string_view(PQgetvalue(m_result, m_row, m_column),
                            std::size_t(PQgetlength(m_result, m_row, m_column)));
}

std::string ResultField::asString() const
{
    return isNull() ? std::string() : textAsString(m_meta->type, raw());
}

int ResultField::asInteger() const
{
    // Read as 64 bits and then narrowed by checkedInt, so a large value is not cut off silently on
    // the way.
    return isNull() ? 0 : checkedInt(textAsInt64(m_meta->type, raw()));
}

std::int64_t ResultField::asLargeInt() const
{
    return isNull() ? 0 : textAsInt64(m_meta->type, raw());
}

double ResultField::asFloat() const
{
    return isNull() ? 0.0 : textAsFloat(m_meta->type, raw());
}

Currency ResultField::asCurrency() const
{
    return isNull() ? Currency() : textAsCurrency(m_meta->type, raw());
}

DateTime ResultField::asDateTime() const
{
    return isNull() ? DateTime() : textAsDateTime(m_meta->type, raw());
}

bool ResultField::asBoolean() const
{
    return isNull() ? false : textAsBool(m_meta->type, raw());
}

Variant ResultField::asVariant() const
{
    return isNull() ? Variant::null() : textAsVariant(m_meta->type, raw());
}

ResultField ResultRow::field(int index) const
{
    if (index < 0 || index >= m_columns->count())
        throw UsageError("Field index out of range: " + std::to_string(index));
    return ResultField(m_result, m_row, index, (*m_columns)[index]);
}

ResultField ResultRow::fieldByName(std::string_view name) const
{
    const int index = m_columns->require(name);
    return ResultField(m_result, m_row, index, (*m_columns)[index]);
}

bool ResultRow::isNull(int index) const
{
    // The index is not checked here, unlike in field(); the caller passes one from 0 to
    // fieldCount() - 1.
    return PQgetisnull(m_result, m_row, index) != 0;
}

std::string_view ResultRow::raw(int index) const
{
    return std::string_view(PQgetvalue(m_result, m_row, index),
                            std::size_t(PQgetlength(m_result, m_row, index)));
}

}
