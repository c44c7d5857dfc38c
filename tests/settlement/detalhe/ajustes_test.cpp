// Adjustment entries: the lists opened from the settlement window's "Detalhes" labels, the
// editor's checks, a closed settlement, and what a delete takes with it.

#include "detalhe_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/apuracao_icms_inserir_cad_historico.hpp"
#include "platform/ui/db_edit.hpp"
#include "shell/module_error.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QToolButton>

#include <functional>

namespace detalhetest {
namespace {

using settlement::F_ApuracaoICMSCadHistorico;

// Company 11 with the March 2024 settlement 100 and one history for each kind of entry. A test
// queues what the user does in each modal window first and then opens the list, so naLista has to
// be queued before noEditor: the list's handler runs first, and its new or change button opens the
// editor that takes the second one.
class Ajustes : public DetalheTest {
protected:
    Ajustes()
    {
        empresa(11, "MS");
        apuracao(100, 11, "2024-03-01", "2024-03-31");
        // The returns of presumed-credit exits ask for a history only when both boxes are ticked.
        exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
        // Arguments are the id, the type and the reversal flag. Types C and D each appear with
        // flag 0 and 1, E is the deduction, and the fourth argument of history 6 makes it an
        // extra-settlement debit.
        historico(1, 'D', 0);
        historico(2, 'C', 1);
        historico(3, 'C', 0);
        historico(4, 'D', 1);
        historico(5, 'E', 0);
        historico(6, 'D', 0, 1);
        // IPI histories live in a table of their own. Id 7 follows on from the ICMS ids, so a test
        // can name each kind by its number alone.
        exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno) VALUES (7, 'IPI', 'E', 0)");
        // The IPI settlement carries the same id, 100, as the ICMS one; the IPI entry saved from
        // the window is looked up under it.
        exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial) VALUES (100, 11, '2024-03-01')");
    }

    // The next list shown gets `naLista`; the editor it opens gets `noEditor`.
    void naLista(std::function<void(settlement::TF_ApuracaoICMSCadHistorico&)> acao)
    {
        // The action is captured by value because it runs later, when the window opens, long after
        // naLista has returned. The reference cast throws if another window comes up, so handlers
        // queued in the wrong order fail the test.
        user->onModal([acao](QWidget& w) {
            auto& lista = dynamic_cast<settlement::TF_ApuracaoICMSCadHistorico&>(w);
            acao(lista);
            return ui::ModalResult::Ok;
        });
    }
    void noEditor(std::function<void(settlement::TF_ApuracaoICMSInserirCadHistorico&, db::Query&)> acao)
    {
        // The editor's dataset is passed along with the editor so that tests can fill fields by
        // column name without going through the edit controls.
        user->onModal([acao](QWidget& w) {
            auto& editor = dynamic_cast<settlement::TF_ApuracaoICMSInserirCadHistorico&>(w);
            acao(editor, *editor.MainTable);
            return ui::ModalResult::Ok;
        });
    }
    // A new entry typed and saved.
    void novaEntrada(int codigo, const char* valor, const char* codigoAjuste)
    {
        // Nothing happens here yet: both handlers wait until the caller opens a list, by label or
        // through abreAjustes. The click on the new button then opens the editor while the list's
        // handler is still running.
        naLista([](auto& lista) { lista.B_Novo->click(); });
        noEditor([=](auto& editor, db::Query& e) {
            e.fieldByName("Código").setAsInteger(codigo);
            e.fieldByName("Valor").setAsString(valor);
            // A null adjustment code leaves the field untouched, which is different from typing an
            // empty text. The lambda copies the pointer and not the characters, so the text must
            // live until the editor opens; the callers pass literals.
            if (codigoAjuste)
                e.fieldByName("codigo_ajuste").setAsString(codigoAjuste);
            editor.B_GravaClick();
        });
    }
    // Gives null when the open window has no label of that name. The window must have been opened
    // first.
    QLabel* rotulo(const char* nome) { return janela->findChild<QLabel*>(QString::fromUtf8(nome)); }
    void clica(const char* nome)
    {
        QLabel* label = rotulo(nome);
        ASSERT_NE(label, nullptr) << nome;
        // Emitting the signal stands in for a click on the label's link. The assertion above
        // leaves just this helper when the label is missing, so the calling test goes on.
        emit label->linkActivated(QStringLiteral("#"));
    }
};

// Follows one entry of each kind from its label, through list and editor, to the column of the
// summary that must show it.
TEST_F(Ajustes, EntryOfEachKindReachesItsSummaryLine)
{
    struct Caso {
        const char* rotulo;
        int historico;
        const char* coluna;
        const char* valor;
    };
    // Each label is paired with a history that its list accepts. Label16, for example, opens the
    // credit reversals, so it takes history 2, type C with the reversal flag, and the amount must
    // land in estornos_credito_icms.
    const Caso casos[] = {
        {"Label15", 1, "outros_debitos_icms", "100.50"},
        {"Label16", 2, "estornos_credito_icms", "20.25"},
        {"Label1", 3, "outros_credito_icms", "30.00"},
        {"Label2", 4, "estornos_debito_icms", "4.10"},
        {"Label10", 5, "deducao_icms", "5.00"},
        {"Label32", 6, "debitos_extra_apuracao", "6.00"},
        {"Label22", 7, "deducao_ipi", "7.77"},
    };
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    for (const Caso& caso : casos) {
        // The handlers are queued before the label is clicked, since the click runs both windows
        // before it returns.
        novaEntrada(caso.historico, caso.valor, "MS020001");
        clica(caso.rotulo);
        // Both handlers must have been used. One left over would be taken by the next case's
        // windows and blur which label failed, hence the fatal check.
        ASSERT_EQ(user->pendingModals(), 0u) << caso.rotulo << erros().join("\n").toStdString();
        // The test never reopens the summary query, so the new amount shows that the window
        // refreshed it after the list closed. Comparing as currency keeps the number of decimals
        // out of it.
        EXPECT_EQ(janela->QryResumo->fieldByName(caso.coluna).asCurrency(), db::Currency::parse(caso.valor))
            << caso.coluna;
    }
    // Six of the seven cases are ICMS entries, the extra-settlement debit included; the seventh
    // goes to the IPI table checked next.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms_item WHERE id_apuracao_icms = 100 AND origem = 'M'"),
              "6");
    EXPECT_EQ(scalar("SELECT valor FROM telva_fis.apuracao_ipi_item WHERE id_apuracao_ipi = 100"), "7.77");
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
    foto("ajustes-resumo");
}

// Entering the value or the adjustment code shows the list's values without thousands
// separators, as they are typed.
TEST_F(Ajustes, EnteringTheValueOrTheAdjustmentCodeGivesTheValuesThePlainFormat)
{
    abreJanela(11, 100);
    // The first pass enters the value field and the second the adjustment code. Each pass opens a
    // new list, so the second also shows that the plain format does not carry over to the next
    // opening.
    for (const bool peloCodigo : {false, true}) {
        std::string antes, depois;
        naLista([&](settlement::TF_ApuracaoICMSCadHistorico& lista) {
            // The format has to be read before the click: the click opens the editor, whose
            // handler changes it before control comes back here.
            antes = lista.MainTable.fieldByName("Valor").displayFormat();
            lista.B_Novo->click();
        });
        noEditor([&](settlement::TF_ApuracaoICMSInserirCadHistorico& editor, db::Query& entrada) {
            // The focus event is sent straight to the field because the editor is not shown here,
            // and a hidden widget gets no focus event from setFocus.
            QFocusEvent entra(QEvent::FocusIn);
            QApplication::sendEvent(peloCodigo ? static_cast<QWidget*>(editor.edtCodAjuste)
                                               : static_cast<QWidget*>(editor.edt_Valor),
                                    &entra);
            depois = entrada.fieldByName("Valor").displayFormat();
        });
        settlement::abreAjustes(janela, "ICMS", "Outros Débitos - ICMS", 11, 100, 0);
        // The part before the semicolon formats positive values and the part after it negative
        // ones; the leading comma asks for thousands separators. A value of 1234.5 thus goes from
        // a grouped 1,234.50 to 1234.50.
        EXPECT_EQ(antes, ",0.00;-,0.00") << peloCodigo;
        EXPECT_EQ(depois, "0.00;-0.00") << peloCodigo;
    }
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
}

// The list checks its arguments while it is being constructed and refuses by throwing, so a
// refused list never exists as a window.
TEST_F(Ajustes, ListRefusesWrongArgumentsAndUnknownTypes)
{
    struct Caso {
        const char* tipo;
        const char* detalhe;
        int empresa;
        int apuracao;
        const char* mensagem;
    };
    // Every row spoils one argument and keeps the others usable, so the message tells which check
    // stopped it. The last row uses a tax type outside the four accepted ones.
    const Caso casos[] = {
        {"", "Outros Débitos - ICMS", 11, 100, "Campos não foram preenchidos.(Tipo)"},
        {"ICMS", "", 11, 100, "Campos não foram preenchidos.(Detalhe)"},
        {"ICMS", "Outros Débitos - ICMS", 0, 100, "Código da empresa é obrigatório"},
        {"ICMS", "Outros Débitos - ICMS", 11, 0, "Id da Apuração é obrigatório"},
        {"PIS", "Outros Débitos", 11, 100, "Os Tipos de Apuração só podem ser :\"ICMS,ST,IPI,DIFAL\". Por favor verifique!"},
    };
    abreJanela(11, 100);
    for (const Caso& caso : casos) {
        try {
            settlement::TF_ApuracaoICMSCadHistorico lista(nullptr, caso.tipo, QString::fromUtf8(caso.detalhe),
                                                          caso.empresa, caso.apuracao, 0);
            // Reached when the constructor accepts the arguments. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << caso.mensagem;
        } catch (const shell::Erro& erro) {
            EXPECT_STREQ(erro.what(), caso.mensagem);
        }
    }
    // Lower case is accepted, "ICMS" wins over "ST" and a title without a kind lists the deductions.
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, codigo_ajuste) VALUES (1, 100, 5, 9, 'M', 'X')");
    // The type text holds both names in lower case. The entry stored above has history 5, a
    // deduction, so a list that fell back to another kind would not show that one row.
    settlement::TF_ApuracaoICMSCadHistorico lista(nullptr, "icms st", "Qualquer", 11, 100, 0);
    EXPECT_EQ(lista.familia(), settlement::ajustes::Familia::Icms);
    EXPECT_EQ(lista.MainTable.recordCount(), 1);
}

// Three refused saves, each leaving the entry in edit mode with a message and the stored rows as
// they were.
TEST_F(Ajustes, ChecksRefuseTheEntryAndStoreNothing)
{
    abreJanela(11, 100);
    // A partial settlement of the period uses code 1 already: within a partial a code is used once.
    parcial(101, 100, "2024-03-01", "2024-03-15");
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, codigo_ajuste) VALUES (1, 101, 1, 9, 'M', 'X')");
    // An absent code or a null adjustment code means that the field is left unfilled, which is
    // what the first two cases test.
    struct Caso {
        int apuracao;
        std::optional<int> codigo;
        const char* codigoAjuste;
        const char* mensagem;
    };
    const Caso casos[] = {
        {100, std::nullopt, "X", "Código é obrigatório."},
        {100, 3, nullptr, "O campo Código Ajuste deve ser preenchido!"},
        {101, 3, "X", "Já existe uma apuração parcial com esse Código do Histórico!, Código:3, Histórico: "},
    };
    // Moves the partial's stored entry to history 3, the code the third case types. That case then
    // meets a duplicate inside partial 101, and history 3 also fits the "Outros Créditos" list
    // opened below.
    exec("UPDATE telva_fis.apuracao_icms_item SET id_historico_icms = 3 WHERE id_apuracao_icms_item = 1");
    for (const Caso& caso : casos) {
        // Drops the messages of the previous case, so the first message read below belongs to this
        // one.
        user->clear();
        naLista([](auto& lista) { lista.B_Novo->click(); });
        noEditor([&](auto& editor, db::Query& e) {
            if (caso.codigo)
                e.fieldByName("Código").setAsInteger(*caso.codigo);
            e.fieldByName("Valor").setAsString("10");
            if (caso.codigoAjuste)
                e.fieldByName("codigo_ajuste").setAsString(caso.codigoAjuste);
            editor.B_GravaClick();
            // A refused save must not end the edit, or the user would lose what was typed. The
            // entry is then cancelled so that the editor closes with nothing pending.
            EXPECT_TRUE(e.editing()) << caso.mensagem;
            e.cancel();
            editor.close();
        });
        // The comparison becomes the last argument: 1 for the partial settlement 101, 0 for the
        // principal 100.
        settlement::abreAjustes(janela, "ICMS", "Outros Créditos - ICMS", 11, caso.apuracao, caso.apuracao == 101);
        ASSERT_FALSE(user->messages().empty());
        // Only the start is compared, because the duplicate message goes on with the description
        // of the history.
        EXPECT_TRUE(user->messages().front().text.startsWith(QString::fromUtf8(caso.mensagem)))
            << user->messages().front().text.toStdString();
    }
    // The single row is the one inserted at the start; none of the three attempts added another.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms_item"), "1");
}

TEST_F(Ajustes, ClosedSettlementRefusesNewChangeAndDelete)
{
    // The last argument closes the settlement. February keeps it apart from the open March
    // settlement that the fixture has already stored.
    apuracao(90, 11, "2024-02-01", "2024-02-29", true);
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, codigo_ajuste) VALUES (1, 90, 1, 9, 'M', 'X')");
    abreJanela(11, 90);
    // All three actions run in one visit to the list. No editor handler is queued, since a closed
    // settlement must refuse before the editor opens.
    naLista([](auto& lista) {
        lista.B_Novo->click();
        lista.B_AlteraClick();
        lista.B_ExcluiClick();
    });
    settlement::abreAjustes(janela, "ICMS", "Outros Débitos - ICMS", 11, 90, 0);
    // One message for each action. The count is fatal because fewer messages would mean that an
    // action went through silently.
    ASSERT_EQ(user->messages().size(), 3u);
    for (const auto& m : user->messages()) {
        EXPECT_EQ(m.text, QStringLiteral("Apuração já está fechada."));
        EXPECT_EQ(m.caption, QStringLiteral("Informação"));
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms_item"), "1");
}

// Entry 1 of the partial has a document, a document item and additional information under it, and
// a copy in the principal. Deleting it must remove all of them.
TEST_F(Ajustes, DeletingAnEntryTakesWhatHangsFromItInOneTransaction)
{
    parcial(101, 100, "2024-03-01", "2024-03-15");
    // The document stored further down names issuer 1 and model 1, so those rows come first.
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome) VALUES (1, 'Fornecedor')");
    exec("INSERT INTO telva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (1, '55', 'NF-e')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome) VALUES (1, 'Material')");
    // The automatic flag is what brings up the special question checked below.
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, codigo_ajuste, automatico) VALUES (1, 101, 1, 9, 'M', 'X', 1)");
    // Entry 2 is the principal's copy, tied to entry 1 through id_apuracao_icms_item_parcial, so
    // entry 1 has to exist before it.
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, codigo_ajuste, id_apuracao_icms_item_parcial) VALUES (2, 100, 1, 9, 'M', 'X', 1)");
    exec("INSERT INTO telva_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item, numero_documento,"
         " id_entidade_emitente, modelo, emissao) VALUES (1, 1, 10, 1, 1, '2024-03-02')");
    // There is no column list here, so the values depend on the column order of the table.
    exec("INSERT INTO telva_fis.historico_icms_doc_itens VALUES (1, 1, 1, 5)");
    exec("INSERT INTO telva_fis.historico_icms_inf_adicionais (id_hist_icms_adicionais, id_apuracao_icms_item,"
         " documento_arrecadacao) VALUES (1, 1, 'DAR-1')");
    abreJanela(11, 100);
    // The copy in the principal is only viewed there and cannot be deleted.
    naLista([](auto& lista) { EXPECT_FALSE(lista.B_Exclui->isEnabled()); });
    settlement::abreAjustes(janela, "ICMS", "Outros Débitos - ICMS", 11, 100, 0);

    // The automatic entry asks twice: the list's question and the record window's.
    user->queueAnswers({ui::ModalResult::Yes, ui::ModalResult::Yes});
    naLista([](auto& lista) { lista.B_ExcluiClick(); });
    settlement::abreAjustes(janela, "ICMS", "Outros Débitos - ICMS", 11, 101, 1);
    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_EQ(user->messages()[0].text, QStringLiteral("Este registro foi gerado automaticamente pelo processo de "
                                                       "apuração. Confirma a exclusão?"));
    // Whole tables are counted, not just the deleted id, so the copy in the principal must be gone
    // too.
    for (const char* tabela : {"apuracao_icms_item", "historico_icms_doc", "historico_icms_doc_itens",
                               "historico_icms_inf_adicionais"})
        EXPECT_EQ(scalar(std::string("SELECT count(*) FROM telva_fis.") + tabela), "0") << tabela;
}

// ST and FCP entries hang from a state's row and not from the settlement itself, so the list is
// opened with the id of that row.
TEST_F(Ajustes, StateListsWorkOnTheirStateRows)
{
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf) VALUES (5, 100, 'SP')");
    exec("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem) VALUES (6, 100, 'SP', 'F')");
    abreJanela(11, 100);
    // The parents are the two rows just stored: 5 for ST and 6 for FCP, whose entries go to the
    // DIFAL item table. Different ids show at once if one is used in place of the other.
    for (auto [tipo, parent] : {std::pair{"ST", 5}, std::pair{"FCP", 6}}) {
        novaEntrada(3, "12.34", "SP020001");
        settlement::abreAjustes(janela, tipo, "Outros Créditos", 11, parent, 0);
    }
    // An ST entry stores the state row and also its settlement: parent 5 has to be resolved to
    // settlement 100, giving 5/100/12.34.
    EXPECT_EQ(scalar("SELECT id_apuracao_icms_st || '/' || id_apuracao_icms || '/' || valor"
                     " FROM telva_fis.apuracao_icms_st_item"),
              "5/100/12.34");
    EXPECT_EQ(scalar("SELECT id_apuracao_difal || '/' || valor FROM telva_fis.apuracao_difal_item"), "6/12.34");
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
}

}
}

namespace detalhetest {
namespace {

// The subitem of the entry's history decides whether a reimbursement can be added, which table
// type it gets and whether it carries the period.
TEST_F(Ajustes, ReimbursementFollowsTheSubitemOfTheHistory)
{
    struct Caso {
        const char* subitem;
        const char* linha;  // the stored row (an empty NF is left out), empty when none is stored
        const char* mensagem;
    };
    // Subitem 2.18 stores type Q25 without dates, and 2.10 stores Q26 with the first and last day
    // of the settlement. For 2.12 nothing is stored and nothing is said, while a history with no
    // subitem gets a message.
    const Caso casos[] = {
        {"2.18", "Q25|110.042.490.114|||50.00", nullptr},
        {"2.10", "Q26|110.042.490.114|2024-03-01 00:00:00|2024-03-31 00:00:00|50.00", nullptr},
        {"2.12", "", nullptr},
        {"", "", "Não existe SubItem para ressarcimento!"},
    };
    abreJanela(11, 100);
    int item = 0;
    for (const Caso& caso : casos) {
        // Each case works on a new entry, so a reimbursement stored by an earlier case is not
        // found under its id.
        ++item;
        user->clear();
        // All cases share history 3 and rewrite its subitem; NULLIF turns an empty text into null.
        exec("UPDATE telva_fis.historico_icms SET codigo_subitem = NULLIF('" + std::string(caso.subitem) +
             "', '') WHERE id_historico_icms = 3");
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " valor, origem, codigo_ajuste) VALUES (" + std::to_string(item) + ", 100, 3, 50, 'M', 'X')");
        naLista([item](auto& lista) {
            // Entries of earlier cases are still in the list, so the right one is selected before
            // the change button opens it.
            ASSERT_TRUE(lista.MainTable.locate("id_apuracao_icms_item", {db::Variant(item)}));
            lista.B_AlteraClick();
        });
        noEditor([](auto& editor, db::Query& e) {
            // The window must be visible for the registration field to take the focus below.
            editor.show();
            editor.B_AdicionaClick();
            // Whether the add button started a reimbursement shows in its dataset. The last two
            // cases skip this block, and if one of the first two did so by mistake the missing row
            // would show below.
            if (editor.Q_Ressarcimento.editing()) {
                EXPECT_TRUE(editor.edtValorRessarcimento->isEnabled());
                // The registration is typed into its mask, which adds the points.
                EXPECT_EQ(editor.edtIE->inputMask(), QStringLiteral("000.000.000.000;_"));
                editor.edtIE->setFocus();
                for (QChar digito : QStringLiteral("110042490114")) {
                    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_0 + digito.digitValue(), Qt::NoModifier, QString(digito));
                    QApplication::sendEvent(editor.edtIE, &tecla);
                }
                EXPECT_EQ(editor.edtIE->text(), QStringLiteral("110.042.490.114"));
                editor.Q_Ressarcimento.fieldByName("valor").setAsString("50");
                // The reimbursement is saved on its own. The cancel that follows drops the edit of
                // the entry, and the stored row must survive it.
                editor.B_GravaRessarcimentoClick();
            }
            e.cancel();
            editor.close();
        });
        settlement::abreAjustes(janela, "ICMS", "Outros Créditos - ICMS", 11, 100, 0);
        // concat_ws skips nulls, so the dates become empty texts to keep their places. For Q25 the
        // missing invoice number vanishes and the two empty dates leave three bars in a row before
        // 50.00.
        EXPECT_EQ(scalar("SELECT concat_ws('|', tipo_tabela, ie, nota_fiscal, coalesce(CAST(data_inicial AS varchar), ''),"
                         " coalesce(CAST(data_final AS varchar), ''), valor) FROM telva_fis.ressarcimento"
                         " WHERE id_apuracao_icms_item = " + std::to_string(item)),
                  caso.linha)
            << caso.subitem;
        if (caso.mensagem)
            EXPECT_EQ(user->lastMessage().text, QString::fromUtf8(caso.mensagem));
        else
            EXPECT_TRUE(user->messages().empty()) << caso.subitem;
    }
}

}
}
