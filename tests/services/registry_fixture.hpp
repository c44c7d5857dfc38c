#pragma once

#include "platform/soap/registry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace servicestest {

// The registry entries of one unit, in order (the contracts are loaded once for the run).
std::vector<const soap::RegistryEntry*> entriesOf(std::string_view unit);
// "Operation arg1 arg2 ..." of an entry, for readable comparisons.
std::string line(const soap::RegistryEntry& e);
std::string uriOf(std::string_view clrNamespace);

}
