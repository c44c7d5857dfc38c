/*
 * Builds the settlement detail window, owns its queries, and holds the deletion of a period and
 * the page pictures. Queries, data sources and update objects come from three small factories that
 * keep them in vectors, while the rest of the class uses plain pointers. The settlement row is not
 * owned: MainTable points to the list's query, and linha() raises when there is none.
 */
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/lang_container.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/tab_pages.hpp"
#include "shell/data_base.hpp"
#include "shell/module_error.hpp"

#include <QApplication>
#include <QDir>
#include <QPushButton>

namespace settlement {

QPointer<TF_ApuracaoIcmsIPIDetalhe> F_ApuracaoIcmsIPIDetalhe;

TF_ApuracaoIcmsIPIDetalhe::TF_ApuracaoIcmsIPIDetalhe(QWidget* owner)
    : framework::TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalhe"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI - Detalhe"));
    resize(1180, 760);
    // Queries and sources come first, then the controls, then the wiring. Many of these members
    // are plain pointers without an initial value, so a step must not use what a later one
    // creates.
    preparaConsultas();
    preparaResumos();
    criaCabecalho();
    criaParametros();
    criaDebitosCreditos();
    criaApuracaoParcial();
    criaFechamento();
    ligaEventos();
    ligaGeracaoArquivos();
    ligaPaginasAjustes();
    ligaCat66();
    ligaParciais();
    ligaLista(owner);
    FormCreate();
}

TF_ApuracaoIcmsIPIDetalhe::~TF_ApuracaoIcmsIPIDetalhe()
{
    // The list that owns the window may already be gone (its queries with it): no exit
    // handler runs on the way out, and the controls go before the data sources they
    // listen to.
    for (QWidget* child : findChildren<QWidget*>())
        child->removeEventFilter(this);
    MainTable = nullptr;
    // Direct children only: deleting a widget deletes its descendants too, so a recursive list
    // would hold pointers already freed.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
}

db::Query* TF_ApuracaoIcmsIPIDetalhe::novaConsulta()
{
    // The pointer handed out stays valid as the vector grows, since only the unique_ptr moves.
    auto& query = m_consultas.emplace_back(std::make_unique<shell::ConsultaDataBase>());
    return query.get();
}

db::DataSource* TF_ApuracaoIcmsIPIDetalhe::novaFonte(db::Query* query)
{
    // m_fontes is declared after m_consultas, so the sources are destroyed before the queries they
    // point to.
    return m_fontes.emplace_back(std::make_unique<db::DataSource>(query)).get();
}

db::UpdateSql* TF_ApuracaoIcmsIPIDetalhe::novaAtualizacao()
{
    return m_atualizacoes.emplace_back(std::make_unique<db::UpdateSql>()).get();
}

db::Query& TF_ApuracaoIcmsIPIDetalhe::linha() const
{
    if (!MainTable)
        throw db::UsageError("the settlement window has no MainTable");
    return *MainTable;
}

void TF_ApuracaoIcmsIPIDetalhe::FormCreate()
{
    framework::TF_DetailGrid5::FormCreate();
    vAtualizaCreditoPresumidoManual = false;
}

void TF_ApuracaoIcmsIPIDetalhe::FormClose(framework::AcaoFechar& Action)
{
    framework::TF_DetailGrid5::FormClose(Action);
    // The base class may keep the window open; its pages then still need their rows.
    if (Action == framework::AcaoFechar::Mantem)
        return;
    for (db::Query* query : {Q_NotaSaidaICMS, Q_NotaEntradaICMS, Qr_DebitoPortariaCAT, Qr_CreditoPortariaCAT,
                             Qr_DebitoPortariaC197D197, Qr_CreditoPortariaC197D197})
        query->close();
}

void TF_ApuracaoIcmsIPIDetalhe::ExcluiRegistro(db::Query& MTable)
{
    const ui::ModalResult resposta = ui::dialogs().messageDlg(
        siLang_F_DetailGrid5->string(0), ui::MessageKind::Confirmation,
        ui::MessageButton::Yes | ui::MessageButton::No);
    if (resposta != ui::ModalResult::Yes)
        return;
    MainTable = &MTable;
    db::Database& database = *MTable.database();
    // A transaction already open is joined, and the commit or rollback below ends it as well.
    if (!database.inTransaction())
        database.startTransaction();
    try {
        // A filled data_fechamento marks a closed period. Raising inside the try sends the refusal
        // through the same rollback and cancel as a database error.
        if (MTable.state() == db::DataSetState::Browse && !MTable.fieldByName("data_fechamento").isNull())
            throw shell::Erro("Operação não permitida! \r O Regsitro de Apuração está fechado.");
        MTable.deleteRecord();
        MTable.applyUpdates();
        // Runs before the commit, so an exception from it undoes the deletion too.
        if (OnCommit)
            OnCommit(1);
        database.commit();
    } catch (...) {
        if (database.inTransaction())
            database.rollback();
        MTable.cancelUpdates();
        throw;
    }
    // Only after the commit: until then cancelUpdates needs the cached deletion to bring the row
    // back.
    MTable.commitUpdates();
}

QString TF_ApuracaoIcmsIPIDetalhe::ObterNomeEntidade(int idEntidade)
{
    shell::ConsultaDataBase q(sql::texto("ObterNomeEntidade"));
    q.paramByName("ID_ENTIDADE").setAsInteger(idEntidade);
    q.open();
    return q.isEmpty() ? QString() : QString::fromStdString(q.fields(0).asString());
}

namespace {

// "Apuração Parcial" -> "apuracao-parcial".
QString nomeArquivo(QString legenda)
{
    legenda.remove(QLatin1Char('&'));
    // Decomposition splits "é" into "e" and a combining accent, which the loop drops: "Créditos"
    // gives "creditos".
    QString semAcento = legenda.normalized(QString::NormalizationForm_D);
    QString nome;
    for (QChar c : semAcento) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        nome += c.isSpace() ? QChar('-') : c.toLower();
    }
    return nome;
}

}

void TF_ApuracaoIcmsIPIDetalhe::salvaPaginas(const QString& pasta)
{
    QWidget* antes = PageControl1->currentWidget();
    // A picture shows the whole page, whatever the screen it runs on.
    const QSize tamanho = size();
    // Takes the larger of each dimension: 1180 x 760 becomes 1280 x 1100, and 1400 x 800 becomes
    // 1400 x 1100.
    resize(tamanho.expandedTo(QSize(1280, 1100)));
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (!PageControl1->isTabVisible(i))
            continue;
        PageControl1->setCurrentIndex(i);
        // Lets the pending layout and paint events of the new page run before its picture is
        // taken.
        QApplication::processEvents();
        ui::saveSnapshot(*this, QDir(pasta).filePath(
                                    QStringLiteral("detalhe-%1.png").arg(nomeArquivo(PageControl1->tabText(i)))));
    }
    PageControl1->setCurrentWidget(antes);
    resize(tamanho);
}

}
