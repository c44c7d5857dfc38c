#pragma once

// The contract units: each has a load-time procedure that registers its interfaces and
// types with the SOAP run time's registries, guarded by its init counter (0 before load,
// -1 after, so a second call registers nothing), and an unload procedure that only counts
// back: registrations stay until the process ends.

#include <string_view>
#include <vector>

namespace services {

struct ContractUnit {
    std::string_view name;
    void (*initialization)();
    int* initCount;
};

// The generated units, by name.
const std::vector<ContractUnit>& contractUnits();
const ContractUnit* contractUnit(std::string_view name);

// Runs the load-time procedures of every unit of the web-service contracts and of the boleto
// key lists, in the module's unit order; called once from the module's start.
void RegistraServicos();
// The units' unload procedures, in the reverse order: the registries keep their entries, the
// boleto lists are freed.
void FinalizaServicos();

// The fifteen units in load order.
const std::vector<std::string_view>& ordemUnidades();

}
