// The layout 009 writer window: its entry, its registration with the settlement, the base date
// block H takes, and block H switched on for settlements with and without block K.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace efdtest {
namespace {

TEST_F(Run009, TheSettlementOpensThisWindowForLayout009)
{
    EXPECT_NE(settlement::escritorArquivo("EFD009"), nullptr);

    efd::TF_ExportacaoEFD214& window = abre(db::Variant(777));
    EXPECT_EQ(window.objectName(), "F_ExportacaoEFD214");
    EXPECT_EQ(window.windowTitle(), "Escrituração Fiscal Digital - V. 2.0.14");
    EXPECT_EQ(window.v_caminhoArquivo, arquivo);
    // An account key that no account has is kept, the edit and the label stay empty.
    EXPECT_EQ(window.vconta_contabil.toInt(), 777);
    EXPECT_TRUE(window.DBEdtConta->text().isEmpty());
    EXPECT_TRUE(window.lblContaContabil->text().isEmpty());
    EXPECT_FALSE(window.cxdDataBase->isEnabled());
    EXPECT_FALSE(window.GroupBox1->isVisible());
}

// Ticking block H takes the period's end as the base date, whatever the field held; leaving the
// field keeps the date the user typed.
TEST_F(Run009, TickingBlockHTakesThePeriodsEndAsTheBaseDate)
{
    efd::TF_ExportacaoEFD214& window = abre();
    window.cxdDataBase->setData(window.v_DataFinal - 5);
    window.CheckBox2->setChecked(true);
    processa();
    EXPECT_TRUE(window.cxdDataBase->data() == window.v_DataFinal);
    window.cxdDataBase->setData(window.v_DataFinal - 3);
    window.cxdDataBaseExit();
    EXPECT_TRUE(window.cxdDataBase->data() == window.v_DataFinal - 3);
}

TEST_F(Run009, BlockHOfASettlementWithBlockKShowsTheInventoryReadOnly)
{
    struct Caso {
        const char* geraBlocoK;
        bool editor;
    };
    for (const Caso& caso : {Caso{"1", false}, Caso{"0", true}, Caso{"NULL", true}}) {
        SCOPED_TRACE(caso.geraBlocoK);
        exec(std::string("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = ") + caso.geraBlocoK);
        efd::TF_ExportacaoEFD214& window = abre(db::Variant(100));
        EXPECT_EQ(window.DBEdtConta->text(), "1.1.01");
        window.CheckBox2->setChecked(true);
        processa();
        EXPECT_EQ(window.chkRegistroH010->isChecked(), caso.editor);
        EXPECT_EQ(window.chkRegistroH010->isEnabled(), caso.editor);
        EXPECT_EQ(window.b_AdicionaProduto->isVisible(), caso.editor);
        EXPECT_TRUE(window.SpeedButton1->isEnabled());
        EXPECT_TRUE(window.GroupBox1->isVisible());
        EXPECT_EQ(window.height(), 657);

        window.CheckBox2->setChecked(false);
        processa();
        EXPECT_FALSE(window.GroupBox1->isVisible());
        EXPECT_TRUE(window.DBEdtConta->text().isEmpty());
        EXPECT_EQ(window.vconta_contabil.toInt(), 100);
    }
}

}
}
