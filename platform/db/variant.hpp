#pragma once

// Variant: the module's tagged value. It records the kind a value came with, because some
// routines branch on it (and refuse Int64, Word, LongWord, OleStr, ByRef and Array values).
//
// Conversions (all locale-free, in the module's formats of format.hpp):
//   toString   Empty and Null give ""; numbers with a decimal comma; Date as "dd/mm/yyyy" or
//              "dd/mm/yyyy hh:nn:ss"; Boolean "True"/"False"; ByRef follows the reference.
//   toInt/toInt64/toDouble/toCurrency/toDateTime
//              Empty gives 0; Null throws; text is parsed (decimal comma or point, dates
//              "dd/mm/yyyy[ hh:nn[:ss]]"); a fraction converted to an integer rounds half away
//              from zero; Boolean gives 1/0.
//   toBool     Boolean; numbers: 0 false, any other true; text: "True"/"False" (any case) or
//              a number; Empty false; Null or other text throws.
// Every failed conversion throws db::ConversionError; an Array converts to nothing.
// A ByRef variant points at another Variant that it does not own.

#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

enum class VariantKind {
    Empty,
    Null,
    SmallInt,  // 16-bit
    Integer,   // 32-bit
    Byte,
    Single,
    Double,
    Currency,
    Date,
    String,
    Boolean,
    Int64,
    Word,      // unsigned 16-bit
    LongWord,  // unsigned 32-bit
    OleStr,    // wide OLE string (held here as UTF-8)
    ByRef,
    Array,
};

const char* variantKindName(VariantKind kind);

class Variant {
public:
    Variant() = default;
    Variant(short value) : m_kind(VariantKind::SmallInt), m_int(value) {}
    Variant(int value) : m_kind(VariantKind::Integer), m_int(value) {}
    Variant(unsigned char value) : m_kind(VariantKind::Byte), m_int(value) {}
    Variant(unsigned short value) : m_kind(VariantKind::Word), m_int(value) {}
    Variant(unsigned int value) : m_kind(VariantKind::LongWord), m_int(value) {}
    Variant(long value) : m_kind(VariantKind::Int64), m_int(value) {}
    Variant(long long value) : m_kind(VariantKind::Int64), m_int(value) {}
    Variant(float value) : m_kind(VariantKind::Single), m_double(value) {}
    Variant(double value) : m_kind(VariantKind::Double), m_double(value) {}
    Variant(db::Currency value) : m_kind(VariantKind::Currency), m_int(value.scaled()) {}
    Variant(DateTime value) : m_kind(VariantKind::Date), m_double(value.days()) {}
    Variant(bool value) : m_kind(VariantKind::Boolean), m_int(value ? 1 : 0) {}
    Variant(std::string value) : m_kind(VariantKind::String), m_text(std::move(value)) {}
    Variant(std::string_view value) : m_kind(VariantKind::String), m_text(value) {}
    Variant(const char* value) : m_kind(VariantKind::String), m_text(value ? value : "") {}

    static Variant null();
    static Variant oleStr(std::string utf8);
    // Refers to `target`, which must outlive this value.
    static Variant byRef(Variant& target);
    static Variant array(std::vector<Variant> items);

    VariantKind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == VariantKind::Empty; }
    // Null or a reference to Null.
    bool isNull() const;
    bool isNumeric() const;  // the integer kinds, Single, Double and Currency
    bool isText() const { return m_kind == VariantKind::String || m_kind == VariantKind::OleStr; }

    std::string toString() const;
    int toInt() const;  // throws ConversionError outside the 32-bit range
    std::int64_t toInt64() const;
    double toDouble() const;
    db::Currency toCurrency() const;
    DateTime toDateTime() const;
    bool toBool() const;

    // The referenced value of a ByRef (throws ConversionError for other kinds).
    const Variant& deref() const;
    // The items of an Array (throws ConversionError for other kinds).
    const std::vector<Variant>& items() const;

    // Same kind and value; numbers of different kinds compare by value (exactly for the
    // integer kinds and Currency), String and OleStr by text; Null equals Null and Empty
    // equals Empty. Nothing else is equal.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    VariantKind m_kind = VariantKind::Empty;
    std::int64_t m_int = 0;
    double m_double = 0.0;
    std::string m_text;
    std::shared_ptr<const std::vector<Variant>> m_items;
    Variant* m_ref = nullptr;
};

}
