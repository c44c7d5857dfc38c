/*
 * Turns option texts such as [Namespace="urn:x"] into keyword and value pairs and back. The parser
 * walks a shrinking view of the text, one setting per round; optionValue then picks a value out of
 * the pairs by keyword.
 */
#include "platform/soap/option_text.hpp"

#include <stdexcept>

namespace soap {

OptionSettings parseOptionText(std::string_view text)
{
    OptionSettings out;
    if (text.empty())
        return out;
    const auto bad = [&] { return std::invalid_argument("bad option text: " + std::string(text)); };
    if (text.front() != '[' || text.back() != ']')
        throw bad();
    std::string_view rest = text.substr(1, text.size() - 2);
    while (!rest.empty()) {
        const auto eq = rest.find("=\"");
        if (eq == std::string_view::npos || eq == 0)
            throw bad();
        const auto close = rest.find('"', eq + 2);
        if (close == std::string_view::npos)
            throw bad();
        // For Namespace="urn:x", eq is 9 and close is 16, so the value is the 5 characters from
        // position 11.
        out.emplace_back(std::string(rest.substr(0, eq)), std::string(rest.substr(eq + 2, close - eq - 2)));
        rest.remove_prefix(close + 1);
        if (rest.empty())
            break;
        if (rest.substr(0, 2) != ", ")
            throw bad();
        rest.remove_prefix(2);
    }
    return out;
}

std::string optionValue(const OptionSettings& settings, std::string_view keyword)
{
    // The first setting of a keyword wins; a missing keyword reads the same as an empty value.
    for (const auto& [k, v] : settings)
        if (k == keyword)
            return v;
    return {};
}

std::string optionText(const OptionSettings& settings)
{
    if (settings.empty())
        return {};
    std::string out = "[";
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (i)
            out += ", ";
        out += settings[i].first + "=\"" + settings[i].second + "\"";
    }
    return out + "]";
}

}
