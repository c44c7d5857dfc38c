/*
 * Loads the service contracts once for the whole test run and gives the tests read access to the
 * registry log. main hands the environment to googletest, which runs SetUp before the first test
 * and TearDown after the last, and deletes the object itself.
 */
#include "tests/services/registry_fixture.hpp"

#include "services/contract/units.hpp"

#include <gtest/gtest.h>

namespace servicestest {

namespace {

// The module's start registers the contracts once per process; so does the test run.
class ContractsLoaded : public ::testing::Environment {
public:
    void SetUp() override { services::RegistraServicos(); }
    void TearDown() override { services::FinalizaServicos(); }
};

}

std::vector<const soap::RegistryEntry*> entriesOf(std::string_view unit)
{
    std::vector<const soap::RegistryEntry*> out;
    // Stores addresses of the log's own entries, so callers hold no copies and own nothing.
    for (const soap::RegistryEntry& e : soap::registryLog())
        if (e.unit == unit)
            out.push_back(&e);
    return out;
}

std::string line(const soap::RegistryEntry& e)
{
    std::string out(soap::operationName(e.operation));
    for (const std::string& a : e.arguments)
        out += ' ' + a;
    return out;
}

std::string uriOf(std::string_view clrNamespace)
{
    return "http://schemas.datacontract.org/2004/07/" + std::string(clrNamespace);
}

}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new servicestest::ContractsLoaded);
    return RUN_ALL_TESTS();
}
