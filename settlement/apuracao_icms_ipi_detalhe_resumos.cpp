// The per-state and fund summaries of the tab "Fechamento": ICMS-ST, DIFAL and FCP per
// state, FUNDERSUL and FUNDEINFRA, the payment data the user completes on them and the
// closing's write-back of the per-state totals.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/grade_paineis.hpp"
#include "settlement/resumos_sql.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/field_type.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/tab_pages.hpp"
#include "shell/data_base.hpp"

#include <QAbstractItemView>
#include <QPushButton>
#include <QStringList>

namespace settlement {

using namespace resumos;

namespace {

bool vazio(db::Query& query)
{
    return !query.active() || query.isEmpty();
}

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
    q.applyUpdates();
    q.commitUpdates();
}

}

void TF_ApuracaoIcmsIPIDetalhe::preparaResumos()
{
    auto porEstado = [this](const char* sql, db::Query*& query, db::DataSource*& fonte) {
        query = novaConsulta();
        query->setSql(sql);
        query->setCachedUpdates(true);
        query->beforeOpen = [this](db::Query& q) {
            q.paramByName("p_id_apuracao_icms").setAsInteger(linha().fieldByName("id_apuracao_icms").asInteger());
        };
        query->afterOpen = [](db::Query& q) {
            for (int i = 0; i < q.fieldCount(); ++i)
                if (db::Field& f = q.fields(i); db::isNumericType(f.dataType()) && f.fieldName().rfind("id_", 0) != 0)
                    f.setDisplayFormat("#,0.00");
        };
        // The cache only carries the typed values to the store below and is cleared again.
        query->afterPost = [](db::Query& q) { q.commitUpdates(); };
        fonte = novaFonte(query);
    };
    porEstado(SqlResumoIcmsST, Q_ResumoIcmsST, DS_ResumoIcmsST);
    porEstado(SqlResumoDIFAL, Q_ResumoDIFAL, DS_ResumoDIFAL);
    porEstado(SqlResumoFCP, Q_ResumoFCP, DS_ResumoFCP);
    Q_ResumoIcmsST->beforePost = [this](db::Query& q) {
        gravaDadosRecolhimento(q, "telva_fis.apuracao_icms_st", "id_apuracao_icms_st");
    };
    Q_ResumoDIFAL->beforePost = [this](db::Query& q) {
        gravaDadosRecolhimento(q, "telva_fis.apuracao_difal", "id_apuracao_difal");
    };
    Q_ResumoFCP->beforePost = [this](db::Query& q) {
        gravaDadosRecolhimento(q, "telva_fis.apuracao_difal", "id_apuracao_difal");
    };

    Q_ResumoFundersul = novaConsulta();
    Q_ResumoFundersul->setSql(SqlResumoFundersul);
    upd_ResumoFundersul = novaAtualizacao();
    upd_ResumoFundersul->modifySql().setText(
        "UPDATE telva_fis.apuracao_icms_item SET data_vencimento = :DATA_VENCIMENTO"
        " WHERE id_apuracao_icms_item = :OLD_ID_APURACAO_ICMS_ITEM");
    Q_ResumoFundersul->setCachedUpdates(true);
    Q_ResumoFundersul->setUpdateObject(upd_ResumoFundersul);
    Q_ResumoFundersul->beforeOpen = [this](db::Query& q) {
        q.paramByName("id_apuracao_icms").setAsInteger(linha().fieldByName("id_apuracao_icms").asInteger());
    };
    Q_ResumoFundersul->afterOpen = formataFundo;
    Q_ResumoFundersul->beforePost = [this](db::Query& q) {
        DBDateEdit1->updateRecord();
        (void)q;
    };
    Q_ResumoFundersul->afterPost = gravaJa;
    DS_ResumoFundersul = novaFonte(Q_ResumoFundersul);

    // The Fundeinfra row is a sum over the settlement's Fundeinfra items: a typed due date
    // goes to all of them, and the next computation takes it from the box.
    Q_ResumoFundeinfra = novaConsulta();
    Q_ResumoFundeinfra->setSql(SqlResumoFundeinfra);
    upd_ResumoFundeinfra = novaAtualizacao();
    Q_ResumoFundeinfra->setCachedUpdates(true);
    Q_ResumoFundeinfra->setUpdateObject(upd_ResumoFundeinfra);
    Q_ResumoFundeinfra->onUpdateRecord = [](db::Query& q, db::UpdateKind kind) {
        if (kind != db::UpdateKind::Modify)
            return db::UpdateAction::Skip;
        shell::ConsultaDataBase update(
            "UPDATE telva_fis.apuracao_icms_item SET data_vencimento = :data_vencimento"
            " WHERE id_apuracao_icms = :id_apuracao_icms AND origem = 'I' AND id_apuracao_icms_item_parcial IS NULL");
        update.paramByName("data_vencimento").setValue(valorOuNulo(q.fieldByName("data_vencimento")));
        update.paramByName("id_apuracao_icms").setAsInteger(q.fieldByName("id_apuracao_icms").asInteger());
        update.execSql();
        return db::UpdateAction::Applied;
    };
    Q_ResumoFundeinfra->afterOpen = formataFundo;
    Q_ResumoFundeinfra->afterPost = gravaJa;
    DS_ResumoFundeinfra = novaFonte(Q_ResumoFundeinfra);
}

void TF_ApuracaoIcmsIPIDetalhe::gravaDadosRecolhimento(db::Query& resumo, const char* tabela, const char* chave)
{
    // Typed values: a date as a date, the key as a number, the revenue code as text (an
    // empty one stored as null, as the ERP's database treats it).
    shell::ConsultaDataBase update(std::string("UPDATE ") + tabela +
                                   " SET data_vencimento_recolher = :data_vencimento,"
                                   " codigo_receita_efd = NULLIF(CAST(:codigo_receita AS varchar), ''),"
                                   " id_tabela_obrigacao_icms = :id_obrigacao"
                                   " WHERE " + chave + " = :chave");
    update.paramByName("data_vencimento").setValue(valorOuNulo(resumo.fieldByName("data_vencimento_recolher")));
    update.paramByName("codigo_receita").setAsString(resumo.fieldByName("codigo_receita_efd").asString());
    const db::Field& obrigacao = resumo.fieldByName("id_tabela_obrigacao_icms");
    if (obrigacao.isNull())
        update.paramByName("id_obrigacao").setValue(db::Variant::null());
    else
        update.paramByName("id_obrigacao").setAsInteger(obrigacao.asInteger());
    update.paramByName("chave").setAsInteger(resumo.fieldByName(chave).asInteger());
    update.execSql();
}

void TF_ApuracaoIcmsIPIDetalhe::abreResumosEstado()
{
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul}) {
        q->close();
        q->open();
    }
}

void TF_ApuracaoIcmsIPIDetalhe::editaResumosEstado()
{
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (!vazio(*q) && q->state() == db::DataSetState::Browse)
            q->edit();
}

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
    if (comBo.count() > 0)
        return;
    if (!Q_TabelaObrigacaoIcms->active())
        Q_TabelaObrigacaoIcms->open();
    QStringList itens, valores;
    Q_TabelaObrigacaoIcms->disableControls();
    const db::Bookmark onde = Q_TabelaObrigacaoIcms->bookmark();
    for (Q_TabelaObrigacaoIcms->first(); !Q_TabelaObrigacaoIcms->eof(); Q_TabelaObrigacaoIcms->next()) {
        itens << QString::fromStdString(Q_TabelaObrigacaoIcms->fieldByName("descricao_obrigacao").asString());
        valores << QString::fromStdString(Q_TabelaObrigacaoIcms->fieldByName("id_tabela_obrigacao_icms").asString());
    }
    if (!onde.isNull())
        Q_TabelaObrigacaoIcms->gotoBookmark(onde);
    Q_TabelaObrigacaoIcms->enableControls();
    comBo.setItems(itens);
    comBo.setValues(valores);
    // The open list is wider than the box (the descriptions are long).
    comBo.view()->setMinimumWidth(500);
}

bool TF_ApuracaoIcmsIPIDetalhe::GeraContribuicaoFundeinfra(int codigoEmpresa)
{
    shell::ConsultaDataBase q("SELECT 1 FROM telva_ven.parametros WHERE codigo_empresa = :codigo_empresa"
                              " AND gerar_contribuicao_fundeinfra = 1");
    q.paramByName("codigo_empresa").setAsInteger(codigoEmpresa);
    q.open();
    return !q.isEmpty();
}

void TF_ApuracaoIcmsIPIDetalhe::TabSheet4Show()
{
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

    const bool fundeinfra = GeraContribuicaoFundeinfra(linha().fieldByName("codigo_empresa").asInteger());
    cxPageControl1->setPageVisible("TabResumoFundeinfra", fundeinfra);
    if (fundeinfra && !st && !difal && !fcp && !fundersul)
        cxPageControl1->setActivePage("TabResumoFundeinfra");

    // Reopened while the period is open, the payment boxes take input again.
    editaResumosEstado();
}

namespace {

// The columns of a state row that the closing writes, and the summary's columns they take.
struct Retorno {
    const char* coluna;
    const char* st;
    const char* difal;
};

constexpr Retorno Retornos[] = {
    {"total_debito", "total_debito_imposto_icms", "total_debito_imposto_difal"},
    {"outro_debito", "outros_debitos_icms", "outros_debitos_difal"},
    {"total_credito", "total_credito_imposto_icms", "total_credito_imposto_difal"},
    {"outro_credito", "outros_credito_icms", "outros_credito_difal"},
    {"estorno_credito", "estornos_credito_icms", "estornos_credito_difal"},
    {"estorno_debito", "estornos_debito_icms", "estornos_debito_difal"},
    {"saldo_devedor", "saldo_devedor_icms", "saldo_devedor_difal"},
    {"imposto_recolher", "imposto_recolher_icms", "imposto_recolher_difal"},
    {"saldo_credor_transportar", "saldocr_trans_seguinte_icms", "saldocr_trans_seguinte_difal"},
    {"deducao", "deducao_icms", "deducao_difal"},
    {"valor_devolucao_difal", nullptr, "devolucao_difal"},
};

// Writes the summary's totals into each state row, in the caller's transaction (a closing
// keeps its writes together); a failure stops at that row and reaches the caller.
void gravaTotais(db::Query& resumo, const char* tabela, const char* chave, bool difal)
{
    resumo.close();
    resumo.open();
    std::string sql = std::string("UPDATE ") + tabela + " SET ";
    bool primeiro = true;
    for (const Retorno& r : Retornos) {
        const char* origem = difal ? r.difal : r.st;
        if (!origem)
            continue;
        sql += (primeiro ? "" : ", ") + std::string(r.coluna) + " = :" + origem;
        primeiro = false;
    }
    sql += std::string(" WHERE ") + chave + " = :chave";
    resumo.disableControls();
    struct Volta {
        db::Query& q;
        ~Volta() { q.enableControls(); }
    } volta{resumo};
    // One statement for every row; each row sets all of its values again.
    shell::ConsultaDataBase update(sql);
    for (resumo.first(); !resumo.eof(); resumo.next()) {
        for (const Retorno& r : Retornos)
            if (const char* origem = difal ? r.difal : r.st)
                update.paramByName(origem).setFromField(resumo.fieldByName(origem));
        update.paramByName("chave").setFromField(resumo.fieldByName(chave));
        update.execSql();
    }
    resumo.first();
}

}

void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoIcmsST()
{
    gravaTotais(*Q_ResumoIcmsST, "telva_fis.apuracao_icms_st", "id_apuracao_icms_st", false);
}

void TF_ApuracaoIcmsIPIDetalhe::GravaAtualizaApuracaoDIFAL()
{
    gravaTotais(*Q_ResumoDIFAL, "telva_fis.apuracao_difal", "id_apuracao_difal", true);
}

void TF_ApuracaoIcmsIPIDetalhe::DBDateEdit1Exit()
{
    if (btnReabrir->text() != QStringLiteral("Fechar"))
        return;
    const db::DataSetState state = Q_ResumoFundersul->state();
    if (state != db::DataSetState::Edit && state != db::DataSetState::Insert)
        return;
    Q_ResumoFundersul->post();
    Q_ResumoFundersul->edit();
}

void TF_ApuracaoIcmsIPIDetalhe::DBDateEdit2Exit()
{
    if (btnReabrir->text() != QStringLiteral("Fechar"))
        return;
    const db::DataSetState state = Q_ResumoFundeinfra->state();
    if (state != db::DataSetState::Edit && state != db::DataSetState::Insert)
        return;
    Q_ResumoFundeinfra->post();
}

}
