// The demo road of one settlement, as an accountant walks it: the list of the demo company's
// periods, "&Novo" (the month the new-period rule gives), "&Apurar", the payment data of each
// tax to pay, "Fechar"; pictures of the list and of every page of the detail window, and the
// settlement's totals as the database keeps them.

#include "module/scripts.hpp"
#include "module/script_demo_blocos_k1.hpp"
#include "module/script_demo_ajustes.hpp"
#include "module/script_demo_efd.hpp"
#include "module/script_demo_bloco_e.hpp"
#include "module/script_demo_efd017.hpp"
#include "module/script_demo_leiautes.hpp"

#include "platform/db/format.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/snapshot.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "shell/data_base.hpp"
#include "module/script_demo_gia_sintegra.hpp"
#include "module/script_demo_dime_dma_dief_pgvat.hpp"
#include "module/script_demo_pagamentos.hpp"
#include "module/script_demo_parciais.hpp"
#include "module/script_dialogs.hpp"
#include "module/script_mode.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QToolButton>

#include <fstream>

namespace shell::script {

namespace {

// The demo company (erpdb/demo).
constexpr int EmpresaDemo = 1;

// The first five columns are read by name for the headline and the rest are printed by index from
// 5 on, so a new figure belongs after "fechamento". The LEFT JOIN keeps the ICMS row when no IPI
// row shares its id; the ipi_ columns are then NULL.
constexpr char SqlTotais[] = R"(SELECT a.id_apuracao_icms, to_char(a.data_inicial, 'DD/MM/YYYY') AS inicio,
       to_char(a.data_final, 'DD/MM/YYYY') AS fim, a.usuario_fechamento,
       to_char(a.data_fechamento, 'DD/MM/YYYY HH24:MI:SS') AS fechamento,
       a.valor_saida, a.valor_entrada, a.estorno_credito, a.estorno_debito, a.total_debito, a.total_credito,
       a.saldo_credor_periodo_anterior, a.deducao, a.saldo_devedor, a.imposto_recolher, a.saldo_credor_transportar,
       i.valor_saida AS ipi_valor_saida, i.valor_entrada AS ipi_valor_entrada, i.total_debito AS ipi_total_debito,
       i.total_credito AS ipi_total_credito, i.saldo_devedor AS ipi_saldo_devedor,
       i.imposto_recolher AS ipi_imposto_recolher, i.saldo_credor_transportar AS ipi_saldo_credor_transportar
  FROM telva_fis.apuracao_icms a
  LEFT JOIN telva_fis.apuracao_ipi i ON i.id_apuracao_ipi = a.id_apuracao_icms
 WHERE a.id_apuracao_icms = :id)";

// One row per state for ST, DIFAL and FCP, then one per fund. GROUP BY belongs to the last branch
// alone: two items of origin 'U' with 10 and 15 become one FUNDERSUL row of 25, with an empty
// state and no credit to carry. ORDER BY 1, 2 sorts the whole union by type and state.
constexpr char SqlEstados[] = R"(SELECT 'ST' AS tipo, uf, imposto_recolher, saldo_credor_transportar
  FROM telva_fis.apuracao_icms_st WHERE id_apuracao_icms = :id
UNION ALL
SELECT CASE origem WHEN 'D' THEN 'DIFAL' ELSE 'FCP' END, uf, imposto_recolher, saldo_credor_transportar
  FROM telva_fis.apuracao_difal WHERE id_apuracao_icms = :id
UNION ALL
SELECT CASE origem WHEN 'U' THEN 'FUNDERSUL' WHEN 'I' THEN 'FUNDEINFRA' ELSE 'FEEF' END, '', SUM(valor), NULL
  FROM telva_fis.apuracao_icms_item WHERE id_apuracao_icms = :id AND origem IN ('F', 'U', 'I')
 GROUP BY origem
 ORDER BY 1, 2)";

// Reads the settlement back by its id with queries of its own, so the trace shows stored values
// and not those held by the windows. Without a settlement row it stops before asking for the
// states.
void relataTotais(const db::Variant& id)
{
    ConsultaDataBase totais(SqlTotais);
    totais.paramByName("id").setValue(id);
    totais.open();
    if (totais.isEmpty()) {
        Relata("demo: no settlement row was stored");
        return;
    }
    Relata("demo: settlement " + totais.fieldByName("id_apuracao_icms").asString() + " " +
           totais.fieldByName("inicio").asString() + " to " + totais.fieldByName("fim").asString() + ", closed by " +
           totais.fieldByName("usuario_fechamento").asString() + " at " + totais.fieldByName("fechamento").asString());
    for (int i = 5; i < totais.fieldCount(); ++i)
        Relata("demo:   " + totais.fields(i).fieldName() + " = " + totais.fields(i).asString());
    ConsultaDataBase estados(SqlEstados);
    estados.paramByName("id").setValue(id);
    estados.open();
    for (estados.first(); !estados.eof(); estados.next())
        Relata("demo:   " + estados.fieldByName("tipo").asString() + " " + estados.fieldByName("uf").asString() +
               " imposto_recolher = " + estados.fieldByName("imposto_recolher").asString() +
               " saldo_credor_transportar = " + estados.fieldByName("saldo_credor_transportar").asString());
}

// "G&erar Arquivo" on the EFD tab of the closed period, and "&Gerar Arquivo" in the writer
// of its layout.
void geraEfd(settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe, ScriptDialogs& dialogos,
             const std::filesystem::path& pasta)
{
    // Held as a reference, so the user and the date reported at the end are read from the dataset
    // after the writer has run.
    db::Query& row = *detalhe.MainTable;
    const std::filesystem::path arquivo = pasta / "efd.txt";
    // The same path is opened again below to count the lines, so the edit and the stream must
    // agree on it.
    detalhe.EdtSalvarEmEFD->setText(QString::fromStdString(arquivo.string()));
    const std::filesystem::path foto = pasta / "efd-writer.png";
    // The answer is registered before the click on SpeedButton10 that opens the writer. Inside it
    // the options are prepared and the handling of the inconsistency report is set up before
    // "B_Imprime" is clicked.
    dialogos.usuario().onModal([foto, &dialogos, pasta](QWidget& escritor) {
        PreparaEscritorEfdDemo(escritor);
        GuardaRelatorioInconsistenciasDemo(dialogos, pasta / "efd-inconsistencias.pdf");
        ui::saveSnapshot(escritor, QString::fromStdString(foto.string()));
        Relata("demo: \"&Gerar Arquivo\" in " + escritor.objectName().toStdString() + "; " + foto.string() +
               " saved");
        // Without a child of this name nothing is generated, yet the dialog is still answered with
        // Ok.
        if (auto* gerar = escritor.findChild<QToolButton*>(QStringLiteral("B_Imprime")))
            gerar->click();
        return ui::ModalResult::Ok;
    });
    Relata("demo: \"G&erar Arquivo\" (EFD, layout " + row.fieldByName("versao_efd").asString() + ")");
    detalhe.SpeedButton10->click();
    // A file that cannot be opened makes the first getline fail, so the count stays 0 and the
    // trace says "not written"; an empty file reads the same. A last line without a line break
    // still counts.
    std::ifstream texto(arquivo, std::ios::binary);
    std::size_t linhas = 0;
    for (std::string linha; std::getline(texto, linha);)
        ++linhas;
    Relata("demo: " + arquivo.string() + (linhas ? " written, " + std::to_string(linhas) + " lines" : " not written") +
           "; generated by " + row.fieldByName("usuario_geracao_efd").asString() + " at " +
           row.fieldByName("data_geracao_efd").asString());
}

}

// Walks the list window through the demo. The id taken in the first dialog links the parts: the
// EFD, GIA and SINTEGRA steps need it to find the row again, and the totals are read by it.
void RoteiroDemo(ui::Form& janela, const Contexto& contexto)
{
    auto* lista = dynamic_cast<settlement::TF_ApuracaoIcmsIPI*>(&janela);
    auto* dialogos = dynamic_cast<ScriptDialogs*>(&ui::dialogs());
    const std::filesystem::path listaPng = contexto.pastaSaida / "lista.png";
    // The detail window has to exist already, because it is dereferenced below. With another kind
    // of window, or a dialog service that is not the scripted one, only a picture of the given
    // window is saved.
    if (!lista || !dialogos || !settlement::F_ApuracaoIcmsIPIDetalhe) {
        ui::saveSnapshot(janela, QString::fromStdString(listaPng.string()));
        Relata("demo: " + listaPng.string() + " saved (no settlement list to drive)");
        return;
    }
    // Besides testing for the company, locate makes it the current row, and the steps below start
    // from there.
    if (!lista->QryEmpresa.locate("codigo_empresa", {db::Variant(EmpresaDemo)})) {
        ui::saveSnapshot(janela, QString::fromStdString(listaPng.string()));
        Relata("demo: the demo company is not in the database; " + listaPng.string() + " saved");
        return;
    }

    settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe = *settlement::F_ApuracaoIcmsIPIDetalhe;
    // Stays null unless the dialog handler below runs; the later tests of isNull() rest on that.
    db::Variant id;
    const QString pasta = QString::fromStdString(contexto.pastaSaida.string());
    dialogos->usuario().onModal([&](QWidget&) {
        detalhe.show();
        db::Query& row = *detalhe.MainTable;
        id = row.fieldByName("id_apuracao_icms").asVariant();
        Relata("demo: \"&Novo\" gives " + row.fieldByName("data_inicial").asString() + " to " +
               row.fieldByName("data_final").asString());
        OpcoesBlocosK1Demo(detalhe);
        Relata("demo: \"&Apurar\"");
        detalhe.btnApurar->click();
        LancamentoDemoBlocoE(id);
        // The period is settled a second time because LancamentoDemoBlocoE has worked on this id
        // since the first run.
        detalhe.btnApurar->click();
        RoteiroDemoAjustes(detalhe, *dialogos, contexto.pastaSaida);
        // The pages are saved after RoteiroDemoAjustes, which ends by settling again, and before
        // the period is closed.
        detalhe.salvaPaginas(pasta);
        Relata("demo: detail pages saved in " + contexto.pastaSaida.string());
        // Guarded on its own, so that an error in the payment data does not keep the period from
        // being closed and saved below.
        ui::guarded([&] { CompletaPagamentos(detalhe); });
        // The caption names what the button will do next, so it is traced before the click changes
        // it.
        Relata("demo: \"" + detalhe.btnReabrir->text().toStdString() + "\"");
        detalhe.btnReabrir->click();
        // After the click the caption tells the state: "Reabrir" means the period can be reopened
        // and so is closed, while another text is reported as open.
        Relata("demo: the period is now \"" + std::string(detalhe.btnReabrir->text() == "Reabrir" ? "closed" : "open") +
               "\"");
        detalhe.B_Grava->click();
        return ui::ModalResult::Ok;
    });
    // The handler above must run within this click: it captures locals by reference, and id is
    // tested right after.
    lista->B_Novo->click();

    // The list shows the closed period again, now with its layout code: "&Altera" opens it.
    if (!id.isNull() && lista->MainTable.locate("id_apuracao_icms", {id})) {
        // A new handler is registered for this second opening, again before the click that needs
        // it.
        dialogos->usuario().onModal([&](QWidget&) {
            detalhe.show();
            geraEfd(detalhe, *dialogos, contexto.pastaSaida);
            return ui::ModalResult::Ok;
        });
        lista->B_Altera->click();
        RoteiroDemoGiaSintegra(*lista, detalhe, *dialogos, contexto.pastaSaida, id);
    }

    // Taken after the dialogs are done, so the picture shows the list as the settlement left it.
    ui::saveSnapshot(janela, QString::fromStdString(listaPng.string()));
    Relata("demo: " + listaPng.string() + " saved");
    // The totals are read before the further demo parts run, so they describe the settlement as
    // the steps above left it.
    if (!id.isNull())
        relataTotais(id);
    // These parts run even when no settlement was made; RoteiroDemoParciais may then receive a
    // null id.
    RoteiroDemoDeclaracoes(*lista, *dialogos, contexto.pastaSaida);
    RoteiroDemoEfd017(*lista, detalhe, *dialogos, contexto.pastaSaida);
    RoteiroDemoLeiautesAntigos(*lista, detalhe, *dialogos, contexto.pastaSaida);
    RoteiroDemoParciais(*lista, detalhe, *dialogos, contexto.pastaSaida, id);
    RoteiroDemoPerfilB(*lista, detalhe, *dialogos, contexto.pastaSaida);
}

}
