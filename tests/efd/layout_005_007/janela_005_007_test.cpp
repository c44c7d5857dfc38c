// The windows of layouts 005 to 007: what they show before a run, the keys a run clears, and
// layout 006's reminder of register 1010 after a completed file.

#include "tests/efd/layout_005_007/run_fixture.hpp"

#include "efd/layout_005_007/layout_005_007_run.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "shell/company.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace efdtest {
namespace {

// One row per layout: its code, which also names the test instance, and the two points where the
// windows differ.
struct Janela {
    const char* codigo;
    int geraBloco1010;  // what the window keeps of the flag it was given (1 for 007)
    bool avisa1010;     // layout 006's reminder after the file
};

// The constructor seeds the database but opens no window, so a test can still change rows before
// abre or gera reads them.
class Janela005_007 : public RunLeiaute005_007, public testing::WithParamInterface<Janela> {
protected:
    Janela005_007() : RunLeiaute005_007(GetParam().codigo) {}
};

// These are the defaults before any input, with the inventory controls held back by the unchecked
// CheckBox2.
TEST_P(Janela005_007, OpensWithTheLayoutsControlsAndBlockHOff)
{
    efd::TF_ExportacaoEFD005_007& window = abre();

    EXPECT_EQ(window.size(), QSize(835, 350));
    // The member and the child found by object name must be the same widget, and no second one may
    // exist under the name chkRegistroH010.
    EXPECT_EQ(window.CheckBox1, window.findChild<QCheckBox*>("CheckBox1"));
    EXPECT_EQ(window.CheckBox1->text().toStdString(), "Editar Itens do Inventário - RegistroH010");
    EXPECT_EQ(window.findChild<QCheckBox*>("chkRegistroH010"), nullptr);
    EXPECT_EQ(window.B_Imprime->text().toStdString(), "&Gerar Arquivo");
    EXPECT_EQ(window.B_Imprime->toolTip().toStdString(), "Imprimir o relatório");
    EXPECT_EQ(window.v_geraBloco1010, GetParam().geraBloco1010);
    EXPECT_TRUE(window.vconta_contabil.isNull());
    // The account controls have to exist, since they are looked up and dereferenced; they are only
    // hidden.
    for (const char* conta : {"DBEdtConta", "b_conta_contabil", "lblContaContabil"})
        EXPECT_FALSE(window.findChild<QWidget*>(conta)->isVisible()) << conta;
    // Block H off: no base date, nothing of the inventory to edit.
    EXPECT_FALSE(window.CheckBox2->isChecked());
    EXPECT_FALSE(window.cxdDataBase->isEnabled());
    EXPECT_TRUE(window.cxdDataBase->data().isZero());
    EXPECT_FALSE(window.CheckBox1->isEnabled());
    EXPECT_FALSE(window.SpeedButton1->isEnabled());
    // The casts give the three different widget classes one pointer type, which the braced list
    // needs.
    for (QWidget* oculto : {static_cast<QWidget*>(window.GroupBox1), static_cast<QWidget*>(window.cxRadioGroup3),
                            static_cast<QWidget*>(window.cxRadioGroup2ValorUnitario)})
        EXPECT_FALSE(oculto->isVisible()) << oculto->objectName().toStdString();
}

// Showing the window again must rebuild the state of the inventory controls from CheckBox2 alone,
// without a click on it.
TEST_P(Janela005_007, ShownAgainWithBlockHOnTakesThePeriodsEnd)
{
    efd::TF_ExportacaoEFD005_007& window = abre();
    window.hide();
    // With its signals blocked the box changes without running its handler, and the date is
    // emptied afterwards. Whatever is enabled or filled in below therefore comes from show().
    window.CheckBox2->blockSignals(true);
    window.CheckBox2->setChecked(true);
    window.CheckBox2->blockSignals(false);
    window.cxdDataBase->limpa();

    window.show();
    processa();

    EXPECT_TRUE(window.cxdDataBase->isEnabled());
    // Only the day is compared, so a time of day in either value does not matter.
    EXPECT_EQ(window.cxdDataBase->data().datePart(), window.v_DataFinal.datePart());
    EXPECT_TRUE(window.CheckBox1->isEnabled());
    EXPECT_FALSE(window.SpeedButton1->isEnabled());
}

// Of the twelve keys seeded, 2 and 6 to 12 must lose their old row while 13 to 16 keep theirs.
TEST_P(Janela005_007, ARunClearsTheKeysOfTheseLayoutsOnly)
{
    // The text 'ANTES' marks the rows that were there before the run, so rows the run itself
    // writes under the same keys do not enter the comparison.
    for (const int chave : {2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        exec("INSERT INTO telva.clausula_in (chave, caracter, numero) VALUES (" + std::to_string(chave)
             + ", 'ANTES', 999)");

    gera();

    esperaRegras();
    EXPECT_EQ(scalar("SELECT string_agg(CAST(chave AS varchar), ',' ORDER BY chave) FROM telva.clausula_in"
                     " WHERE caracter = 'ANTES'"),
              "13,14,15,16");
}

// Key 16 survives a run of these layouts, so the row planted here is still there when the report
// is made. It points to an entry that exists and lies inside the period, so neither a missing
// record nor its date would keep it out of the report.
TEST_P(Janela005_007, TheReportLeavesOutTheRateDifferentialsOfAnotherWritersRun)
{
    exec("INSERT INTO telva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, data_entrada) VALUES (8801, 1, '"
         + dia(5) + "')");
    exec("INSERT INTO telva.clausula_in (chave, caracter, numero) VALUES (16, 'D', 8801)");

    gera();

    esperaRegras();
    // Stops here when there is no message, because back() on an empty list is undefined.
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages().back().text.toStdString(), "Processamento Concluído!");
    for (const auto& message : user->messages())
        EXPECT_EQ(message.text.toStdString().find("Inconsist"), std::string::npos);
}

// The whole list of messages is compared, so an extra message or a changed order fails too: layout
// 006 gives two, 005 and 007 only the last.
TEST_P(Janela005_007, TheReminderOfLayout006ComesBeforeTheEndMessage)
{
    gera();

    esperaRegras();
    std::vector<std::string> textos;
    for (const auto& message : user->messages())
        textos.push_back(message.text.toStdString());
    std::vector<std::string> esperados;
    // The comparison is exact, including the blank and the bare carriage return at the line breaks
    // of the text.
    if (GetParam().avisa1010)
        esperados.push_back("Atenção: após importar este arquivo no validador, \r"
                            "preencher as informações referente ao Registro 1010 na Guia \r"
                            "\"Escrituração/SPED - Escrituração Fiscal Digital/Informações Gerais/\r"
                            "Obrigatoriedade de Registro do Bloco 1\". \r"
                            "Depois disso este arquivo estará apto para ser validado!");
    esperados.push_back("Processamento Concluído!");
    EXPECT_EQ(textos, esperados);
    if (GetParam().avisa1010) {
        EXPECT_EQ(user->messages().front().kind, ui::MessageKind::Information);
    }
}

// The settlement that the constructor inserted is removed before the run. The export then has to
// give its two messages and throw, and in layout 006 the reminder must not slip in between.
TEST_P(Janela005_007, NoReminderWhenTheExerciseIsMissing)
{
    exec("DELETE FROM telva_fis.apuracao_icms");

    EXPECT_ANY_THROW(gera());

    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[0].text.toStdString(),
              "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    EXPECT_EQ(user->messages()[1].text.toStdString(), "Erro ao tentar gerar o arquivo!");
}

// Reads the parameters straight from the window without running an export, first for a computed
// inventory and then for an edited one, which CheckBox1 selects.
TEST_P(Janela005_007, TheInventoryIsAskedWithoutAccountOrSituationAnd005And006WithoutValuation)
{
    efd::TF_ExportacaoEFD005_007& window = abre();
    window.CheckBox2->blockSignals(true);
    window.CheckBox2->setChecked(true);
    // A valuation and a price table are chosen in every layout, so the nulls expected for 005 and
    // 006 show that the layout drops them, not that the window had none.
    window.cxRadioGroup2ValorUnitario->setItemIndex(1);
    window.nSeq_TabelaPreco = 7;

    const efd::engine::RunValues calculado = efd::layout005_007::valores(window, leiaute);
    window.CheckBox1->blockSignals(true);
    window.CheckBox1->setChecked(true);
    window.cxRadioGroup3->setItemIndex(1);
    const efd::engine::RunValues editado = efd::layout005_007::valores(window, leiaute);

    const bool valoriza = leiaute == "007";
    // has() is asked as well as isNull(), so that the parameter must be present with a null value
    // and cannot simply be absent.
    for (const efd::engine::RunValues* valores : {&calculado, &editado}) {
        EXPECT_TRUE(valores->has("situacao") && valores->get("situacao").isNull());
        EXPECT_TRUE(valores->has("codigo_conta_contabil") && valores->get("codigo_conta_contabil").isNull());
        EXPECT_EQ(valores->get("custo").isNull(), !valoriza);
        EXPECT_EQ(valores->get("sequencial_tabela_preco").isNull(), !valoriza);
        EXPECT_EQ(valores->get("gera_bloco_k").toInt(), 0);
    }
    if (valoriza) {
        EXPECT_EQ(calculado.get("custo").toInt(), 1);
    }
    // A computed inventory is the connection's company's; an edited one the settlement's.
    EXPECT_EQ(calculado.get("ultimo_processamento").toString(), "N");
    EXPECT_EQ(calculado.get("empresa").toString(), shell::EmpresaAtual().toString());
    EXPECT_EQ(editado.get("ultimo_processamento").toString(), "S");
    EXPECT_EQ(editado.get("empresa").toString(), "1");
}

// The instances are named L005, L006 and L007 after the layout code.
INSTANTIATE_TEST_SUITE_P(Layouts, Janela005_007,
                         testing::Values(Janela{"005", 0, false}, Janela{"006", 0, true}, Janela{"007", 1, false}),
                         [](const testing::TestParamInfo<Janela>& info) { return std::string("L") + info.param.codigo; });

}
}
