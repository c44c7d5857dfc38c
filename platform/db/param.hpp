#pragma once

// Param / Params: the named parameters of a statement, taken from its SQL text.
// A Param holds one Variant; its kind chooses the type that is bound for the server:
//   SmallInt, Integer, Byte, Word -> int4;  Int64, LongWord -> int8;  Single, Double -> float8;
//   Currency -> numeric;  Date -> timestamp (the zero DateTime, "no date", is null);
//   Boolean -> bool;
//   String, OleStr, Null, Empty -> unknown (OID 0), so the server infers the type from the
//   context, as the ERP's database converts texts implicitly ("WHERE id = :1" with the text
//   "42" compares as an integer). A text parameter that appears only where nothing gives
//   it a type (a lone ":p IS NULL", pg_typeof(:p)) is refused by the server (42P18): give
//   it a typed value or write CAST(:p AS varchar).
// A Param can also carry a value copied from a field (master/detail, update statements),
// which is bound as the field's own server text and type: no conversion on the way.
// Params are owned by their statement; a name lookup ignores case.
// Throws: ParamNotFound from byName(); ConversionError from the as... readers.

#include "platform/db/field_type.hpp"
#include "platform/db/variant.hpp"

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Field;

class Param {
public:
    explicit Param(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    // The value as a Variant (a value copied from a field reads as that field's value).
    Variant value() const;
    void setValue(Variant value);
    // Copies the field's current value with its server type (exact for NUMERIC).
    void setFromField(const Field& field);
    void clear();  // null
    // Takes the other parameter's value (and its server type), keeping this name.
    void assignValue(const Param& other);
    bool isNull() const;

    std::string asString() const { return value().toString(); }
    int asInteger() const { return value().toInt(); }
    double asFloat() const { return value().toDouble(); }
    Currency asCurrency() const { return value().toCurrency(); }
    DateTime asDateTime() const { return value().toDateTime(); }
    bool asBoolean() const { return value().toBool(); }
    void setAsString(std::string value) { setValue(Variant(std::move(value))); }
    void setAsInteger(int value) { setValue(Variant(value)); }
    void setAsLargeInt(std::int64_t value) { setValue(Variant(static_cast<long long>(value))); }
    void setAsFloat(double value) { setValue(Variant(value)); }
    void setAsCurrency(Currency value) { setValue(Variant(value)); }
    void setAsDateTime(DateTime value) { setValue(Variant(value)); }
    void setAsBoolean(bool value) { setValue(Variant(value)); }
    // A value already in the server's text for `type` (nullopt: null), bound as it is;
    // value() reads it as a field of that type would.
    void setServerValue(std::optional<std::string> text, Oid type, FieldType fieldType);
    // Binary content bound as bytea; reads back as a String of the same bytes.
    void setAsBlob(std::string bytes);

    // What is sent: the server text (nullopt for NULL) and the type OID (0 = unknown).
    struct Bound {
        std::optional<std::string> text;
        Oid type = 0;
    };
    Bound bound() const;

private:
    std::string m_name;
    Variant m_value = Variant::null();
    // A value copied from a field: its server text and type, with the field's Variant.
    std::optional<Bound> m_raw;
};

class Params {
public:
    Params() = default;
    Params(const Params&) = delete;
    Params& operator=(const Params&) = delete;

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    Param& operator[](int index);
    const Param& operator[](int index) const;
    Param& byName(std::string_view name);
    const Param& byName(std::string_view name) const;
    Param* find(std::string_view name);
    const Param* find(std::string_view name) const;

    // Replaces the list by these names, keeping the values of names that stay.
    void reset(const std::vector<std::string>& names);
    // Copies the values of params with matching names from `other`.
    void assignValues(const Params& other);

private:
    std::vector<std::unique_ptr<Param>> m_items;
};

}
