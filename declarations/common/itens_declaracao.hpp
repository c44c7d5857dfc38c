#pragma once

// The month's items of a DIME or DMA run summed once into the run's scratch list
// (pg_temp.itens_declaracao, from declarations/common/sql/itens_do_mes.sql in each writer's
// resources), which its records' queries read in place of the items.

#include "declarations/common/fixed_width_lines.hpp"
#include "declarations/common/lista_da_transacao.hpp"
#include "declarations/common/parametros_declaracao.hpp"

namespace declaracoes {

inline void preparaItensDoMes(const char* prefixo, const ValoresConsulta& valores)
{
    criaListaDaTransacao("itens_declaracao", textoSql(prefixo, "itens_do_mes"), valores);
}

}
