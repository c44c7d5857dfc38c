/*
 * Reads and writes one column of the query's current record as server text. Getters fetch the text
 * and convert it by the bound type, giving a default for null. Setters first let the query check
 * that writing is allowed, then convert, and pass the result on through setRawValue. Position and
 * type come from bind, and a field without a position reads as null.
 */
#include "platform/db/field.hpp"

#include "platform/db/detail/value_text.hpp"
#include "platform/db/query.hpp"

namespace db {

using namespace detail;

Field::Field(Query& query, std::string name) : m_query(&query), m_name(std::move(name)) {}

void Field::bind(int index, Oid type, int typeModifier)
{
    m_index = index;
    m_oid = type;
    m_type = fieldTypeFromOid(type);
    // fieldTypeFromOid never returns Memo, so the mark left by setMemo must be applied again on
    // every bind.
    if (m_memo && m_type == FieldType::String)
        m_type = FieldType::Memo;
    // Cleared first, so that a column without a declared size does not keep the figures of an
    // earlier result.
    m_size = 0;
    m_scale = -1;
    // PostgreSQL adds 4 to the declared size and sends -1 when there is none. numeric(10,2)
    // arrives as 655366: less 4 it is 655362, with 10 in the high 16 bits and 2 in the low ones.
    // varchar(20) arrives as 24.
    if (typeModifier >= 4) {
        if (m_type == FieldType::Numeric) {
            m_size = ((typeModifier - 4) >> 16) & 0xFFFF;
            m_scale = (typeModifier - 4) & 0xFFFF;
        } else if (m_type == FieldType::String || m_type == FieldType::Memo) {
            m_size = typeModifier - 4;
        }
    }
}

void Field::setMemo(bool memo)
{
    // The mark is kept even when the current type is not String, and takes effect if a later bind
    // gives one.
    m_memo = memo;
    if (memo && m_type == FieldType::String)
        m_type = FieldType::Memo;
    else if (!memo && m_type == FieldType::Memo)
        m_type = FieldType::String;
}

std::optional<std::string_view> Field::rawText() const
{
    return m_index < 0 ? std::nullopt : m_query->currentText(m_index);
}

bool Field::isNull() const
{
    return !rawText().has_value();
}

std::string Field::asString() const
{
    const auto text = rawText();
    return text ? textAsString(m_type, *text) : std::string();
}

std::string Field::displayText() const
{
    const auto text = rawText();
    return text ? textAsDisplay(m_type, *text, m_displayFormat) : std::string();
}

int Field::asInteger() const
{
    const auto text = rawText();
    // Read in 64 bits first, so that checkedInt sees the whole value before it is narrowed.
    return text ? checkedInt(textAsInt64(m_type, *text)) : 0;
}

std::int64_t Field::asLargeInt() const
{
    const auto text = rawText();
    return text ? textAsInt64(m_type, *text) : 0;
}

double Field::asFloat() const
{
    const auto text = rawText();
    return text ? textAsFloat(m_type, *text) : 0.0;
}

Currency Field::asCurrency() const
{
    const auto text = rawText();
    return text ? textAsCurrency(m_type, *text) : Currency();
}

DateTime Field::asDateTime() const
{
    const auto text = rawText();
    return text ? textAsDateTime(m_type, *text) : DateTime();
}

bool Field::asBoolean() const
{
    const auto text = rawText();
    return text ? textAsBool(m_type, *text) : false;
}

Variant Field::asVariant() const
{
    const auto text = rawText();
    return text ? textAsVariant(m_type, *text) : Variant::null();
}

Variant Field::oldValue() const
{
    const auto text = m_index < 0 ? std::nullopt : m_query->oldText(m_index);
    return text ? textAsVariant(m_type, *text) : Variant::null();
}

std::string Field::oldAsString() const
{
    const auto text = m_index < 0 ? std::nullopt : m_query->oldText(m_index);
    return text ? textAsString(m_type, *text) : std::string();
}

void Field::setValue(const Variant& value)
{
    // Checked before the conversion, so a write in the wrong state is reported as such even if the
    // value is also bad.
    m_query->checkWritable(*this);
    setRawValue(variantToServerText(m_type, value));
}

void Field::setAsString(std::string_view text)
{
    m_query->checkWritable(*this);
    setRawValue(moduleTextToServerText(m_type, text));
}

void Field::assign(const Field& source)
{
    m_query->checkWritable(*this);
    // With equal OIDs the server text is valid as it stands, so a NUMERIC with six decimals keeps
    // them all, where asVariant would make it a Double. The text is copied into a string because
    // the view need not outlive the change to the record.
    if (source.typeOid() == m_oid) {
        const auto text = source.rawText();
        setRawValue(text ? std::optional<std::string>(std::string(*text)) : std::nullopt);
    } else {
        setRawValue(variantToServerText(m_type, source.asVariant()));
    }
}

void Field::clear()
{
    m_query->checkWritable(*this);
    setRawValue(std::nullopt);
}

// Does not check writability itself; callers run checkWritable first.
void Field::setRawValue(std::optional<std::string> text)
{
    m_query->setFieldValue(*this, std::move(text));
}

}
