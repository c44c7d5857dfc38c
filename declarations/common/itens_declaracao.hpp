#pragma once

// The month's items of a DIME or DMA run summed once into the run's scratch list
// (pg_temp.itens_declaracao, from declarations/common/sql/itens_do_mes.sql in each writer's
// resources), which its records' queries read in place of the items: a month of a million
// items is read once a run, not once a record. The list lives in the run's transaction and
// goes with it.

#include "declarations/common/fixed_width_lines.hpp"
#include "declarations/common/parametros_declaracao.hpp"
#include "declarations/common/transacao_declaracao.hpp"
#include "shell/data_base.hpp"

#include <string>

namespace declaracoes {

inline void preparaItensDoMes(TransacaoDeclaracao& transacao, const char* prefixo, const ValoresConsulta& valores)
{
    db::Database& base = transacao.database();
    // A second run in the caller's transaction finds the first one's list.
    base.execute("DROP TABLE IF EXISTS pg_temp.itens_declaracao");
    shell::ConsultaDataBase lista("CREATE TEMPORARY TABLE itens_declaracao ON COMMIT DROP AS\n" +
                                  textoSql(prefixo, "itens_do_mes"));
    ligaParametros(lista, valores);
    lista.execSql();
    // The records' plans need its size and its groups.
    base.execute("ANALYZE pg_temp.itens_declaracao");
}

}
