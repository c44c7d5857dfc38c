#pragma once

// A participant whose CNPJ and state registration do not fit register 0150: 15 characters each,
// where the guide takes a CNPJ of 14 digits and a registration of at most 14. The entity and
// its documents carry them, whichever a layout reads. The run writes both fields blank and
// lists the participant in its inconsistency report with the field and the stored value.

#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"
#include "shell/data_base.hpp"
#include "tests/efd/engine/efd_file.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace efdtest {

inline const std::string TituloCampos0150 =
    "Participantes com Campo do Registro 0150 fora do Tamanho do Guia (campo em branco no arquivo)";

// After the documents: the entity `entidade` and its documents get the values too long.
inline std::string camposLongosDe(int entidade)
{
    const std::string id = std::to_string(entidade);
    return "UPDATE telva_ven.entidade SET cpf_cnpj = '223334440001500', rg_inscricao = '110.042.490.114.123'"
           " WHERE id_entidade = " + id + ";"
           " UPDATE telva_nfe.nota_fiscal SET cnpj_cpf_dest = '223334440001500' WHERE id_entidade = " + id;
}

// The code column of the section's rows as a layout's report query (its Q_Inscricao text)
// gives them after a run; the other sections' parameters take a company and period of any.
inline std::vector<std::string> secaoCampos0150(const std::string& consulta, const std::string& leiaute)
{
    shell::ConsultaDataBase Q_Inscricao(consulta);
    const std::pair<const char*, db::Variant> valores[] = {
        {"codigo_empresa", db::Variant(1)},
        {"data_inicial", db::Variant(db::DateTime::fromDate(2000, 1, 1))},
        {"data_final", db::Variant(db::DateTime::fromDate(2000, 1, 31))},
        {"leiaute", db::Variant(leiaute)}};
    for (const auto& [nome, valor] : valores)
        if (db::Param* param = Q_Inscricao.params().find(nome))
            param->setValue(valor);
    Q_Inscricao.open();
    std::vector<std::string> codigos;
    for (; !Q_Inscricao.eof(); Q_Inscricao.next())
        if (Q_Inscricao.fieldByName("RELATORIO").asString() == TituloCampos0150)
            codigos.push_back(Q_Inscricao.fieldByName("CODIGO").asString());
    return codigos;
}

// What the run's report section holds for the participant, field by field.
inline const std::string CamposLongosRelatados = "CNPJ 223334440001500,IE 110042490114123";
inline const std::string ConsultaCamposRelatados =
    "SELECT string_agg(rg_inscricao, ',' ORDER BY rg_inscricao) FROM telva_fis.efd_secao_campos_0150()";

// The 0150 lines in file order, by their CNPJ (field 5) and IE (field 7).
struct Campos0150 {
    std::vector<std::string> cnpj;
    std::vector<std::string> ie;
};

// A run's file and report after camposLongosDe(70): the 0150 fields `esperados` (those of 70
// blank), the reported fields with their stored values (read on `conexao`, the run's), and
// 70 listed once per field in the section of the layout's report query `consulta`.
inline void esperaCamposLongosEmBrancoERelatados(const std::vector<EfdLine>& linhas, PGconn* conexao,
                                                 const std::string& consulta, const std::string& leiaute,
                                                 const Campos0150& esperados)
{
    Campos0150 escritos;
    for (const EfdLine& linha : withCode(linhas, "0150")) {
        escritos.cnpj.push_back(linha.field(5));
        escritos.ie.push_back(linha.field(7));
    }
    EXPECT_EQ(escritos.cnpj, esperados.cnpj);
    EXPECT_EQ(escritos.ie, esperados.ie);
    EXPECT_EQ(testsupport::scalar(conexao, ConsultaCamposRelatados), CamposLongosRelatados);
    EXPECT_EQ(secaoCampos0150(consulta, leiaute), (std::vector<std::string>{"70", "70"}));
}

}
