#pragma once

// The XML Schema values that contract fields hold beside plain C++ values:
// - XsDecimal: xs:decimal as its exact decimal text (never a double);
// - XsDateTime: xs:dateTime with its time-zone offset;
// - XmlDocument: an embedded XML document, shared by reference count;
// - AnyValue: the simple value of an xs:anyType field or array item.
// XsDecimal and XsDateTime are remotable objects: a contract field owns the one it holds.
// Throws: std::invalid_argument from the text constructors for text that is no decimal or
// no date-time of XML Schema.

#include "platform/soap/remotable.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace soap {

class XsDecimal : public Remotable {
public:
    XsDecimal() = default;
    // "-12.3400", "0", ".5" are decimals; exponents, blanks and commas are not.
    explicit XsDecimal(std::string_view text);
    const std::string& text() const { return m_text; }

private:
    std::string m_text = "0";
};

class XsDateTime : public Remotable {
public:
    struct Parts {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
        // Minutes east of UTC; meaningful only when hasOffset.
        int offsetMinutes = 0;
        bool hasOffset = false;
    };

    XsDateTime() = default;
    explicit XsDateTime(const Parts& parts) : m_parts(parts) {}
    // "2024-02-29T13:45:00", with optional ".123" and "Z" or "+hh:mm"/"-hh:mm".
    explicit XsDateTime(std::string_view text);

    const Parts& parts() const { return m_parts; }
    std::string text() const;

private:
    Parts m_parts;
};

class XmlDocument {
public:
    explicit XmlDocument(std::string xml) : m_xml(std::move(xml)) {}
    const std::string& xml() const { return m_xml; }

private:
    std::string m_xml;
};
using XmlDocumentRef = std::shared_ptr<const XmlDocument>;

using AnyValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

}
