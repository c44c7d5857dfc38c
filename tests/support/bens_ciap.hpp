#pragma once

// The goods of company 1 that block 0's CIAP tests list (0300, 0305, 0500, 0600): a packing
// machine on line 1 of cost centre CC-1, booked to account 900, and its motor, bought from
// entity 71 and aggregated to it. Header-only, for the tests of every layout that lists them.

#include "tests/support/test_database.hpp"

namespace testsupport {

inline void cadastraBensCiap(PGconn* conn)
{
    exec(conn, "INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao,"
               " descricao, grupo_contas, ativa, data_criacao) VALUES (900, 1, '1231', '1.2.3.01', 'MAQUINAS', '01', 1,"
               " '2020-01-02')");
    exec(conn, "INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2020-01-02')");
    exec(conn, "INSERT INTO telva_fis.categoria_bem VALUES (1, 'MAQUINAS', 900)");
    exec(conn, "INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem,"
               " id_objeto_custo, localizacao, vida_util, id_entidade_fornecedor) VALUES"
               " (1, 1, 'MAQ-1', 'EMPACOTADORA', 1, 1, 'LINHA 1', 10, NULL), (2, 1, 'MAQ-1-M', 'MOTOR', 1, 1, NULL, 5, 71)");
    exec(conn, "INSERT INTO telva_fis.bem_agregado VALUES (2, 1)");
}

}
