// Block H of layouts 010 to 013 over the stock of a small company: the computed inventory, the
// stored one prepared in the window (a new load replaces every base date of the period), the
// item values as stored, and the lock of the editor of layout 010.

#include "tests/efd/layout_010_013/bloco0_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace efdtest {
namespace {

class BlocoH : public Bloco0, public testing::WithParamInterface<const char*> {
protected:
    BlocoH() : Bloco0(GetParam())
    {
        const std::string antes = std::to_string(anoDe(leiaute) - 1);
        exec("INSERT INTO telva_mat.familia VALUES (1, 'ESTOQUE', 1)");
        exec("UPDATE telva_mat.material SET codigo_familia = 1, custo_mercado = 7.5");
        exec("INSERT INTO telva_mat.almoxarifado VALUES (1, 1, 'CENTRAL', 0, NULL), (2, 1, 'EM TERCEIRO', 1, 71)");
        // 601: 10 boxes of its own and 2 held by a third party; 501: 100 kg with no cost of its own.
        exec("INSERT INTO telva_mat.estoque VALUES (1, 601, 1, '" + antes + "-12-01', 10, 3.3333),"
             " (2, 601, 2, '" + antes + "-12-20', 2, 3.90), (3, 501, 1, '" + antes + "-12-01', 100, NULL)");
        exec("INSERT INTO telva_pcp.custo_produto VALUES ('601', '" + antes + "-12-31', 4.126)");
    }

    efd::TF_ExportacaoEFD010_013& comBlocoH()
    {
        efd::TF_ExportacaoEFD010_013& window = abre();
        window.CheckBox2->setChecked(true);
        return window;
    }

    // Loads the stored inventory with the inclusion option, answering Yes.
    void prepara(int opcao)
    {
        janela->cxRadioGroup3->setItemIndex(opcao);
        user->queueAnswer(ui::ModalResult::Yes);
        janela->SpeedButton1Click();
    }

    std::string guardados(const std::string& condicao = "TRUE")
    {
        return scalar("SELECT count(*) FROM telva_fis.inventario_efd WHERE " + condicao);
    }

    std::string fim() const { return "3101" + std::to_string(anoDe(leiaute)); }
};

TEST_P(BlocoH, TheComputedInventoryFollowsTheGuide)
{
    comBlocoH();
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(linha("H001").field(2), "0");
    EXPECT_EQ(linha("H005").fields, (Strings{"H005", fim(), "799,56", "01"}));
    // One line for the item in two warehouses: its summed quantity, its lowest ownership and no
    // participant, since some of it is the company's own; no account chosen gives 246.
    EXPECT_EQ(withCode(linhas(), "H010")[0].fields,
              (Strings{"H010", "601", "CX", "12,000", "4,130000", "49,56", "0", "", "", "246", "49,56"}));
    // A material is valued at its cost, here its market cost, whatever the valuation.
    EXPECT_EQ(withCode(linhas(), "H010")[1].field(2), "M501");
    EXPECT_EQ(withCode(linhas(), "H010")[1].field(5), "7,500000");
    EXPECT_EQ(linha("H990").field(2), "5");
    // 0500 lists the account H010 names; one the chart lacks by its code, as an analytic account of group 09.
    const EfdLine conta = linha("0500");
    EXPECT_EQ(Strings(conta.fields.begin() + 2, conta.fields.end()), (Strings{"09", "A", "1", "246", "246"}));
    // Block 0 lists the inventory's items and units.
    const Strings itens = campos("0200", 2);
    EXPECT_NE(std::find(itens.begin(), itens.end(), "M501"), itens.end());
    const Strings unidades = campos("0190", 2);
    EXPECT_NE(std::find(unidades.begin(), unidades.end(), "KG"), unidades.end());
}

// The price table of the valuation: from 012 on the run takes the number of the edit again, a
// number typed and not confirmed too; 010 and 011 keep the table chosen in the window.
TEST_P(BlocoH, ThePriceTableValuationTakesTheTableByTheLayoutsRule)
{
    const std::string antes = std::to_string(anoDe(leiaute) - 1);
    exec("INSERT INTO telva_ven.tabela_preco VALUES (501, 5, 'TABELA VAREJO', 0), (503, 7, 'TABELA ATACADO', 0)");
    exec("INSERT INTO telva_ven.item_tabela_preco VALUES (501, '601', '" + antes + "-12-31', 5.555),"
         " (503, '601', '" + antes + "-12-31', 6)");
    efd::TF_ExportacaoEFD010_013& window = comBlocoH();
    window.cxRadioGroup2ValorUnitario->setItemIndex(2);
    window.Ed_TabelaPreco->setText("5");
    window.Ed_TabelaPrecoExit();
    window.Ed_TabelaPreco->setText("7");

    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    EXPECT_EQ(withCode(linhas(), "H010")[0].field(5), leiaute >= "012" ? "6,000000" : "5,560000");
}

TEST_P(BlocoH, TheChosenAccountIsReportedOnEveryItem)
{
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " grupo_contas, ativa, data_criacao) VALUES (900, 1, '1234', '1.1.04.01', 'ESTOQUE DE MERCADORIAS', '01', 1,"
         " '2010-01-02')");
    efd::TF_ExportacaoEFD010_013& window = comBlocoH();
    window.vconta_contabil = db::Variant(900);
    window.DBEdtConta->setText("1234");
    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    for (const EfdLine& line : withCode(linhas(), "H010"))
        EXPECT_EQ(line.field(10), "1234");
    // 0500 lists it as the chart has it.
    EXPECT_EQ(linha("0500").fields,
              (Strings{"0500", "02012010", "01", "A", "4", "1234", "ESTOQUE DE MERCADORIAS"}));
}

TEST_P(BlocoH, AnInventoryWithoutValueOpensNoMovement)
{
    exec("UPDATE telva_mat.estoque SET quantidade = 0");
    comBlocoH();
    gera();
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));

    EXPECT_EQ(linha("H001").field(2), "1");
    EXPECT_TRUE(withCode(linhas(), "H005").empty());
    EXPECT_EQ(linha("H990").field(2), "2");
}

TEST_P(BlocoH, TheStoredInventoryReplacesThePeriodAndIsWrittenAsStored)
{
    const std::string ano = std::to_string(anoDe(leiaute));
    // A load of another base date of the period, and one of another period.
    exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base,"
         " cod_item, descricao, unid, qtd, vl_unit) VALUES (900, '1', '" + ano + "-01-01', '" + ano + "-01-31', '" + ano
         + "-01-30', '601', 'X', 'CX', 1, 1), (901, '1', '" + ano + "-02-01', '" + ano + "-02-28', '" + ano
         + "-02-28', '601', 'X', 'CX', 1, 1)");
    comBlocoH();
    ASSERT_TRUE(janela->chkRegistroH010->isChecked());
    prepara(0);

    EXPECT_EQ(guardados("data_base = '" + ano + "-01-30'"), "0");
    EXPECT_EQ(guardados("data_inicial = '" + ano + "-02-01'"), "1");
    // Layout 013 keeps the item per warehouse, with its ownership; the others one row per item.
    EXPECT_EQ(guardados("cod_item = '601' AND data_inicial = '" + ano + "-01-01'"), leiaute == "013" ? "2" : "1");
    EXPECT_EQ(guardados("ind_prop IS NOT NULL AND data_inicial = '" + ano + "-01-01'"), leiaute == "013" ? "3" : "0");

    // An edited value: 3 x 0,3333333 stored as 0,9999999 is written as 1,00.
    exec("UPDATE telva_fis.inventario_efd SET qtd = 3, vl_unit = 0.3333333, vl_item = 0.9999999 WHERE cod_item = 'M501'");
    janela->cxRadioGroup3->setItemIndex(1);
    gera();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, blocosDe(leiaute));
    const EfdLine material = withCode(linhas(), "H010")[1];
    EXPECT_EQ(material.field(2), "M501");
    EXPECT_EQ(material.field(4), "3,000");
    EXPECT_EQ(material.field(6), "1,00");
    EXPECT_EQ(material.field(7), "0");
    EXPECT_EQ(linha("H005").field(3), "50,56");
    // An edited inventory is written once.
    EXPECT_FALSE(janela->B_Imprime->isEnabled());
}

TEST_P(BlocoH, EmptyLeavesThePeriodWithoutStoredRows)
{
    comBlocoH();
    prepara(0);
    prepara(2);

    EXPECT_EQ(guardados(), "0");
    EXPECT_EQ(janela->Q_InventarioEFD.recordCount(), 0);
}

TEST_P(BlocoH, TheEditorIsLockedByTheSettlementsBlockKInLayout010)
{
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1");
    efd::TF_ExportacaoEFD010_013& window = abre();
    window.DataVigenciaBlocoK = [] { return db::DateTime(); };

    window.CheckBox2->setChecked(true);

    EXPECT_EQ(window.chkRegistroH010->isChecked(), leiaute != "010");
    EXPECT_EQ(window.chkRegistroH010->isEnabled(), leiaute != "010");
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlocoH, testing::Values("010", "012", "013"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}
