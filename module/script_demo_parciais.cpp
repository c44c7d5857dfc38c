/*
 * Walks the detail window of one settlement through its book, its CAT 66 page and two partial
 * settlements, saving pictures and log lines along the way. Nearly all the work sits in modal
 * handlers: each is queued on the user service first, and the click that follows opens the window
 * it drives. The nesting mirrors the windows: the list's click opens the detail, whose handler
 * queues those of the book and the partials, and the second partial's handler queues one for its
 * adjustments. A handler misplaced in that order would meet a window of another type.
 */
#include "module/script_demo_parciais.hpp"

#include "module/script_demo_pagamentos.hpp"
#include "module/script_dialogs.hpp"
#include "module/script_mode.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_detalhe_apuracao_parcial.hpp"
#include "settlement/apuracao_icms_ipi_livro.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace shell::script {

// The list must be able to reach company 1 and the settlement `id`; the function only queues the
// outer handler and clicks at its very end, so the locals captured by reference are still alive
// while the handlers run.
void RoteiroDemoParciais(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                         ScriptDialogs& dialogos, const std::filesystem::path& pasta, const db::Variant& id)
{
    // The declarations moved the list to other companies; the road's period is the demo company's.
    lista.QryEmpresa.locate("codigo_empresa", {db::Variant(1)});
    // The null test comes first, so a demo that stored no settlement never searches for one. A
    // successful locate also leaves the list on the row that the final click opens.
    if (id.isNull() || !lista.MainTable.locate("id_apuracao_icms", {id})) {
        Relata("demo: the road's period is not in the list; no partial settlements");
        return;
    }
    const QString livroPdf = QString::fromStdString((pasta / "livro.pdf").string());
    dialogos.usuario().onModal([&](QWidget&) {
        detalhe.show();
        QApplication::processEvents();

        // The book of the closed period: every register from sheet 2 of book 1.
        dialogos.usuario().onModal([&](QWidget& w) {
            // The cast is unchecked: it holds only because this handler is queued directly before
            // the click that opens the book window.
            auto& livro = static_cast<settlement::TF_Apuracao_icms_ipi&>(w);
            PreparaLivroCompleto(livro, dialogos.usuario(), livroPdf);
            livro.B_Imprime->click();
            // Read after the click, since the count belongs to the printing that the click has
            // just done.
            Relata("demo: settlement book of " + std::to_string(livro.relatoriosProduzidos()) + " registers printed to " +
                   livroPdf.toStdString());
            return ui::ModalResult::Ok;
        });
        detalhe.btnImprimirApuracao->click();

        // The CAT 66 page of the exits: the comparison and the refresh of its adjustments.
        detalhe.PageControl1->setCurrentWidget(detalhe.TabSheet2);
        // The inner page is chosen after its outer tab, and the events are processed before the
        // picture so that pending layout and paint work is done.
        detalhe.pgDebitos->setCurrentWidget(detalhe.TabS_DebitoPortariaCAT);
        QApplication::processEvents();
        // Grows the window without ever shrinking it: each side takes the larger value, so 1400 x
        // 800 becomes 1400 x 900.
        detalhe.resize(detalhe.size().expandedTo(QSize(1280, 900)));
        ui::saveSnapshot(detalhe, QString::fromStdString((pasta / "cat66.png").string()));
        Relata("demo: CAT 66 page with " + std::to_string(detalhe.Qr_DebitoPortariaCAT->recordCount()) +
               " exit lines; " + (pasta / "cat66.png").string() + " saved");

        // Partial settlements need an open period.
        Relata("demo: \"" + detalhe.btnReabrir->text().toStdString() + "\" for the partial settlements");
        // The same button serves both ways: this click reopens the period, and the one after the
        // partials closes it again.
        detalhe.btnReabrir->click();
        // June 2023 was closed after this period was computed: its balances may have moved, so
        // the period is computed again before its partials, as the refusal asks.
        Relata("demo: \"" + detalhe.btnApurar->text().toStdString() + "\" again: an earlier period was closed after "
               "this computation");
        detalhe.btnApurar->click();
        detalhe.PageControl1->setCurrentWidget(detalhe.TabApuracaoParcial);
        // Both partials are counted from this one date, so that their ranges follow each other
        // without gap or overlap.
        const db::DateTime inicio = detalhe.MainTable->fieldByName("data_inicial").asDateTime();
        dialogos.usuario().onModal([&](QWidget& w) {
            w.show();
            db::Query& parcial = *detalhe.Q_ApuracaoParcial;
            // Both ends count, so nine days on makes ten days: a period that starts on the 1st
            // gets a first partial from the 1st to the 10th. Only the final date is set here; the
            // initial one stays as the window opened with it.
            parcial.fieldByName("data_final").setAsDateTime(db::DateTime(inicio.days() + 9));
            // The first partial is only saved, with no computation; the second one shows the whole
            // course.
            static_cast<settlement::TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w).B_Grava->click();
            Relata("demo: partial settlement " + parcial.fieldByName("id_apuracao_icms").asString() + " from " +
                   parcial.fieldByName("data_inicial").asString() + " to " + parcial.fieldByName("data_final").asString());
            return ui::ModalResult::Ok;
        });
        detalhe.B_IncluiApuracaoParcial->click();
        dialogos.usuario().onModal([&](QWidget& w) {
            auto& janela = static_cast<settlement::TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w);
            janela.show();
            db::Query& parcial = *detalhe.Q_ApuracaoParcial;
            // Starts the day after the first partial ends: with a period from the 1st, offsets 10
            // and 19 give the 11th to the 20th.
            parcial.fieldByName("data_inicial").setAsDateTime(db::DateTime(inicio.days() + 10));
            parcial.fieldByName("data_final").setAsDateTime(db::DateTime(inicio.days() + 19));
            // First pass, before any computation: it can fill only the rows that exist by now. The
            // state rows come out of the computation below, hence the second pass after it.
            CompletaPagamentosParcial(janela, parcial);
            janela.btnApurar->click();
            // The state rows the computation made take their payment data; computed again.
            ui::guarded([&] { CompletaPagamentosParcial(janela, parcial); });
            // The second computation runs with the payment data of the state rows in place; the
            // pictures and the total reported below come from this one.
            janela.btnApurar->click();
            janela.resize(janela.size().expandedTo(QSize(1100, 760)));
            QApplication::processEvents();
            ui::saveSnapshot(janela, QString::fromStdString((pasta / "parcial.png").string()));
            // Its state pages, and the other debits of own ICMS through "Detalhes".
            for (auto [pagina, foto] : {std::pair{janela.tbsICMSST, "parcial-st.png"},
                                        std::pair{janela.tbsDIFAL, "parcial-difal.png"}}) {
                // Each pair joins a page of the window with the file name of its picture, so
                // another page needs only another pair.
                janela.cxPageControl1->setCurrentWidget(pagina);
                QApplication::processEvents();
                ui::saveSnapshot(janela, QString::fromStdString((pasta / foto).string()));
            }
            // Queued while the partial's own handler is still running, so the adjustment window
            // opens, is pictured and closes on top of the partial's window.
            dialogos.usuario().onModal([&](QWidget& ajustes) {
                ajustes.show();
                QApplication::processEvents();
                ui::saveSnapshot(ajustes, QString::fromStdString((pasta / "parcial-ajuste.png").string()));
                Relata("demo: \"Detalhes\" of the partial's other debits: " + ajustes.windowTitle().toStdString());
                return ui::ModalResult::Ok;
            });
            // Emitting the label's signal stands for the user's click on its link; the handler has
            // to be queued by then, because the window opens from within this call.
            emit janela.Label15->linkActivated(QStringLiteral("#"));
            Relata("demo: partial settlement " + parcial.fieldByName("id_apuracao_icms").asString() + " computed: " +
                   "imposto_recolher = " + janela.QryResumo->fieldByName("imposto_recolher_icms").asString() + "; " +
                   (pasta / "parcial.png").string() + " saved");
            return ui::ModalResult::Ok;
        });
        detalhe.B_IncluiApuracaoParcial->click();
        QApplication::processEvents();
        ui::saveSnapshot(detalhe, QString::fromStdString((pasta / "parciais.png").string()));
        Relata("demo: " + std::to_string(detalhe.Q_ApuracaoParcial->recordCount()) + " partial settlements in the period");
        detalhe.btnReabrir->click();
        Relata("demo: the period is closed again: \"" + detalhe.btnReabrir->text().toStdString() + "\"");
        // Saves the detail only after the period is closed again, as the last act before the
        // window ends with OK.
        detalhe.B_Grava->click();
        return ui::ModalResult::Ok;
    });
    // Sets everything above in motion: the click opens the detail window, and the outer handler
    // runs inside its modal run.
    lista.B_Altera->click();
}

}
