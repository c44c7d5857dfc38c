// Block H of layouts 005 to 007 over the stock of a small company: the computed inventory dated
// at the period's end and valued by product cost (005, 006) or by the valuation (007), the
// stored inventory kept per base date, and the options of the editing box.

#include "tests/efd/layout_005_007/blocos_g_h_1_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "tests/efd/engine/efd_guide_check.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace efdtest {
namespace {

class BlocoH005_007 : public BlocosGH1, public testing::WithParamInterface<const char*> {
protected:
    BlocoH005_007() : BlocosGH1(GetParam())
    {
        const std::string antes = std::to_string(ano() - 1);
        exec("INSERT INTO telva_mat.familia VALUES (1, 'ESTOQUE', 1)");
        exec("UPDATE telva_mat.material SET codigo_familia = 1, custo_mercado = 7.5, situacao = 'B'");
        exec("INSERT INTO telva_mat.almoxarifado VALUES (1, 1, 'CENTRAL', 0, NULL), (2, 1, 'FILIAL', 0, NULL)");
        // 601: 10 boxes in each warehouse; 501: 100 kg, and 50 more on the 20th of the period.
        exec("INSERT INTO telva_mat.estoque VALUES (1, 601, 1, '" + antes + "-12-01', 10, NULL),"
             " (2, 601, 2, '" + antes + "-12-01', 10, NULL), (3, 501, 1, '" + antes + "-12-01', 100, NULL),"
             " (4, 501, 1, '" + dia(20) + "', 50, NULL)");
        exec("INSERT INTO telva_pcp.custo_produto VALUES ('601', '" + antes + "-12-31', 4.1234567)");
    }

    efd::TF_ExportacaoEFD005_007& comBlocoH()
    {
        efd::TF_ExportacaoEFD005_007& window = abre();
        window.CheckBox2->setChecked(true);
        return window;
    }

    // Loads the stored inventory of the base date with the inclusion option, answering Yes.
    void prepara(int opcao, int diaBase)
    {
        janela->chkRegistroH010->setChecked(true);
        janela->cxdDataBase->setData(db::DateTime::fromDate(ano(), mesDe(leiaute).mes, diaBase));
        janela->cxRadioGroup3->setItemIndex(opcao);
        user->queueAnswer(ui::ModalResult::Yes);
        janela->SpeedButton1Click();
    }

    std::string guardados(const std::string& condicao)
    {
        return scalar("SELECT count(*) FROM telva_fis.inventario_efd WHERE " + condicao);
    }

    bool ate006() const { return leiaute != "007"; }
    // 20 boxes at the product cost: to 6 places in 005 and 006, to 2 in 007; the value truncated.
    std::string unitario() const { return ate006() ? "4,123457" : "4,120000"; }
    std::string valor601() const { return ate006() ? "82,46" : "82,40"; }
};

TEST_P(BlocoH005_007, TheComputedInventoryFollowsTheGuide)
{
    comBlocoH();
    gera();

    esperaRegras();
    EXPECT_EQ(linha("H001").field(2), "0");
    const std::string total = ate006() ? "1207,46" : "1207,40";
    // Layout 005's H005 has no reason of inventory.
    EXPECT_EQ(linha("H005").fields, leiaute == "005" ? (Strings{"H005", fim(), total})
                                                     : (Strings{"H005", fim(), total, "01"}));
    // Two warehouses holding the same stock give one line of both; every item the company's own
    // on account 246, whatever the situation of its material.
    const auto h010 = withCode(linhas(), "H010");
    ASSERT_EQ(h010.size(), 2u);
    EXPECT_EQ(h010[0].fields, (Strings{"H010", "601", "CX", "20,000", unitario(), valor601(), "0", "", "", "246"}));
    EXPECT_EQ(h010[1].fields, (Strings{"H010", "M501", "KG", "150,000", "7,500000", "1125,00", "0", "", "", "246"}));
    EXPECT_EQ(linha("H990").field(2), "5");
}

TEST_P(BlocoH005_007, ABaseDateBeforeTheEndTakesItsQuantitiesAndTheEndsDate)
{
    efd::TF_ExportacaoEFD005_007& window = comBlocoH();
    EXPECT_EQ(window.cxdDataBase->data().datePart(), window.v_DataFinal.datePart());
    window.cxdDataBase->setData(db::DateTime::fromDate(ano(), mesDe(leiaute).mes, 15));
    gera();

    esperaRegras();
    EXPECT_EQ(linha("H005").field(2), fim());
    EXPECT_EQ(withCode(linhas(), "H010")[1].field(4), "100,000");
}

// Layout 007 values by the price table chosen in the window: a number typed over it and not
// confirmed is not taken by the run.
TEST_P(BlocoH005_007, ThePriceTableValuationKeepsTheTableChosenInTheWindow)
{
    if (ate006())
        GTEST_SKIP() << "no valuation before 007";
    const std::string antes = std::to_string(ano() - 1);
    exec("INSERT INTO telva_ven.tabela_preco VALUES (501, 5, 'TABELA VAREJO', 0), (503, 7, 'TABELA ATACADO', 0)");
    exec("INSERT INTO telva_ven.item_tabela_preco VALUES (501, '601', '" + antes + "-12-31', 5.555),"
         " (503, '601', '" + antes + "-12-31', 6)");
    efd::TF_ExportacaoEFD005_007& window = comBlocoH();
    window.cxRadioGroup2ValorUnitario->setItemIndex(2);
    window.Ed_TabelaPreco->setText("5");
    window.Ed_TabelaPrecoExit();
    window.Ed_TabelaPreco->setText("7");

    gera();

    esperaRegras();
    EXPECT_EQ(withCode(linhas(), "H010")[0].field(5), "5,560000");
}

TEST_P(BlocoH005_007, EachBaseDateKeepsItsStoredInventoryAndTheFileTakesIt)
{
    comBlocoH();
    prepara(0, 15);
    prepara(0, 31);

    const auto periodo = "data_inicial = '" + dia(1) + "'";
    EXPECT_EQ(guardados(periodo + " AND data_base = '" + dia(15) + "'"), "2");
    EXPECT_EQ(guardados(periodo + " AND data_base = '" + dia(31) + "'"), "2");
    // One row per item, without warehouse or ownership, its value truncated to the cent.
    EXPECT_EQ(guardados("ind_prop IS NULL AND cod_part IS NULL AND codigo_almoxarifado IS NULL"), "4");
    EXPECT_EQ(guardados("cod_item = '601' AND data_base = '" + dia(31) + "' AND vl_item = " + (ate006() ? "82.46" : "82.40")),
              "1");
    EXPECT_TRUE(janela->B_Imprime->isEnabled());

    // The file takes the stored rows of the base date, as edited.
    exec("UPDATE telva_fis.inventario_efd SET qtd = 3, vl_unit = 0.3333333, vl_item = 0.9999999"
         " WHERE cod_item = 'M501' AND data_base = '" + dia(31) + "'");
    janela->cxRadioGroup3->setItemIndex(1);
    gera();

    esperaRegras();
    const EfdLine material = withCode(linhas(), "H010")[1];
    EXPECT_EQ(material.field(4), "3,000");
    EXPECT_EQ(material.field(6), "1,00");
    EXPECT_EQ(linha("H005").field(3), ate006() ? "83,46" : "83,40");
    // An edited inventory is written once.
    EXPECT_FALSE(janela->B_Imprime->isEnabled());
}

TEST_P(BlocoH005_007, TheEditingBoxSizesTheWindowAndHoldsTheFileUntilThePreparation)
{
    efd::TF_ExportacaoEFD005_007& window = comBlocoH();
    // Only layout 007 values its products by choice.
    EXPECT_EQ(window.cxRadioGroup2ValorUnitario->isVisible(), !ate006());
    EXPECT_TRUE(window.chkRegistroH010->isEnabled());
    EXPECT_FALSE(window.chkRegistroH010->isChecked());
    EXPECT_EQ(window.chkRegistroH010->objectName(), "CheckBox1");

    window.chkRegistroH010->setChecked(true);
    EXPECT_EQ(window.size(), QSize(835, 621));
    EXPECT_TRUE(window.GroupBox1->isVisible());
    EXPECT_TRUE(window.cxRadioGroup3->isVisible());
    EXPECT_TRUE(window.SpeedButton1->isEnabled());
    EXPECT_FALSE(window.B_Imprime->isEnabled());
    EXPECT_FALSE(window.b_AdicionaProduto->isEnabled());

    window.CheckBox2->setChecked(false);
    EXPECT_FALSE(window.chkRegistroH010->isChecked());
    EXPECT_FALSE(window.chkRegistroH010->isEnabled());
    // 350 high, or as little above it as the panel needs.
    EXPECT_EQ(window.width(), 835);
    EXPECT_LT(window.height(), 621);
    EXPECT_FALSE(window.GroupBox1->isVisible());
    EXPECT_FALSE(window.cxdDataBase->isEnabled());
    EXPECT_TRUE(window.B_Imprime->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Layouts, BlocoH005_007, testing::Values("005", "006", "007"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}
