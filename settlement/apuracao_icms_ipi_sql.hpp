#pragma once

// The settlement's SQL: one .sql file per statement in settlement/sql/, named after its query
// and compiled into the library as a Qt resource (":/settlement/<name>.sql"). A line
// `#include NAME` in a statement stands for the fragment settlement/sql/shared/NAME.sql
// (shell/sql_fragments.hpp): the rules that several summaries share, written once.

#include <string>
#include <string_view>

namespace settlement::sql {

// The text of the statement `nome` with its fragments in place; throws std::runtime_error
// naming it, or a fragment, when it is absent (a file left out of the build).
std::string texto(std::string_view nome);

// The statements of the settlement list window, by the names its callers know.
inline std::string QryEmpresa() { return texto("QryEmpresa"); }
inline std::string MainTable() { return texto("MainTable"); }
inline std::string MainTableInsert() { return texto("UPD_MainTable_Insert"); }
inline std::string MainTableModify() { return texto("UPD_MainTable_Modify"); }
inline std::string MainTableDelete() { return texto("UPD_MainTable_Delete"); }
inline std::string PeriodoOcupado() { return texto("PeriodoOcupado"); }
inline std::string UltimaApuracao() { return texto("UltimaApuracao"); }
inline std::string FornecedorAtivo() { return texto("FornecedorAtivo"); }
inline std::string HistoricoIcms() { return texto("HistoricoIcms"); }
inline std::string ExcluiDependentes() { return texto("ExcluiDependentes"); }

}
