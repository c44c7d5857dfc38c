// The detail window's openers of the adjustment entries ("Detalhes" beside each adjustment row
// of own ICMS, IPI, ICMS-ST, DIFAL and FCP), of the inconsistent documents and of the block K
// information.

#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/documentos_inconsistentes.hpp"

#include "framework/tecla_f3.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_check_box.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QToolButton>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace settlement {

namespace {

// The own-ICMS and IPI rows of the summary panel that open adjustment entries.
struct Abertura {
    const char* linha;    // the row's caption on the panel
    const char* icms;     // label, kind
    const char* detalheIcms;
    const char* ipi;
    const char* detalheIpi;
};

// The position in this table matters: entry i belongs to element i of the icms and ipi arrays in
// ligaPaginasAjustes. A row added or moved here needs the same change in both arrays, or a link
// ends up in the wrong label member.
constexpr Abertura AberturasProprio[] = {
    {"Outros Débitos", "Label15", "Outros Débitos - ICMS", "Label17", "Outros Débitos - IPI"},
    {"Estorno de Créditos", "Label16", "Estorno de Créditos - ICMS", "Label18", "Estorno de Créditos - IPI"},
    {"Outros Créditos", "Label1", "Outros Créditos - ICMS", "Label20", "Outros Créditos - ICMS IPI"},
    {"Estorno de Débitos", "Label2", "Estorno de Débitos - ICMS", "Label21", "Estorno de Débitos - IPI"},
    {"Deduções", "Label10", "Deduções - ICMS", "Label22", "Deduções - IPI"},
};

// The anchor markup is what makes QLabel emit linkActivated; plain text would not. The "#" target
// goes nowhere, and the connected handler ignores it. The parent widget owns the label.
QLabel* rotuloDetalhes(QWidget* parent, const char* nome)
{
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">Detalhes</a>"), parent);
    label->setObjectName(QString::fromUtf8(nome));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}

// Builds the missing labels and buttons first, then connects them, because the tables below copy
// pointer values when they are initialised. It is meant to run once per window: a second run would
// add another set of widgets and connect the surviving buttons twice.
void TF_ApuracaoIcmsIPIDetalhe::ligaPaginasAjustes()
{
    auto* grade = qobject_cast<QGridLayout*>(Panel12->layout());
    // Addresses of the label members, so the loop can store the new labels in the members
    // themselves.
    QLabel** icms[] = {&Label15, &Label16, &Label1, &Label2, &Label10};
    QLabel** ipi[] = {&Label17, &Label18, &Label20, &Label21, &Label22};
    for (int linha = 0; grade && linha < grade->rowCount(); ++linha) {
        // itemAtPosition gives null for an empty cell, and a cell may hold something other than a
        // label; both cases leave legenda null and the row is skipped.
        QLayoutItem* item = grade->itemAtPosition(linha, 0);
        auto* legenda = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        if (!legenda)
            continue;
        // Rows are found by their exact caption, not by index, so the panel may reorder them
        // freely. A caption reworded on the panel but not in AberturasProprio gets no links.
        for (std::size_t i = 0; i < std::size(AberturasProprio); ++i) {
            if (legenda->text() != QString::fromUtf8(AberturasProprio[i].linha))
                continue;
            *icms[i] = rotuloDetalhes(Panel12, AberturasProprio[i].icms);
            *ipi[i] = rotuloDetalhes(Panel12, AberturasProprio[i].ipi);
            // Column 3 takes the ICMS link and column 4 the IPI link of the same row. The row
            // already exists, so rowCount does not grow during the loop.
            grade->addWidget(*icms[i], linha, 3);
            grade->addWidget(*ipi[i], linha, 4);
        }
    }
    // The extra-settlement amounts have a row of their own under the panel's rows.
    Label32 = rotuloDetalhes(Panel12, "Label32");
    if (grade) {
        // Rows count from 0, so the row count is also the index of the first free row: with 8
        // rows, 0 to 7, the new one is row 8. It is read once, before the first addWidget enlarges
        // the grid.
        const int linha = grade->rowCount();
        grade->addWidget(new QLabel(QStringLiteral("Valores recolhidos ou a recolher extra-apuração"), Panel12), linha, 0);
        grade->addWidget(Label32, linha, 3);
    }
    // These labels are not created here; they only receive their object names, and a null one is
    // passed over.
    for (auto [label, nome] : {std::pair{Label27, "Label27"}, std::pair{Label28, "Label28"},
                               std::pair{Label29, "Label29"}, std::pair{Label30, "Label30"},
                               std::pair{Label31, "Label31"}})
        if (label)
            label->setObjectName(QString::fromUtf8(nome));

    struct Ligacao {
        QLabel* label;
        const char* detalhe;
        const char* tipo;
    };
    // The label pointers are copied at this point, so the table must stay below the code that
    // creates them. The detail text is handed on unchanged to abreAjustes, while the type decides
    // which summary abreDetalheAjuste reads and reopens.
    const Ligacao ligacoes[] = {
        {Label15, "Outros Débitos - ICMS", "ICMS"},
        {Label16, "Estorno de Créditos - ICMS", "ICMS"},
        {Label1, "Outros Créditos - ICMS", "ICMS"},
        {Label2, "Estorno de Débitos - ICMS", "ICMS"},
        {Label10, "Deduções - ICMS", "ICMS"},
        {Label32, "Valores recolhidos ou a recolher extra-apuração - ICMS", "ICMS"},
        {Label17, "Outros Débitos - IPI", "IPI"},
        {Label18, "Estorno de Créditos - IPI", "IPI"},
        {Label20, "Outros Créditos - ICMS IPI", "IPI"},
        {Label21, "Estorno de Débitos - IPI", "IPI"},
        {Label22, "Deduções - IPI", "IPI"},
        {lblDetalheDebitosST, "Outros Débitos - ICMS ST", "ST"},
        {lblDetalheEstornoCreditoST, "Estorno de Créditos - ICMS ST", "ST"},
        {lblDetalheCreditosST, "Outros Créditos - ICMS ST", "ST"},
        {lblDetalheEstornoDebitoST, "Estorno de Débitos - ICMS ST", "ST"},
        {lblDetalheDeducoesST, "Deduções - ICMS ST", "ST"},
        {lblDetalheDebitoDIFAL, "Outros Débitos - DIFAL", "DIFAL"},
        {lblDetalheEstornoCreditoDIFAL, "Estorno de Créditos - DIFAL", "DIFAL"},
        {lblDetalheOutrosCreditosDIFAL, "Outros Créditos - DIFAL", "DIFAL"},
        {lblDetalheEstornoDebitoDIFAL, "Estorno de Débitos - DIFAL", "DIFAL"},
        {lblDetalheDeducoesDIFAL, "Deduções - DIFAL", "DIFAL"},
        {Label27, "Outros Débitos - FCP", "FCP"},
        {Label28, "Estorno de Créditos - FCP", "FCP"},
        {Label29, "Outros Créditos - FCP", "FCP"},
        {Label30, "Estorno de Débitos - FCP", "FCP"},
        {Label31, "Deduções - FCP", "FCP"},
    };
    for (const Ligacao& l : ligacoes) {
        if (!l.label)
            continue;
        // The handler runs long after this loop ends, so it captures its own QString copies
        // instead of a reference to the local table entry.
        const QString detalhe = QString::fromUtf8(l.detalhe);
        const QString tipo = QString::fromUtf8(l.tipo);
        connect(l.label, &QLabel::linkActivated, this,
                ui::guard([this, detalhe, tipo](const QString&) { abreDetalheAjuste(detalhe, tipo); }));
    }
    connect(btnVisualizarDocInconsistencias, &QPushButton::clicked, this,
            ui::guard([this] { btnVisualizarDocInconsistenciasClick(); }));
    connect(BTN_Informacao, &QPushButton::clicked, this, ui::guard([this] { BTN_InformacaoClick(); }));
    BTN_Informacao->setToolTip(
        QStringLiteral("Visualizar Registros previstos nas opções: Completo, Simplificado e Apenas registros de Saldos"));
    btnVisualizarDocInconsistencias->setToolTip(QStringLiteral("Clique para Visualizar os Documentos Inconsistentes"));

    // The invoice-item pages: marks, the codes stored on each post, the bulk change.
    for (db::Query* itens : {Q_NotaSaidaICMS, Q_NotaEntradaICMS}) {
        // Both item queries share the same handlers; the query being posted arrives as the
        // argument and tells them apart.
        itens->beforePost = [this](db::Query& q) { itemAntesDeGravar(q); };
        itens->afterPost = [this](db::Query& q) { itemAposGravar(q); };
        // The columns that show only for a sum above 0 follow once the first rows are painted:
        // the sum reads every item of the month.
        itens->afterOpen = [this](db::Query&) {
            // Reapplied on each open, using the value m_itensEditaveis has at that moment.
            colunasItens(m_itensEditaveis);
            // A zero timer runs once control is back in the event loop. Passing this as context
            // drops the call if the window is destroyed first, and the inner guarded call is
            // needed because the timer fires outside the handler that set it.
            QTimer::singleShot(0, this, [this] { ui::guarded([this] { colunasCondicionais(); }); });
        };
    }
    struct Marca {
        // A reference to the window's member, so assigning through the table sets the member.
        QToolButton*& botao;
        const char* nome;
        const char* dica;
        // Passed to MarcaItensGrid: 0 for mark all, 1 for unmark all, 2 for invert, matching the
        // captions below.
        int modo;
        const char* tipo;
        // The bulk-change button of the same page. It supplies the parent for the mark button and
        // later selects which marks join that page's bar.
        QToolButton* credito;
    };
    const Marca marcas[] = {
        {b_SelecionarTodosEtqOV, "b_SelecionarTodosEtqOV", "Marcar todas", 0, "S", SpdB_CreditoPresumido_Debito},
        {b_DesmarcarTodosEtqOv, "b_DesmarcarTodosEtqOv", "Desmarcar todas", 1, "S", SpdB_CreditoPresumido_Debito},
        {b_InverterSelecaoEtqOV, "b_InverterSelecaoEtqOV", "Inverter", 2, "S", SpdB_CreditoPresumido_Debito},
        {SpeedButton3, "SpeedButton3", "Marcar todas", 0, "E", SpdB_CreditoPresumido_Credito},
        {SpeedButton4, "SpeedButton4", "Desmarcar todas", 1, "E", SpdB_CreditoPresumido_Credito},
        {SpeedButton5, "SpeedButton5", "Inverter", 2, "E", SpdB_CreditoPresumido_Credito},
    };
    for (const Marca& m : marcas) {
        m.botao = new QToolButton(m.credito->parentWidget());
        m.botao->setObjectName(QString::fromUtf8(m.nome));
        m.botao->setText(QString::fromUtf8(m.dica));
        m.botao->setToolTip(QString::fromUtf8(m.dica));
        const int modo = m.modo;
        const QString tipo = QString::fromUtf8(m.tipo);
        connect(m.botao, &QToolButton::clicked, this, ui::guard([this, modo, tipo] { MarcaItensGrid(modo, tipo); }));
    }
    // One bar above each item grid: the marks, the bulk change and whatever else stands there.
    for (QToolButton* credito : {SpdB_CreditoPresumido_Debito, SpdB_CreditoPresumido_Credito}) {
        QWidget* pagina = credito->parentWidget();
        auto* layout = qobject_cast<QBoxLayout*>(pagina->layout());
        if (!layout)
            continue;
        auto* barra = new QHBoxLayout;
        // Walking backwards keeps the indexes still to be visited valid after a removal, and
        // inserting at 0 restores the original order. With button A, grid, button B, B moves first
        // and A then goes in front of it, giving A, B. The new mark buttons are not in the layout
        // yet, so they are not met here.
        for (int i = layout->count() - 1; i >= 0; --i)
            if (auto* botao = qobject_cast<QToolButton*>(layout->itemAt(i)->widget())) {
                layout->removeWidget(botao);
                barra->insertWidget(0, botao);
            }
        // Each mark goes in just before the bulk-change button, whose index is looked up again as
        // it shifts right. The result is mark all, unmark all, invert, bulk change.
        for (const Marca& m : marcas)
            if (m.credito == credito)
                barra->insertWidget(barra->indexOf(credito), m.botao);
        barra->addStretch();
        layout->insertLayout(0, barra);
    }
    SpdB_CreditoPresumido_Debito->setToolTip(
        QStringLiteral("Alterar valores das colunas do grupo Crédito Presumido / Crédito Outorgado"));
    SpdB_CreditoPresumido_Credito->setToolTip(
        QStringLiteral("Alterar Histórico e Código do Ajuste para o Crédito Presumido/Outorgado"));
    connect(SpdB_CreditoPresumido_Debito, &QToolButton::clicked, this,
            ui::guard([this] { SpdB_CreditoPresumido_DebitoClick(); }));
    connect(SpdB_CreditoPresumido_Credito, &QToolButton::clicked, this,
            ui::guard([this] { SpdB_CreditoPresumido_CreditoClick(); }));
    // Initial column state until an item query opens and its afterOpen sets it again.
    colunasItens(false);
    colunasResumosCat66();
    // The button of the "Histórico" cell, clicked or F3 in that cell, opens the history search.
    for (ui::DataGrid* grade : {cxGrid1DBBandedTableView1, cxGridDBBandedTableView1})
        connect(grade, &ui::DataGrid::buttonClicked, this, ui::guard([this, grade](int coluna) {
                    db::Query* itens = grade->dataSet();
                    const auto colunas = grade->columns();
                    // The range checks must come before the column is indexed. Clicks in other
                    // columns, on a closed query or while the items are not editable do nothing.
                    if (!itens || !itens->active() || !m_itensEditaveis || coluna < 0 ||
                        coluna >= int(colunas.size()) ||
                        colunas[std::size_t(coluna)].fieldName != QStringLiteral("id_historico_cred_presumido"))
                        return;
                    historicoItemPesquisa(*itens);
                }));
    framework::pesquisaComF3(*DBEdt_HistoricoDevolucaoSaida, *SpB_HistoricoDevolucaoSaida);

    // Returns of exits with presumed credit: the history follows the two boxes.
    for (QCheckBox* box : {static_cast<QCheckBox*>(CK_DevolucaoSaidaDebito_e110),
                           static_cast<QCheckBox*>(CK_DevolucaoSaidaCredito_e110)})
        connect(box, &QCheckBox::clicked, this, ui::guard([this] { CK_DevolucaoSaidaClick(); }));
    connect(SpB_HistoricoDevolucaoSaida, &QToolButton::clicked, this,
            ui::guard([this] { SpB_HistoricoDevolucaoSaidaClick(); }));
    defineOnExit(*DBEdt_HistoricoDevolucaoSaida, [this](QWidget&) {
        if (!DBEdt_HistoricoDevolucaoSaidaExit())
            throw ui::Abort();
    });
}

// Settles which record owns the adjustments, opens their list through abreAjustes, then rereads
// the totals that the list may have changed.
void TF_ApuracaoIcmsIPIDetalhe::abreDetalheAjuste(const QString& Detalhe, const QString& Tipo)
{
    db::Query& row = linha();
    const bool porEstado = Tipo == QStringLiteral("ST") || Tipo == QStringLiteral("DIFAL") ||
                           Tipo == QStringLiteral("FCP");
    // Stays null for ICMS and IPI, so it may be dereferenced only where porEstado is true.
    db::Query* resumo = Tipo == QStringLiteral("ST")      ? Q_ResumoIcmsST
                        : Tipo == QStringLiteral("DIFAL") ? Q_ResumoDIFAL
                        : Tipo == QStringLiteral("FCP")   ? Q_ResumoFCP
                                                          : nullptr;
    // The ICMS, IPI and ST lists save the settlement row first; DIFAL and FCP do not.
    if (Tipo != QStringLiteral("DIFAL") && Tipo != QStringLiteral("FCP") && row.editing()) {
        Grava();
        // Puts the row back into edit after saving, so the detail window carries on in the state
        // it had before the click.
        row.edit();
    }
    int idApuracao = row.fieldByName("id_apuracao_icms").asInteger();
    if (porEstado) {
        // Without a current summary row there is no id to attach adjustments to, so no list opens.
        // For ST the settlement row may already have been saved by then.
        if (!resumo->active() || resumo->isEmpty())
            return;
        // DIFAL and FCP use the same id field name, each read from its own summary query.
        idApuracao = resumo->fieldByName(Tipo == QStringLiteral("ST") ? "id_apuracao_icms_st" : "id_apuracao_difal")
                         .asInteger();
    }
    abreAjustes(&ui::Application::owner(), Tipo, Detalhe, row.fieldByName("codigo_empresa").asInteger(), idApuracao,
                0);
    if (!porEstado) {
        reabreResumo();
        return;
    }
    // Closing and opening runs the query again to pick up the new totals; an empty result has no
    // row to edit.
    resumo->close();
    resumo->open();
    if (!resumo->isEmpty())
        resumo->edit();
}

void TF_ApuracaoIcmsIPIDetalhe::btnVisualizarDocInconsistenciasClick()
{
    auto janela = std::make_unique<TF_Documentos_Inconsistentes>(this);
    F_Documentos_Inconsistentes = janela.get();
    // Declared after janela, so it is destroyed first: the global pointer is null before the
    // window goes away, also when showModal throws.
    struct Limpa {
        ~Limpa() { F_Documentos_Inconsistentes = nullptr; }
    } limpa;
    db::Query& row = linha();
    // The company and the period must be set before showModal, which returns only after the window
    // closes.
    janela->codigoEmpresa = row.fieldByName("codigo_empresa").asInteger();
    janela->dataInicial = row.fieldByName("data_inicial").asDateTime();
    janela->dataFinal = row.fieldByName("data_final").asDateTime();
    janela->showModal();
}

void TF_ApuracaoIcmsIPIDetalhe::BTN_InformacaoClick()
{
    // The window lives only for this call, and the global pointer is valid just as long; Limpa
    // resets it on every way out.
    auto janela = std::make_unique<TF_ApuracaoIcmsIPIDetalheBlocoK>(this);
    F_ApuracaoIcmsIPIDetalheBlocoK = janela.get();
    struct Limpa {
        ~Limpa() { F_ApuracaoIcmsIPIDetalheBlocoK = nullptr; }
    } limpa;
    janela->showModal();
}

}
