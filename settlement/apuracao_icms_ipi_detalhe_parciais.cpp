// The "Apuração Parcial" tab: the dataset of partials, its new-row defaults and events, the
// three buttons, and the settlement book opened from "&Imprimir".

#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/modal_result.hpp"
#include "settlement/apuracao_icms_ipi_detalhe_apuracao_parcial.hpp"
#include "settlement/apuracao_icms_ipi_livro.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "settlement/apuracao_parcial.hpp"
#include "shell/lookup.hpp"

#include <QAction>
#include <QPushButton>

namespace settlement {

// Prepares the partials query once: its three write statements, the hooks that complete and check
// rows, the edit dialog and the commands. The query is not opened here; the page change does that
// with the current settlement's id.
void TF_ApuracaoIcmsIPIDetalhe::ligaParciais()
{
    Upd_ApuracaoParcial->insertSql().setText(sql::texto("UPD_ApuracaoParcial_Insert"));
    Upd_ApuracaoParcial->modifySql().setText(sql::texto("UPD_ApuracaoParcial_Modify"));
    Upd_ApuracaoParcial->deleteSql().setText(sql::texto("UPD_ApuracaoParcial_Delete"));
    db::Query& q = *Q_ApuracaoParcial;
    q.onNewRecord = [this](db::Query& p) {
        // The key is drawn from the sequence as the row is created, so the new row has its id
        // before it is posted.
        p.fieldByName("id_apuracao_icms").setAsLargeInt(shell::ProximoSequencial("TELVA_FIS.SQ_APURACAO_ICMS"));
        for (const char* zero : {"valor_saida_subst", "valor_entrada_subst", "estorno_credito", "estorno_debito",
                                 "saldo_credor_periodo_anterior", "deducao", "imposto_recolher", "saldo_credor_transportar",
                                 "valor_saida", "valor_entrada", "total_debito", "total_credito", "tipo_escrituracao",
                                 "saldo_devedor", "atividade_preponderante"})
            p.fieldByName(zero).setAsInteger(0);
        p.fieldByName("tipo").setAsString("P");
        // The partial starts with the period of the main settlement. The values are copied, so a
        // later change of the main dates does not reach it through this hook.
        p.fieldByName("data_inicial").setValue(linha().fieldByName("data_inicial").asVariant());
        p.fieldByName("data_final").setValue(linha().fieldByName("data_final").asVariant());
    };
    q.afterInsert = [this](db::Query& p) {
        db::Query& principal = linha();
        // Ties the partial to its main settlement. This is the column whose id the page passes
        // when it opens the list, so without it the row would not be found there again.
        p.fieldByName("id_apuracao_icms_principal").setValue(principal.fieldByName("id_apuracao_icms").asVariant());
        for (const char* copia : {"gera_bloco_1400", "gera_bloco_k", "utiliza_data_averbacao_1100"})
            p.fieldByName(copia).setValue(principal.fieldByName(copia).asVariant());
        p.fieldByName("codigo_empresa").setValue(empresa().fieldByName("codigo_empresa").asVariant());
        // atividade_preponderante is also among the fields that onNewRecord sets to zero; here it
        // receives the main settlement's value.
        for (const char* copia : {"atividade_preponderante", "nome_contador", "cpf_contador", "crc_contador"})
            p.fieldByName(copia).setValue(principal.fieldByName(copia).asVariant());
    };
    q.beforePost = [this](db::Query& p) {
        // The dialog's own check comes first. If it throws, the row is not completed further and
        // the post does not go on.
        F_ApuracaoParcial->Q_ApuracaoParcialBeforePost(p);
        // The grid shows a new or changed row from the cache until the next open: its state
        // column is the query's rule, not a stored field.
        const QString uf = QString::fromStdString(p.fieldByName("uf").asString()).trimmed();
        p.fieldByName("estado").setAsString(uf.isEmpty() ? " <Todos>" : uf.toStdString());
    };
    // Inside the delete's transaction: a refusal leaves everything, the row included, as it was.
    q.beforeDelete = [this](db::Query& p) {
        apuracao::excluiDependentesParcial(base(), p.fieldByName("id_apuracao_icms").asInteger(),
                                           p.fieldByName("id_apuracao_icms_principal").asInteger());
    };
    q.afterOpen = [](db::Query& p) {
        // findField returns null for a column the query does not have, so such a name in the list
        // is passed over instead of failing the open.
        for (const char* campo : {"estorno_credito", "estorno_debito", "saldo_credor_periodo_anterior", "deducao",
                                  "imposto_recolher", "saldo_credor_transportar", "valor_saida", "valor_entrada",
                                  "saldo_devedor", "total_debito", "total_credito", "valor_outros_creditos",
                                  "valor_outros_debitos", "subtotal_credito"})
            if (db::Field* f = p.findField(campo))
                f->setDisplayFormat(",0.00");
    };
    // beforePost reads this member when it runs, not when it is assigned above, so the dialog may
    // be created after the hooks, but it must exist before the first post.
    F_ApuracaoParcial = new TF_ApuracaoIcmsIPIDetalheApuracaoParcial(*this);
    connect(B_IncluiApuracaoParcial, &QPushButton::clicked, this, ui::guard([this] { B_IncluiApuracaoParcialClick(); }));
    connect(B_ModificaApuracaoParcial, &QPushButton::clicked, this, ui::guard([this] { B_ModificaApuracaoParcialClick(); }));
    connect(B_ExcluiApuracaoParcial, &QPushButton::clicked, this, ui::guard([this] { B_ExcluiApuracaoParcialClick(); }));
    // The menu entries call the same handlers as the buttons, so a change to one path covers both.
    connect(Adiciona1, &QAction::triggered, this, ui::guard([this] { B_IncluiApuracaoParcialClick(); }));
    connect(Modifica1, &QAction::triggered, this, ui::guard([this] { B_ModificaApuracaoParcialClick(); }));
    connect(Exclui1, &QAction::triggered, this, ui::guard([this] { B_ExcluiApuracaoParcialClick(); }));
    connect(btnImprimirApuracao, &QPushButton::clicked, this, ui::guard([this] { btnImprimirApuracaoClick(); }));
}

// The dialog does the insert on the query itself. The summary is reopened afterwards whether the
// user saved or gave up.
void TF_ApuracaoIcmsIPIDetalhe::B_IncluiApuracaoParcialClick()
{
    F_ApuracaoParcial->NovoRegistro(*Q_ApuracaoParcial);
    reabreResumo();
}

// Does nothing without an open list holding at least one row, since the dialog works on the
// current one.
void TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcialClick()
{
    if (!Q_ApuracaoParcial->active() || Q_ApuracaoParcial->isEmpty())
        return;
    F_ApuracaoParcial->AlteraRegistro(*Q_ApuracaoParcial);
    // The list is closed and opened again to show the rows as stored instead of the cached ones.
    // The id is set anew from the current settlement, and the reload happens also when the dialog
    // was cancelled.
    Q_ApuracaoParcial->close();
    reabreResumo();
    Q_ApuracaoParcial->paramByName("id_apuracao_icms_principal")
        .setAsInteger(linha().fieldByName("id_apuracao_icms").asInteger());
    Q_ApuracaoParcial->open();
}

void TF_ApuracaoIcmsIPIDetalhe::B_ExcluiApuracaoParcialClick()
{
    if (!Q_ApuracaoParcial->active() || Q_ApuracaoParcial->isEmpty())
        return;
    // The dialog requires a place for its answer, but the answer is not used: the summary is
    // reopened in every case where the call returns.
    ui::ModalResult resposta = ui::ModalResult::None;
    F_ApuracaoParcial->ExcluiRegistro(*Q_ApuracaoParcial, true, resposta);
    reabreResumo();
}

void TF_ApuracaoIcmsIPIDetalhe::btnImprimirApuracaoClick()
{
    // The summary has to be opened before the test, because an empty one means there is nothing to
    // print.
    abreResumo();
    if (!QryResumo->active() || QryResumo->isEmpty() || !MainTable)
        return;
    db::Query& row = linha();
    // The pointer destroys the book when the method ends, also if an exception leaves it; the
    // modal call below keeps it alive while the user is looking at it.
    std::unique_ptr<TF_Apuracao_icms_ipi> livro(new TF_Apuracao_icms_ipi(this));
    F_Apuracao_icms_ipi = livro.get();
    // The period, company and settlement are handed over before showModal, which returns only when
    // the book is closed.
    livro->DataInicial = row.fieldByName("data_inicial").asDateTime();
    livro->DataFinal = row.fieldByName("data_final").asDateTime();
    livro->CodigoEmpresa = row.fieldByName("codigo_empresa").asInteger();
    livro->CodigoApuracao = row.fieldByName("id_apuracao_icms").asInteger();
    livro->showModal();
}

}
