// The per-state and fund summaries of the tab "Fechamento": ICMS-ST, DIFAL and FCP per
// state, FUNDERSUL and FUNDEINFRA, the payment data the user completes on them and the
// closing's write-back of the per-state totals.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/grade_paineis.hpp"
#include "settlement/resumos_estado.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/apuracao_periodo.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/tab_pages.hpp"
#include "shell/data_base.hpp"

#include <QPushButton>

namespace settlement {

namespace {

// A query that is not open counts as empty. The state is tested first, so isEmpty is asked only of
// an open one.
bool vazio(db::Query& query)
{
    return !query.active() || query.isEmpty();
}

// Turns a null field into an explicit null for a parameter, so a cleared date is passed on as
// null.
db::Variant valorOuNulo(const db::Field& field)
{
    return field.isNull() ? db::Variant::null() : field.asVariant();
}

// The two amounts of a fund row.
void formataFundo(db::Query& q)
{
    q.fieldByName("zero").setDisplayFormat("#,0.00");
    q.fieldByName("valor").setDisplayFormat("#,0.00");
}

// A fund row's typed due date is applied at once, in the caller's transaction when one is
// open, and cleared so that the date can be changed again.
void gravaJa(db::Query& q)
{
    // The order matters: if applying fails, the exception skips commitUpdates and the change stays
    // in the cache as pending.
    q.applyUpdates();
    q.commitUpdates();
}

}

// Creates the summary queries with their sources and hooks, and opens none of them. It must run
// before the methods below, which use the queries without checking the pointers.
void TF_ApuracaoIcmsIPIDetalhe::preparaResumos()
{
    // The query and source arguments are references to the member pointers, so the helper fills
    // the members themselves.
    auto porEstado = [this](const char* nome, db::Query*& query, db::DataSource*& fonte, const char* gravacao,
                            const char* chave) {
        query = novaConsulta();
        query->setSql(sql::texto(nome));
        // The id is passed as a function and not as a value, so it is read from the row current at
        // the time of the call, not the one present during setup.
        resumos::preparaPorEstado(*query, [this] { return linha().fieldByName("id_apuracao_icms").asInteger(); },
                                  gravacao, chave);
        fonte = novaFonte(query);
    };
    porEstado("Q_ResumoIcmsST", Q_ResumoIcmsST, DS_ResumoIcmsST, "GravaRecolhimentoIcmsST", "id_apuracao_icms_st");
    porEstado("Q_ResumoDIFAL", Q_ResumoDIFAL, DS_ResumoDIFAL, "GravaRecolhimentoDIFAL", "id_apuracao_difal");
    // DIFAL and FCP use the same write statement and the same key column; only their select
    // statements differ.
    porEstado("Q_ResumoFCP", Q_ResumoFCP, DS_ResumoFCP, "GravaRecolhimentoDIFAL", "id_apuracao_difal");

    Q_ResumoFundersul = novaConsulta();
    Q_ResumoFundersul->setSql(sql::texto("Q_ResumoFundersul"));
    upd_ResumoFundersul = novaAtualizacao();
    upd_ResumoFundersul->modifySql().setText(sql::texto("upd_ResumoFundersul"));
    Q_ResumoFundersul->setCachedUpdates(true);
    Q_ResumoFundersul->setUpdateObject(upd_ResumoFundersul);
    // The parameter is set on every open, which lets abreResumosEstado reopen this query with a
    // plain close and open.
    Q_ResumoFundersul->beforeOpen = [this](db::Query& q) {
        q.paramByName("id_apuracao_icms").setAsInteger(linha().fieldByName("id_apuracao_icms").asInteger());
    };
    Q_ResumoFundersul->afterOpen = formataFundo;
    Q_ResumoFundersul->beforePost = [this](db::Query& q) {
        // Brings the date still in the box into the record before it is posted; the exit handler
        // posts without doing this itself.
        DBDateEdit1->updateRecord();
        (void)q;
    };
    Q_ResumoFundersul->afterPost = gravaJa;
    DS_ResumoFundersul = novaFonte(Q_ResumoFundersul);

    // The Fundeinfra row is a sum over the settlement's Fundeinfra items: a typed due date
    // goes to all of them, and the next computation takes it from the box.
    Q_ResumoFundeinfra = novaConsulta();
    Q_ResumoFundeinfra->setSql(sql::texto("Q_ResumoFundeinfra"));
    upd_ResumoFundeinfra = novaAtualizacao();
    Q_ResumoFundeinfra->setCachedUpdates(true);
    Q_ResumoFundeinfra->setUpdateObject(upd_ResumoFundeinfra);
    // The displayed row cannot be updated directly, so the change is turned into a statement keyed
    // by the settlement's id. Inserts and deletes are skipped, as there is no stored row behind
    // them.
    Q_ResumoFundeinfra->onUpdateRecord = [](db::Query& q, db::UpdateKind kind) {
        if (kind != db::UpdateKind::Modify)
            return db::UpdateAction::Skip;
        shell::ConsultaDataBase update(sql::texto("upd_ResumoFundeinfra"));
        // A cleared date is written as null, which removes the due date from the items.
        update.paramByName("data_vencimento").setValue(valorOuNulo(q.fieldByName("data_vencimento")));
        update.paramByName("id_apuracao_icms").setAsInteger(q.fieldByName("id_apuracao_icms").asInteger());
        update.execSql();
        return db::UpdateAction::Applied;
    };
    Q_ResumoFundeinfra->afterOpen = formataFundo;
    Q_ResumoFundeinfra->afterPost = gravaJa;
    DS_ResumoFundeinfra = novaFonte(Q_ResumoFundeinfra);
}

// Reopens the summaries that find their own parameters. Fundeinfra is left out because it needs
// four values set beforehand, which abreResumoFundeinfra does.
void TF_ApuracaoIcmsIPIDetalhe::abreResumosEstado()
{
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul}) {
        q->close();
        q->open();
    }
}

void TF_ApuracaoIcmsIPIDetalhe::editaResumosEstado()
{
    // Only a summary with rows and in browse state is switched; one already in edit or insert
    // keeps what was typed.
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (!vazio(*q) && q->state() == db::DataSetState::Browse)
            q->edit();
}

// This query has no beforeOpen hook, so it must be opened through here; a bare open would reuse
// the parameters of the settlement shown before.
void TF_ApuracaoIcmsIPIDetalhe::abreResumoFundeinfra()
{
    Q_ResumoFundeinfra->close();
    Q_ResumoFundeinfra->paramByName("id_apuracao_icms").setAsInteger(linha().fieldByName("id_apuracao_icms").asInteger());
    Q_ResumoFundeinfra->paramByName("codigo_empresa").setAsInteger(linha().fieldByName("codigo_empresa").asInteger());
    Q_ResumoFundeinfra->paramByName("data_inicial").setValue(valorOuNulo(linha().fieldByName("data_inicial")));
    Q_ResumoFundeinfra->paramByName("data_final").setValue(valorOuNulo(linha().fieldByName("data_final")));
    Q_ResumoFundeinfra->open();
}

void TF_ApuracaoIcmsIPIDetalhe::AtualizaListTabelaObrigacao(ui::DBComboBox& comBo)
{
    resumos::preencheObrigacoes(*Q_TabelaObrigacaoIcms, comBo);
}

// The existence of a row is the answer; its contents are not read.
bool TF_ApuracaoIcmsIPIDetalhe::GeraContribuicaoFundeinfra(int codigoEmpresa)
{
    shell::ConsultaDataBase q(sql::texto("GeraContribuicaoFundeinfra"));
    q.paramByName("codigo_empresa").setAsInteger(codigoEmpresa);
    q.open();
    return !q.isEmpty();
}

// Shows a tab for each summary with data and picks the one to start on. ICMS-ST comes first, then
// DIFAL, and Fundeinfra only when no other tab is shown. With rows in DIFAL and FCP but none in
// ICMS-ST, DIFAL becomes active.
void TF_ApuracaoIcmsIPIDetalhe::TabSheet4Show()
{
    // The queries must be fresh before the tests below, since their rows decide which tabs are
    // visible.
    abreResumosEstado();
    const bool st = !vazio(*Q_ResumoIcmsST);
    cxPageControl1->setPageVisible("TabResumoIcmsST", st);
    if (st)
        cxPageControl1->setActivePage("TabResumoIcmsST");

    const bool difal = !vazio(*Q_ResumoDIFAL);
    cxPageControl1->setPageVisible("TabResumoDIFAL", difal);
    if (difal && !st)
        cxPageControl1->setActivePage("TabResumoDIFAL");

    const bool fcp = !vazio(*Q_ResumoFCP);
    cxPageControl1->setPageVisible("TabResumoFCP", fcp);

    const bool fundersul = !vazio(*Q_ResumoFundersul);
    cxPageControl1->setPageVisible("TabResumoFundersul", fundersul);

    // Unlike the other tabs, this one depends on the company's setting and not on rows in the
    // summary, so it may be shown with an empty summary.
    const bool fundeinfra = GeraContribuicaoFundeinfra(linha().fieldByName("codigo_empresa").asInteger());
    cxPageControl1->setPageVisible("TabResumoFundeinfra", fundeinfra);
    if (fundeinfra && !st && !difal && !fcp && !fundersul)
        cxPageControl1->setActivePage("TabResumoFundeinfra");

    // Reopened while the period is open, the payment boxes take input again.
    editaResumosEstado();
}

// Writes the state totals of the settlement, then reads the summary again so that the screen shows
// the stored amounts. GravaAtualizaApuracaoDIFAL does the same for DIFAL.
void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoIcmsST()
{
    apuracao::gravaTotaisIcmsST(base(), linha().fieldByName("id_apuracao_icms").asInteger());
    Q_ResumoIcmsST->close();
    Q_ResumoIcmsST->open();
}

void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoDIFAL()
{
    apuracao::gravaTotaisDifal(base(), linha().fieldByName("id_apuracao_icms").asInteger());
    Q_ResumoDIFAL->close();
    Q_ResumoDIFAL->open();
}

void TF_ApuracaoIcmsIPIDetalhe::DBDateEdit1Exit()
{
    // The button's caption serves as the state of the period here: the date is stored only while
    // it reads exactly "Fechar", so changing that text also affects both exit handlers.
    if (btnReabrir->text() != QStringLiteral("Fechar"))
        return;
    const db::DataSetState state = Q_ResumoFundersul->state();
    if (state != db::DataSetState::Edit && state != db::DataSetState::Insert)
        return;
    // Posting sets off the whole chain: beforePost takes the date from the box and afterPost
    // applies it to the database. The row then returns to edit so the date can be changed again.
    Q_ResumoFundersul->post();
    Q_ResumoFundersul->edit();
}

void TF_ApuracaoIcmsIPIDetalhe::DBDateEdit2Exit()
{
    if (btnReabrir->text() != QStringLiteral("Fechar"))
        return;
    // The state test keeps post away from a row that is merely browsed, for example when the user
    // only tabs through the box.
    const db::DataSetState state = Q_ResumoFundeinfra->state();
    if (state != db::DataSetState::Edit && state != db::DataSetState::Insert)
        return;
    // Through afterPost this runs the query's update hook, which writes the due date to the
    // Fundeinfra items.
    Q_ResumoFundeinfra->post();
}

}
