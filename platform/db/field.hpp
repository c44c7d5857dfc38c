#pragma once

// Field: one column of a Query, read and written through the query's current record.
// Owned by its Query and alive as long as the query: reopening keeps a Field (with its
// display settings and hooks) when the new result has a column of that name, so handlers
// may hold a Field& across a reopen. A field that the current result lacks is unbound: it
// reads as null and throws UsageError on writing.
//
// Values are kept as the server's text: nothing passes through double unless asked.
//   asString    the module's text: numbers with a decimal comma; NUMERIC as the server sent
//               it with the trailing zeros of the fraction removed ("12.500000" -> "12,5",
//               "3.00" -> "3"); Date "dd/mm/yyyy"; DateTime as date or date-time (the date
//               alone at midnight); Boolean "True"/"False"; Blob its bytes; null "".
//   displayText asString through displayFormat when set (formatFloat / formatDateTime
//               masks; for a Boolean "text when true;text when false"); null "".
//   asInteger, asLargeInt, asFloat, asCurrency, asDateTime, asBoolean
//               a null field gives 0 / 0.0 / DateTime() / false; NUMERIC converts exactly
//               to Currency (more than four decimals round half away from zero); asFloat is
//               the one deliberate conversion to double. Text that does not convert throws
//               ConversionError.
//   asVariant / value  Null, SmallInt, Integer, Int64, Double (Float), Date, Boolean or
//               String; NUMERIC gives Currency when it has at most four decimals and fits,
//               otherwise Double.
//   oldValue    the value as last read from or written to the database (before the cached
//               or current changes); Null for an inserted record.
// Writing needs the dataset in Edit or Insert state (UsageError otherwise, and for a
// read-only or unbound field). onValidate runs with the new value in place and may throw to
// refuse it (the old value comes back); onChange runs after it. Setting a value marks the
// field modified (RegistroAlterado reads the mark of BLOB fields); post, cancel and a move
// to another record clear the marks.

#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/field_type.hpp"
#include "platform/db/variant.hpp"

#include <libpq-fe.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace db {

class Query;

class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    Query& dataSet() const { return *m_query; }
    const std::string& fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    Oid typeOid() const { return m_oid; }
    // Position in the current result, or -1 when the result has no such column.
    int index() const { return m_index; }
    bool isBound() const { return m_index >= 0; }
    // Declared length of a varchar/char, precision of a numeric; 0 when not declared.
    int size() const { return m_size; }
    // Declared scale of a numeric; -1 when not declared.
    int scale() const { return m_scale; }
    bool isBlob() const { return isBlobType(m_type); }

    const std::string& displayLabel() const { return m_displayLabel.empty() ? m_name : m_displayLabel; }
    void setDisplayLabel(std::string label) { m_displayLabel = std::move(label); }
    const std::string& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(std::string mask) { m_displayFormat = std::move(mask); }
    const std::string& editMask() const { return m_editMask; }
    void setEditMask(std::string mask) { m_editMask = std::move(mask); }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // A required field that is null makes post() throw UsageError ("Field 'X' must have a
    // value"), checked after BeforePost. Off by default: columns filled by defaults or
    // triggers are not the client's business.
    bool required() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    // Marks a String field as a memo (long text): isBlob() becomes true.
    void setMemo(bool memo);

    bool isNull() const;
    // The server's text of the value (nullopt for null), valid until the record changes.
    std::optional<std::string_view> rawText() const;
    std::string asString() const;
    std::string displayText() const;
    int asInteger() const;
    std::int64_t asLargeInt() const;
    double asFloat() const;
    Currency asCurrency() const;
    DateTime asDateTime() const;
    bool asBoolean() const;
    Variant asVariant() const;
    Variant value() const { return asVariant(); }
    Variant oldValue() const;
    // The text of the old value, as asString would give it ("" for null).
    std::string oldAsString() const;

    void setValue(const Variant& value);
    // Text in the module's formats ("12,5", "dd/mm/yyyy"); an empty text makes a non-text
    // field null.
    void setAsString(std::string_view text);
    void setAsInteger(int value) { setValue(Variant(value)); }
    void setAsLargeInt(std::int64_t value) { setValue(Variant(static_cast<long long>(value))); }
    void setAsFloat(double value) { setValue(Variant(value)); }
    void setAsCurrency(Currency value) { setValue(Variant(value)); }
    void setAsDateTime(DateTime value) { setValue(Variant(value)); }
    void setAsBoolean(bool value) { setValue(Variant(value)); }
    // Copies another field's value exactly (server text), converting only when the types
    // differ.
    void assign(const Field& source);
    void clear();

    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    std::function<void(Field&)> onValidate;
    std::function<void(Field&)> onChange;

private:
    friend class Query;
    Field(Query& query, std::string name);
    void bind(int index, Oid type, int typeModifier);
    void unbind() { m_index = -1; }
    void setRawValue(std::optional<std::string> text);

    Query* m_query;
    std::string m_name;
    int m_index = -1;
    Oid m_oid = 0;
    FieldType m_type = FieldType::Unknown;
    bool m_memo = false;
    int m_size = 0;
    int m_scale = -1;
    std::string m_displayLabel;
    std::string m_displayFormat;
    std::string m_editMask;
    bool m_visible = true;
    bool m_readOnly = false;
    bool m_required = false;
    bool m_modified = false;
};

}
