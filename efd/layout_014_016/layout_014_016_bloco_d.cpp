#include "efd/layout_014_016/layout_014_016_bloco_d.hpp"

#include "efd/engine/run_context.hpp"

#include <array>
#include <string>

namespace efd::layout014_016 {

void addHooksBlocoD(engine::Hooks& hooks)
{
    // The models whose analytic record D190 these layouts write (the shared gates of layout 018
    // give the others: 07/57 items and route, 08/8B freight, the cargo of 08 to 27).
    hooks.gates["TransporteAnalitico014_016"] = [](engine::RunContext& run) {
        static constexpr std::array<const char*, 9> Modelos{"07", "08", "8B", "09", "10", "11", "26", "27", "57"};
        const db::ResultRow* documento = run.row("D100");
        if (!documento)
            return false;
        const db::ResultField campo = documento->fieldByName("COD_MOD");
        const std::string modelo = campo.isNull() ? std::string() : campo.asString();
        for (const char* codigo : Modelos)
            if (modelo == codigo)
                return true;
        return false;
    };
}

}
