/*
 * Stores and finds run values under lower-cased names, so DATA_INICIAL and data_inicial are one
 * entry; find tells an absent name from a stored null, get does not.
 */
#include "efd/engine/run_values.hpp"

#include <cctype>

namespace efd::engine {

std::string RunValues::fold(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

const db::Variant* RunValues::find(std::string_view name) const
{
    const auto it = m_values.find(fold(name));
    return it == m_values.end() ? nullptr : &it->second;
}

db::Variant RunValues::get(std::string_view name) const
{
    const db::Variant* value = find(name);
    return value ? *value : db::Variant::null();
}

}
