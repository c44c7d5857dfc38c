// The invoice-item pages: codes stored at once on a post, marks, the history cell, read-only
// users, the bulk change of presumed-credit codes (the session's own marks, every value bound),
// the returns options, the inconsistent documents and the block K table.

#include "detalhe_fixture.hpp"

#include "framework/num_edit.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/altera_credito_presumido.hpp"
#include "settlement/documentos_inconsistentes.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace detalhetest {
namespace {

// One exit invoice with four items: item 10 already has its codes, and 11 to 13 have none, so a
// test can see both a change and an untouched neighbour.
class CreditoPresumido : public DetalheTest {
protected:
    CreditoPresumido()
    {
        empresa(11, "MS");
        apuracao(100, 11, "2024-03-01", "2024-03-31");
        // One history is right for a return of exits and two are wrong: 5 is a credit, 7 is a
        // debit reversal and 6 is a plain debit.
        historico(5, 'C', 0);
        historico(6, 'D', 0);
        historico(7, 'D', 1);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
             " data_emissao) VALUES (1, 11, 1, '55', 1, '2024-03-10')");
        // The bases differ from item to item, so a computed credit shows which item it came from.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, base_calculo_icms,"
             " cod_ajuste_credito_presumido, id_historico_cred_presumido, cod_ajuste_presumido_apuracao)"
             " VALUES (10, 1, 1, '5101', 1000, 'MS10000001', 5, 'MS020001'), (11, 1, 2, '5101', 200, NULL, NULL, NULL),"
             " (12, 1, 3, '5102', 300, NULL, NULL, NULL), (13, 1, 4, '5102', 400, NULL, NULL, NULL)");
    }
    // Looks the dataset up through the window at each call, so the window must be open.
    db::Query& saidas() { return *janela->Q_NotaSaidaICMS; }
    void marca(std::initializer_list<int> itens)
    {
        // A mark is an ordinary field of the grid's dataset, set by an edit and a post like a
        // user's tick. The post also runs the code that stores changed codes, so marking must not
        // write any.
        for (int item : itens) {
            ASSERT_TRUE(saidas().locate("id_item_nota", {db::Variant(item)}));
            saidas().edit();
            saidas().fieldByName("selecionado").setAsInteger(1);
            saidas().post();
        }
    }
    std::string marcas()
    {
        std::string m;
        // Reads one digit per row in grid order and leaves the cursor past the last row. A test
        // that needs a particular row has to locate it again afterwards.
        for (saidas().first(); !saidas().eof(); saidas().next())
            m += saidas().fieldByName("selecionado").asString();
        return m;
    }
    std::string codigos(const char* coluna)
    {
        // Reads the stored table and not the grid, so a change that stayed in memory does not
        // show. Null appears as a dash, as in 11=-.
        return scalar(std::string("SELECT string_agg(id_item_nota || '=' || coalesce(CAST(") + coluna +
                      " AS varchar), '-'), ' ' ORDER BY id_item_nota) FROM telva_nfe.item_nota");
    }
    void altera(int item, const char* coluna, const char* valor)
    {
        ASSERT_TRUE(saidas().locate("id_item_nota", {db::Variant(item)}));
        saidas().edit();
        // An empty text clears the field to null instead of storing an empty string, which also
        // works for the numeric history column.
        if (*valor)
            saidas().fieldByName(coluna).setAsString(valor);
        else
            saidas().fieldByName(coluna).clear();
        // This post is what sends the code to the database; the tests never save separately.
        saidas().post();
    }
};

// A post writes the changed code of its own row and then reads the marked rows again, which also
// drops their marks.
TEST_F(CreditoPresumido, ChangedCodeIsStoredForItsItemAndTheMarkedRowsAreReadBack)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    marca({11, 12});
    // Someone else's change of a marked item shows when the rows are read back.
    exec("UPDATE telva_nfe.item_nota SET cod_ajuste_presumido_apuracao = 'OUTRO' WHERE id_item_nota = 12");
    // Item 13 is not marked, so its change shows that the posted row is stored whatever the marks
    // say.
    altera(13, "cod_ajuste_credito_presumido", "MS10000009");
    EXPECT_EQ(codigos("cod_ajuste_credito_presumido"), "10=MS10000001 11=- 12=- 13=MS10000009");
    EXPECT_EQ(marcas(), "0000");
    // Counting the marks moved the cursor, so item 12 has to be found again. Its new code came
    // from outside the grid and can be there only if the row was read back.
    ASSERT_TRUE(saidas().locate("id_item_nota", {db::Variant(12)}));
    EXPECT_EQ(saidas().fieldByName("cod_ajuste_presumido_apuracao").asString(), "OUTRO");
    // Clearing the code and a history of 0 store null; texts are stored as typed.
    altera(10, "cod_ajuste_credito_presumido", "");
    altera(10, "id_historico_cred_presumido", "");
    altera(10, "cod_ajuste_icms_desonerado", " D1 ");
    // Nulls are spelled out because concat_ws would skip them and shift the remaining values. The
    // spaces around D1 must survive.
    EXPECT_EQ(scalar("SELECT concat_ws('|', coalesce(cod_ajuste_credito_presumido, 'null'),"
                     " coalesce(CAST(id_historico_cred_presumido AS varchar), 'null'), cod_ajuste_icms_desonerado)"
                     " FROM telva_nfe.item_nota WHERE id_item_nota = 10"),
              "null|null| D1 ");
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
    foto("credito-presumido-itens");
}

TEST_F(CreditoPresumido, MarksStoreNothingAndInvertFlipsEachRow)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    const std::string antes = codigos("cod_ajuste_credito_presumido");
    marca({10, 12});
    // Mode 2 inverts, 0 marks all and 1 unmarks all. With items 10 and 12 marked the rows read
    // 1010, so inverting gives 0101.
    janela->MarcaItensGrid(2, "S");
    EXPECT_EQ(marcas(), "0101");
    janela->MarcaItensGrid(0, "S");
    EXPECT_EQ(marcas(), "1111");
    janela->MarcaItensGrid(1, "S");
    EXPECT_EQ(marcas(), "0000");
    // Marking posts rows too, so the codes are compared with those read before the first mark.
    EXPECT_EQ(codigos("cod_ajuste_credito_presumido"), antes);
}

TEST_F(CreditoPresumido, UnknownHistoryIsRefusedAndNothingIsStored)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    // The refusal comes out of the post as an abort after the message has been shown, which keeps
    // the wrong code from being written.
    EXPECT_THROW(altera(11, "id_historico_cred_presumido", "999"), ui::Abort);
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Código Histórico 999 inválido ou não cadastrado."));
    // The row stays in edit mode after the refusal. It must be cancelled before the next change,
    // which first moves to its row.
    EXPECT_TRUE(saidas().editing());
    saidas().cancel();
    altera(11, "id_historico_cred_presumido", "6");
    // An accepted code also brings its description into the row.
    EXPECT_EQ(saidas().fieldByName("descricao_hist_cred_presumido").asString(), "Histórico 6");
    EXPECT_EQ(codigos("id_historico_cred_presumido"), "10=5 11=6 12=- 13=-");
}

TEST_F(CreditoPresumido, UserWithoutUpdateRightStoresNoCode)
{
    // The last argument false keeps the setting for the whole session and not just one
    // transaction. It is made before the windows open so that they start without the right.
    exec("SELECT set_config('telva.no_update', '1', false)");
    abreLista(11);
    // The change button opens the settlement selected in the list, so the row is chosen first.
    ASSERT_TRUE(lista->MainTable.locate("id_apuracao_icms", {db::Variant(100)}));
    // This handler runs inside the button's click further down, while the detail window is open,
    // which is why it can use janela.
    user->onModal([&](QWidget&) {
        janela->show();
        janela->PageControl1->setCurrentWidget(janela->TabSheet2);
        EXPECT_FALSE(janela->SpdB_CreditoPresumido_Debito->isEnabled());
        altera(11, "cod_ajuste_credito_presumido", "MS10000009");
        // The post did not raise an error, but the edited row is still held in the grid's dataset.
        // It is discarded so that closing the window finds no pending change.
        saidas().cancelUpdates();
        janela->hide();
        return ui::ModalResult::Cancel;
    });
    lista->B_AlteraClick();
    EXPECT_EQ(codigos("cod_ajuste_credito_presumido"), "10=MS10000001 11=- 12=- 13=-");
}

// Adds the dialog that changes the presumed-credit fields of all marked items at once. Items must
// be marked before it is opened.
class AlteracaoEmMassa : public CreditoPresumido {
protected:
    // The dialog over the marked exit items; `acao` sets it up and saves.
    void noDialogo(std::function<void(settlement::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito&)> acao)
    {
        // Queued before the button is pressed, because the press runs the dialog until it closes.
        user->onModal([acao](QWidget& w) {
            auto& d = dynamic_cast<settlement::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito&>(w);
            d.show();
            acao(d);
            // An accepted save closes the dialog by itself, whereas a refused one leaves it open.
            // The helper closes what remains, so tests can check visibility inside their action.
            if (d.isVisible())
                d.close();
            return ui::ModalResult::Ok;
        });
        janela->SpdB_CreditoPresumido_DebitoClick();
    }
};

TEST_F(AlteracaoEmMassa, ChangesTheMarkedItemsOfThisSessionOnly)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    // Item 13 stays unmarked; if it turns up with values below, the change used marks that are not
    // its own.
    marca({11, 12});
    // Another session's list under the same key names item 13: it is not touched.
    testsupport::Connection outra(database.connect());
    // The second connection keeps its transaction open, with its row still uncommitted, for as
    // long as the dialog works.
    testsupport::exec(outra, "BEGIN");
    testsupport::exec(outra, "INSERT INTO telva.clausula_in (chave, numero) VALUES (99, 13)");
    noDialogo([](auto& d) {
        d.ckbCodAjusteDocFiscal->click();
        // The quote would end the text early in a statement put together from strings. As a bound
        // value it has to come back exactly as typed.
        d.Edt_CodigoAjuste->setText(QStringLiteral("MS1'; --"));
        d.ckbHistorico->click();
        d.Edt_Historico->setText(QStringLiteral("6"));
        d.ckbAliquota->click();
        // Ticking the rate also ticks the update of the base and locks that box, since a credit
        // value needs both a rate and a base.
        EXPECT_TRUE(d.ckbAtualizaBaseCalculo->isChecked());
        EXPECT_FALSE(d.ckbAtualizaBaseCalculo->isEnabled());
        // The rate is typed with a decimal comma and is stored as 2.5000.
        d.Edt_Aliquota->setText(QStringLiteral("2,50"));
        d.B_GravaClick();
    });
    testsupport::exec(outra, "COMMIT");
    // The base comes from each item's ICMS base: 200 at 2.5 percent gives 5.00, and 300 gives
    // 7.50. Item 13 has nulls in every other column, which concat_ws skips, so just its number is
    // left.
    EXPECT_EQ(scalar("SELECT string_agg(concat_ws('|', id_item_nota, cod_ajuste_credito_presumido,"
                     " id_historico_cred_presumido, aliquota_credito_presumido, base_credito_presumido,"
                     " valor_credito_presumido), ' ' ORDER BY id_item_nota) FROM telva_nfe.item_nota"
                     " WHERE id_item_nota <> 10"),
              "11|MS1'; --|6|2.5000|200|5.00 12|MS1'; --|6|2.5000|300|7.50 13");
    EXPECT_EQ(marcas(), "0000");
    ASSERT_TRUE(saidas().locate("id_item_nota", {db::Variant(12)}));
    // Checks the grid this time: the marked rows must be read again after the change, with the
    // computed value and the history's description.
    EXPECT_EQ(saidas().fieldByName("valor_credito_presumido").asCurrency(), db::Currency::parse("7.5"));
    EXPECT_EQ(saidas().fieldByName("descricao_hist_cred_presumido").asString(), "Histórico 6");
}

// A month larger than the grid's first fetch: marking all marks the items not fetched too, and
// the bulk change reaches every one of them.
TEST_F(AlteracaoEmMassa, MarkingAllChangesEveryItemOfTheQueryFetchedOrNot)
{
    // Adds items 101 to 1000, which with the fixture's four makes 904 on the invoice.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, base_calculo_icms)"
         " SELECT 100 + g, 1, 4 + g, '5101', 10 FROM generate_series(1, 900) g");
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    // Makes sure that part of the rows is still unfetched; otherwise the test would pass without
    // covering that case.
    EXPECT_LT(saidas().recordCount(), 904);
    janela->MarcaItensGrid(0, "S");
    noDialogo([](auto& d) {
        d.ckbCodAjusteDocFiscal->click();
        d.Edt_CodigoAjuste->setText(QStringLiteral("MS10000002"));
        d.B_GravaClick();
    });
    // Counted in the database, so the items that were never loaded into the grid are included.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_nfe.item_nota WHERE cod_ajuste_credito_presumido = 'MS10000002'"),
              "904");
    // Going to the last row fetches the rest. That row was not loaded when the marks were set, so
    // it must arrive unmarked and with the new code.
    saidas().last();
    EXPECT_EQ(saidas().recordCount(), 904);
    EXPECT_EQ(saidas().fieldByName("selecionado").asInteger(), 0);
    EXPECT_EQ(saidas().fieldByName("cod_ajuste_credito_presumido").asString(), "MS10000002");
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
}

// F3 on the history code opens the history search, as the code's button does; the code taken
// is checked at once, and a disabled code opens nothing.
TEST_F(AlteracaoEmMassa, F3OnTheHistoryCodeOpensItsSearch)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    marca({11});
    // Sends the key straight to the control, so the test does not depend on which control has the
    // focus.
    auto f3 = [](QWidget& controle) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(&controle, &tecla);
    };
    int pesquisas = 0;
    noDialogo([&](auto& d) {
        // The history box is not ticked yet, so the field is disabled and no search window is
        // expected.
        f3(*d.Edt_Historico);
        EXPECT_EQ(pesquisas, 0);
        d.ckbHistorico->click();
        // Queued from inside the dialog's own handler: the search is a second modal window opened
        // on top of the dialog.
        user->onModal([&](QWidget& w) {
            auto& pesquisa = dynamic_cast<framework::TF_PesquisaGlobal5&>(w);
            ++pesquisas;
            // The search offers all three histories, the credit and the reversal included.
            EXPECT_EQ(pesquisa.Query.recordCount(), 3);
            // Accepting takes the selected row, so the search is accepted only when history 6 was
            // found.
            return pesquisa.Query.locate("Código Histórico", {db::Variant(6)}) ? ui::ModalResult::Ok
                                                                              : ui::ModalResult::Cancel;
        });
        f3(*d.Edt_Historico);
        EXPECT_EQ(pesquisas, 1);
        EXPECT_EQ(d.Edt_Historico->text(), QStringLiteral("6"));
        // The description is there without leaving the field, which shows that the code was
        // checked as soon as it was taken.
        EXPECT_EQ(d.Lbl_Historico->text(), QStringLiteral("Histórico 6"));
        d.B_GravaClick();
    });
    EXPECT_EQ(codigos("id_historico_cred_presumido"), "10=5 11=6 12=- 13=-");
}

TEST_F(AlteracaoEmMassa, RefusalsChangeNothing)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    // With nothing marked the button answers with a message, so no dialog handler is queued for
    // this press.
    janela->SpdB_CreditoPresumido_DebitoClick();
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Não foi selecionado Notas Saídas."));
    marca({11});
    // The preparation fills the dialog differently for each case; the save and the checks after it
    // are shared.
    struct Caso {
        std::function<void(settlement::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito&)> prepara;
        const char* mensagem;
    };
    // In order: no box ticked, a history that does not exist, and a rate of 0. The last one is a
    // question and not an error, because zero would clear the rate of the marked items; answering
    // no must stop the save.
    const Caso casos[] = {
        {[](auto&) {}, "Atenção! Nenhuma opção foi marcada. Por favor verifique!"},
        {[](auto& d) {
             d.ckbHistorico->click();
             d.Edt_Historico->setText(QStringLiteral("999"));
         },
         "Código Histórico 999 inválido ou não cadastrado."},
        {[&](auto& d) {
             d.ckbAliquota->click();
             d.Edt_Aliquota->setText(QStringLiteral("0"));
             user->queueAnswer(ui::ModalResult::No);
         },
         "Deseja mesmo limpar o campo \"Alíquota\" do Credito Presumido ou Outorgado para as linhas selecionadas?"},
    };
    for (const Caso& caso : casos) {
        // Clears the messages of the previous case, so the last message read below comes from this
        // save.
        user->clear();
        noDialogo([&](auto& d) {
            caso.prepara(d);
            d.B_GravaClick();
            // The dialog must stay open after a refusal so that the user can correct the input.
            EXPECT_TRUE(d.isVisible()) << caso.mensagem;
        });
        EXPECT_EQ(user->lastMessage().text, QString::fromUtf8(caso.mensagem));
    }
    EXPECT_EQ(codigos("aliquota_credito_presumido"), "10=- 11=- 12=- 13=-");
}

TEST_F(CreditoPresumido, ReturnBoxesSetOnlyTheirOwnColumnAndTheHistoryIsChecked)
{
    // Starts both options at 0 with no history, so each value seen later comes from a click in
    // this test.
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_credito_e110 = 0, devolucao_saida_debito_e110 = 0,"
         " id_historico_icms = NULL");
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    db::Query& row = *janela->MainTable;
    // Control names and columns are crossed: the box named Debito sets the credito column, and the
    // one named Credito sets the other. Go by the column when changing either.
    janela->CK_DevolucaoSaidaDebito_e110->click();  // "Estorno de Créditos"
    EXPECT_EQ(row.fieldByName("devolucao_saida_credito_e110").asString(), "1");
    EXPECT_EQ(row.fieldByName("devolucao_saida_debito_e110").asString(), "0");
    // One option alone does not ask for a history; the field opens when both are ticked, as the
    // next click shows.
    EXPECT_FALSE(janela->DBEdt_HistoricoDevolucaoSaida->isEnabled());
    janela->CK_DevolucaoSaidaCredito_e110->click();  // "Outros Débitos"
    EXPECT_TRUE(janela->DBEdt_HistoricoDevolucaoSaida->isEnabled());

    struct Caso {
        const char* codigo;
        bool aceito;
        const char* mensagem;
    };
    // The checks run from existence to type to reversal. Code 5 exists but is a credit, 7 is a
    // debit but a reversal, and 6 passes all three.
    const Caso casos[] = {
        {"999", false, "Código Histórico 999 inválido ou não cadastrado."},
        {"5", false, "Atenção! O Histórico \"Histórico 5\" Não é do tipo \"Débito\"."},
        {"7", false, "Atenção! O Histórico \"Histórico 7\" Não pode ser do tipo \"Estorno\"."},
        {"6", true, nullptr},
    };
    for (const Caso& caso : casos) {
        user->clear();
        // The code is put into the row and the field's exit check is called directly; its result
        // says whether the code was accepted.
        row.fieldByName("id_historico_icms").setAsString(caso.codigo);
        EXPECT_EQ(janela->DBEdt_HistoricoDevolucaoSaidaExit(), caso.aceito) << caso.codigo;
        if (caso.mensagem)
            EXPECT_EQ(user->lastMessage().text, QString::fromUtf8(caso.mensagem));
    }
    EXPECT_EQ(row.fieldByName("descricao_historico_icms").asString(), "Histórico 6");
    // Unticking a box disables the history and clears it.
    janela->CK_DevolucaoSaidaCredito_e110->click();
    // Without the second option the history no longer applies, so code 6 must not stay behind. The
    // option that is still ticked keeps its 1.
    EXPECT_TRUE(row.fieldByName("id_historico_icms").isNull());
    EXPECT_EQ(row.fieldByName("devolucao_saida_credito_e110").asString(), "1");
}

TEST_F(CreditoPresumido, InconsistentDocumentsOfThePeriodAndTheFixedBlockKTable)
{
    // Document 2 is dated 18:00 on the last day: a period end compared as midnight would lose it.
    // Document 3 falls on the day after the period.
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
         " data_emissao, situacao) VALUES (2, 11, 1, '55', 2, '2024-03-31 18:00', 'D'),"
         " (3, 11, 1, '55', 3, '2024-04-01', 'D')");
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet2);
    user->onModal([](QWidget& w) {
        auto& lista = dynamic_cast<settlement::TF_Documentos_Inconsistentes&>(w);
        lista.show();
        // The unauthorised NF-e and the one still typed on the last day; the next month's is left out.
        QStringList documentos;
        for (lista.Q_DocumentosInconsistentes.first(); !lista.Q_DocumentosInconsistentes.eof();
             lista.Q_DocumentosInconsistentes.next())
            documentos << QString::fromStdString(lista.Q_DocumentosInconsistentes.fieldByName("documento").asString());
        // Sorted before comparing, so the test does not depend on the order of the query.
        documentos.sort();
        EXPECT_EQ(documentos.join(','), QStringLiteral("1,2"));
        // The list has no use for its view button here, so it is hidden while the exit button
        // remains.
        EXPECT_FALSE(framework::botaoVisivel(*lista.B_Visualiza));
        EXPECT_TRUE(framework::botaoVisivel(*lista.B_Sair));
        return ui::ModalResult::Ok;
    });
    janela->btnVisualizarDocInconsistenciasClick();
    user->onModal([](QWidget& w) {
        auto& blocoK = dynamic_cast<settlement::TF_ApuracaoIcmsIPIDetalheBlocoK&>(w);
        // The table is fixed and needs no data from the settlement, so its size and texts can be
        // compared literally.
        EXPECT_EQ(blocoK.tabela->rowCount(), 20);
        // The leading spaces indent a record under its group and are part of the cell's text.
        EXPECT_EQ(blocoK.tabela->item(6, 0)->text(), QStringLiteral("   K235 Insumos Consumidos"));
        QStringList linha;
        // Column 0 holds the record's name, so the three answers are read from columns 1 to 3.
        for (int c = 1; c < 4; ++c)
            linha << blocoK.tabela->item(11, c)->text();
        EXPECT_EQ(linha.join(','), QStringLiteral("Não,Sim,Não"));  // K270
        EXPECT_EQ(blocoK.SpeedButton2->text(), QStringLiteral("&Sair"));
        EXPECT_FALSE(blocoK.SpeedButton1->isEnabled());
        return ui::ModalResult::Ok;
    });
    janela->BTN_InformacaoClick();
    // Both windows must really have opened; a handler left waiting would mean that the checks
    // inside it never ran.
    EXPECT_EQ(user->pendingModals(), 0u);
}

}
}
