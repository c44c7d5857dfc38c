#pragma once

// The company of the older EFD layouts' run tests: company 1 in Campo Grande (MS, IBGE 5002704,
// postal code 79002000) and its accountant's office, entity 50 of the same town. Header-only,
// for the fixtures of every layout family that writes for it.

#include "tests/support/test_database.hpp"

namespace testsupport {

inline void cadastraEmpresaCampoGrande(PGconn* conn)
{
    exec(conn, "INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
               " ON CONFLICT DO NOTHING");
    exec(conn, "INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
               " VALUES (9001, 'CAMPO GRANDE', 'MS', 5002704)");
    exec(conn, "INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 9001, 'MS')");
    exec(conn, "INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual,"
               " uf, cep, inscricao_municipal, endereco, numero, bairro, fone) VALUES (1, 'COMERCIO TESTE LTDA',"
               " 'COMERCIO  TESTE', '11222333000181', '28.345.678-7', 'MS', '79002000', '12345', 'RUA 14 DE JULHO',"
               " '100', 'CENTRO', '(67) 3321-4000')");
    exec(conn, "INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf,"
               " id_cidade, endereco, numero, bairro, cep, fone, e_mail) VALUES (50, 50, 'ESCRITORIO CONTABIL LTDA',"
               " 'J', '11.444.777/0001-61', 'MS', 9001, 'AVENIDA AFONSO PENA', '1500', 'CENTRO', '79002000',"
               " '(67) 3321-5000', 'contato@escritorio.com.br')");
}

}
