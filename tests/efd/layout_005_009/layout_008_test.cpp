// The layout 008 writer: the layout 009 file without 0210 and block K, its own version in 0000,
// the inventory declared as the company's own on ten fields dated at the period's end, the ST
// adjustments coded by state and kind, the NFC-e with the ICMS of its items, and the settlement's
// writer of code "008". Every file read back against the guide of layout 008.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "efd/layout_005_009/escritores_005_009.hpp"
#include "efd/layout_005_009/exportacao_efd213.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "tests/efd/engine/valid_identifiers.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QSize>
#include <QToolButton>

#include <algorithm>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class Layout008 : public Run009 {
protected:
    Layout008()
    {
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade,"
             " cep, endereco, numero, bairro) VALUES (85, 85, 'ARMAZEM GERAL LTDA', 'J', '33.444.555/0001-81', 'MS', 9001,"
             " '79002000', 'RUA B', '2', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('KG', 'QUILOGRAMA')");
    }

    efd::TF_ExportacaoEFD213& abre008()
    {
        janela008 = std::make_unique<efd::TF_ExportacaoEFD213>(nullptr, 1, 10, 1, db::DateTime::fromDate(2015, 3, 1),
                                                               db::DateTime::fromDate(2015, 3, 31), arquivo,
                                                               db::Variant::null());
        janela008->show();
        processa();
        return *janela008;
    }

    void gera008(bool blocoH = false)
    {
        abre008();
        if (blocoH) {
            janela008->CheckBox2->setChecked(true);
            processa();
            janela008->chkRegistroH010->setChecked(false);
            processa();
            janela008->cxdDataBase->setData(db::DateTime::fromDate(2015, 3, 20));
        }
        janela008->executaGeracao();
    }

    Strings codigos() const
    {
        Strings out;
        for (const EfdLine& line : linhas())
            out.push_back(line.code());
        return out;
    }

    std::unique_ptr<efd::TF_ExportacaoEFD213> janela008;
};

// Ticking block H takes the period's end as the base date, whatever the field held; leaving the
// field keeps the date the user typed.
TEST_F(Layout008, TickingBlockHTakesThePeriodsEndAsTheBaseDate)
{
    efd::TF_ExportacaoEFD213& janela = abre008();
    janela.cxdDataBase->setData(db::DateTime::fromDate(2015, 3, 20));
    janela.CheckBox2->setChecked(true);
    processa();
    EXPECT_TRUE(janela.cxdDataBase->data() == db::DateTime::fromDate(2015, 3, 31));
    janela.cxdDataBase->setData(db::DateTime::fromDate(2015, 3, 25));
    janela.cxdDataBaseExit();
    EXPECT_TRUE(janela.cxdDataBase->data() == db::DateTime::fromDate(2015, 3, 25));
}

TEST_F(Layout008, ASettlementWithBlockKHasNeitherBlockKNor0210)
{
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1");
    exec("INSERT INTO telva.clausula_in (chave, numero) VALUES (13, 85), (14, 1), (15, 1)");

    gera008();

    esperaRegras();
    EXPECT_EQ(linha("0000").field(2), "008");
    const Strings lista = codigos();
    EXPECT_EQ(std::count(lista.begin(), lista.end(), "K001"), 0);
    const auto h990 = std::find(lista.begin(), lista.end(), "H990");
    ASSERT_NE(h990, lista.end());
    EXPECT_EQ(*(h990 + 1), "1001");
    // Another run's owners are neither read nor cleared.
    EXPECT_TRUE(withCode(linhas(), "0150").empty());
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva.clausula_in WHERE chave IN (13, 14, 15)"), "3");
}

TEST_F(Layout008, TheInventoryIsTheCompanysOwnOnTenFieldsAtThePeriodsEnd)
{
    exec("INSERT INTO telva_mat.familia (codigo_familia, descricao, imprime_inventario) VALUES (1, 'GERAL', 1)");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
         " codigo_familia, situacao, custo_mercado) VALUES (501, 'FARINHA', 'M', NULL, 'KG', 1, 'A', 2),"
         " (502, 'SAL', 'M', NULL, 'UN', 1, 'A', 1)");
    exec("INSERT INTO telva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros,"
         " id_entidade_relacionada) VALUES (2, 1, 'ARMAZEM', 1, 85)");
    // Flour on the base date; salt that is used up by the base date.
    exec("INSERT INTO telva_mat.estoque (id_estoque, codigo_material, codigo_almoxarifado, data_movimento, quantidade)"
         " VALUES (1, 501, 2, '2015-03-05', 10), (2, 501, 2, '2015-03-25', 5), (3, 502, 2, '2015-03-05', 4),"
         " (4, 502, 2, '2015-03-10', -4)");

    gera008(true);

    esperaRegras();
    EXPECT_EQ(linha("H005").fields, (Strings{"H005", "31032015", "20,00", "01"}));
    EXPECT_EQ(linha("H010").fields, (Strings{"H010", "M501", "KG", "10,000", "2,000000", "20,00", "0", "", "", "246"}));
    // The units of the items H010 writes: not the used-up salt's, which no line names.
    Strings unidades;
    for (const EfdLine& line : withCode(linhas(), "0190"))
        unidades.push_back(line.field(2));
    EXPECT_EQ(unidades, (Strings{"KG"}));
}

TEST_F(Layout008, StAdjustmentsAreCodedByStateAndKindOfTheirHistory)
{
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
         " (1, 'OUTROS DEBITOS', 'D', 0), (2, 'ESTORNO DE CREDITO', 'C', 1), (3, 'OUTROS CREDITOS', 'C', 0),"
         " (4, 'ESTORNO DE DEBITO', 'D', 1), (5, 'DEDUCAO', 'E', 0), (6, 'DEDUCAO ESTORNADA', 'E', 1)");
    // The ST row of SP as the settlement closes it: its reversals in its own columns, its balance
    // the debits less the credits, to pay less the deductions by its obligation.
    exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (2, '002', 'ICMS ST')");
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, estorno_credito,"
         " estorno_debito, saldo_devedor, deducao, imposto_recolher, id_tabela_obrigacao_icms, codigo_receita_efd,"
         " data_vencimento_recolher) VALUES (1, 10, 'SP', 4, 6, 18, 5, 13, 2, '100099', '2015-04-09')");
    exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st, id_apuracao_icms,"
         " id_historico_icms, codigo_ajuste, valor) VALUES (1, 1, 10, 1, 'SP100001', 30), (2, 1, 10, 2, NULL, 4),"
         " (3, 1, 10, 3, 'SP120001', 10), (4, 1, 10, 4, NULL, 6), (5, 1, 10, 5, 'SP140001', 2), (6, 1, 10, 6, NULL, 3)");

    gera008();

    esperaRegras();
    Strings codigos;
    for (const EfdLine& ajuste : withCode(linhas(), "E220"))
        codigos.push_back(ajuste.field(2));
    // A deduction is coded as one whether it is reversed or not.
    EXPECT_EQ(codigos, (Strings{"SP109999", "SP119999", "SP129999", "SP139999", "SP149999", "SP149999"}));
}

// The ICMS base and amount of an NFC-e are those its C190 lines add up to, as in layout 009.
TEST_F(Layout008, AnNfceKeepsItsIcmsAmounts)
{
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida) VALUES"
         " (900, 'AGUA', 'P', 'X', 'UN')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
         " ('X', 'AGUA MINERAL', 900, 'UN')");
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('5102', 'VENDA DE MERCADORIA')"
         " ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, valor_total) VALUES (65, 1, 1, 0, '65', '1', 65, '2015-03-10', 10)");
    storeAccessKey(host, 65);
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " unidade_medida, quantidade, total_item, valor_contabil, cfop, base_calculo_icms, aliquota_icms, valor_icms)"
         " VALUES (6501, 65, 1, 900, 'X', 'UN', 1, 10, 10, '5102', 10, 17, 1.7)");

    fechaApuracao();
    gera008();

    esperaRegras();
    const EfdLine nfce = linha("C100");
    EXPECT_EQ(nfce.field(17), "9");
    EXPECT_EQ(nfce.field(21), "10,00");
    EXPECT_EQ(nfce.field(22), "1,70");
    // Block 0 lists what its C170 line names; the NFC-e names no participant.
    EXPECT_EQ(linha("C170").field(3), "X");
    EXPECT_EQ(linha("0200").field(2), "X");
    EXPECT_EQ(linha("0190").field(2), "UN");
    EXPECT_EQ(linha("0400").field(2), "5102");
    EXPECT_TRUE(withCode(linhas(), "0150").empty());
}

// An invoice whose IPI items fall under two CFOPs counts under each pair only the accounting value
// of its items there, in layouts 008 and 009; another invoice of the same total is not lost in
// the pair they share.
TEST_F(Layout008, AnInvoiceOverTwoCfopsCountsUnderEachPairOnlyItsItems)
{
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida) VALUES"
         " (900, 'AGUA', 'P', 'X', 'UN')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
         " ('X', 'AGUA MINERAL', 900, 'UN')");
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('5101', 'VENDA DE PRODUCAO'),"
         " ('5102', 'VENDA DE MERCADORIA') ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, id_entidade, valor_total) VALUES (51, 1, 1, 0, '55', '1', 51, '2015-03-10', 85, 100),"
         " (52, 1, 1, 0, '55', '1', 52, '2015-03-11', 85, 100)");
    storeAccessKey(host, 51);
    storeAccessKey(host, 52);
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms, base_calculo_icms, aliquota_icms,"
         " valor_icms, cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi) VALUES"
         " (5101, 51, 1, 900, 'X', 'UN', 6, 60, 60, '5102', '000', 60, 17, 10.2, '50', 60, 10, 6),"
         " (5102, 51, 2, 900, 'X', 'UN', 4, 40, 40, '5101', '000', 40, 17, 6.8, '50', 40, 10, 4),"
         " (5201, 52, 1, 900, 'X', 'UN', 10, 100, 100, '5102', '000', 100, 17, 17, '50', 100, 10, 10)");
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida, valor_entrada,"
         " saldo_devedor, imposto_recolher) VALUES (10, 1, 20, 0, 20, 20)");
    fechaApuracao();

    for (const std::string leiaute : {"008", "009"}) {
        SCOPED_TRACE(leiaute);
        if (leiaute == "008")
            gera008();
        else
            gera();

        esperaRegras();
        Strings ipi;
        for (const EfdLine& line : withCode(linhas(), "E510"))
            ipi.push_back(line.field(2) + "/" + line.field(3) + ": " + line.field(4) + " " + line.field(5) + " "
                          + line.field(6));
        EXPECT_EQ(ipi, (Strings{"5101/50: 40 40 4", "5102/50: 160 160 16"}));
    }
}

TEST_F(Layout008, TheEditorCheckBoxOpensTheEditorAndHoldsTheFileBackUntilTheInventoryIsLoaded)
{
    efd::TF_ExportacaoEFD213& janela = abre008();
    EXPECT_EQ(janela.CheckBox1->objectName(), "CheckBox1");
    EXPECT_EQ(janela.CheckBox1->text(), "Editar Itens do Inventário - RegistroH010");
    EXPECT_EQ(janela.size(), QSize(835, 350));

    // Block H on leaves the editor closed.
    janela.CheckBox2->setChecked(true);
    processa();
    EXPECT_FALSE(janela.CheckBox1->isChecked());
    EXPECT_TRUE(janela.CheckBox1->isEnabled());
    EXPECT_FALSE(janela.GroupBox1->isVisible());
    EXPECT_TRUE(janela.B_Imprime->isEnabled());

    janela.CheckBox1->setChecked(true);
    processa();
    EXPECT_TRUE(janela.GroupBox1->isVisible());
    EXPECT_EQ(janela.size(), QSize(835, 621));
    EXPECT_TRUE(janela.SpeedButton1->isEnabled());
    EXPECT_FALSE(janela.B_Imprime->isEnabled());

    janela.CheckBox1->setChecked(false);
    processa();
    EXPECT_FALSE(janela.GroupBox1->isVisible());
    EXPECT_EQ(janela.size(), QSize(835, 350));
    EXPECT_TRUE(janela.B_Imprime->isEnabled());

    // Block H off closes an open editor the same way.
    janela.CheckBox1->setChecked(true);
    processa();
    janela.CheckBox2->setChecked(false);
    processa();
    EXPECT_FALSE(janela.CheckBox1->isChecked());
    EXPECT_FALSE(janela.GroupBox1->isVisible());
    EXPECT_EQ(janela.size(), QSize(835, 350));
    EXPECT_TRUE(janela.B_Imprime->isEnabled());
}

TEST_F(Layout008, BlockZeroListsTheProductsOfTheExportsOfOnlyTheInvoicesThatLayout008Lists)
{
    // Coffee exported under an invoice whose bill of lading is of the period, on an exit issued
    // in the month before.
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida) VALUES"
         " (777, 'CAFE', 'P', '777', 'KG')");
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
         " ('777', 'CAFE TORRADO', 777, 'KG')");
    exec("INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex) VALUES (249, 'EUA', '2496', '249')");
    exec("INSERT INTO telva_ven.ordem_venda (id_ordem_venda, pais_destino) VALUES (1, 249)");
    exec("INSERT INTO telva_ven.invoice (id_invoice, id_ordem_venda, numero_bl, data_bl, data_averbacao_sd) VALUES"
         " (1, 1, 'BL-1', '2015-03-12', '2015-03-13')");
    exec("INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (10, 1, 'F')");
    exec("INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido, exportacao_indireta) VALUES"
         " (1, 1, 10, 0)");
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, modelo, serie,"
         " documento, data_emissao, sequencial_pedido, situacao_nfe, valor_total) VALUES"
         " (31, 1, 1, 0, '55', '1', 31, '2015-02-20', 10, 'A', 10)");
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " unidade_medida, quantidade, total_item, valor_contabil, cfop) VALUES (3101, 31, 1, 777, '777', 'KG', 1, 10,"
         " 10, '7101')");
    const auto itens = [this] {
        Strings out;
        for (const EfdLine& line : withCode(linhas(), "0200"))
            out.push_back(line.field(2));
        return out;
    };

    gera();

    esperaRegras();
    EXPECT_EQ(withCode(linhas(), "1105").size(), 1u);
    EXPECT_EQ(itens(), (Strings{"777"}));
    // The unit of the exported product, which no document of the period names.
    EXPECT_EQ(linha("0190").field(2), "KG");

    gera008();

    esperaRegras();
    EXPECT_TRUE(withCode(linhas(), "1100").empty());
    EXPECT_TRUE(itens().empty());
}

TEST(Escritor008, TheSettlementFindsTheWriterOfLayout008)
{
    efd::registraEscritorLayout008();
    EXPECT_NE(settlement::escritorArquivo("EFD008"), nullptr);
}

}
}
