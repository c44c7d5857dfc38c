// The window as the settlement opens it, and the block H options with the block K validity
// rule.

#include "tests/efd/layout_017_018/window_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "framework/global_form5.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/language_dispatcher.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace efdtest {
namespace {

// isHidden() tells whether the widget itself was hidden. isVisible() would also be false for a
// widget whose parent or window is not on screen, which would mix up two different states.
bool visivel(QWidget* widget)
{
    return !widget->isHidden();
}

// Describes the window before any click: the values handed over are kept, block H is off, and its
// options are locked or hidden. The tests below change one thing from this state.
TEST_F(JanelaEFD316, KeepsTheSettlementsValuesAndStartsWithBlockHOff)
{
    auto& w = abre();
    foto("inicio");

    EXPECT_EQ(w.objectName(), "F_ExportacaoEFD316");
    EXPECT_EQ(w.windowTitle(), "Escrituração Fiscal Digital - V. 3.1.6");
    EXPECT_EQ(w.B_Imprime->text(), "&Gerar Arquivo");
    EXPECT_EQ(w.B_Imprime->toolTip(), "Gerar arquivo");
    EXPECT_FALSE(framework::botaoVisivel(*w.B_Visualiza));
    EXPECT_EQ(w.v_CodigoEmpresa, Empresa);
    EXPECT_EQ(w.v_idApuracaoIcms, Apuracao);
    EXPECT_EQ(w.v_DataInicial, data(1, 1, 2024));
    EXPECT_EQ(w.v_DataFinal, data(31, 1, 2024));
    EXPECT_EQ(w.v_caminhoArquivo, arquivo) << "trimmed";
    EXPECT_EQ(w.v_geraBloco1010, 1);

    EXPECT_FALSE(w.CheckBox2->isChecked());
    EXPECT_FALSE(w.cxdDataBase->isEnabled());
    EXPECT_TRUE(w.cxdDataBase->data().isZero()) << "cleared when shown with block H off";
    EXPECT_FALSE(w.DBEdtConta->isEnabled());
    EXPECT_FALSE(w.b_conta_contabil->isEnabled());
    EXPECT_FALSE(w.chkRegistroH010->isChecked());
    EXPECT_FALSE(w.chkRegistroH010->isEnabled());
    EXPECT_FALSE(w.SpeedButton1->isEnabled());
    EXPECT_TRUE(w.chkItensInativos->isChecked());
    EXPECT_FALSE(w.chkItensInativos->isEnabled());
    EXPECT_EQ(w.cxRadioGroup1->itemIndex(), 0);
    EXPECT_EQ(w.cxRadioGroup2ValorUnitario->itemIndex(), 0);
    EXPECT_EQ(w.cxRadioGroup3->itemIndex(), 0);
    EXPECT_EQ(w.Ed_TabelaPreco->text(), "0");
    EXPECT_EQ(w.L_DescricaoTabela->text(), "<Todos>");
    // The casts give the controls one common pointer type, which a braced list in a range loop
    // needs.
    for (QWidget* hidden : {static_cast<QWidget*>(w.cxRadioGroup2ValorUnitario), static_cast<QWidget*>(w.lblValorUnitario),
                            static_cast<QWidget*>(w.Ed_TabelaPreco), static_cast<QWidget*>(w.Btn_TabelaPreco),
                            static_cast<QWidget*>(w.L_DescricaoTabela), static_cast<QWidget*>(w.cxRadioGroup3),
                            static_cast<QWidget*>(w.lblOpcaoInclusao), static_cast<QWidget*>(w.GroupBox1)})
        EXPECT_FALSE(visivel(hidden)) << hidden->objectName().toStdString();
}

TEST_F(JanelaEFD316, KeepsItsOwnCaptionsInEveryLanguage)
{
    auto& w = abre();
    ui::langDispatcher().setActiveLanguage(ui::LangDispatcher::English);
    // The texts are copied while English is active, because the language belongs to a dispatcher
    // shared by the whole program and is set back to Portuguese before anything is compared.
    const QString titulo = w.windowTitle();
    const QString botao = w.B_Imprime->text();
    const QString sair = w.B_Sair->text();
    foto("ingles");
    ui::langDispatcher().setActiveLanguage(ui::LangDispatcher::Portuguese);

    EXPECT_EQ(titulo, "Escrituração Fiscal Digital - V. 3.1.6");
    EXPECT_EQ(botao, "&Gerar Arquivo");
    EXPECT_EQ(sair, "E&xit") << "the base's own captions still follow the language";
}

// The account the settlement hands over.
struct ContaDaApuracao {
    const char* nome;
    // The key as the settlement gives it; null stands for no account.
    db::Variant conta;
    // Expected account code in the edit and, below, the description in the label; both stay empty
    // where there is nothing to show.
    const char* edit;
    const char* descricao;
};

class ContaEntregue : public JanelaEFD316, public testing::WithParamInterface<ContaDaApuracao> {};

TEST_P(ContaEntregue, IsKeptAndShownWhenItExists)
{
    const ContaDaApuracao& c = GetParam();
    auto& w = abre(c.conta);
    foto(QString("conta_") + c.nome);

    EXPECT_EQ(w.DBEdtConta->text(), c.edit);
    EXPECT_EQ(w.lblContaContabil->text(), c.descricao);
    // Compares only whether both are null, so the number is read below just for a real key.
    // Account 999 must still be held although its edit is empty.
    EXPECT_EQ(w.vconta_contabil.isNull(), c.conta.isNull());
    if (!c.conta.isNull()) {
        EXPECT_EQ(w.vconta_contabil.toInt(), c.conta.toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Apuracao, ContaEntregue,
    testing::Values(ContaDaApuracao{"nenhuma", db::Variant::null(), "", ""},
                    ContaDaApuracao{"existente", db::Variant(100), "1.1.01", "ESTOQUE DE MERCADORIAS"},
                    // A key without its row is kept; nothing can be shown for it.
                    ContaDaApuracao{"sem_cadastro", db::Variant(999), "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// The fixture's validity date is left as it is, so nothing forbids editing: the inventory appears,
// can be changed, and the window grows to make room for it.
TEST_F(JanelaEFD316, TickingBlockHWithoutValidityDateOpensTheInventoryForEditing)
{
    auto& w = abre(db::Variant(100));
    w.CheckBox2->setChecked(true);
    processa();
    foto("bloco_h_edicao");

    // The base date was cleared while block H was off, so ticking it brings in the last day of the
    // period, 31/01/2024.
    EXPECT_EQ(w.cxdDataBase->data(), data(31, 1, 2024)) << "an empty base date takes the period's end";
    EXPECT_TRUE(w.cxdDataBase->isEnabled());
    EXPECT_TRUE(w.chkRegistroH010->isChecked());
    EXPECT_TRUE(w.chkRegistroH010->isEnabled());
    EXPECT_TRUE(w.SpeedButton1->isEnabled());
    EXPECT_TRUE(visivel(w.GroupBox1));
    EXPECT_FALSE(w.cxGrid1->isReadOnly());
    EXPECT_TRUE(visivel(w.b_AdicionaProduto));
    EXPECT_TRUE(visivel(w.cxRadioGroup2ValorUnitario));
    EXPECT_TRUE(visivel(w.lblOpcaoInclusao));
    EXPECT_TRUE(w.DBEdtConta->isEnabled());
    EXPECT_TRUE(w.b_conta_contabil->isEnabled());
    EXPECT_TRUE(w.chkItensInativos->isEnabled());
    EXPECT_EQ(w.height(), 657);
}

TEST_F(JanelaEFD316, UntickingBlockHLocksItsOptionsAndKeepsTheChosenAccount)
{
    auto& w = abre(db::Variant(100));
    w.CheckBox2->setChecked(true);
    // Ticked and unticked at once, so the final state has to win over whatever the first change
    // started.
    w.CheckBox2->setChecked(false);
    processa();
    foto("bloco_h_desligado");

    EXPECT_FALSE(w.cxdDataBase->isEnabled());
    EXPECT_TRUE(w.cxdDataBase->data().isZero());
    EXPECT_FALSE(w.chkRegistroH010->isChecked());
    EXPECT_FALSE(w.chkRegistroH010->isEnabled());
    EXPECT_FALSE(w.SpeedButton1->isEnabled());
    EXPECT_FALSE(w.DBEdtConta->isEnabled());
    EXPECT_EQ(w.DBEdtConta->text(), "");
    EXPECT_FALSE(w.chkItensInativos->isEnabled());
    EXPECT_FALSE(visivel(w.GroupBox1));
    EXPECT_FALSE(visivel(w.cxRadioGroup2ValorUnitario));
    EXPECT_FALSE(visivel(w.cxRadioGroup3));
    // Only the edit is emptied; the window still holds key 100, although the account is no longer
    // shown. The height goes back from 657 to 335.
    EXPECT_EQ(w.vconta_contabil.toInt(), 100);
    EXPECT_EQ(w.height(), 335);
}

// The row is deleted after the window has opened and before block H is ticked, so the window finds
// no settlement when it needs it. H010 becomes available but stays unticked, and the inventory is
// not shown.
TEST_F(JanelaEFD316, ASettlementThatIsGoneLeavesTheEditorClosed)
{
    auto& w = abre();
    exec("DELETE FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10");
    w.CheckBox2->setChecked(true);
    processa();
    foto("apuracao_excluida");

    EXPECT_TRUE(w.chkRegistroH010->isEnabled());
    EXPECT_FALSE(w.chkRegistroH010->isChecked());
    EXPECT_FALSE(visivel(w.GroupBox1));
    EXPECT_FALSE(w.SpeedButton1->isEnabled());
}

// The block K validity date against the inventory's base date (31/01/2024 unless typed).
struct Vigencia {
    const char* nome;
    // An empty date means that block K has no validity date.
    db::DateTime vigencia;
    // True while the inventory's base date lies before the validity date, or where there is none.
    bool podeEditar;
};

class VigenciaBlocoK : public JanelaEFD316, public testing::WithParamInterface<Vigencia> {};

TEST_P(VigenciaBlocoK, DecidesWhetherTheInventoryMayBeEdited)
{
    const Vigencia& c = GetParam();
    // Set before the window opens, so the first tick of block H already meets this date.
    vigencia = c.vigencia;
    auto& w = abre();
    w.CheckBox2->setChecked(true);
    processa();
    foto(QString("vigencia_") + c.nome);

    // The same flag must govern the tick, the grid and the two product buttons. The checks after
    // them do not depend on it: a locked inventory can still be seen.
    EXPECT_EQ(w.chkRegistroH010->isChecked(), c.podeEditar);
    EXPECT_EQ(w.chkRegistroH010->isEnabled(), c.podeEditar);
    EXPECT_EQ(w.cxGrid1->isReadOnly(), !c.podeEditar);
    EXPECT_EQ(visivel(w.b_AdicionaProduto), c.podeEditar);
    EXPECT_EQ(visivel(w.b_ExcluiProduto), c.podeEditar);
    EXPECT_TRUE(visivel(w.GroupBox1)) << "the stored inventory is shown either way";
    EXPECT_TRUE(w.SpeedButton1->isEnabled());
    EXPECT_TRUE(visivel(w.lblOpcaoInclusao));
    EXPECT_TRUE(visivel(w.cxRadioGroup3));
}

// The base date is 31/01/2024 in each case. Validity from 01/02 leaves it earlier and editable;
// validity from 31/01 locks it, as equal dates already count, and so does any earlier one.
INSTANTIATE_TEST_SUITE_P(
    BaseDate, VigenciaBlocoK,
    testing::Values(Vigencia{"sem_data", db::DateTime(), true},
                    Vigencia{"depois_da_base", db::DateTime::fromDate(2024, 2, 1), true},
                    Vigencia{"no_dia_da_base", db::DateTime::fromDate(2024, 1, 31), false},
                    // The date part counts: a time later that day is still on the base date.
                    Vigencia{"no_dia_com_hora", db::DateTime::fromParts(2024, 1, 31, 10, 30), false},
                    Vigencia{"antes_da_base", db::DateTime::fromDate(2023, 6, 1), false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Moves the base date across a validity date of 15/01: 31/01 locks the inventory, 10/01 opens it,
// and 15/01 itself locks it again. The rule must therefore work in both directions and not only
// when block H is ticked.
TEST_F(JanelaEFD316, LeavingTheBaseDateAppliesTheValidityRuleAgain)
{
    vigencia = data(15, 1, 2024);
    auto& w = abre();
    w.CheckBox2->setChecked(true);
    processa();
    ASSERT_FALSE(w.chkRegistroH010->isEnabled()) << "31/01 is on or after 15/01";

    // The rule is applied when the field is left, so the date has to be typed and the focus moved
    // away.
    digitaESai(*w.cxdDataBase, "10/01/2024");
    foto("vigencia_data_alterada");
    EXPECT_TRUE(w.chkRegistroH010->isEnabled());
    EXPECT_TRUE(w.chkRegistroH010->isChecked());
    EXPECT_FALSE(w.cxGrid1->isReadOnly());

    digitaESai(*w.cxdDataBase, "15/01/2024");
    EXPECT_FALSE(w.chkRegistroH010->isEnabled());
    EXPECT_FALSE(w.chkRegistroH010->isChecked());
    EXPECT_TRUE(w.cxGrid1->isReadOnly());
    EXPECT_TRUE(visivel(w.GroupBox1));
}

// Block H is ticked without a validity date and can be edited; the date changes only afterwards,
// with the window still open.
TEST_F(JanelaEFD316, TheValidityDateIsReadAtEachUse)
{
    auto& w = abre();
    w.CheckBox2->setChecked(true);
    processa();
    ASSERT_TRUE(w.chkRegistroH010->isChecked());

    // Another company chosen in the settlement list meanwhile.
    vigencia = data(1, 1, 2020);
    // Types the base date that is already there, so the lock can only come from the new validity
    // date. A value remembered from the opening would leave H010 enabled.
    digitaESai(*w.cxdDataBase, "31/01/2024");
    foto("vigencia_outra_empresa");
    EXPECT_FALSE(w.chkRegistroH010->isEnabled());
}

}
}
