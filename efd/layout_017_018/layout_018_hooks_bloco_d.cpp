#include "efd/layout_017_018/layout_018_hooks_bloco_d.hpp"

#include "efd/engine/run_context.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace efd::layout018 {

namespace {

std::string modelo(engine::RunContext& run)
{
    const db::ResultRow* documento = run.row("D100");
    if (!documento)
        return {};
    const db::ResultField field = documento->fieldByName("COD_MOD");
    return field.isNull() ? std::string() : field.asString();
}

}

engine::Gate modelosDoTransporte(std::initializer_list<const char*> codigos)
{
    return [lista = std::vector<std::string>(codigos.begin(), codigos.end())](engine::RunContext& run) {
        return std::find(lista.begin(), lista.end(), modelo(run)) != lista.end();
    };
}

void addGatesBlocoD(engine::Hooks& hooks)
{
    // Items and route of the transport service invoice (the query keeps model 07 only).
    hooks.gates["TransporteModelo07ou57"] = modelosDoTransporte({"07", "57"});
    hooks.gates["TransporteModelo08"] = modelosDoTransporte({"08", "8B"});
    // The cargo carried and the invoices it goes with.
    hooks.gates["TransporteDeCarga"] = modelosDoTransporte({"08", "8B", "09", "10", "11", "26", "27"});
    hooks.gates["TransporteAnalitico"] = modelosDoTransporte({"07", "08", "8B", "09", "10", "11", "26", "27", "57", "67"});
}

}
