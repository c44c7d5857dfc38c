// Loads the web-service contracts the way the module does and prints the registries.
// With --quiet it loads, builds the listing and unloads without printing (for leak checks).
#include "services/contract/dump.hpp"
#include "services/contract/units.hpp"

#include <iostream>
#include <sstream>
#include <string_view>

int main(int argc, char** argv)
{
    const bool quiet = argc > 1 && std::string_view(argv[1]) == "--quiet";
    services::RegistraServicos();
    std::ostringstream discarded;
    services::EscreveRegistro(quiet ? static_cast<std::ostream&>(discarded) : std::cout);
    services::FinalizaServicos();
    return std::cout ? 0 : 1;
}
