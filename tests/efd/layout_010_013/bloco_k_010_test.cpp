// Block K of layout 010 where it differs from the later layouts: the stock of an item kept in
// pieces is its quantity, not its weight, and what a processor consumed for a K250 line is read
// from the goods sent to it under the line's order, times the product's yield.

#include "tests/efd/layout_010_013/run_fixture.hpp"

#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

// Seeds the January stock and materials that both tests below share, in the constructor, so each
// test adds just what it needs before gera(). EstoqueK200 derives from it to run the same data
// under another layout.
class BlocoK010 : public RunLeiaute {
protected:
    // The default lets TEST_F build the fixture without arguments, while the parameterised fixture
    // passes its own layout. The base must receive it first, since dia() takes the year of the
    // seeded rows from leiaute.
    explicit BlocoK010(const std::string& codigo = "010") : RunLeiaute(codigo)
    {
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (1, 'MATERIA-PRIMA', '01'), (2, 'PRODUTO ACABADO', '04')");
        exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, ordem_custo) VALUES (10, 'MOAGEM', 7)");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1101.00.10')");
        // 603 and 604 share family, item type and unit on purpose: the test of consumption tells
        // them apart by the raw-material tables alone.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_familia, codigo_tipo_item, id_classificacao_fiscal) VALUES"
             " (601, 'BISCOITO', 'P', '601', 'CX', 10, 2, 1), (602, 'FARINHA', 'P', '602', 'KG', 10, 2, 1),"
             " (603, 'TRIGO', 'P', '603', 'KG', 10, 1, 1), (604, 'SACARIA', 'P', '604', 'KG', 10, 1, 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'BISCOITO CX', 601, 'CX'), ('602', 'FARINHA', 602, 'KG'), ('603', 'TRIGO', 603, 'KG'),"
             " ('604', 'SACARIA', 604, 'KG')");
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros) VALUES"
             " (1, 1, 'CENTRAL', 0)");
        // Ten boxes of biscuits weighing 4,5 kg; 12 kg of flour whose weighing gave 12,5 kg.
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento,"
             " quantidade, peso) VALUES (1, 601, 1, '" + dia(2) + "', 10, 4.5), (2, 602, 1, '" + dia(2) + "', 12, 12.5)");
        // An UPDATE, so the settlement row must already exist when this constructor runs; with no
        // row it would change nothing and raise no error.
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1, bloco_k_completo = 0, tipo_doc_bloco_k = 0");
    }

    // Day of January in the layout's year as an SQL date: dia(2) ends in "-01-02". The padding
    // also keeps the fixed positions envio() cuts year and month from.
    std::string dia(int d) const
    {
        return std::to_string(anoDe(leiaute)) + "-01-" + (d < 10 ? "0" : "") + std::to_string(d);
    }
    // The same day as the file writes it, day and month before the year: ddmm(3) starts with
    // "0301".
    std::string ddmm(int d) const
    {
        return (d < 10 ? "0" : "") + std::to_string(d) + "01" + std::to_string(anoDe(leiaute));
    }

    // Gives one string per line of the register, in file order. The loop starts at 1 to leave out
    // the register code, and an empty last field shows as a trailing bar, as in the K255 values
    // expected below.
    Strings doRegistro(const std::string& code) const
    {
        Strings out;
        for (const EfdLine& line : withCode(linhas(), code)) {
            std::string texto;
            for (std::size_t i = 1; i < line.fields.size(); ++i)
                texto += (i > 1 ? "|" : "") + line.fields[i];
            out.push_back(texto);
        }
        return out;
    }

    // An exit of `quantidade` of a product to the processor 700 on the day, sent under order 5
    // when `remessa`.
    void envio(int id, int d, const std::string& produto, const std::string& quantidade, bool remessa = true)
    {
        // The id also serves as document number and as the number inside the access key, so each
        // call needs an id of its own. The key takes its year and month from the issue date and
        // its CNPJ from the company, so that the key agrees with the note.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade,"
             " situacao_nfe, forma_pagamento, modalidade_frete, valor_total, total_produtos) VALUES ("
             + std::to_string(id) + ", 1, 1, 0, " + std::to_string(id) + ", '55', '1', " + std::to_string(id)
             + ", '" + accessKey("50", dia(d).substr(2, 2) + dia(d).substr(5, 2), "11222333000181", "55", "1", std::to_string(id))
             + "', '" + dia(d) + "', '" + dia(d)
             + "', 700, 'A', 0, 9, 100, 100)");
        // `produto` goes in bare as the material code and quoted as the product code, so it must
        // be a number valid as both. `quantidade` is pasted as an SQL literal and needs a decimal
        // point. Note 80 gets item 801.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
             " codigo_produto, descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms)"
             " VALUES (" + std::to_string(id * 10 + 1) + ", " + std::to_string(id) + ", 1, " + produto + ", '" + produto
             + "', 'REMESSA', '11010010', 'KG', " + quantidade + ", 100, 100, '5901', '050')");
        // This row alone ties the note to order 5; without it the exit is an ordinary one to the
        // same party.
        if (remessa)
            exec("INSERT INTO telva_pcp.tabela_pcp_rem_beneficiamento VALUES (" + std::to_string(id) + ", 5, "
                 + std::to_string(id) + ")");
    }
};

TEST_F(BlocoK010, ThirdPartyConsumptionIsWhatWasSentTimesTheYieldUpToTheProducedQuantity)
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " uf, id_cidade, endereco, numero, bairro) VALUES (700, 700, 'MOINHO TERCEIRO LTDA', 'J', '44555666000181',"
         " '283222336', 'MS', 9001, 'RUA A', '1', 'CENTRO')");
    exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
         " (2, 1, 'MOAGEM EM TERCEIROS', 'B')");
    // The closing day, 20, is the date expected on the K250 line, whereas the K255 lines carry the
    // days of the shipments.
    exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
         " data_fechamento) VALUES (5, 2, '" + dia(2) + "', 'F', '" + dia(20) + "')");
    // The processor returned 50 kg of flour for order 5; flour yields 80 % of the wheat.
    exec("INSERT INTO telva_pcp.tabela_pcp_ret_beneficiamento VALUES (1, 5, 77, 'A')");
    exec("INSERT INTO telva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade) VALUES (1, 77, 602, 50)");
    // The two yields differ so that the result shows which one counts: 30 kg at 80 % gives 24,000,
    // while 90 % would give 27,000.
    exec("UPDATE telva_ven.produto SET rendimento_padrao = 90, rendimento_composto = 80 WHERE codigo_produto = '602'");
    // Wheat is a raw material of the flour's group and family; bags are of the group only.
    exec("INSERT INTO telva_pcp.grupo (id_grupo, descricao, codigo_familia) VALUES (1, 'MOAGEM', 10)");
    exec("INSERT INTO telva_pcp.grupo_materia_prima VALUES ('602', 1), ('603', 1), ('604', 1)");
    exec("INSERT INTO telva_pcp.familia_materia_prima VALUES (10, 603)");
    // Only the first two shipments should count. Note 82 sends bags, which are not in the family's
    // raw materials, and note 83 sends wheat outside the order; its 500 kg would swamp the result
    // if it were taken.
    envio(80, 3, "603", "30");
    envio(81, 4, "603", "31.7");
    envio(82, 4, "604", "99");
    envio(83, 5, "603", "500", false);

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    // The 50,000 comes from the returned entry item, not from what was sent.
    EXPECT_EQ(doRegistro("K250"), (Strings{ddmm(20) + "|602|50,000"}));
    // 24,000 and 25,360 of wheat: the larger takes the 0,640 left to the 50,000 produced.
    EXPECT_EQ(doRegistro("K255"), (Strings{ddmm(3) + "|603|24,000|", ddmm(4) + "|603|26,000|"}));
}

struct EstoqueDoLeiaute {
    const char* leiaute;
    // Expected K200 lines as "item=quantity", in file order and with the decimal comma of the
    // file.
    Strings k200;
};

class EstoqueK200 : public testing::WithParamInterface<EstoqueDoLeiaute>, public BlocoK010 {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    EstoqueK200() : BlocoK010(GetParam().leiaute) {}
};

TEST_P(EstoqueK200, AnItemKeptInPiecesIsCountedByQuantityOnlyIn010)
{
    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    Strings quantidades;
    // field() counts from 1 with the register code as the first, so 3 and 4 are the item and its
    // quantity.
    for (const EfdLine& line : withCode(linhas(), "K200"))
        quantidades.push_back(line.field(3) + "=" + line.field(4));
    EXPECT_EQ(quantidades, GetParam().k200);
}

// The flour, kept in KG, gives its weight of 12,500 in both layouts; just the boxes change, from
// 10,000 by quantity to 4,500 by weight. The generator names the cases Layout010 and Layout011
// instead of by index.
INSTANTIATE_TEST_SUITE_P(Layouts, EstoqueK200,
                         testing::Values(EstoqueDoLeiaute{"010", {"601=10,000", "602=12,500"}},
                                         EstoqueDoLeiaute{"011", {"601=4,500", "602=12,500"}}),
                         [](const auto& info) { return std::string("Layout") + info.param.leiaute; });

}
}
