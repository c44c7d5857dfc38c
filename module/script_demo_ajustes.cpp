/*
 * Plays the adjustment part of the demo in the detail window: a bulk change on one exit item, a
 * fixed table of adjustments entered through their dialogs, two further windows to photograph, and
 * a new settlement. Each dialog is answered by a handler registered before the call that opens it.
 * Where one dialog opens another, the outer handler registers the inner one, so the nesting of the
 * lambdas follows that of the windows. The first adjustment alone also gets a document and
 * additional information.
 */
#include "module/script_demo_ajustes.hpp"

#include "module/script_dialogs.hpp"
#include "module/script_mode.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/altera_credito_presumido.hpp"
#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/apuracao_icms_inserir_cad_historico.hpp"
#include "settlement/apuracao_icms_inserir_documentos.hpp"
#include "settlement/apuracao_icms_inserir_info_adicional.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace shell::script {

namespace {

using settlement::TF_ApuracaoIcmsIPIDetalhe;

// One adjustment to enter: the label that opens its list, the values typed into the editor and,
// where the tax is kept by state, the row to stand on first.
struct Ajuste {
    const char* rotulo;   // the "Detalhes" label
    // Goes into the "Código" field. The number is not unique across labels: 1 serves both Label15
    // and Label17.
    int historico;
    // Text with a decimal point, as the field takes it; the document dialog below is given a
    // decimal comma instead.
    const char* valor;
    const char* codigoAjuste;  // null for IPI
    const char* uf;            // the state row of ST, DIFAL and FCP
};

constexpr Ajuste AjustesDemo[] = {
    {"Label15", 1, "100.00", "MS000099", nullptr},
    {"Label16", 2, "50.00", "MS010099", nullptr},
    {"Label1", 3, "80.00", "MS020099", nullptr},
    {"Label2", 4, "20.00", "MS030099", nullptr},
    {"Label10", 5, "40.00", "MS040099", nullptr},
    {"Label32", 20, "25.00", "MS050099", nullptr},
    {"Label17", 1, "60.00", nullptr, nullptr},
    {"Label22", 5, "10.00", nullptr, nullptr},
    {"lblDetalheCreditosST", 3, "14.80", "SP120099", "SP"},
    {"lblDetalheOutrosCreditosDIFAL", 3, "30.00", "MG220099", "MG"},
    {"Label31", 5, "10.00", "RJ340099", "RJ"},
};

// The window only grows: 900x800 becomes 1100x800, and 1400x900 stays as it is. Pending events are
// processed before the picture so that the new size is laid out first.
void foto(QWidget& janela, const std::filesystem::path& arquivo)
{
    janela.resize(janela.size().expandedTo(QSize(1100, 700)));
    QApplication::processEvents();
    ui::saveSnapshot(janela, QString::fromStdString(arquivo.string()));
    Relata("demo: " + arquivo.string() + " saved");
}

// The next search dialog takes the row whose first column is `valor`.
void escolhe(ScriptDialogs& dialogos, const db::Variant& valor)
{
    // The value is captured by copy because the handler runs after this function has returned. A
    // window of another type, or a value that is not found, cancels the search.
    dialogos.usuario().onModal([valor](QWidget& w) {
        auto* pesquisa = dynamic_cast<framework::TF_PesquisaGlobal5*>(&w);
        return pesquisa && pesquisa->Query.locate(pesquisa->Query.fields(0).fieldName(), {valor})
                   ? ui::ModalResult::Ok
                   : ui::ModalResult::Cancel;
    });
}

// The document, its item and the additional information of the first entry.
void detalhaEntrada(settlement::TF_ApuracaoICMSInserirCadHistorico& editor, ScriptDialogs& dialogos,
                    const std::filesystem::path& pasta)
{
    editor.show();
    dialogos.usuario().onModal([&](QWidget& w) {
        // The cast to a reference throws std::bad_cast when another window opens, so values are
        // never typed into the wrong dialog.
        auto& dialogo = dynamic_cast<settlement::TF_ApuracaoICMSInserirDocumentos&>(w);
        dialogo.show();
        db::Query& doc = *dialogo.MainTable;
        doc.fieldByName("numero_documento").setAsInteger(4521);
        doc.fieldByName("id_entidade_emitente").setAsInteger(10);
        // Setting a field in code moves no focus, so the exit handler is called by hand, after the
        // field has its value.
        dialogo.DBEEmitenteExit();
        doc.fieldByName("modelo").setAsInteger(440055);
        dialogo.DBEModeloExit();
        doc.fieldByName("serie").setAsString("1");
        // Answers the search that B_AddClick opens, so it has to be registered just before that
        // call.
        escolhe(dialogos, db::Variant(501));
        dialogo.B_AddClick();
        dialogo.validaValor(QStringLiteral("100,00"));
        foto(dialogo, pasta / "ajuste-documento.png");
        dialogo.B_GravaClick();
        Relata("demo: adjustment document 4521 stored with its item");
        return ui::ModalResult::Ok;
    });
    editor.B_IncluiDocumento->click();
    dialogos.usuario().onModal([&](QWidget& w) {
        auto& dialogo = dynamic_cast<settlement::TF_ApuracaoICMSInserirInfoAdicional&>(w);
        dialogo.show();
        db::Query& inf = *dialogo.MainTable;
        inf.fieldByName("documento_arrecadacao").setAsString("DAR 2024-000123");
        inf.fieldByName("descricao").setAsString("Recolhimento do débito por DAR avulso");
        dialogo.B_GravaClick();
        Relata("demo: additional information stored");
        return ui::ModalResult::Ok;
    });
    editor.B_IncluiAdicional->click();
}

// Opens the list behind the label, adds one entry through the editor and closes the list again. A
// missing label or state row is traced and skipped, so the other adjustments still run.
void criaAjuste(TF_ApuracaoIcmsIPIDetalhe& detalhe, ScriptDialogs& dialogos, const Ajuste& ajuste, bool primeiro,
                const std::filesystem::path& pasta)
{
    auto* rotulo = detalhe.findChild<QLabel*>(QString::fromUtf8(ajuste.rotulo));
    if (!rotulo) {
        Relata(std::string("demo: no label ") + ajuste.rotulo);
        return;
    }
    if (ajuste.uf) {
        // The state row of the adjustment: the current row of its summary.
        const std::string rotuloTexto = ajuste.rotulo;
        // The summary is chosen by the label's name, case-sensitively: lblDetalheCreditosST gives
        // ST and lblDetalheOutrosCreditosDIFAL gives DIFAL. Every other label with a state, such
        // as Label31, falls to FCP.
        db::Query* resumo = rotuloTexto.find("ST") != std::string::npos      ? detalhe.Q_ResumoIcmsST
                            : rotuloTexto.find("DIFAL") != std::string::npos ? detalhe.Q_ResumoDIFAL
                                                                             : detalhe.Q_ResumoFCP;
        // A successful locate leaves the state's row current, which the click on the label relies
        // on.
        if (!resumo->active() || !resumo->locate("uf", {db::Variant(std::string(ajuste.uf))})) {
            Relata(std::string("demo: no state row ") + ajuste.uf + " for " + ajuste.rotulo);
            return;
        }
    }
    dialogos.usuario().onModal([&, primeiro](QWidget& w) {
        auto& lista = dynamic_cast<settlement::TF_ApuracaoICMSCadHistorico&>(w);
        lista.show();
        // Registered while the list is already open and before "B_Novo" is clicked, because that
        // click opens the editor.
        dialogos.usuario().onModal([&, primeiro](QWidget& e) {
            auto& editor = dynamic_cast<settlement::TF_ApuracaoICMSInserirCadHistorico&>(e);
            db::Query& entrada = *editor.MainTable;
            entrada.fieldByName("Código").setAsInteger(ajuste.historico);
            entrada.fieldByName("Valor").setAsString(ajuste.valor);
            entrada.fieldByName("Observação").setAsString("Lançamento de demonstração");
            // IPI entries have no code, and their field is left untouched.
            if (ajuste.codigoAjuste)
                entrada.fieldByName("codigo_ajuste").setAsString(ajuste.codigoAjuste);
            // The document and the additional information are added while the editor is still
            // open, before the entry itself is saved.
            if (primeiro)
                detalhaEntrada(editor, dialogos, pasta);
            editor.B_GravaClick();
            return ui::ModalResult::Ok;
        });
        lista.B_Novo->click();
        if (primeiro)
            foto(lista, pasta / "ajustes.png");
        // The count covers the whole list, including entries that were there before this one.
        Relata("demo: " + lista.windowTitle().toStdString() + ": " + std::to_string(lista.MainTable.recordCount()) +
               " entry");
        lista.close();
        return ui::ModalResult::Ok;
    });
    // Emitted by hand in place of a mouse click on the link. The handlers capture by reference, so
    // the list must open and close within this call.
    emit rotulo->linkActivated(QStringLiteral("#"));
}

// Marks one exit item, gives it a new adjustment code through the bulk-change dialog and reads the
// code back. If the item is not found, nothing is changed.
void alteraCreditoPresumido(TF_ApuracaoIcmsIPIDetalhe& detalhe, ScriptDialogs& dialogos)
{
    db::Query& saidas = *detalhe.Q_NotaSaidaICMS;
    // The cancelled S9: its codes count nowhere, so the demo's files stay as they are.
    if (!saidas.active() || !saidas.locate("id_item_nota", {db::Variant(20901)})) {
        Relata("demo: the cancelled exit is not among the items");
        return;
    }
    // The mark is a field of the row, so it is posted before the bulk command is clicked.
    saidas.edit();
    saidas.fieldByName("selecionado").setAsInteger(1);
    saidas.post();
    dialogos.usuario().onModal([&](QWidget& w) {
        auto& dialogo = dynamic_cast<settlement::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito&>(w);
        dialogo.show();
        // click() is used rather than setChecked() because it also emits clicked(), as a user's
        // click would.
        dialogo.ckbCodAjusteDocFiscal->click();
        dialogo.Edt_CodigoAjuste->setText(QStringLiteral("MS10000002"));
        dialogo.B_GravaClick();
        return ui::ModalResult::Ok;
    });
    detalhe.SpdB_CreditoPresumido_Debito->click();
    // The row is located again because the command may have moved the cursor, and the trace must
    // show item 20901.
    saidas.locate("id_item_nota", {db::Variant(20901)});
    Relata("demo: bulk change: item 20901 now has " + saidas.fieldByName("cod_ajuste_credito_presumido").asString());
}

}

void RoteiroDemoAjustes(TF_ApuracaoIcmsIPIDetalhe& detalhe, ScriptDialogs& dialogos, const std::filesystem::path& pasta)
{
    // One guard spans all the steps: an error skips the rest, including the last settlement, but
    // the caller goes on to save the pages and close the period.
    ui::guarded([&] {
        detalhe.PageControl1->setCurrentWidget(detalhe.TabSheet2);
        // The summary by CFOP is asked when its page shows.
        detalhe.pgDebitos->setCurrentWidget(detalhe.TabS_ResumoSaidas);
        const int cfops = detalhe.Q_CFOP_SAIDA->recordCount();
        detalhe.pgDebitos->setCurrentWidget(detalhe.TabS_NotasSaidas);
        Relata("demo: \"Débitos\": " + std::to_string(detalhe.Q_NotaSaidaICMS->recordCount()) + " exit items, " +
               std::to_string(cfops) + " CFOP");
        alteraCreditoPresumido(detalhe, dialogos);
        foto(detalhe, pasta / "itens.png");

        detalhe.PageControl1->setCurrentWidget(detalhe.TabSheet4);
        for (std::size_t i = 0; i < std::size(AjustesDemo); ++i)
            criaAjuste(detalhe, dialogos, AjustesDemo[i], i == 0, pasta);

        // This handler casts to no dialog type, so it shows, photographs and closes whichever
        // window opens next.
        dialogos.usuario().onModal([&](QWidget& w) {
            w.show();
            foto(w, pasta / "inconsistentes.png");
            w.close();
            return ui::ModalResult::Ok;
        });
        detalhe.btnVisualizarDocInconsistenciasClick();
        dialogos.usuario().onModal([&](QWidget& w) {
            w.show();
            foto(w, pasta / "bloco-k.png");
            w.close();
            return ui::ModalResult::Ok;
        });
        detalhe.BTN_InformacaoClick();

        Relata("demo: \"&Apurar\" with the adjustments");
        // Settles once more, since the entries above were added after the caller's last run.
        detalhe.btnApurar->click();
    });
}

}
