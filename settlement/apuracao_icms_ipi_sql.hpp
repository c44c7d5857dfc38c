#pragma once

// The SQL of the settlement list window: the company box, the main query and its update
// statements, and the statements of the new-period rule and of the save checks.

#include <string>

namespace settlement::sql {

// One row per consolidation group of companies (same trimmed CNPJ, state registration,
// person type and state), under the group's lowest code, for the companies the user may see.
std::string QryEmpresa();

// The company's principal settlement rows (:codigo_empresa), newest first, with every stored
// column but the DIEF file and the columns computed for the windows.
std::string MainTable();
std::string MainTableInsert();
std::string MainTableModify();
std::string MainTableDelete();

// Rows of TIPO 'P' of :codigo_empresa overlapping [:data_inicial, :data_final], other than
// :id_ignorar and the partials linked to it (0 leaves none out).
std::string PeriodoOcupado();
// The company's latest row of TIPO 'P' (partials included) with what a new row copies.
std::string UltimaApuracao();
std::string FornecedorAtivo();
std::string HistoricoIcms();
// The IPI and ICMS-ST rows of the settlement :p_id_apuracao_icms, with their items.
std::string ExcluiDependentes();

}
