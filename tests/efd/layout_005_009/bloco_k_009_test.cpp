// Block K of the layout 009 file (a settlement with block K): the stock at the end of the period
// with its owners, the transformations of items, the production orders with what they consumed,
// the production by third parties, and what block 0 lists for them. The guide version of layout 009 has no block K: those lines are read against the
// field tables of the first version that has them.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"

#include <algorithm>
#include <utility>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class BlocoK009 : public Run009 {
protected:
    BlocoK009()
    {
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
             " cep, endereco, numero, bairro) VALUES (85, 85, 'INDUSTRIALIZADORA LTDA', 'J', '33.444.555/0001-81', 'MS',"
             " 9001, '79002000', 'RUA B', '2', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('KG', 'QUILOGRAMA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (1, 'PRODUTO ACABADO', '04'), (2, 'MATERIA PRIMA', '01'), (3, 'USO E CONSUMO', '07')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item) VALUES (601, 'PAO', 'P', '601', 'UN', 1), (501, 'FARINHA', 'M', NULL, 'KG', 2),"
             " (502, 'DETERGENTE', 'M', NULL, 'UN', 3)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'PAO FRANCES', 601, 'UN')");
        exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,"
             " id_entidade_relacionada) VALUES (1, 1, 'PROPRIO', 0, NULL), (2, 1, 'EM TERCEIROS', 1, 85)");
    }

    // A slaughterhouse's March: an offal order (tripe, on the offal line) and a deboning order
    // (boneless meat), with what each consumed.
    //   610 tripe (offal)    620 boneless meat    630 hindquarter    640 half carcass
    //   650 live ox (what the species is received as)    M503 salt
    //   631 another hindquarter, which the meat's sheet allows in place of 630; so does 632,
    //       a code of the sheet that is no product
    // Raw-material groups: 1 = {650, 610, 640} (offal), 2 = {620, 630} (deboning).
    void producao()
    {
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES"
             " (4, 'MATERIA PRIMA ANIMAL', '01')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item) VALUES (610, 'BUCHO', 'P', '610', 'KG', 1), (620, 'CARNE DESOSSADA', 'P', '620', 'KG', 1),"
             " (630, 'TRASEIRO', 'P', '630', 'KG', 4), (640, 'MEIA CARCACA', 'P', '640', 'KG', 4),"
             " (650, 'BOI VIVO', 'P', '650', 'KG', 4), (503, 'SAL', 'M', NULL, 'KG', 2),"
             " (631, 'TRASEIRO ESPECIAL', 'P', '631', 'KG', 4)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('610', 'BUCHO', 610, 'KG'), ('620', 'CARNE DESOSSADA', 620, 'KG'), ('630', 'TRASEIRO', 630, 'KG'),"
             " ('640', 'MEIA CARCACA', 640, 'KG'), ('650', 'BOI VIVO', 650, 'KG'), ('631', 'TRASEIRO ESPECIAL', 631, 'KG')");
        exec("INSERT INTO telva_pcp.grupo (id_grupo, descricao, apuracao_rendimento) VALUES (1, 'MIUDOS', 'P'),"
             " (2, 'DESOSSA', 'P')");
        exec("INSERT INTO telva_pcp.grupo_materia_prima VALUES ('650', 1), ('610', 1), ('640', 1), ('620', 2), ('630', 2)");
        // Yield lots of own production, a leftover lot, and a leftover of the production.
        exec("INSERT INTO telva_pcp.parametro_lote (id_parametro_lote, descricao, origem, rendimento, sobra_producao)"
             " VALUES (1, 'PRODUCAO', 'M', 1, 0), (2, 'SOBRA', 'M', 1, 1), (3, 'SOBRA DA PRODUCAO', 'P', 1, 1)");
        exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
             " (2, 1, 'MIUDARIA', 'M'), (3, 1, 'ABATE', 'A'), (4, 1, 'DESOSSA', 'D')");
        exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
             " data_fechamento) VALUES (800, 2, '2015-03-10', 'F', '2015-03-11'), (900, 4, '2015-03-12', 'F',"
             " '2015-03-12'), (901, 4, '2015-03-12', 'F', '2015-03-12'), (902, 4, '2015-03-12', 'C', NULL)");
        exec("INSERT INTO telva_pcp.ordem_producao VALUES (1, 900, '620'), (2, 901, '620')");
        exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
             " data_producao, peso, quantidade, id_parametro_lote) VALUES (10, 800, '610', 'PRD', '2015-03-10', 30, 0, 1),"
             " (20, 900, '620', 'PRD', '2015-03-12', 50, 0, 1), (21, 902, '630', 'PRD', '2015-03-12', 5, 0, 2),"
             " (22, 900, '620', 'PRD', '2015-03-12', 4, 0, 3)");
        // A slaughter of the month, still open (it produces no order of its own).
        exec("INSERT INTO telva_pec.especie_gado VALUES (1, 'BOVINO', '640', 650)");
        exec("INSERT INTO telva_pec.lote_abate (id_lote_abate, id_linha_producao, data) VALUES (1, 3, '2015-03-10')");
        exec("INSERT INTO telva_pec.carcaca_pesagem VALUES (1, 1, 1, 100, 110)");
        // Deboning of order 900: the hindquarter, its own meat, a leftover lot (out), and a
        // leftover of its production deboned under order 901 (back into the meat).
        exec("INSERT INTO telva_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, codigo_produto, data_pesagem,"
             " peso, id_lote_entrada) VALUES (1, 900, '630', '2015-03-12 09:00', 60, NULL),"
             " (2, 900, '620', '2015-03-12 10:00', 10, NULL), (3, 900, '630', '2015-03-12 11:00', 5, 21),"
             " (4, 901, '620', '2015-03-12 12:00', 4, 22)");
        exec("INSERT INTO telva_pcp.quarteio VALUES (1, 20, '640')");
        exec("INSERT INTO telva_pcp.ficha_tecnica VALUES ('620')");
        exec("INSERT INTO telva_pcp.ficha_tecnica_item_sub VALUES ('620', 630, '631'), ('620', 630, '632')");
        exec("INSERT INTO telva_mat.requisicao VALUES (3, 800, '610', 1, '2015-03-10 07:00'), (4, 900, '620', 1,"
             " '2015-03-12 07:00')");
        exec("INSERT INTO telva_mat.item_requisicao VALUES (3, 3, 503, 1), (4, 4, 503, 2)");
        exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
             " VALUES (1, 620, 1, '2015-03-12', 54)");
    }

    Strings linhasDe(char bloco) const
    {
        Strings out;
        for (const EfdLine& line : linhas()) {
            if (line.code()[0] != bloco)
                continue;
            std::string texto;
            for (const std::string& campo : line.fields)
                texto += "|" + campo;
            out.push_back(texto + "|");
        }
        return out;
    }

    Strings itens0200() const
    {
        Strings itens;
        for (const EfdLine& line : withCode(linhas(), "0200"))
            itens.push_back(line.field(2));
        return itens;
    }

    Strings codigos(char bloco) const
    {
        Strings out;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == bloco)
                out.push_back(line.code());
        return out;
    }
};

TEST_F(BlocoK009, StockOrdersAndInputsAreWrittenAndListedInBlockZero)
{
    // Bread in the own warehouse, flour held by a third party, and a material outside the stock
    // item types.
    exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
         " VALUES (1, 601, 1, '2015-03-05', 40), (2, 501, 2, '2015-03-05', 12.5), (3, 502, 1, '2015-03-05', 3)");
    exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
         " (1, 1, 'PADARIA', 'P')");
    exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
         " data_fechamento) VALUES (700, 1, '2015-03-02', 'F', '2015-03-03')");
    exec("INSERT INTO telva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_produto, especie_movimento,"
         " data_producao, peso, quantidade) VALUES (1, 700, '601', 'PRD', '2015-03-02', 0, 30),"
         " (2, 700, '601', 'PRD', '2015-03-03', 0, 10)");
    exec("INSERT INTO telva_mat.requisicao VALUES (1, 700, '601', 1, '2015-03-02 08:00'), (2, 700, '601', 1,"
         " '2015-03-02 15:00')");
    exec("INSERT INTO telva_mat.item_requisicao VALUES (1, 1, 501, 5), (2, 2, 501, 2.5)");

    gera();

    esperaRegras(Blocos009ComK);
    EXPECT_EQ(codigos('K'), (Strings{"K001", "K100", "K200", "K200", "K230", "K235", "K990"}));
    EXPECT_EQ(linha("K001").field(2), "0");
    const auto estoque = withCode(linhas(), "K200");
    EXPECT_EQ(estoque[0].fields, (Strings{"K200", "31032015", "601", "40,000", "0", ""}));
    EXPECT_EQ(estoque[1].fields, (Strings{"K200", "31032015", "M501", "12,500", "1", "85"}));
    EXPECT_EQ(linha("K230").fields, (Strings{"K230", "02032015", "03032015", "700", "601", "40,000"}));
    EXPECT_EQ(linha("K235").fields, (Strings{"K235", "02032015", "M501", "7,500", ""}));
    EXPECT_EQ(linha("K990").field(2), "7");
    // Block 0 lists the holder, the items and their units.
    Strings participantes;
    for (const EfdLine& line : withCode(linhas(), "0150"))
        participantes.push_back(line.field(2));
    EXPECT_EQ(participantes, (Strings{"85"}));
    Strings itens;
    for (const EfdLine& line : withCode(linhas(), "0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (Strings{"601", "M501"}));
    Strings unidades;
    for (const EfdLine& line : withCode(linhas(), "0190"))
        unidades.push_back(line.field(2));
    EXPECT_EQ(unidades, (Strings{"KG", "UN"}));
}

TEST_F(BlocoK009, OffalOrdersComeFirstEachWithWhatItConsumed)
{
    producao();

    gera();

    esperaRegras(Blocos009ComK);
    EXPECT_EQ(linhasDe('K'), (Strings{
                                 "|K001|0|",
                                 "|K100|01032015|31032015|",
                                 "|K200|31032015|620|54,000|0||",
                                 // Offal: the ox received, by the group's production weight (the lot
                                 // and both halves of the carcass), then the salt.
                                 "|K230|10032015|11032015|800|610|30,000|",
                                 "|K235|10032015|650|240,000||",
                                 "|K235|10032015|M503|1,000||",
                                 // Deboning (the meat less its leftover, the hindquarter with the
                                 // substitute that is a product), the quartered carcass, the salt.
                                 "|K230|12032015|12032015|900|620|54,000|",
                                 "|K235|12032015|620|6,000||",
                                 "|K235|12032015|630|60,000|631|",
                                 "|K235|12032015|640|50,000||",
                                 "|K235|12032015|M503|2,000||",
                                 "|K990|12|",
                             }));
    // The substitute that K235 names is an item of 0200 too.
    EXPECT_EQ(itens0200(), (Strings{"610", "620", "630", "631", "640", "650", "M503"}));
    for (const auto& [registro, quantidade] : {std::pair{"K230", "2"}, {"K235", "6"}}) {
        bool achou = false;
        for (const EfdLine& line : withCode(linhas(), "9900"))
            if (line.field(2) == registro) {
                EXPECT_EQ(line.field(3), quantidade) << registro;
                achou = true;
            }
        EXPECT_TRUE(achou) << registro;
    }
}

TEST_F(BlocoK009, OnlyASettlementWithBlockKRecordsItsProductionOrders)
{
    producao();
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = NULL");

    gera();

    esperaRegras();
    EXPECT_TRUE(codigos('K').empty());
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva_fis.bloco_k230"), "0");
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva.clausula_in WHERE chave IN (14, 15)"), "0");

    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1");
    gera();

    esperaRegras(Blocos009ComK);
    EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(numero_op || ':' || codigo_produto, ' ' ORDER BY numero_op)"
                                        " FROM telva_fis.bloco_k230 WHERE id_apuracao_icms = 10"),
              "800:610 900:620");
}

TEST_F(BlocoK009, TransformationsOfTheCompanyBetweenDifferentItems)
{
    producao();
    // An entry invoice's composite item (the meat enters as tripe), also of another company.
    exec("INSERT INTO telva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, data_entrada, data_emissao)"
         " VALUES (1, 1, '2015-03-05', '2015-03-04'), (2, 2, '2015-03-05', '2015-03-04')");
    exec("INSERT INTO telva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade) VALUES (1, 1, 620, 8), (2, 2, 620, 8)");
    exec("INSERT INTO telva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada,"
         " codigo_produto) VALUES (1, 1, '610'), (2, 2, '610')");
    // A cattle settlement: the live ox leaves, two half carcasses enter.
    exec("INSERT INTO telva_mat.conta_corrente_estoque (sequencial_conta_corrente, codigo_material,"
         " codigo_almoxarifado, operacao, quantidade, data_saldo, id_item_entrada_composto, id_acerto,"
         " id_lote_abate_preco) VALUES (1, 610, 1, 'E', 8, '2015-03-05', 1, NULL, NULL),"
         " (2, 620, 1, 'E', 8, '2015-03-05', 2, NULL, NULL), (3, 650, 1, 'S', 400, '2015-03-06', NULL, 1, 1),"
         " (4, 640, 1, 'E', 110, '2015-03-06', NULL, 1, 1), (5, 640, 1, 'E', 105, '2015-03-06', NULL, 1, 1)");
    // An order item of meat shipped from lots of hindquarter and of meat itself.
    exec("INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (1, 1)");
    exec("INSERT INTO telva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto) VALUES"
         " (1, 1, '620')");
    exec("INSERT INTO telva_ven.item_pedido_lote VALUES (1, 1, '630', 3), (2, 1, '630', 2), (3, 1, '620', 5)");
    exec("INSERT INTO telva_ven.conta_corrente_produto (sequencial_conta_corrente, codigo_produto, data_saldo,"
         " quantidade, sequencial_item_pedido, operacao) VALUES (1, '620', '2015-03-07', 10, 1, 'E')");

    gera();

    esperaRegras(Blocos009ComK);
    Strings k220;
    for (const std::string& linha : linhasDe('K'))
        if (linha.rfind("|K220|", 0) == 0)
            k220.push_back(linha);
    EXPECT_EQ(k220, (Strings{"|K220|04032015|620|610|8,000|", "|K220|06032015|M650|M640|215,000|",
                             "|K220|07032015|630|620|5,000|"}));
    const Strings itens = itens0200();
    for (const char* item : {"M640", "M650"})
        EXPECT_NE(std::find(itens.begin(), itens.end(), item), itens.end()) << item;
}

TEST_F(BlocoK009, ThirdPartyConsumptionAddsUpToWhatTheyReturned)
{
    producao();
    exec("UPDATE telva_ven.produto SET rendimento_padrao = 80, rendimento_composto = 0 WHERE codigo_produto = '620'");
    exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES"
         " (5, 1, 'INDUSTRIALIZACAO', 'B')");
    exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
         " data_fechamento) VALUES (950, 5, '2015-03-01', 'F', '2015-03-20')");
    // The processor returned 100 kg of meat from hindquarters sent on two days.
    exec("INSERT INTO telva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, data_entrada) VALUES"
         " (3, 1, '2015-03-20')");
    exec("INSERT INTO telva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade) VALUES (3, 3, 620, 100)");
    exec("INSERT INTO telva_pcp.tabela_pcp_ret_beneficiamento VALUES (1, 950, 3, 'A')");
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
         " data_emissao, data_saida_entrada, situacao) VALUES (5001, 1, 1, '55', 5001, '2015-03-02', '2015-03-02', 'D'),"
         " (5002, 1, 1, '55', 5002, '2015-03-03', '2015-03-03', 'D')");
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " quantidade, cfop) VALUES (1, 5001, 1, 630, '630', 50, '5901'), (2, 5002, 1, 630, '630', 70, '5901')");
    exec("INSERT INTO telva_pcp.tabela_pcp_rem_beneficiamento VALUES (1, 950, 5001), (2, 950, 5002)");

    gera();

    esperaRegras(Blocos009ComK);
    Strings terceiros;
    for (const std::string& linha : linhasDe('K'))
        if (linha.rfind("|K25", 0) == 0)
            terceiros.push_back(linha);
    // 80% of 50 and of 70 is 96: the 4 left go to the first line only.
    EXPECT_EQ(terceiros, (Strings{"|K250|20032015|620|100,000|", "|K255|02032015|630|44,000||",
                                  "|K255|03032015|630|56,000||"}));
}

TEST_F(BlocoK009, WithoutStockTheBlockIsItsFrame)
{
    gera();

    esperaRegras(Blocos009ComK);
    EXPECT_EQ(codigos('K'), (Strings{"K001", "K990"}));
    EXPECT_EQ(linha("K001").field(2), "1");
    EXPECT_EQ(linha("K990").field(2), "2");
}

}
}
