// The record window: saving in a transaction, the rollback that leaves the row in editing,
// the pending-changes question, the read-only view and the delete.

#include "bases_fixture.hpp"

#include "framework/detail_grid5.hpp"
#include "platform/db/data_source.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_memo.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/snapshot.hpp"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace basestest {
namespace {

// A descendant as the module's record windows are: editors on the list's query, a grid and a
// button of its own.
class JanelaRegistro : public framework::TF_DetailGrid5 {
public:
    // All the editors and the grid share one data source over the caller's query, so a value set
    // on the query's field and one typed in an editor change the same row. The query is held by
    // pointer and must outlive the window.
    explicit JanelaRegistro(db::Query& registros)
        : DS_Registro(&registros)
    {
        setObjectName("F_TesteRegistro");
        setWindowTitle(QStringLiteral("Registro de teste"));
        // A button the base window knows nothing about: the read-only checks expect it to be
        // switched off together with the base's own.
        B_Calcula = framework::adicionaBotao(*ToolBar1, "B_Calcula", QStringLiteral("&Calcula"), {});
        Edit_Nome = new ui::DBEdit(this);
        Edit_Nome->setObjectName("Edit_Nome");
        Edit_Nome->setDataSource(&DS_Registro);
        Edit_Nome->setDataField("nome");
        Memo_Obs = new ui::DBMemo(this);
        Memo_Obs->setObjectName("Memo_Obs");
        Memo_Obs->setDataSource(&DS_Registro);
        Memo_Obs->setDataField("obs");
        Grade = new ui::DataGrid(this);
        Grade->setObjectName("Grade");
        Grade->setDataSource(&DS_Registro);
        conteudo().addWidget(Edit_Nome);
        conteudo().addWidget(Memo_Obs);
        conteudo().addWidget(Grade);
        FirstTabField = Edit_Nome;
        resize(520, 320);
    }

    db::DataSource DS_Registro;
    QToolButton* B_Calcula;
    ui::DBEdit* Edit_Nome;
    ui::DBMemo* Memo_Obs;
    ui::DataGrid* Grade;
};

// Every way of the window to change or store the row, open (`aberta`) or closed together.
void esperaGravacao(JanelaRegistro& janela, bool aberta)
{
    EXPECT_EQ(janela.B_Grava->isEnabled(), aberta);
    EXPECT_EQ(janela.B_Novo->isEnabled(), aberta);
    EXPECT_EQ(janela.Grava1->isEnabled(), aberta);
    EXPECT_EQ(janela.Novo1->isEnabled(), aberta);
    EXPECT_EQ(janela.B_Calcula->isEnabled(), aberta);
    // The editors report the opposite sense of the buttons: read-only is true exactly when saving
    // is closed. B_Sair is left out because leaving stays possible in both states.
    EXPECT_EQ(janela.Edit_Nome->isReadOnly(), !aberta);
    EXPECT_EQ(janela.Memo_Obs->isReadOnly(), !aberta);
    EXPECT_EQ(janela.Grade->isReadOnly(), !aberta);
}

class RecordWindow : public BaseWindowTest {
protected:
    RecordWindow()
    {
        // The query gets its SQL, cached updates and update statements here, so this must come
        // before it is opened. Once open, it stands on the first row by id, "Beta", which is the
        // row the editing tests change.
        preparaRegistros(registros, update);
        registros.open();
        // Exceptions raised inside a button's or action's handler end up in this list instead of
        // reaching the test, so tests check the list to learn whether a save failed.
        ui::setExceptionHandler([this](const std::exception& error) { erros.push_back(error.what()); });
    }

    // It reads through a second connection, so a change that is only cached, or written but not
    // committed, still shows the old name.
    std::string nomeGravado(int id)
    {
        return committed("SELECT nome FROM telva.teste_registro WHERE id = " + std::to_string(id));
    }

    db::Query registros;
    db::UpdateSql update;
    // The window takes a reference to the query, so it is declared after it: it is built later and
    // destroyed earlier.
    JanelaRegistro janela{registros};
    std::vector<std::string> erros;
};

TEST_F(RecordWindow, FailedCommitHookRollsBackAndLeavesTheRowInEditing)
{
    bool abertaDepoisDaFalha = false;
    // The callback plays the user. It is registered first and runs while AlteraRegistro holds the
    // window open, and what it returns is the result of the modal call.
    user->onModal([&](QWidget&) {
        janela.show();
        registros.fieldByName("nome").setAsString("Beta alterado");
        // A descendant's extra row in the same transaction, then a failure.
        janela.OnCommit = [this](int) {
            // The insert itself succeeds; only the throw after it undoes it. Finding no row 99 at
            // the end proves that the rollback covered the descendant's statements too.
            Database1.execute("INSERT INTO telva.teste_registro (id, nome) VALUES (99, 'Extra')");
            throw std::runtime_error("extra falhou");
        };
        janela.B_Grava->click();
        abertaDepoisDaFalha = janela.isVisible();
        // After the failure the row must still be in Edit with the typed value and no transaction
        // open, otherwise the second click would have nothing to save or would start inside a
        // broken transaction.
        EXPECT_EQ(registros.state(), db::DataSetState::Edit);
        EXPECT_EQ(registros.fieldByName("nome").asString(), "Beta alterado");
        EXPECT_FALSE(Database1.inTransaction());
        // Corrected, the same changes save.
        janela.OnCommit = [](int) {};
        janela.B_Grava->click();
        return janela.modalResult();
    });

    janela.AlteraRegistro(registros);

    EXPECT_TRUE(abertaDepoisDaFalha);
    // One message only: the first save failed and the second raised nothing.
    EXPECT_EQ(erros, std::vector<std::string>{"extra falhou"});
    EXPECT_EQ(nomeGravado(1), "Beta alterado");
    EXPECT_EQ(committed("SELECT count(*) FROM telva.teste_registro WHERE id = 99"), "0");
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(registros.updatesPending());
}

TEST_F(RecordWindow, SaveWritesTheTypedTextAndRunsTheExitHandlerOnce)
{
    std::vector<std::string> saidas;  // the field's value at each run of the handler
    // Recording the field's value, not just a count, shows that the typed text had reached the
    // data set before the handler ran.
    janela.defineOnExit(*janela.Edit_Nome, [&](QWidget&) {
        saidas.push_back(registros.fieldByName("nome").asString());
    });
    user->onModal([&](QWidget&) {
        janela.show();
        janela.Edit_Nome->setFocus();
        // With the whole text selected, the one key replaces it, so "Beta" becomes "X" rather than
        // "BetaX".
        janela.Edit_Nome->selectAll();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("X"));
        QApplication::sendEvent(janela.Edit_Nome, &tecla);
        // A message box or a pop-up menu taking the keyboard is no leaving of the edit.
        for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            QFocusEvent fora(QEvent::FocusOut, reason);
            QApplication::sendEvent(janela.Edit_Nome, &fora);
        }
        EXPECT_TRUE(saidas.empty());
        // Calling click() doesn't move the focus out of the edit, so the save itself has to store
        // the typed text and run the exit handler.
        janela.B_Grava->click();
        return janela.modalResult();
    });

    janela.AlteraRegistro(registros);

    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
    EXPECT_EQ(nomeGravado(1), "X");
    EXPECT_EQ(saidas, std::vector<std::string>{"X"}) << "once, with the typed text in its field";
}

TEST_F(RecordWindow, SaveJoinsAndCommitsTheCallersTransaction)
{
    // The caller's transaction is already open when the window saves. Row 50 is visible to another
    // connection afterwards only because the save commits that transaction, and with it the
    // caller's insert.
    Database1.startTransaction();
    Database1.execute("INSERT INTO telva.teste_registro (id, nome) VALUES (50, 'Do chamador')");
    user->onModal([&](QWidget&) {
        janela.show();
        registros.fieldByName("nome").setAsString("Beta salvo");
        janela.Grava1->trigger();
        return janela.modalResult();
    });

    janela.AlteraRegistro(registros);

    EXPECT_TRUE(erros.empty());
    EXPECT_FALSE(Database1.inTransaction());
    EXPECT_EQ(nomeGravado(50), "Do chamador");
    EXPECT_EQ(nomeGravado(1), "Beta salvo");
}

TEST_F(RecordWindow, InsSavesThenStartsANewRow)
{
    user->onModal([&](QWidget&) {
        janela.show();
        registros.fieldByName("id").setAsInteger(10);
        registros.fieldByName("nome").setAsString("Delta");
        // The row has to be stored before the new one starts: the state is Insert again right
        // after, while row 10 is found committed at the end.
        janela.Novo1->trigger();
        EXPECT_EQ(registros.state(), db::DataSetState::Insert);
        EXPECT_TRUE(janela.isVisible());
        janela.close();  // nothing typed in the new row: nothing to ask
        return janela.modalResult();
    });

    janela.NovoRegistro(registros);

    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(nomeGravado(10), "Delta");
    // Closing dropped the untouched new row, so the query is back in Browse instead of being left
    // in Insert.
    EXPECT_EQ(registros.state(), db::DataSetState::Browse);
}

// The stored name is the one found after the window has finally closed, while ficaAberta tells
// whether it was still open after the first attempt to close it.
struct Pendencia {
    const char* nome;
    ui::ModalResult resposta;
    const char* gravado;
    bool ficaAberta;
};

class PendingChanges : public RecordWindow, public testing::WithParamInterface<Pendencia> {};

TEST_P(PendingChanges, CloseAsksWhetherToSave)
{
    const Pendencia& caso = GetParam();
    bool aberta = false;
    user->onModal([&](QWidget&) {
        janela.show();
        registros.fieldByName("nome").setAsString("Beta pendente");
        // The answer is queued before the close because the question is asked, and answered,
        // inside that call.
        user->queueAnswer(caso.resposta);
        janela.close();
        aberta = janela.isVisible();
        // After Cancel the window is still open with its change pending, so a second close
        // answered No is needed to end the modal call. That is why the Cancel case also ends with
        // "Beta" stored.
        if (aberta) {
            user->queueAnswer(ui::ModalResult::No);
            janela.close();
        }
        return janela.modalResult();
    });

    janela.AlteraRegistro(registros);

    // An assertion that stops the test, since the next lines read the first message and an empty
    // list has none. They read the first and not the last because the Cancel case asks twice.
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages()[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(user->messages()[0].buttons,
              ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel);
    EXPECT_EQ(aberta, caso.ficaAberta);
    EXPECT_EQ(nomeGravado(1), caso.gravado);
    EXPECT_FALSE(registros.updatesPending());
    EXPECT_EQ(registros.state(), db::DataSetState::Browse);
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, PendingChanges,
    testing::Values(Pendencia{"Sim", ui::ModalResult::Yes, "Beta pendente", false},
                    Pendencia{"Nao", ui::ModalResult::No, "Beta", false},
                    Pendencia{"Cancela", ui::ModalResult::Cancel, "Beta", true}),
    [](const testing::TestParamInfo<Pendencia>& info) { return std::string(info.param.nome); });

TEST_F(RecordWindow, ClosingUnchangedAsksNothing)
{
    user->onModal([&](QWidget&) {
        janela.show();
        janela.B_Sair->click();
        return janela.modalResult();
    });

    janela.AlteraRegistro(registros);

    EXPECT_TRUE(user->messages().empty());
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(RecordWindow, UpdateDeniedShowsReadOnlyAndNovoRegistroRestores)
{
    // The right is set before the window is opened because AlteraRegistro must already show it
    // read-only.
    direito("no_update", "1");
    user->onModal([&](QWidget&) {
        janela.show();
        ui::saveSnapshot(janela, shotPath("detail_grid5_somente_leitura.png"));
        esperaGravacao(janela, false);
        EXPECT_TRUE(janela.B_Sair->isEnabled());
        EXPECT_TRUE(janela.Sair1->isEnabled());
        // Whatever reached the row is not asked about and not kept.
        registros.fieldByName("nome").setAsString("Nao pode");
        janela.close();
        return janela.modalResult();
    });

    janela.AlteraRegistro(registros);

    // The change made through the query is dropped without a question: the field shows "Beta"
    // again and the stored row never changed.
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(registros.state(), db::DataSetState::Browse);
    EXPECT_EQ(registros.fieldByName("nome").asString(), "Beta");
    EXPECT_EQ(nomeGravado(1), "Beta");

    // The same window object is used again, so everything the read-only view switched off has to
    // be switched back on when the right no longer denies.
    direito("no_update", "0");
    user->onModal([&](QWidget&) {
        janela.show();
        ui::saveSnapshot(janela, shotPath("detail_grid5.png"));
        esperaGravacao(janela, true);
        janela.close();
        return janela.modalResult();
    });

    janela.NovoRegistro(registros);

    EXPECT_TRUE(erros.empty());
}

TEST_F(RecordWindow, ConsultaRegistroSwitchesSavingOffOnlyWhileShown)
{
    user->onModal([&](QWidget&) {
        // The callback runs while the record is being consulted, so these are the states the user
        // would meet; the same two controls are checked again after the call returns.
        EXPECT_FALSE(janela.B_Grava->isEnabled());
        EXPECT_FALSE(janela.Novo1->isEnabled());
        return ui::ModalResult::Cancel;
    });

    janela.ConsultaRegistro(registros);

    EXPECT_TRUE(janela.B_Grava->isEnabled());
    EXPECT_TRUE(janela.Novo1->isEnabled());
    EXPECT_EQ(registros.state(), db::DataSetState::Browse);
}

TEST_F(RecordWindow, ExcluiRegistroWithoutQuestionAndAnswerNoDoesNothing)
{
    // Without a question, the value passed in stands for the answer: No leaves both the stored
    // rows and the query's three records alone.
    ui::ModalResult retorno = ui::ModalResult::No;
    janela.ExcluiRegistro(registros, false, retorno);

    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(committed("SELECT count(*) FROM telva.teste_registro"), "3");
    EXPECT_EQ(registros.recordCount(), 3);
}

TEST_F(RecordWindow, ExcluiRegistroAsksAndDeletesInATransaction)
{
    std::vector<int> ganchos;
    // The hook runs before the commit, with the transaction still open, so statements added there
    // succeed or fail together with the delete. It receives 1 for a delete.
    janela.OnCommit = [&](int kind) {
        ganchos.push_back(kind);
        EXPECT_TRUE(Database1.inTransaction());
    };
    user->queueAnswer(ui::ModalResult::Yes);
    // Starting from None shows that the Yes read afterwards was put there by the question.
    ui::ModalResult retorno = ui::ModalResult::None;

    janela.ExcluiRegistro(registros, true, retorno);

    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(retorno, ui::ModalResult::Yes);
    EXPECT_EQ(ganchos, std::vector<int>{1});
    EXPECT_EQ(committed("SELECT count(*) FROM telva.teste_registro WHERE id = 1"), "0");
    EXPECT_FALSE(registros.updatesPending());
}

TEST_F(RecordWindow, FailedDeleteRollsBackAndDropsTheCachedChanges)
{
    janela.OnCommit = [](int) { throw std::runtime_error("exclusao recusada"); };
    ui::ModalResult retorno = ui::ModalResult::Yes;

    // A failed save from the button ends in the exception handler, but here the caller called the
    // method directly, so the exception must reach it after the rollback.
    EXPECT_THROW(janela.ExcluiRegistro(registros, false, retorno), std::runtime_error);

    EXPECT_FALSE(Database1.inTransaction());
    EXPECT_EQ(committed("SELECT count(*) FROM telva.teste_registro"), "3");
    // The deleted row has to come back into the query as well: with its deletion left in the
    // cache, the next update would try it again.
    EXPECT_EQ(registros.recordCount(), 3);
    EXPECT_FALSE(registros.updatesPending());
}

TEST_F(RecordWindow, TitleClickSortsTheGridsQueryByTheColumn)
{
    // A grid of the record window over a query of its own, as the detail pages are.
    db::Query itens(Database1);
    // The statement has no order of its own, so the first row found after each click depends on
    // the order the click added.
    itens.setSql("SELECT id, nome, obs FROM telva.teste_registro");
    db::DataSource DS_Itens(&itens);
    janela.Grade->setDataSource(&DS_Itens);
    itens.open();
    // Moving to the first record before reading makes the result independent of where the click
    // left the cursor.
    const auto primeiro = [&] {
        itens.first();
        return itens.fieldByName("nome").asString();
    };

    // The column is looked up by field name, so the test doesn't depend on the grid's column
    // positions. By nome the order is Alfa, Beta, Gama; by id, Beta comes first.
    janela.CliqueTitulo(*janela.Grade, janela.Grade->dataModel().columnOfField("nome"));
    EXPECT_EQ(primeiro(), "Alfa");
    janela.CliqueTitulo(*janela.Grade, janela.Grade->dataModel().columnOfField("obs"));
    EXPECT_EQ(primeiro(), "Alfa");
    janela.CliqueTitulo(*janela.Grade, janela.Grade->dataModel().columnOfField("id"));
    EXPECT_EQ(primeiro(), "Beta");
    // After three clicks there is a single ORDER BY with the last column: each click replaces the
    // previous order instead of adding to it.
    EXPECT_EQ(itens.sql().text(), "SELECT id, nome, obs FROM telva.teste_registro\n/* Clausula WHERE */\n"
                                  "/* Clausula ORDER BY */\nORDER BY \"id\"\n");
    // DS_Itens is local and ends before the fixture's window does, so the grid is handed back to
    // the window's own source rather than left pointing at a destroyed one.
    janela.Grade->setDataSource(&janela.DS_Registro);
}

}
}
