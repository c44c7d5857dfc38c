#pragma once

// A scratch list of a declaration run: the rows of one selection kept as pg_temp.<tabela> for
// the run's transaction, which goes with it, so that a month of a million items is read once a
// run, in one statement the server may run in parallel (a cursor cannot), and each record reads
// the list. A list an earlier run of the same transaction left goes first; the list is analysed,
// or the planner takes it for a few rows and joins and sorts the month as if it were.

#include "declarations/common/consultas_declaracao.hpp"
#include "declarations/common/parametros_declaracao.hpp"
#include "shell/data_base.hpp"

#include <string>

namespace declaracoes {

// valores: ValoresConsulta or Valores, bound to the parameters the selection names.
template <typename ValoresDaRun>
void criaListaDaTransacao(const std::string& tabela, const std::string& selecao, const ValoresDaRun& valores)
{
    shell::ConsultaDataBase("DROP TABLE IF EXISTS pg_temp." + tabela).execSql();
    shell::ConsultaDataBase lista("CREATE TEMPORARY TABLE " + tabela + " ON COMMIT DROP AS\n" + selecao);
    ligaParametros(lista, valores);
    lista.execSql();
    shell::ConsultaDataBase("ANALYZE pg_temp." + tabela).execSql();
}

}
