#include "tests/efd/layout_014_016/bloco_c_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

namespace {
const efdtest::RuleOptions Regras{};
}

namespace efdtest {

BlocoCFixture::BlocoCFixture()
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35) ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES (9002, 'SAO PAULO', 'SP', 3550308)");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " uf, id_cidade, endereco, numero, bairro) VALUES"
         " (70, 70, 'CLIENTE PAULISTA LTDA', 'J', '22333444000181', '110.042.490.114', 'SP', 9002, 'RUA A', '1', 'CENTRO'),"
         " (71, 71, 'FORNECEDOR LOCAL LTDA', 'J', '33444555000181', '283456787', 'MS', 9001, 'RUA B', '2', 'CENTRO')");
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('CX', 'CAIXA')");
    exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (0, 'MERCADORIA', '00')");
    exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " codigo_tipo_item, id_classificacao_fiscal, situacao, data_criacao)"
         " VALUES (601, 'BISCOITO', 'P', '601', 'CX', 0, 1, 'A', '2019-01-01')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao)"
         " VALUES ('601', 'BISCOITO CX 24', 601, 'CX', '2019-01-01')");
}

void BlocoCFixture::nota(const NotaC& n, const std::string& conjunto)
{
    const std::string id = std::to_string(n.id);
    const std::string data = "'" + std::to_string(ano(leiaute)) + "-01-" + n.dia + "'";
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, codigo_empresa, tipo_documento, emitente,"
         " modelo, serie, documento, data_emissao, data_saida_entrada, id_entidade, situacao, situacao_nfe, valor_total,"
         " total_produtos, registro_efd, forma_pagamento, modalidade_frete) VALUES (" + id + ", " + id + ", " + std::to_string(n.empresa) + ", "
         + std::to_string(n.tipo) + ", " + (n.tipo == 1 ? "0" : "1") + ", '" + n.modelo + "', '1', " + id + ", " + data
         + ", " + data + ", " + std::to_string(n.entidade) + ", 'P', '" + n.situacaoNfe + "', 100, 100, '" + n.registro
         + "', 0, 9)");
    if (!conjunto.empty())
        exec("UPDATE telva_nfe.nota_fiscal SET " + conjunto + " WHERE id_nota_fiscal = " + id);
}

void BlocoCFixture::item(int nota, int numero, const std::string& conjunto)
{
    const std::string id = std::to_string(nota * 100 + numero);
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms, aliquota_icms)"
         " VALUES (" + id + ", " + std::to_string(nota) + ", " + std::to_string(numero)
         + ", 601, '601', 'BISCOITO', '19053100', 'CX', 1, 100, 100, '5102', '000', 12)");
    if (!conjunto.empty())
        exec("UPDATE telva_nfe.item_nota SET " + conjunto + " WHERE id_item_nota = " + id);
}

std::vector<std::string> BlocoCFixture::grupoDoDocumento(const std::string& documento) const
{
    std::vector<std::string> codes;
    bool dentro = false;
    for (const EfdLine& line : linhas()) {
        if (line.code() == "C100") {
            if (dentro)
                break;
            dentro = line.field(8) == documento;
        } else if (dentro && (line.code()[0] != 'C' || line.code() >= "C200")) {
            break;
        }
        if (dentro)
            codes.push_back(line.code());
    }
    return codes;
}

void BlocoCFixture::confereGuia() const
{
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
}

void BlocoCFixture::confereGuia(const RuleOptions& regras) const
{
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, regras);
}

}
