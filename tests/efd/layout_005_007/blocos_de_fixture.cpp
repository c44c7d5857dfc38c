#include "tests/efd/layout_005_007/blocos_de_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/registros.hpp"

#include <QString>

namespace efdtest {

BlocosDE005_007::BlocosDE005_007(std::string codigo) : RunLeiaute005_007(std::move(codigo))
{
    estadosSpPr();
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('01001000', 9002, 'SP'), ('80010000', 9003, 'PR')");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro, cep) VALUES"
         " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22.333.444/0001-81', '110.042.490.114', 'SP', 9002, 'RUA A', '1',"
         " 'CENTRO', '01001000'),"
         " (71, 71, 'CLIENTE PARANAENSE LTDA', 'J', '33444555000181', 'ISENTO', 'PR', 9003, 'RUA B', '2', 'CENTRO',"
         " '80010000')");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('CX', 'CAIXA')");
    exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " id_classificacao_fiscal, situacao, data_criacao) VALUES (601, 'BISCOITO', 'P', '601', 'CX', 1, 'A',"
         " '2010-01-01')");
    produto601();
    naturezasDoItem();
}

void BlocosDE005_007::documento(const DocumentoDE& d)
{
    const std::string id = std::to_string(d.id);
    const std::string data = "'" + dia(d.dia) + "'";
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe, valor_total,"
         " forma_pagamento, modalidade_frete, identificador_frete, registro_efd, sequencial_nota) VALUES (" + id + ", 1, "
         + std::to_string(d.tipo) + ", " + (d.tipo == 1 ? "0" : "1") + ", '" + d.modelo + "', '1', " + id + ", " + data
         + ", " + data + ", " + std::to_string(d.entidade) + ", 'P', '" + d.situacaoNfe + "', 100, 0, 0, '1', '"
         + d.registro + "', " + id + ")");
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop, aliquota_icms, cst_icms,"
         " base_calculo_icms, valor_icms, valor_desconto) VALUES (" + id + "01, " + id + ", 1, 601, '601', 'ITEM',"
         " '19053100', 'CX', 1, 100, 100, '" + (d.tipo == 1 ? "6101" : "2101") + "', 12, '000', 100, 12, 1.5)");
}

Linhas BlocosDE005_007::linhasDoBloco(char letra) const
{
    Linhas out;
    for (const EfdLine& line : linhas()) {
        if (line.fields.empty() || line.fields[0].empty() || line.fields[0][0] != letra)
            continue;
        std::string text;
        for (const std::string& field : line.fields)
            text += "|" + QString::fromLatin1(field.data(), qsizetype(field.size())).toStdString();
        out.push_back(text + "|");
    }
    return out;
}

Linhas BlocosDE005_007::campos(const std::string& code, std::size_t field) const
{
    return camposDoRegistro(linhas(), code, field);
}

Linhas BlocosDE005_007::problemasDoGuia() const
{
    Linhas out;
    for (const std::string& problema : guideProblems(linhas(), loadGuide(EFD_GUIDE_DIR, leiaute))) {
        // "line 12 D160 field ...": without the line number.
        const auto registro = problema.find(' ', problema.find(' ') + 1);
        out.push_back(problema.substr(registro + 1));
    }
    return out;
}

}
