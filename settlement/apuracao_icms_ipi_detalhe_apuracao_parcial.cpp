/*
 * Window that edits, computes and prints one partial assessment of a principal one. The partial's
 * row, the principal's row and the database all belong to the detail window and are reached
 * through it, while the summary queries and their data sources belong to this window. Computing
 * saves the principal, then the partial, runs the calculation, reopens the summaries and copies
 * their totals back into the partial's row for a second save. The summary must therefore be open
 * before totals are copied, and both rows are kept in editing between the saves.
 */
#include "settlement/apuracao_icms_ipi_detalhe_apuracao_parcial.hpp"
#include "settlement/resumos_estado.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "platform/ui/db_text.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/grade_paineis.hpp"
#include "settlement/apuracao_icms_ipi_livro.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/apuracao_parcial.hpp"
#include "settlement/botao_em_curso.hpp"
#include "shell/data_base.hpp"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <cmath>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace settlement {

namespace {

// The rows of "Resultado da Apuração": caption, ICMS column, IPI column.
struct LinhaResumo {
    // The first three members are the caption and the two column names, which also become the
    // object names of the value controls. A null column means that the row has no value on that
    // side.
    const char* legenda;
    const char* icms;
    const char* ipi;
    const char* detalheIcms = nullptr; // the "Detalhes" labels of the row
    const char* detalheIpi = nullptr;
};
// Table order is screen order. The row whose ICMS column is imposto_recolher_icms has a second
// role: the payment inputs are inserted right below it.
constexpr LinhaResumo LinhasResumo[] = {
    {"Por Saídas com Débito de Imposto", "valor_imposto_icms_debito", "valor_imposto_ipi_debito"},
    {"Outros Débitos", "outros_debitos_icms", "outros_debitos_ipi", "Label15", "Label17"},
    {"Estorno de Créditos", "estornos_credito_icms", "estornos_credito_ipi", "Label16", "Label18"},
    {"Total Débito do Imposto", "total_debito_imposto_icms", "total_debito_imposto_ipi"},
    {"Por Entradas com  Crédito de Imposto", "valor_imposto_icms_credito", "valor_imposto_ipi_credito"},
    {"Outros Créditos", "outros_credito_icms", "outros_credito_ipi", "Label1", "Label20"},
    {"Estorno de Débitos", "estornos_debito_icms", "estornos_debito_ipi", "Label2", "Label21"},
    {"Devolução de Notas de Saída", "devolucao_icms", "devolucao_ipi"},
    {"Subtotal", "subtotal_icms", "subtotal_ipi"},
    {"Saldo Credor do Período Anterior", "saldo_credor_icms", "saldo_credor_ipi"},
    {"Total Crédito do Imposto", "total_credito_imposto_icms", "total_credito_imposto_ipi"},
    {"Saldo Devedor", "saldo_devedor_icms", "saldo_devedor_ipi"},
    {"Deduções", "deducao_icms", "deducao_ipi", "Label10", "Label22"},
    {"Imposto a Recolher", "imposto_recolher_icms", "imposto_recolher_ipi"},
    {"Saldo Credor a Transportar para o Período Seguinte", "saldocr_trans_seguinte_icms", "saldocr_trans_seguinte_ipi"},
    {"Valores recolhidos ou a recolher extra-apuração", "debitos_extra_apuracao", nullptr, "Label4"},
};

// The partial's column and the summary's column its total comes from.
constexpr std::pair<const char*, const char*> TotaisDoResumo[] = {
    {"saldo_credor_periodo_anterior", "saldo_credor_icms"}, {"saldo_credor_transportar", "saldocr_trans_seguinte_icms"},
    {"total_debito", "total_debito_imposto_icms"},         {"total_credito", "total_credito_imposto_icms"},
    {"saldo_devedor", "saldo_devedor_icms"},               {"imposto_recolher", "imposto_recolher_icms"},
    {"deducao", "deducao_icms"},                           {"estorno_credito", "estornos_credito_icms"},
    {"estorno_debito", "estornos_debito_icms"},            {"valor_saida", "valor_imposto_icms_debito"},
    {"valor_entrada", "valor_imposto_icms_credito"}};

// The parent owns the widget. The object name matters beyond debugging, since pages are looked up
// by it.
template <class T>
T* cria(QWidget* parent, const char* nome)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

}

// Builds the window in dependency order: queries and data sources first, then the controls bound
// to them, then signals and the save hook. Controls for the partial's own fields use the detail
// window's data source, so they edit the same row that window holds.
TF_ApuracaoIcmsIPIDetalheApuracaoParcial::TF_ApuracaoIcmsIPIDetalheApuracaoParcial(TF_ApuracaoIcmsIPIDetalhe& owner)
    : framework::TF_DetailGrid5(&owner), m_detalhe(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheApuracaoParcial"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI Detalhe - Apuração Parcial"));
    resize(1000, 720);
    // The list owns the query and the caller gets a plain pointer. That pointer stays valid when
    // the list grows, because only the unique_ptr moves, not the object. A null name gives a query
    // without SQL.
    auto consulta = [this](const char* nome) {
        auto& q = m_consultas.emplace_back(std::make_unique<shell::ConsultaDataBase>());
        if (nome)
            q->setSql(sql::texto(nome));
        return q.get();
    };
    auto fonte = [this](db::Query* q) { return m_fontes.emplace_back(std::make_unique<db::DataSource>(q)).get(); };
    QryResumo = consulta("ParcialQryResumo");
    dsResumo = fonte(QryResumo);
    QryResumo->afterOpen = resumos::formataValores;
    Q_ResumoIcmsST = consulta("ParcialResumoIcmsST");
    DS_ResumoIcmsST = fonte(Q_ResumoIcmsST);
    Q_ResumoDIFAL = consulta("ParcialResumoDIFAL");
    DS_ResumoDIFAL = fonte(Q_ResumoDIFAL);
    // The state rows take their payment data in place; their post stores it.
    const auto idParcial = [this] { return parcial().fieldByName("id_apuracao_icms").asInteger(); };
    // The two state summaries differ only in the name of the saving statement and in the key
    // column, id_apuracao_icms_st or id_apuracao_difal.
    resumos::preparaPorEstado(*Q_ResumoIcmsST, idParcial, "GravaRecolhimentoIcmsST", "id_apuracao_icms_st");
    resumos::preparaPorEstado(*Q_ResumoDIFAL, idParcial, "GravaRecolhimentoDIFAL", "id_apuracao_difal");
    Q_TabelaObrigacaoIcms = consulta("Q_TabelaObrigacaoIcms");
    DS_TabelaObrigacaoIcms = fonte(Q_TabelaObrigacaoIcms);

    db::DataSource* dsParcial = owner.DS_ApuracaoParcial;
    auto* cabecalho = new QGridLayout;
    auto rotulo = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    auto texto = [this](const char* nome, db::DataSource* fonte, const char* campo) {
        auto* t = cria<ui::DBText>(this, nome);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(campo));
        return t;
    };
    dbtxtApuracao = texto("dbtxtApuracao", dsParcial, "id_apuracao_icms_principal");
    dbtxtApuracaoParcial = texto("dbtxtApuracaoParcial", dsParcial, "id_apuracao_icms");
    dtpDataInicial = cria<ui::DBDateEdit>(this, "dtpDataInicial");
    dtpDataInicial->setDataSource(dsParcial);
    dtpDataInicial->setDataField(QStringLiteral("data_inicial"));
    dtpDataFinal = cria<ui::DBDateEdit>(this, "dtpDataFinal");
    dtpDataFinal->setDataSource(dsParcial);
    dtpDataFinal->setDataField(QStringLiteral("data_final"));
    // These two labels get no data source; FormShow() fills them from the principal's row.
    dbtxtUltimaApuracao = cria<ui::DBText>(this, "dbtxtUltimaApuracao");
    dbtxtDataUltimaApuracao = cria<ui::DBText>(this, "dbtxtDataUltimaApuracao");
    btnApurar = cria<QPushButton>(this, "btnApurar");
    btnApurar->setText(QStringLiteral("&Apurar"));
    btnImprimirApuracao = cria<QPushButton>(this, "btnImprimirApuracao");
    btnImprimirApuracao->setText(QStringLiteral("&Imprimir"));
    cabecalho->addWidget(rotulo("Apuração Principal"), 0, 0);
    cabecalho->addWidget(dbtxtApuracao, 0, 1);
    cabecalho->addWidget(rotulo("Apuração Parcial"), 0, 2);
    cabecalho->addWidget(dbtxtApuracaoParcial, 0, 3);
    cabecalho->addWidget(rotulo("Data Inicial"), 1, 0);
    cabecalho->addWidget(dtpDataInicial, 1, 1);
    cabecalho->addWidget(rotulo("Data Final"), 1, 2);
    cabecalho->addWidget(dtpDataFinal, 1, 3);
    cabecalho->addWidget(rotulo("Última apuração"), 2, 0);
    cabecalho->addWidget(dbtxtUltimaApuracao, 2, 1);
    cabecalho->addWidget(dbtxtDataUltimaApuracao, 2, 2);
    cabecalho->addWidget(btnApurar, 0, 4);
    cabecalho->addWidget(btnImprimirApuracao, 1, 4);
    conteudo().addLayout(cabecalho);

    auto* corpo = new QHBoxLayout;
    auto* resultado = new QGroupBox(QStringLiteral("Resultado da Apuração"), this);
    resultado->setObjectName(QStringLiteral("GroupBox3"));
    Panel12 = resultado;
    auto* grade = new QGridLayout(resultado);
    // Each value has its "Detalhes" beside it: ICMS value and opener, then IPI value and opener.
    grade->addWidget(new QLabel(QStringLiteral("ICMS"), resultado), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("IPI"), resultado), 0, 3);
    // Grid row 0 holds the ICMS and IPI headings, so values start at row 1.
    int r = 1;
    for (const LinhaResumo& l : LinhasResumo) {
        grade->addWidget(new QLabel(QString::fromUtf8(l.legenda), resultado), r, 0);
        // Values go to column 2 * c + 1: ICMS (c = 0) to column 1 and IPI (c = 1) to column 3.
        // That leaves columns 2 and 4 for the openers placed below.
        for (int c = 0; c < 2; ++c) {
            const char* campo = c == 0 ? l.icms : l.ipi;
            // The extra-assessment row has no IPI column, so its cell stays empty instead of being
            // bound to a null name.
            if (!campo)
                continue;
            auto* t = cria<ui::DBText>(resultado, campo);
            t->setDataSource(dsResumo);
            t->setDataField(QString::fromLatin1(campo));
            t->setAlignment(Qt::AlignRight);
            grade->addWidget(t, r, 2 * c + 1);
        }
        for (auto [nome, coluna] : {std::pair{l.detalheIcms, 2}, std::pair{l.detalheIpi, 4}}) {
            if (!nome)
                continue;
            // The link target is a dummy; the label is told apart by the object name taken from
            // the table.
            auto* detalhe = new QLabel(QStringLiteral("<a href=\"#\">Detalhes</a>"), resultado);
            detalhe->setObjectName(QString::fromLatin1(nome));
            grade->addWidget(detalhe, r, coluna);
        }
        ++r;
        // QByteArray makes this a comparison of text; two const char pointers would be compared by
        // address. The row counter has already moved on: this table row sits in grid row 14, the
        // three inputs take rows 15 to 17, and the next table row lands in 18.
        if (QByteArray(l.icms) == "imposto_recolher_icms") {
            // The combo stores the chosen id in the partial's row, while its list and the
            // description shown come from the obligations query. That query has to be open for the
            // choices to appear.
            rcbCodigoObrigacaoIcms = cria<ui::DBLookupComboBox>(resultado, "rcbCodigoObrigacaoIcms");
            rcbCodigoObrigacaoIcms->setDataSource(dsParcial);
            rcbCodigoObrigacaoIcms->setDataField(QStringLiteral("id_tabela_obrigacao_icms"));
            rcbCodigoObrigacaoIcms->setListSource(DS_TabelaObrigacaoIcms);
            rcbCodigoObrigacaoIcms->setKeyField(QStringLiteral("id_tabela_obrigacao_icms"));
            rcbCodigoObrigacaoIcms->setListFields(QStringLiteral("descricao_obrigacao"));
            // Widens only the drop-down list, so long descriptions can be read without stretching
            // the column of values.
            rcbCodigoObrigacaoIcms->view()->setMinimumWidth(500);
            dbeCodigoReceita = cria<ui::DBEdit>(resultado, "dbeCodigoReceita");
            dbeCodigoReceita->setDataSource(dsParcial);
            dbeCodigoReceita->setDataField(QStringLiteral("codigo_receita_efd"));
            ddeDataVencimentoIcms = cria<ui::DBDateEdit>(resultado, "ddeDataVencimentoIcms");
            ddeDataVencimentoIcms->setDataSource(dsParcial);
            ddeDataVencimentoIcms->setDataField(QStringLiteral("data_vencimento_recolher"));
            grade->addWidget(new QLabel(QStringLiteral("Código Obrigação"), resultado), r, 0);
            grade->addWidget(rcbCodigoObrigacaoIcms, r++, 1);
            grade->addWidget(new QLabel(QStringLiteral("Código Receita"), resultado), r, 0);
            grade->addWidget(dbeCodigoReceita, r++, 1);
            grade->addWidget(new QLabel(QStringLiteral("Data Vencimento"), resultado), r, 0);
            grade->addWidget(ddeDataVencimentoIcms, r++, 1);
        }
    }
    corpo->addWidget(resultado, 1);
    cxPageControl1 = cria<ui::TabPages>(this, "cxPageControl1");
    criaPaginasEstados();
    corpo->addWidget(cxPageControl1, 1);
    conteudo().addLayout(corpo, 1);

    connect(btnApurar, &QPushButton::clicked, this, ui::guard([this] { btnApurarClick(); }));
    connect(btnImprimirApuracao, &QPushButton::clicked, this, ui::guard([this] { btnImprimirApuracaoClick(); }));
    ligaDetalhes();
    FormCreate();
    // The partial and its link are stored in the save's one transaction.
    OnCommit = [this](int operacao) {
        if (operacao != 0)
            return;
        db::Query& p = parcial();
        apuracao::ligaParcial(base(), apuracao::LinhaApuracao::de(p), p.fieldByName("id_apuracao_icms_principal").asInteger());
    };
}

// Members are destroyed before the base class, and it is the Qt base that would delete the child
// widgets. By then the queries and data sources the controls are bound to would be gone, so the
// children are deleted here, while those still exist.
TF_ApuracaoIcmsIPIDetalheApuracaoParcial::~TF_ApuracaoIcmsIPIDetalheApuracaoParcial()
{
    MainTable = nullptr;
    // Direct children only: deleting a widget deletes its descendants too, and a recursive list
    // would still hold pointers to them.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
}

// Looked up on each call rather than kept, so it follows the detail window's own query. The
// reference is valid only while that window exists.
db::Query& TF_ApuracaoIcmsIPIDetalheApuracaoParcial::parcial() const
{
    return *m_detalhe.Q_ApuracaoParcial;
}

db::Query& TF_ApuracaoIcmsIPIDetalheApuracaoParcial::principal() const
{
    return m_detalhe.linha();
}

// The same database as the detail window, so that work on the partial and on the principal goes
// through one place.
db::Database& TF_ApuracaoIcmsIPIDetalheApuracaoParcial::base() const
{
    return m_detalhe.base();
}

// Opens the summary for the partial's period. A row still being inserted passes 0 for company and
// assessment, while an existing one passes its own; the principal's id is given in both cases.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::abreResumo()
{
    db::Query& p = parcial();
    const int principalId = p.fieldByName("id_apuracao_icms_principal").asInteger();
    if (p.state() == db::DataSetState::Insert)
        apuracao::abreResumoParcial(*QryResumo, p.fieldByName("data_inicial").asDateTime(),
                                    p.fieldByName("data_final").asDateTime(), 0, 0, principalId);
    else
        apuracao::abreResumoParcial(*QryResumo, p.fieldByName("data_inicial").asDateTime(),
                                    p.fieldByName("data_final").asDateTime(), p.fieldByName("codigo_empresa").asInteger(),
                                    p.fieldByName("id_apuracao_icms").asInteger(), principalId);
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::FormShow()
{
    framework::TF_DetailGrid5::FormShow();
    db::Query& p = parcial();
    // Both texts describe the principal and not the partial: the first label gets its computation
    // date, the second the user who ran it.
    dbtxtUltimaApuracao->setText(QString::fromStdString(principal().fieldByName("data_apuracao").displayText()));
    dbtxtDataUltimaApuracao->setText(QString::fromStdString(principal().fieldByName("usuario_apuracao").asString()));
    // An id of 0 means there is no stored assessment to summarise yet, so the summaries stay
    // unopened and the button is left as it was.
    if (p.fieldByName("id_apuracao_icms").asInteger() != 0) {
        btnApurar->setEnabled(m_detalhe.ApuracaoFechada(p.fieldByName("id_apuracao_icms").asInteger()));
        abreResumo();
        AtualizaResumosParcial();
    }
    // Outside the condition, so that the list of obligations is filled for a new partial too.
    Q_TabelaObrigacaoIcms->close();
    Q_TabelaObrigacaoIcms->open();
}

// Reopens the state summaries and then enables panels and fields by what they hold. QryResumo is
// read as it stands, so abreResumo() has to run first for the ICMS part to follow new figures.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::AtualizaResumosParcial()
{
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL}) {
        q->close();
        q->open();
        // Payment data is typed straight into these rows, so they are left in editing. An empty
        // result has no row to edit and is skipped.
        if (!q->isEmpty())
            q->edit();
    }
    Q_TabelaObrigacaoIcms->close();
    Q_TabelaObrigacaoIcms->open();
    const auto temLinha = [](db::Query* q) { return q->active() && !q->isEmpty(); };
    Panel12->setEnabled(temLinha(QryResumo));
    Panel23->setEnabled(temLinha(Q_ResumoIcmsST));
    Panel179->setEnabled(temLinha(Q_ResumoDIFAL));
    // Strictly greater than zero: payment fields open for 0.01 but not for 0.00 or a negative
    // amount. It reads the current row, which is why each use is preceded by a check that its
    // panel is enabled, meaning that the query has rows.
    const auto aPagar = [](db::Query* q, const char* campo) { return q->fieldByName(campo).asCurrency() > db::Currency(); };
    if (Panel12->isEnabled())
        AtivaDesativaCampos(QStringLiteral("ICMS"), aPagar(QryResumo, "imposto_recolher_icms") &&
                                                        parcial().fieldByName("data_fechamento").isNull());
    if (Panel23->isEnabled())
        AtivaDesativaCampos(QStringLiteral("ST"), aPagar(Q_ResumoIcmsST, "imposto_recolher_icms"));
    if (Panel179->isEnabled())
        AtivaDesativaCampos(QStringLiteral("DIFAL"), aPagar(Q_ResumoDIFAL, "imposto_recolher_difal"));
    // The state is taken from the caption of the detail window's button, so this depends on the
    // exact text "Fechar". Changing or translating that caption would turn these fields off.
    AtivaDesativaCampos(QStringLiteral("PARAMETROS"), m_detalhe.btnReabrir->text() == QStringLiteral("Fechar"));
    QCoreApplication::processEvents();
    repaint();
    QCoreApplication::processEvents();
}

// Last check before the partial is stored. The period is compared with the principal's, and a
// non-empty answer is the reason for refusal, shown to the user before the post is aborted.
// Nothing in the row has been changed at that point.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::Q_ApuracaoParcialBeforePost(db::Query& p)
{
    const QString recusa = apuracao::recusaPeriodoParcial(base(), apuracao::LinhaApuracao::de(principal()),
                                                          apuracao::LinhaApuracao::de(p));
    if (!recusa.isEmpty()) {
        ui::dialogs().messageDlg(recusa, ui::MessageKind::Error, ui::MessageButton::Ok);
        ui::abort();
    }
    // As in the principal, year and month follow the start date, so they are derived again on each
    // post in case the date was edited.
    const db::DateTime inicio = p.fieldByName("data_inicial").asDateTime();
    p.fieldByName("ano").setAsInteger(inicio.year());
    p.fieldByName("mes").setAsInteger(inicio.month());
    copiaTotais(p);
}

// Copies the summary's current values over the partial's total columns; for example, deducao takes
// deducao_icms. The row must be in editing or about to be posted. Without an open summary that has
// a row it leaves the totals alone, so a save made before the first computation does not clear
// them.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::copiaTotais(db::Query& p)
{
    if (!QryResumo->active() || QryResumo->isEmpty())
        return;
    for (const auto& [coluna, resumo] : TotaisDoResumo)
        p.fieldByName(coluna).setValue(QryResumo->fieldByName(resumo).asVariant());
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::gravaParcial()
{
    // The principal goes first, in a save of its own: the partial's save then joins no
    // transaction that the principal's commit would end.
    db::Query& pr = principal();
    // A principal that is not in editing has nothing pending and is not saved. One that was saved
    // goes back to editing, so the detail window is left as the user had it.
    if (pr.editing()) {
        m_detalhe.Grava();
        pr.edit();
    }
    Grava();
    // Saving ends the editing state, and btnApurarClick() still has to write year, month, stamp
    // and totals to this row, so it is opened again.
    parcial().edit();
}

// Keeps the order of gravaParcial(), principal first, but hands the partial to the inherited
// button handler instead of calling Grava() and reopening the row.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::B_GravaClick()
{
    db::Query& pr = principal();
    if (pr.editing()) {
        m_detalhe.Grava();
        pr.edit();
    }
    framework::TF_DetailGrid5::B_GravaClick();
}

// Works in two passes over the partial's row. The first saves it, computes and refreshes the
// summaries; the second copies the resulting totals into the row and stores them. Between the two,
// a principal that was never computed is computed as well. A row that is not in editing skips the
// calculation.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::btnApurarClick()
{
    // A click that arrives while a computation runs (it lets the event loop run) is dropped.
    if (m_apurando)
        return;
    BotaoEmCurso emCurso(m_apurando, *btnApurar);

    db::Query& p = parcial();
    if (!p.fieldByName("data_fechamento").isNull()) {
        ui::dialogs().messageDlg(
            QStringLiteral("Atenção! Para Apurar o ICMS é necessário reabrir a Apuração! Por favor, verifique! "),
            ui::MessageKind::Information, ui::MessageButton::Ok);
        ui::abort();
    }
    // Payment data still being typed is posted before the computation, because
    // AtualizaResumosParcial() closes and reopens these two queries.
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL})
        if (q->active() && q->editing())
            q->post();
    if (p.editing()) {
        // The computation works through the database, so what is on screen has to be saved before
        // it starts.
        gravaParcial();
        // The due date typed for own ICMS is Fundeinfra's too; without one, today's (local clock).
        const db::DateTime digitada = p.fieldByName("data_vencimento_recolher").asDateTime();
        // The whole part of days() is the date and the fraction is the time of day, so floor()
        // keeps the date only: 45000.75 becomes 45000. A value of zero or less counts as no date
        // typed.
        const db::DateTime vencimento = digitada.days() > 0
                                            ? db::DateTime(std::floor(digitada.days()))
                                            : db::DateTime::fromDate(QDate::currentDate().year(), QDate::currentDate().month(),
                                                                     QDate::currentDate().day());
        // One stamp is taken and used twice, for the computation and for the row below, so both
        // carry the same user and the same time.
        const apuracao::Carimbo carimbo = apuracao::Carimbo::doServidor(base());
        apuracao::apuraParcial(base(), apuracao::LinhaApuracao::de(principal()), apuracao::LinhaApuracao::de(p),
                               vencimento, carimbo);
        // The row holds what the computation stored, so its next save keeps it.
        const db::DateTime inicio = p.fieldByName("data_inicial").asDateTime();
        p.fieldByName("ano").setAsInteger(inicio.year());
        p.fieldByName("mes").setAsInteger(inicio.month());
        p.fieldByName("usuario_apuracao").setAsString(carimbo.usuario);
        p.fieldByName("data_apuracao").setAsDateTime(carimbo.dataHora);
        // The order matters: the panels enabled by AtualizaResumosParcial() depend on the rows
        // abreResumo() has just fetched.
        abreResumo();
        AtualizaResumosParcial();
        btnApurar->setEnabled(m_detalhe.ApuracaoFechada(p.fieldByName("id_apuracao_icms").asInteger()));
        // Gives the guard the state just set on the button, so that the end of this handler does
        // not undo it.
        emCurso.habilitaAoFim(btnApurar->isEnabled());
    }
    QCoreApplication::processEvents();
    // click() runs the detail window's handler before returning, with that window's own running
    // flag, and does nothing if its button is disabled. The check that follows therefore sees the
    // principal after its computation.
    if (principal().fieldByName("data_apuracao").isNull())
        m_detalhe.btnApurar->click();
    apuracao::verificaRecolhimentoParcial(base(), apuracao::LinhaApuracao::de(principal()), apuracao::LinhaApuracao::de(p));
    // Still true after the first pass, since gravaParcial() leaves the row in editing. The totals
    // come from the summary opened after the computation; they are copied and saved with the row
    // first, and only then does gravaTotaisParcial() run with the row's data.
    if (p.editing()) {
        copiaTotais(p);
        gravaParcial();
        apuracao::gravaTotaisParcial(base(), apuracao::LinhaApuracao::de(p));
        AtualizaResumosParcial();
    }
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::btnImprimirApuracaoClick()
{
    // Without a summary there is nothing to print, and the click ends without a message.
    if (!QryResumo->active() || QryResumo->isEmpty())
        return;
    db::Query& p = parcial();
    // The pointer deletes the window when this method ends, and Qt then takes it off its parent's
    // list of children, so it is not deleted twice. This works because showModal() is the last
    // step and the window is needed only while it runs.
    std::unique_ptr<TF_Apuracao_icms_ipi> livro(new TF_Apuracao_icms_ipi(this));
    F_Apuracao_icms_ipi = livro.get();
    livro->DataInicial = p.fieldByName("data_inicial").asDateTime();
    livro->DataFinal = p.fieldByName("data_final").asDateTime();
    livro->CodigoEmpresa = p.fieldByName("codigo_empresa").asInteger();
    // The book is printed for the partial's own id and dates, not for the principal's.
    livro->CodigoApuracao = p.fieldByName("id_apuracao_icms").asInteger();
    livro->showModal();
}

}
