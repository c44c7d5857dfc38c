/*
 * Holds the values of a statement's parameters and turns each into the text and type OID sent to
 * the server. A Param keeps a Variant for reading and, when the value came with its own server
 * text, a raw Bound that bound() sends in its place. Each setter must leave the two in agreement:
 * setValue drops the raw form, the others here write both. Params keeps the list in step with the
 * names in the SQL, carrying values over when the names are set again.
 */
#include "platform/db/param.hpp"

#include "platform/db/detail/case_fold.hpp"
#include "platform/db/detail/decimal.hpp"
#include "platform/db/detail/pg_types.hpp"
#include "platform/db/detail/value_text.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/field.hpp"

#include <algorithm>
#include <charconv>

namespace db {

using namespace detail;

namespace {

// std::to_chars without a precision gives the shortest text that reads back as the same value,
// independent of locale; it fits easily in 64 characters.
std::string shortestText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Needs its own overload: 0.1f gives 0.1 here, while widened to double it would print
// 0.10000000149011612.
std::string shortestText(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}

Variant Param::value() const
{
    return m_value;
}

void Param::setValue(Variant value)
{
    // Without this, bound() and isNull() would go on answering from the earlier server text.
    m_raw.reset();
    m_value = std::move(value);
}

void Param::setFromField(const Field& field)
{
    const auto text = field.rawText();
    m_raw = Bound{text ? std::optional<std::string>(std::string(*text)) : std::nullopt,
                  bindingOid(field.dataType(), field.typeOid())};
    m_value = field.asVariant();
}

// The text is sent exactly as given, even if it cannot be read as fieldType; value() then falls
// back to the text as a String. A null text leaves the Variant null but keeps the type.
void Param::setServerValue(std::optional<std::string> text, Oid type, FieldType fieldType)
{
    m_value = Variant::null();
    if (text) {
        try {
            m_value = textAsVariant(fieldType, *text);
        } catch (const ConversionError&) {
            m_value = Variant(*text);
        }
    }
    // Last, because the text is moved away here and the conversion above still reads it.
    m_raw = Bound{std::move(text), type};
}

void Param::setAsBlob(std::string bytes)
{
    // Encoded before the next line moves the bytes out.
    m_raw = Bound{byteaEncode(bytes), ByteaOid};
    m_value = Variant(std::move(bytes));
}

void Param::assignValue(const Param& other)
{
    m_value = other.m_value;
    m_raw = other.m_raw;
}

void Param::clear()
{
    setValue(Variant::null());
}

bool Param::isNull() const
{
    // The raw form decides when there is one, as in bound(), so both agree on what is null.
    if (m_raw)
        return !m_raw->text.has_value();
    return m_value.isNull() || m_value.isEmpty();
}

Param::Bound Param::bound() const
{
    if (m_raw)
        return *m_raw;
    // Looks through a reference to the value behind it. A result that is still ByRef, like an
    // Array, ends in the throw below.
    const Variant& v = m_value.kind() == VariantKind::ByRef ? m_value.deref() : m_value;
    switch (v.kind()) {
    case VariantKind::Empty:
    case VariantKind::Null:
        return {std::nullopt, UnknownOid};
    case VariantKind::SmallInt:
    case VariantKind::Integer:
    case VariantKind::Byte:
    case VariantKind::Word:
        return {std::to_string(v.toInt64()), Int4Oid};
    case VariantKind::Int64:
    // An unsigned 32-bit value can reach 4294967295, beyond int4, so it goes as int8.
    case VariantKind::LongWord:
        return {std::to_string(v.toInt64()), Int8Oid};
    case VariantKind::Single:
        // Narrowed back to float so the short digits are sent: 0.1f goes as 0.1.
        return {shortestText(float(v.toDouble())), Float8Oid};
    case VariantKind::Double:
        return {shortestText(v.toDouble()), Float8Oid};
    case VariantKind::Currency:
        return {v.toCurrency().toSqlText(), NumericOid};
    case VariantKind::Date: {
        const DateTime dt = v.toDateTime();
        if (dt.isZero())
            return {std::nullopt, TimestampOid};
        return {isoTimestamp(dt), TimestampOid};
    }
    case VariantKind::Boolean:
        return {std::string(v.toBool() ? "t" : "f"), BoolOid};
    case VariantKind::String:
    case VariantKind::OleStr:
        return {v.toString(), UnknownOid};
    case VariantKind::ByRef:
    case VariantKind::Array:
        break;
    }
    throw ConversionError("Parameter '" + m_name + "' has a value of type " + variantKindName(v.kind())
                          + " that cannot be bound");
}

Param& Params::operator[](int index)
{
    // at() throws std::out_of_range on a bad index; a negative one turns into a huge size_t and is
    // caught too.
    return *m_items.at(std::size_t(index));
}

const Param& Params::operator[](int index) const
{
    return *m_items.at(std::size_t(index));
}

Param* Params::find(std::string_view name)
{
    for (auto& item : m_items)
        if (equalsIgnoreCase(item->name(), name))
            return item.get();
    return nullptr;
}

const Param* Params::find(std::string_view name) const
{
    return const_cast<Params*>(this)->find(name);
}

Param& Params::byName(std::string_view name)
{
    if (Param* param = find(name))
        return *param;
    throw ParamNotFound(std::string(name));
}

const Param& Params::byName(std::string_view name) const
{
    return const_cast<Params*>(this)->byName(name);
}

// An exactly matching name keeps its Param object, so references to it stay valid. With another
// case, ID=5 becomes a new Param id with value 5 and the old object is destroyed, as are those
// whose names are gone.
void Params::reset(const std::vector<std::string>& names)
{
    std::vector<std::unique_ptr<Param>> items;
    items.reserve(names.size());
    for (const auto& name : names) {
        auto it = std::find_if(m_items.begin(), m_items.end(),
                               [&](const auto& p) { return p && equalsIgnoreCase(p->name(), name); });
        if (it != m_items.end() && (*it)->name() == name) {
            items.push_back(std::move(*it));
        } else {
            auto param = std::make_unique<Param>(name);
            if (it != m_items.end())
                param->assignValue(**it);  // same parameter spelt differently
            items.push_back(std::move(param));
        }
    }
    m_items = std::move(items);
}

// Parameters with no match in other keep their present value.
void Params::assignValues(const Params& other)
{
    for (auto& item : m_items)
        if (const Param* source = other.find(item->name()))
            item->assignValue(*source);
}

}
