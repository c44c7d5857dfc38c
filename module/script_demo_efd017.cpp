/*
 * Adds a June 2023 settlement for the demo company from its latest closed one, computes and closes
 * it in the database, then clicks through the list, detail and writer windows to produce the EFD
 * text file. The windows are modal, so a handler for each is queued on the scripted user before
 * the click that opens it, and the handlers nest in the order the windows appear. The
 * inconsistency report has its own handler, which other demo roads can queue too. Progress and
 * early exits are told through Relata.
 */
#include "module/script_demo_efd017.hpp"

#include "framework/preview.hpp"
#include "module/script_dialogs.hpp"
#include "module/script_mode.hpp"
#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_periodo.hpp"
#include "shell/data_base.hpp"

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include <fstream>

namespace shell::script {

namespace {

// June 2023 of the demo company, with the options, accountant and payment data of its latest
// settlement; the payment is due on 10 July.
constexpr char SqlNovoPeriodo[] = R"(INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, nome_contador, cpf_contador,
   crc_contador, id_entidade_escritorio, atividade_preponderante, efd_clas_estab_ind, tipo_escrituracao,
   id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher, gera_bloco_k, bloco_k_completo,
   tipo_doc_bloco_k, gera_bloco_1400, gera_registro_c197, saida_credito_registro_e110, saida_registro_e111,
   devolucao_saida_credito_e110, devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms)
SELECT nextval('telva_fis.sq_apuracao_icms'), a.codigo_empresa, 'P', TIMESTAMP '2023-06-01 00:00:00',
       TIMESTAMP '2023-06-30 00:00:00', 2023, 6, a.nome_contador, a.cpf_contador, a.crc_contador,
       a.id_entidade_escritorio, a.atividade_preponderante, a.efd_clas_estab_ind, a.tipo_escrituracao, 1, '1015',
       TIMESTAMP '2023-07-10 00:00:00', 0, a.bloco_k_completo, a.tipo_doc_bloco_k, a.gera_bloco_1400,
       a.gera_registro_c197, a.saida_credito_registro_e110, a.saida_registro_e111, a.devolucao_saida_credito_e110,
       a.devolucao_saida_debito_e110, a.devolucao_saida_e111, a.id_historico_icms
  FROM telva_fis.apuracao_icms a
 WHERE a.codigo_empresa = :empresa
   AND a.tipo = 'P'
   AND a.data_fechamento IS NOT NULL
 ORDER BY a.data_inicial DESC
 LIMIT 1
RETURNING id_apuracao_icms)";

// The layout version is no column of the row: the database function derives it from the period's
// start date, so it must be selected beside a.*.
constexpr char SqlLinha[] = R"(SELECT a.*, pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial) AS versao_efd
  FROM telva_fis.apuracao_icms a
 WHERE a.id_apuracao_icms = :id)";

// Used both to insert the period and to choose the company in the list; the two must agree, or the
// new row is not found there.
constexpr int EmpresaDemo = 1;

// Reads the row afresh on each call, so a caller gets what the previous step stored and not an
// older copy.
settlement::apuracao::LinhaApuracao linhaDe(db::Database& base, const db::Variant& id)
{
    db::Query linha(base);
    linha.setSql(SqlLinha);
    linha.paramByName("id").setValue(id);
    linha.open();
    return settlement::apuracao::LinhaApuracao::de(linha);
}

// The period's row, its computation and its closing, as the detail window's "&Apurar" and
// "Fechar" do them.
db::Variant fechaPeriodo2023(db::Database& base)
{
    // The INSERT is opened like a query because its RETURNING clause hands back the new id.
    db::Query novo(base);
    novo.setSql(SqlNovoPeriodo);
    novo.paramByName("empresa").setAsInteger(EmpresaDemo);
    novo.open();
    // With no closed settlement of type 'P' to copy, the SELECT yields nothing, no row is inserted
    // and the caller receives null.
    if (novo.isEmpty())
        return db::Variant::null();
    const db::Variant id = novo.fieldByName("id_apuracao_icms").asVariant();
    settlement::apuracao::apuraPeriodo(base, linhaDe(base, id));
    // The row is read a second time here, since the one passed to apuraPeriodo was loaded before
    // the computation.
    settlement::apuracao::fechaPeriodo(base, linhaDe(base, id));
    return id;
}

}

// Only queues a handler; nothing prints until a modal window opens. `dialogos` is held by
// reference and must outlive that moment, while `pdf` is copied because the caller's path may be a
// temporary.
void GuardaRelatorioInconsistenciasDemo(ScriptDialogs& dialogos, const std::filesystem::path& pdf)
{
    dialogos.usuario().onModal([&dialogos, pdf](QWidget& janela) {
        auto* previa = dynamic_cast<framework::TF_Preview*>(&janela);
        // A window of another type that takes this handler is answered with Cancel and no PDF is
        // made.
        if (!previa)
            return ui::ModalResult::Cancel;
        // Queued before B_ImprimeClick, which needs the printer already directed to a PDF file.
        dialogos.usuario().onPrint([pdf](QPrinter& impressora) {
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        });
        previa->NumEdit1Enter();  // the pages, as the window produces them when it shows
        previa->B_ImprimeClick();
        Relata("demo: the inconsistency report printed to " + pdf.string());
        return ui::ModalResult::Ok;
    });
}

void RoteiroDemoEfd017(settlement::TF_ApuracaoIcmsIPI& lista, settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe,
                       ScriptDialogs& dialogos, const std::filesystem::path& pasta)
{
    db::Database* base = db::Database::find(shell::DataBaseName);
    if (!base)
        return;
    const db::Variant id = fechaPeriodo2023(*base);
    if (id.isNull()) {
        Relata("demo: no closed settlement to copy for June 2023");
        return;
    }
    Relata("demo: settlement " + linhaDe(*base, id).versaoEfd + " of 01/06/2023 to 30/06/2023 computed and closed");
    // The list shows the periods of the company chosen in its box, read again with the new one.
    lista.QryEmpresa.locate("codigo_empresa", {db::Variant(EmpresaDemo)});
    // The row was inserted through a separate query, so the open list has to be reread before
    // locate can find it.
    lista.MainTable.refresh();
    if (!lista.MainTable.locate("id_apuracao_icms", {id})) {
        Relata("demo: the June 2023 period is not in the list");
        return;
    }
    const std::filesystem::path arquivo = pasta / "efd-017.txt";
    // References are captured here, so these handlers must run before the function returns; the
    // click on B_Altera below is what sets them off.
    dialogos.usuario().onModal([&](QWidget&) {
        detalhe.show();
        detalhe.EdtSalvarEmEFD->setText(QString::fromStdString(arquivo.string()));
        // Queued from inside the detail window's handler, just before SpeedButton10 is clicked, so
        // that the writer window is the next one to take it.
        dialogos.usuario().onModal([&dialogos, &pasta](QWidget& escritor) {
            Relata("demo: \"&Gerar Arquivo\" in " + escritor.objectName().toStdString());
            GuardaRelatorioInconsistenciasDemo(dialogos, pasta / "efd-017-inconsistencias.pdf");
            // Without a B_Imprime button nothing is generated, and the line count below then
            // reports the file as not written.
            if (auto* gerar = escritor.findChild<QToolButton*>(QStringLiteral("B_Imprime")))
                gerar->click();
            return ui::ModalResult::Ok;
        });
        detalhe.SpeedButton10->click();
        return ui::ModalResult::Ok;
    });
    lista.B_Altera->click();
    std::ifstream texto(arquivo, std::ios::binary);
    // A missing file and an empty one both leave the count at 0; a last line without a line break
    // still counts, so "a\nb" gives 2.
    std::size_t linhas = 0;
    for (std::string linha; std::getline(texto, linha);)
        ++linhas;
    Relata("demo: " + arquivo.string() + (linhas ? " written, " + std::to_string(linhas) + " lines" : " not written"));
}

}
