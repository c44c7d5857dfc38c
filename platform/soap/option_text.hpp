#pragma once

// Option texts of registrations: settings in square brackets, each a keyword, "=" and a value
// in double quotes, separated by ", ": [Namespace="urn:x", ArrayItemName="Motorista"].
// Throws: std::invalid_argument for a text of another shape.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace soap {

using OptionSettings = std::vector<std::pair<std::string, std::string>>;

OptionSettings parseOptionText(std::string_view text);
std::string optionValue(const OptionSettings& settings, std::string_view keyword);
std::string optionText(const OptionSettings& settings);

}
