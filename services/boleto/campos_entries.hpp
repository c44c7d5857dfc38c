#pragma once

// The entries of the boleto key lists, in list order (generated from services/data/boleto.tsv).

#include "services/boleto/tipo_campo.hpp"

#include <span>
#include <string_view>

namespace services::boleto {

struct EntradaCampo {
    std::string_view chave;
    std::string_view nomeColunaDataSet;
    std::string_view nomeColunaAPI;
    TJSONTipoCampo tipo;
};

extern const std::span<const EntradaCampo> CamposTituloEntradas;
extern const std::span<const EntradaCampo> CamposImpressaoEntradas;
extern const std::span<const EntradaCampo> CamposCedenteEntradas;
extern const std::span<const EntradaCampo> CamposContaEntradas;
extern const std::span<const EntradaCampo> CamposConvenioEntradas;

}
