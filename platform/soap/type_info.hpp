#pragma once

// Type information of contract types and invokable interfaces: what a serializer needs to
// turn an instance into XML and back (field order, XML names, kinds, referenced types,
// occurrence options, array item names), and what the registries are handed. Every object
// here is a constant of the program (generated tables); the registries keep pointers to them.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace soap {

// Occurrence options of a field, parameter or result (XML Schema meaning in the comment).
enum XmlOption : int {
    XmlOptional = 1,     // minOccurs="0"
    XmlUnbounded = 2,    // maxOccurs="unbounded"
    XmlNillable = 4,     // nillable="true"
    XmlUnqualified = 8,  // element written without namespace
    XmlReference = 128,  // reference to a global element
};

enum class FieldKind : std::uint8_t {
    String, Int, Short, UnsignedByte, Long, Double, Boolean, Decimal, DateTime, AnyType, XmlDocument,
    Enumeration, Object, Array,
};
std::string_view kindName(FieldKind kind);

struct FieldInfo {
    std::string_view member;    // the private member, "FNumero"
    std::string_view xmlName;   // the property and element name, "Numero"
    FieldKind kind;
    std::string_view typeName;  // referenced type, "{namespace}Name"; empty for plain kinds
    int options;
    std::string_view itemName;  // array item element name, or empty
};

struct ClassInfo {
    std::string_view name;       // the C++ class
    std::string_view xmlName;
    std::string_view namespaceUri;
    const ClassInfo* base;       // the class of the XML base type, or null
    std::span<const FieldInfo> fields;  // own fields, in declaration order
    bool elementClass;           // bound to the global element, adds nothing to its base
};

enum class TypeKind : std::uint8_t { Enumeration, Array, Text };

// Enumerations, array types and named text types: registered by their type information.
struct TypeInfo {
    TypeKind kind;
    std::string_view name;
    std::string_view xmlName;
    std::string_view namespaceUri;
    std::span<const std::string_view> values;  // enumeration texts in ordinal order
    FieldKind itemKind = FieldKind::String;    // array items
    std::string_view itemType = {};            // array items of a named type, "{namespace}Name"

    // Enumerations: the XML text of an ordinal, and the ordinal of a text (letter for letter).
    std::string_view text(std::uint8_t ordinal) const { return values[ordinal]; }
    std::optional<std::uint8_t> ordinalOf(std::string_view text) const;
};

enum class Passing : std::uint8_t { Const, Var, Out };

struct ParamInfo {
    std::string_view name;
    Passing passing;
    std::string_view typeName;  // "xs:int" or "{namespace}Name"
};

struct MethodInfo {
    std::string_view name;
    std::span<const ParamInfo> params;
    std::string_view resultType;  // empty for a procedure
};

struct InterfaceInfo {
    std::string_view name;
    std::string_view guid;
    std::span<const MethodInfo> methods;
};

}
