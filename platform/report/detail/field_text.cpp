/*
 * Picks the formatting routine for one field by its data type, after the cases that need no mask
 * or have no value.
 */
#include "platform/report/detail/field_text.hpp"

#include "platform/db/field.hpp"
#include "platform/db/format.hpp"

namespace report::detail {

std::string fieldText(const db::Field& field, std::string_view mask)
{
    if (mask.empty())
        return field.displayText();
    const auto raw = field.rawText();
    if (!raw)
        return {};
    switch (field.dataType()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Numeric:
        return db::formatDecimal(mask, *raw);
    case db::FieldType::Float:
        return db::formatFloat(mask, field.asFloat());
    case db::FieldType::Date:
    case db::FieldType::Time:
    case db::FieldType::DateTime:
        return db::formatDateTime(mask, field.asDateTime());
    case db::FieldType::Boolean: {
        // With "Yes;No" the separator is at 3: true gives "Yes", false "No". A mask of just "Yes"
        // gives an empty text for false. A second semicolon stays part of the false text.
        const auto separator = mask.find(';');
        const std::string_view whenTrue = mask.substr(0, separator);
        const std::string_view whenFalse =
            separator == std::string_view::npos ? std::string_view() : mask.substr(separator + 1);
        return std::string(field.asBoolean() ? whenTrue : whenFalse);
    }
    default:
        return field.displayText();
    }
}

}
