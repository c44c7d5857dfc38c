/*
 * Runs the load and unload procedures of the units over one list of names, forwards to load and
 * backwards to unload. The boleto unit is called directly, while the others are found by name in
 * contractUnits().
 */
#include "services/contract/units.hpp"

#include "services/boleto/de_dados_para_json.hpp"

namespace services {

namespace {

constexpr std::string_view Boleto = "UDeDadosParaJSON";

}

// Names other than Boleto must have an entry in contractUnits(), because both loops use the unit
// they find directly.
const std::vector<std::string_view>& ordemUnidades()
{
    static const std::vector<std::string_view> ordem = {
        "WS_CEP", "WSIntegracaoRavex", "WSIntegracaoSafeTrace", "WSCargas", "WSNFe", "WSCTe", "WSMDFe",
        "InvoiceCareServices1", "WS_MDE", "U_RoterizacaoVisilogWS", "ApisulLog", "WS_PamCard", Boleto,
        "U_AverbacaoSeguroATM", "U_WSIntegracaoCTF"};
    return ordem;
}

const ContractUnit* contractUnit(std::string_view name)
{
    for (const ContractUnit& unit : contractUnits())
        if (unit.name == name)
            return &unit;
    return nullptr;
}

void RegistraServicos()
{
    for (std::string_view name : ordemUnidades()) {
        if (name == Boleto)
            boleto::UDeDadosParaJSON_Initialization();
        else
            contractUnit(name)->initialization();
    }
}

void FinalizaServicos()
{
    const auto& ordem = ordemUnidades();
    for (auto it = ordem.rbegin(); it != ordem.rend(); ++it) {
        if (*it == Boleto)
            boleto::UDeDadosParaJSON_Finalization();
        else
            ++*contractUnit(*it)->initCount;
    }
}

}
