// The inventory's accounting account and the valuation's price table: the checks on leaving
// their edits and their searches.

#include "tests/efd/layout_017_018/window_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace efdtest {
namespace {

// One text covers every reason for refusal, so the inactive account, another company's and the
// unknown one all expect this same string. Both constants are compared whole, so a change of
// wording in the window has to be made here too.
const QString ContaRecusada =
    "Conta Contábil inexistente, inativa ou não pertence à empresa selecionada! Por favor, verifique!";
const QString TabelaRecusada = "Tabela de Preço não cadastrada ou está cancelada!";

class Conta : public JanelaEFD316 {
protected:
    // Opens the window without an account, since the default argument of abre() is null. A value
    // found later in vconta_contabil therefore came from the edit or from the search, and the
    // tests can expect null after a refusal or a cancelled search.
    efd::TF_ExportacaoEFD316& abreComBlocoH()
    {
        auto& w = abre();
        w.CheckBox2->setChecked(true);
        processa();
        return w;
    }
};

// One typed account and its outcome. In refused rows `descricao` and `chave` are fillers that the
// test doesn't read.
struct ContaDigitada {
    const char* nome;
    const char* texto;
    bool aceita;
    const char* descricao;  // shown when accepted
    int chave;              // vconta_contabil when accepted
};

class ContaDigitadaNaJanela : public Conta, public testing::WithParamInterface<ContaDigitada> {};

TEST_P(ContaDigitadaNaJanela, IsAcceptedOnlyWhenActiveAndOfTheCompanyGroup)
{
    const ContaDigitada& c = GetParam();
    auto& w = abreComBlocoH();
    // Moving the focus away is what triggers the check; setting the text alone would leave the
    // account unverified.
    digitaESai(*w.DBEdtConta, c.texto);
    foto(QString("conta_digitada_") + c.nome);

    if (c.aceita) {
        EXPECT_TRUE(user->messages().empty());
        EXPECT_EQ(w.lblContaContabil->text(), c.descricao);
        EXPECT_EQ(w.vconta_contabil.toInt(), c.chave);
        EXPECT_EQ(w.DBEdtConta->text(), c.texto);
    } else {
        // Stops the test here when no message came, because lastMessage() has a meaning only after
        // one was recorded. Exactly one is required, so returning the focus to the edit must not
        // run the check a second time.
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_EQ(user->lastMessage().text, ContaRecusada);
        EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Warning);
        EXPECT_EQ(w.DBEdtConta->text(), "");
        EXPECT_TRUE(w.vconta_contabil.isNull());
        EXPECT_EQ(QApplication::focusWidget(), w.DBEdtConta) << "the focus stays in the edit";
    }
}

// The accepted "3.1.01" belongs to company 3, which has company 1 as a branch, so it yields key
// 103. The row with quotes is looked up as one literal account number, which matches none. `nome`
// also becomes the gtest case name and part of the snapshot's file name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Saida, ContaDigitadaNaJanela,
    testing::Values(ContaDigitada{"da_empresa", "1.1.01", true, "ESTOQUE DE MERCADORIAS", 100},
                    ContaDigitada{"da_matriz", "3.1.01", true, "ESTOQUE DA MATRIZ", 103},
                    ContaDigitada{"inativa", "1.1.02", false, "", 0},
                    ContaDigitada{"de_outra_empresa", "2.1.01", false, "", 0},
                    ContaDigitada{"inexistente", "9.9.99", false, "", 0},
                    ContaDigitada{"com_aspas", "1.1.01' OR '1'='1", false, "", 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Conta, ARefusedAccountStopsTheRunThatItsClickWouldStart)
{
    auto& w = abreComBlocoH();
    w.DBEdtConta->setFocus();
    processa();
    // The text is changed while the edit keeps the focus, so no leaving check has seen it. Qt's
    // click() doesn't move the focus by itself, so the click reaches the window with "9.9.99"
    // still unverified.
    w.DBEdtConta->setText("9.9.99");

    w.B_Imprime->click();
    processa();
    foto("conta_recusada_ao_gerar");

    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, ContaRecusada);
    EXPECT_FALSE(QFile::exists(arquivo)) << "no file written";
    EXPECT_EQ(QApplication::focusWidget(), w.DBEdtConta);
    EXPECT_FALSE(w.botaoClicado());
}

TEST_F(Conta, EmptyOrZeroChangesNothing)
{
    // Starting from account 100 makes an unwanted clearing visible: with a null start, "unchanged"
    // and "cleared" would look alike.
    auto& w = abre(db::Variant(100));
    w.CheckBox2->setChecked(true);
    // Both texts go through the same window, so "0" is typed over the state that the empty text
    // left behind.
    for (const char* texto : {"", "0"}) {
        digitaESai(*w.DBEdtConta, texto);
        EXPECT_TRUE(user->messages().empty()) << texto;
        EXPECT_EQ(w.vconta_contabil.toInt(), 100) << texto;
        EXPECT_EQ(w.lblContaContabil->text(), "ESTOQUE DE MERCADORIAS") << texto;
    }
    foto("conta_vazia_ou_zero");
}

TEST_F(Conta, SearchListsTheGroupsActiveAccountsAndTakesTheChosenOne)
{
    auto& w = abreComBlocoH();
    std::vector<std::string> listadas;
    // The answer has to be registered before the click, because the click opens a modal dialog and
    // this callback plays the user's part in it.
    user->onModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal5&>(window);
        for (dialog.Query.first(); !dialog.Query.eof(); dialog.Query.next())
            listadas.push_back(dialog.Query.fields(0).asString());
        // The walk above leaves the query past its last row, so a row must be located again before
        // B_OK takes the current one.
        EXPECT_TRUE(dialog.Query.locate("Conta Contábil", {db::Variant("3.1.01")}));
        dialog.B_OK->click();
        return dialog.modalResult();
    });

    w.b_conta_contabil->click();
    foto("conta_pesquisada");

    // The comparison includes the order. Account 101 is left out as inactive and 102 as another
    // company's.
    EXPECT_EQ(listadas, (std::vector<std::string>{"1.1.01", "3.1.01"}));
    EXPECT_EQ(w.DBEdtConta->text(), "3.1.01");
    EXPECT_EQ(w.lblContaContabil->text(), "ESTOQUE DA MATRIZ");
    EXPECT_EQ(w.vconta_contabil.toInt(), 103);
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(Conta, SearchBindsTheCompanyAlsoForTheDialogsOwnSearches)
{
    auto& w = abreComBlocoH();
    // Starts at -1 so that a callback that never ran can't pass for a search that found nothing.
    int encontradas = -1;
    user->onModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal5&>(window);
        dialog.Word_Search->setText("ESTOQUE");
        // The dialog's own search has to keep the company restriction. All four accounts in the
        // fixture have ESTOQUE in their description, so losing the company and active conditions
        // would give 4 rows instead of the 2 expected below.
        dialog.B_Localiza->click();
        encontradas = dialog.Query.recordCount();
        dialog.B_Cancela->click();
        return dialog.modalResult();
    });

    w.b_conta_contabil->click();
    foto("conta_pesquisa_cancelada");

    EXPECT_EQ(encontradas, 2);
    EXPECT_EQ(w.DBEdtConta->text(), "") << "a cancelled search changes nothing";
    EXPECT_TRUE(w.vconta_contabil.isNull());
    // The dialog is reached through a global pointer and outlives this search; a hook left on its
    // query would also run for the next caller.
    EXPECT_FALSE(framework::F_PesquisaGlobal5->Query.beforeOpen) << "the dialog is left as it was";
}

TEST_F(Conta, F3InTheEditOpensTheSearch)
{
    auto& w = abreComBlocoH();
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    // sendEvent delivers the key straight to the edit and returns after it was handled, so the
    // edit needs no focus and no event loop has to run.
    QApplication::sendEvent(w.DBEdtConta, &f3);
    foto("conta_f3");
    ASSERT_EQ(user->modalRuns().size(), 1u);
    EXPECT_EQ(user->modalRuns()[0].objectName, "F_PesquisaGlobal5");
}

// --- price table ------------------------------------------------------------------------------

class TabelaPreco : public JanelaEFD316 {
protected:
    // Button 2 is the valuation that brings the table's edit, search button and description into
    // view; without it there is no visible edit to type in.
    efd::TF_ExportacaoEFD316& abreComTabela()
    {
        auto& w = abre();
        w.CheckBox2->setChecked(true);
        w.cxRadioGroup2ValorUnitario->button(2)->click();
        processa();
        return w;
    }
};

// A typed table code and what the window shows after it. An empty `descricao` marks a refusal, in
// which case `sequencial` isn't compared, while `edit` is checked in both outcomes.
struct TabelaDigitada {
    const char* nome;
    const char* texto;
    const char* edit;       // after leaving
    const char* descricao;  // empty: refused with the message
    double sequencial;
};

class TabelaDigitadaNaJanela : public TabelaPreco, public testing::WithParamInterface<TabelaDigitada> {};

TEST_P(TabelaDigitadaNaJanela, ShowsItsDescriptionOrRefuses)
{
    const TabelaDigitada& c = GetParam();
    auto& w = abreComTabela();
    digitaESai(*w.Ed_TabelaPreco, c.texto);
    foto(QString("tabela_") + c.nome);

    EXPECT_EQ(w.Ed_TabelaPreco->text(), c.edit);
    if (*c.descricao) {
        EXPECT_TRUE(user->messages().empty());
        EXPECT_EQ(w.L_DescricaoTabela->text(), c.descricao);
        EXPECT_EQ(w.nSeq_TabelaPreco, c.sequencial);
    } else {
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_EQ(user->lastMessage().text, TabelaRecusada);
        EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Error);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_TabelaPreco) << "the focus stays in the edit";
    }
}

// The user types the table's code but the window keeps its key: 5 becomes 501 in nSeq_TabelaPreco.
// Empty text counts as zero and is rewritten as "0", meaning no table, whereas a refused code
// leaves the edit empty.
INSTANTIATE_TEST_SUITE_P(
    Saida, TabelaDigitadaNaJanela,
    testing::Values(TabelaDigitada{"vazia", "", "0", "<Nenhuma>", 0},
                    TabelaDigitada{"zero", "0", "0", "<Nenhuma>", 0},
                    TabelaDigitada{"ativa", "5", "5", "TABELA VAREJO", 501},
                    TabelaDigitada{"cancelada", "6", "", "", 0},
                    TabelaDigitada{"inexistente", "77", "", "", 0},
                    // Not a number: no table, and no database error either.
                    TabelaDigitada{"texto", "5a", "", "", 0},
                    TabelaDigitada{"com_aspas", "5' OR '1'='1", "", "", 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TabelaPreco, IsShownOnlyForThePriceTableValuationAndResetOnEveryChange)
{
    auto& w = abreComTabela();
    // isHidden() reads the widget's own flag; isVisible() would also be false when just a parent
    // isn't showing.
    EXPECT_FALSE(w.Ed_TabelaPreco->isHidden());
    EXPECT_FALSE(w.Btn_TabelaPreco->isHidden());
    EXPECT_FALSE(w.L_DescricaoTabela->isHidden());
    digitaESai(*w.Ed_TabelaPreco, "5");
    ASSERT_EQ(w.L_DescricaoTabela->text(), "TABELA VAREJO");

    // Another valuation has to drop the choice as well as hide it: the edit goes from "5" to "0"
    // and the key from 501 to 0. Coming back to button 2 below must not bring the 5 back.
    w.cxRadioGroup2ValorUnitario->button(3)->click();
    foto("tabela_outra_valoracao");
    EXPECT_TRUE(w.Ed_TabelaPreco->isHidden());
    EXPECT_TRUE(w.L_DescricaoTabela->isHidden());
    EXPECT_EQ(w.Ed_TabelaPreco->text(), "0");
    EXPECT_EQ(w.L_DescricaoTabela->text(), "<Nenhuma>");
    EXPECT_EQ(w.nSeq_TabelaPreco, 0);

    w.cxRadioGroup2ValorUnitario->button(2)->click();
    EXPECT_FALSE(w.Ed_TabelaPreco->isHidden());
    EXPECT_EQ(w.Ed_TabelaPreco->text(), "0");
}

TEST_F(TabelaPreco, SearchListsTheTablesNotCancelledAndTakesTheChosenOne)
{
    auto& w = abreComTabela();
    int listadas = -1;
    user->onModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<framework::TF_PesquisaGlobal5&>(window);
        listadas = dialog.Query.recordCount();
        // No row is located first: with table 6 cancelled, table 5 is the single row and so the
        // current one.
        dialog.B_OK->click();
        return dialog.modalResult();
    });

    w.Btn_TabelaPreco->click();
    foto("tabela_pesquisada");

    EXPECT_EQ(listadas, 1);
    EXPECT_EQ(w.Ed_TabelaPreco->text(), "5");
    EXPECT_EQ(w.L_DescricaoTabela->text(), "TABELA VAREJO");
    EXPECT_EQ(w.nSeq_TabelaPreco, 501);
}

}
}
