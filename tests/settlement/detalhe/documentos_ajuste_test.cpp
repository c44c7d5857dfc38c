// The documents of an adjustment entry with their materials, and its additional information:
// the dialogs' checks, the exact item sum, and a document stored with its items or not at all.

#include "detalhe_fixture.hpp"

#include "framework/pesquisa_global5.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/db_edit.hpp"
#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/apuracao_icms_inserir_cad_historico.hpp"
#include "settlement/apuracao_icms_inserir_documentos.hpp"
#include "settlement/apuracao_icms_inserir_info_adicional.hpp"

#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace detalhetest {
namespace {

using settlement::TF_ApuracaoICMSInserirCadHistorico;
using settlement::TF_ApuracaoICMSInserirDocumentos;
using settlement::TF_ApuracaoICMSInserirInfoAdicional;

// Sets up one open settlement with a single manual entry of 100.00 and scripts the chain of modal
// windows above it. The helpers queue handlers that run when a window opens, so whatever is queued
// has to follow the order in which the windows will appear.
class DocumentosAjuste : public DetalheTest {
protected:
    DocumentosAjuste()
    {
        // Rows go in parent first: company, settlement, history, then the entry that refers to
        // them. The window is opened at the end, when all of them are there to be read.
        empresa(11, "MS");
        apuracao(100, 11, "2024-03-01", "2024-03-31");
        historico(1, 'D', 0);
        // The entry's value of 100 is the ceiling that the items of its documents are summed
        // against.
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " valor, origem, codigo_ajuste) VALUES (1, 100, 1, 100, 'M', 'MS020001')");
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome) VALUES (1, 'Fornecedor Um')");
        // The models differ in the eletronico flag: row 1, code 55, has it set and row 2 does not.
        // Documents store the row id, not the code.
        exec("INSERT INTO telva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)"
             " VALUES (1, '55', 'NF-e', 1), (2, '01', 'Nota Fiscal', 0)");
        // Materials 1 to 3 have situation A and can be added; material 4 has situation B, for the
        // refusal.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, situacao) VALUES (1, 'Um', 'A'), (2, 'Dois', 'A'),"
             " (3, 'Três', 'A'), (4, 'Bloqueado', 'B')");
        exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
        abreJanela(11, 100);
    }

    // The entry editor over entry 1 runs `acao`, then closes without saving the entry.
    void naEntrada(std::function<void(TF_ApuracaoICMSInserirCadHistorico&)> acao)
    {
        // The first handler answers the window listing the entries. Its B_AlteraClick opens the
        // editor from inside that handler, so the second handler below runs nested in it.
        user->onModal([](QWidget& w) {
            dynamic_cast<settlement::TF_ApuracaoICMSCadHistorico&>(w).B_AlteraClick();
            return ui::ModalResult::Ok;
        });
        // acao is captured by value because the handler keeps its own copy in the queue.
        user->onModal([acao](QWidget& w) {
            auto& editor = dynamic_cast<TF_ApuracaoICMSInserirCadHistorico&>(w);
            editor.show();  // the test service runs the window without showing it
            acao(editor);
            // Cancelling before the close leaves no pending edit on the entry. The documents and
            // information saved by acao are rows of their own and stay.
            editor.MainTable->cancel();
            editor.close();
            return ui::ModalResult::Ok;
        });
        // Both handlers must be queued by now: this call opens the first window and returns after
        // the whole chain has run.
        settlement::abreAjustes(janela, "ICMS", "Outros Débitos - ICMS", 11, 100, 0);
    }
    void noDocumento(std::function<void(TF_ApuracaoICMSInserirDocumentos&, db::Query&)> acao)
    {
        // Only queues the handler. The caller has to click the editor's button afterwards to open
        // the dialog, by which time this method has returned, hence the copy of acao.
        user->onModal([acao](QWidget& w) {
            auto& dialogo = dynamic_cast<TF_ApuracaoICMSInserirDocumentos&>(w);
            dialogo.show();
            acao(dialogo, *dialogo.MainTable);
            return ui::ModalResult::Ok;
        });
    }
    // The search offers `codigo` and the user takes it.
    void escolhe(int codigo)
    {
        // To be called just before the action that opens the search, since the next modal window
        // takes this handler. A code the search does not list ends in Cancel, as if the user had
        // found nothing.
        user->onModal([codigo](QWidget& w) {
            auto& pesquisa = dynamic_cast<framework::TF_PesquisaGlobal5&>(w);
            return pesquisa.Query.locate("Código", {db::Variant(codigo)}) ? ui::ModalResult::Ok
                                                                          : ui::ModalResult::Cancel;
        });
    }
    static void preenche(db::Query& doc)
    {
        // Fills what a new document lacks to pass the save checks; type and issue date come from
        // the dialog's own defaults. The refusal test starts from this valid state and spoils one
        // field per case.
        doc.fieldByName("numero_documento").setAsInteger(10);
        doc.fieldByName("id_entidade_emitente").setAsInteger(1);
        doc.fieldByName("modelo").setAsInteger(1);
    }
    QStringList mensagens() const
    {
        QStringList textos;
        for (const auto& m : user->messages())
            textos << m.text;
        return textos;
    }
};

// Follows one document from its defaults to the stored rows, with a refused value, two refused
// materials and a removed item on the way, to show that none of these leaves a trace in the
// tables.
TEST_F(DocumentosAjuste, DocumentAndItemsAreStoredTogetherAndTheSumStaysWithinTheEntry)
{
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& editor) {
        noDocumento([&](TF_ApuracaoICMSInserirDocumentos& dialogo, db::Query& doc) {
            // A new document is an entry document issued today; the key field follows the model.
            EXPECT_EQ(doc.fieldByName("tipo").asString(), "E");
            EXPECT_FALSE(doc.fieldByName("emissao").isNull());
            preenche(doc);
            // The exit check is called directly, as no focus change happens here. Model 1 is
            // flagged electronic, which is why the access key is expected to be enabled.
            EXPECT_TRUE(dialogo.DBEModeloExit());
            EXPECT_TRUE(dialogo.DBEChaveAcesso->isEnabled());
            // The sum goes 60.00, then 100.00, which is still accepted because it equals the
            // entry's value, then 100.01, which is over it. Values are typed with a decimal comma,
            // as the user would.
            for (auto [material, valor] : {std::pair{1, "60,00"}, std::pair{2, "40"}, std::pair{3, "0,01"}}) {
                escolhe(material);
                dialogo.B_AddClick();
                dialogo.validaValor(QString::fromUtf8(valor));
            }
            // 60.00 + 40.00 fill the entry's 100.00 exactly; a further 0.01 is refused and cleared.
            EXPECT_EQ(dialogo.somaItens(), db::Currency::parse("100"));
            // The third item is still the current row: its value was cleared but the row itself
            // remains, and B_RemoveClick below takes it out.
            EXPECT_TRUE(dialogo.Q_Itens.fieldByName("valor_ajuste").isNull());
            // The same material is refused when typed.
            EXPECT_FALSE(dialogo.validaMaterial(QStringLiteral("1")));
            // Material 1 is refused as a duplicate and material 4 for its situation. Both give the
            // same message, which is why it is counted twice at the end.
            EXPECT_FALSE(dialogo.validaMaterial(QStringLiteral("4")));
            // Answers the confirmation of the removal; it has to be queued before the click, which
            // waits for it.
            user->queueAnswer(ui::ModalResult::Yes);
            dialogo.B_RemoveClick();
            // Nothing is stored before the save.
            EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.historico_icms_doc"), "0");
            dialogo.B_GravaClick();
        });
        // Runs the handler queued above from start to finish. After it returns, the editor's list
        // must already show the new document.
        editor.B_IncluiDocumento->click();
        EXPECT_EQ(editor.Q_Documentos.recordCount(), 1);
    });
    EXPECT_EQ(scalar("SELECT numero_documento || '/' || tipo || '/' || modelo FROM telva_fis.historico_icms_doc"),
              "10/E/1");
    // Material 3 is absent because its row was removed before the save.
    EXPECT_EQ(scalar("SELECT string_agg(codigo_material || '=' || valor_ajuste, ' ' ORDER BY codigo_material)"
                     " FROM telva_fis.historico_icms_doc_itens"),
              "1=60.00 2=40.00");
    const QStringList textos = mensagens();
    // The total quoted is the one that was refused, 60.00 + 40.00 + 0.01, not the sum left after
    // the value was cleared.
    EXPECT_TRUE(textos.contains(QStringLiteral("A Soma dos Itens (R$100,01) Não pode ser maior do que o Valor do "
                                               "Ajuste (R$100)")))
        << textos.join("\n").toStdString();
    EXPECT_EQ(textos.count(QStringLiteral("Material não cadastrado ou já existe no Documento Histórico de ICMS")), 2);
}

// The document and its item are complete and valid here, so only the user's answer keeps them out
// of the database.
TEST_F(DocumentosAjuste, LeavingWithoutSavingStoresNeitherDocumentNorItems)
{
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& editor) {
        noDocumento([&](TF_ApuracaoICMSInserirDocumentos& dialogo, db::Query& doc) {
            preenche(doc);
            escolhe(1);
            dialogo.B_AddClick();
            dialogo.validaValor(QStringLiteral("10"));
            user->queueAnswer(ui::ModalResult::No);  // "Dados alterados. Deseja gravar o registro?"
            dialogo.B_SairClick();
        });
        editor.B_IncluiDocumento->click();
    });
    // Both tables are counted, so an item stored ahead of its document would show up as well.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.historico_icms_doc"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.historico_icms_doc_itens"), "0");
}

TEST_F(DocumentosAjuste, DeletingADocumentTakesItsItems)
{
    // The rows are inserted before the editor opens, so that it finds the document when it loads.
    // The two items, 5 and 6, stay well within the entry's 100.
    exec("INSERT INTO telva_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item, numero_documento,"
         " id_entidade_emitente, modelo, emissao) VALUES (7, 1, 10, 1, 1, '2024-03-02')");
    exec("INSERT INTO telva_fis.historico_icms_doc_itens VALUES (1, 7, 1, 5), (2, 7, 2, 6)");
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& editor) {
        // A failed ASSERT leaves this lambda alone; the handler in naEntrada still cancels and
        // closes the editor.
        ASSERT_EQ(editor.Q_Documentos.recordCount(), 1);
        user->queueAnswer(ui::ModalResult::Yes);  // "Deseja excluir registro?"
        editor.B_ExcluiDocumento->click();
        EXPECT_EQ(editor.Q_Documentos.recordCount(), 0);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.historico_icms_doc"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.historico_icms_doc_itens"), "0");
}

// Spoils one field at a time in an otherwise valid document and expects that field's own message
// to come first.
TEST_F(DocumentosAjuste, DocumentChecksRefuseThePostInOrder)
{
    struct Caso {
        const char* campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"numero_documento", "O Número do Documento é obrigatório e/ou não pode ser zero."},
        {"modelo", "Atenção. É obrigatório informar o Modelo do documento. Por Favor, Verifique!"},
        {"id_entidade_emitente", "É obrigatorio informar o Emitente/Destinatário. Por Favor, Verifique!"},
        {"emissao", "É obrigatório informar a Data de Emissão. Por Favor, Verifique!"},
    };
    for (const Caso& caso : casos) {
        // Drops the messages of the previous case, so that front() below is the first one of this
        // case.
        user->clear();
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& editor) {
            noDocumento([&](TF_ApuracaoICMSInserirDocumentos& dialogo, db::Query& doc) {
                preenche(doc);
                if (std::string(caso.campo) == "numero_documento")
                    doc.fieldByName(caso.campo).setAsInteger(0);  // zero, before the model is looked at
                else
                    doc.fieldByName(caso.campo).clear();
                dialogo.B_GravaClick();
                // A refused save leaves the document in editing. It is cancelled before the close,
                // so the question about changed data does not come up and no answer has to be
                // queued.
                EXPECT_TRUE(doc.editing());
                doc.cancel();
                dialogo.close();
            });
            editor.B_IncluiDocumento->click();
        });
        ASSERT_FALSE(user->messages().empty()) << caso.campo;
        // The first message is compared, not the last, because the order of the checks is what
        // matters.
        EXPECT_EQ(user->messages().front().text, QString::fromUtf8(caso.mensagem));
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.historico_icms_doc"), "0");
}

// The save has to look at all the items, not just the current one.
TEST_F(DocumentosAjuste, AnItemWithoutValueRefusesTheSave)
{
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& editor) {
        noDocumento([&](TF_ApuracaoICMSInserirDocumentos& dialogo, db::Query& doc) {
            preenche(doc);
            escolhe(1);
            dialogo.B_AddClick();
            dialogo.validaValor(QStringLiteral("10"));
            // The second item is added without a validaValor call, so its value stays null.
            escolhe(2);
            dialogo.B_AddClick();
            dialogo.Q_Itens.first();  // the item without value is not the current row
            dialogo.B_GravaClick();
            EXPECT_EQ(user->lastMessage().text,
                      QStringLiteral("Existem itens sem Valor de Ajuste. Por Favor, Verifique!"));
            // Queued for the question about changed data that closing the dialog raises, since the
            // document is still unsaved.
            user->queueAnswer(ui::ModalResult::No);
            dialogo.Q_Itens.fieldByName("valor_ajuste").clear();
            dialogo.close();
        });
        editor.B_IncluiDocumento->click();
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.historico_icms_doc"), "0");
}

// Goes through the two refusals and the two ways to be accepted: a collection document alone, or a
// process number together with a description.
TEST_F(DocumentosAjuste, AdditionalInformationNeedsADocumentOrAProcessWithDescription)
{
    struct Caso {
        const char* documento;
        const char* processo;
        const char* descricao;
        const char* mensagem;  // null: stored
    };
    const Caso casos[] = {
        {"", "", "", "É obrigatório preencher o Documento Arrecadação ou o Número do Processo. Por Favor, Verifique!"},
        {"", "123/2024", "", "É obrigatório informar uma descrição!"},
        {"DAR-77", "", "", nullptr},
        {"", "123/2024", "Processo de restituição", nullptr},
    };
    for (const Caso& caso : casos) {
        user->clear();
        naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& editor) {
            // Capturing by reference is enough here: the click below runs the handler while caso
            // is still alive.
            user->onModal([&](QWidget& w) {
                auto& dialogo = dynamic_cast<TF_ApuracaoICMSInserirInfoAdicional&>(w);
                dialogo.show();
                db::Query& inf = *dialogo.MainTable;
                EXPECT_EQ(inf.fieldByName("origem_processo").asInteger(), 0);
                for (auto [campo, valor] : {std::pair{"documento_arrecadacao", caso.documento},
                                            std::pair{"numero_processo", caso.processo},
                                            std::pair{"descricao", caso.descricao}})
                    if (*valor)
                        inf.fieldByName(campo).setAsString(valor);
                dialogo.B_GravaClick();
                // Still in editing means the save was refused, and the dialog has to be left by
                // hand. An accepted save has already ended the edit.
                if (inf.editing()) {
                    inf.cancel();
                    dialogo.close();
                }
                return ui::ModalResult::Ok;
            });
            editor.B_IncluiAdicional->click();
        });
        if (caso.mensagem) {
            ASSERT_FALSE(user->messages().empty());
            EXPECT_EQ(user->messages().front().text, QString::fromUtf8(caso.mensagem));
        }
    }
    // Two rows in key order, from the third and fourth cases. coalesce falls back to the process
    // number where there is no collection document, which gives 123/2024 for the second row.
    EXPECT_EQ(scalar("SELECT string_agg(coalesce(documento_arrecadacao, numero_processo), ',' ORDER BY id_hist_icms_adicionais)"
                     " FROM telva_fis.historico_icms_inf_adicionais"),
              "DAR-77,123/2024");
}

}
}
