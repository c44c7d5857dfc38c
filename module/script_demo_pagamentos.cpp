/*
 * Fills in the payment data and book options that a user would type during the demo. For a full
 * period, one query supplies obligation codes, revenue codes and the due date, which go to the
 * settlement row and to the state summary rows with tax to pay. A partial period gets fixed codes
 * and a due date counted from its own end. The book window is only prepared, with its print
 * handler queued; the caller starts the printing. Saving the main or partial row is also left to
 * the caller, while summary rows are posted here.
 */
#include "module/script_demo_pagamentos.hpp"

#include "framework/num_edit.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_detalhe_apuracao_parcial.hpp"
#include "settlement/apuracao_icms_ipi_livro.hpp"
#include "shell/data_base.hpp"

#include <QCheckBox>
#include <QPrinter>

#include <string>

namespace shell::script {

namespace {

// Payment data for the taxes with an amount to pay, as the accountant types it: the codes of
// the company's previous settlement and book parameters, due on the 10th of the next month.
constexpr char SqlPagamento[] = R"(SELECT COALESCE(ant.id_tabela_obrigacao_icms, 1) AS obrigacao_icms,
       COALESCE(ant.codigo_receita_efd, '1015') AS receita_icms,
       COALESCE(p.id_tabela_obrigacao_st, 2) AS obrigacao_st, COALESCE(p.codigo_receita_st, '1015') AS receita_st,
       COALESCE(p.id_tabela_obrigacao_difal, 3) AS obrigacao_difal,
       COALESCE(p.codigo_receita_difal, '1015') AS receita_difal,
       CAST(date_trunc('month', a.data_final) + INTERVAL '1 month 9 days' AS timestamp(0)) AS vencimento
  FROM telva_fis.apuracao_icms a
  LEFT JOIN telva_fis.parametro_livros p ON p.codigo_empresa = a.codigo_empresa
  LEFT JOIN LATERAL (SELECT x.id_tabela_obrigacao_icms, x.codigo_receita_efd FROM telva_fis.apuracao_icms x
                      WHERE x.codigo_empresa = a.codigo_empresa AND x.data_inicial < a.data_inicial
                        AND x.id_tabela_obrigacao_icms IS NOT NULL
                      ORDER BY x.data_inicial DESC LIMIT 1) ant ON true
 WHERE a.id_apuracao_icms = :id)";

// Completes each row of a state summary that has an amount to pay; the summary stores what
// a posted row carries.
void completaEstados(db::Query* resumo, const char* valor, int obrigacao, const std::string& receita,
                     const db::Field& vencimento)
{
    // A summary that is absent or not open is passed over, so a settlement without that tax needs
    // no check by the caller.
    if (!resumo || !resumo->active())
        return;
    for (resumo->first(); !resumo->eof(); resumo->next()) {
        // Strictly greater than zero: a row with 0.00 or a credit balance keeps its payment fields
        // untouched, one with 0.01 is completed.
        if (!(resumo->fieldByName(valor).asCurrency() > db::Currency()))
            continue;
        resumo->edit();
        resumo->fieldByName("id_tabela_obrigacao_icms").setAsInteger(obrigacao);
        resumo->fieldByName("codigo_receita_efd").setAsString(receita);
        resumo->fieldByName("data_vencimento_recolher").assign(vencimento);
        // Posted before the cursor moves on, so each row is stored by itself.
        resumo->post();
    }
    // Leaves the cursor on the first row instead of past the end, where the loop stopped.
    resumo->first();
}

}

// The settlement row must be the current one in MainTable, as its id selects the payment data.
void CompletaPagamentos(settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe)
{
    db::Query& row = *detalhe.MainTable;
    ConsultaDataBase pagamento(SqlPagamento);
    pagamento.paramByName("id").setFromField(row.fieldByName("id_apuracao_icms"));
    pagamento.open();
    // A reference into the open query, so `pagamento` has to stay open until the last summary is
    // done. For a period ending 30/06/2023 the date is cut to 01/06, and one month and 9 days
    // later gives 10/07/2023.
    const db::Field& vencimento = pagamento.fieldByName("vencimento");
    // A row already being inserted or edited is left in that state, keeping its pending values.
    if (row.state() == db::DataSetState::Browse)
        row.edit();
    row.fieldByName("id_tabela_obrigacao_icms").assign(pagamento.fieldByName("obrigacao_icms"));
    row.fieldByName("codigo_receita_efd").assign(pagamento.fieldByName("receita_icms"));
    row.fieldByName("data_vencimento_recolher").assign(vencimento);
    // The ST summary holds its amount in a column of its own name, unlike the two below.
    completaEstados(detalhe.Q_ResumoIcmsST, "imposto_recolher_icms", pagamento.fieldByName("obrigacao_st").asInteger(),
                    pagamento.fieldByName("receita_st").asString(), vencimento);
    completaEstados(detalhe.Q_ResumoDIFAL, "imposto_recolher", pagamento.fieldByName("obrigacao_difal").asInteger(),
                    pagamento.fieldByName("receita_difal").asString(), vencimento);
    // FCP has no codes of its own in the query and takes those of DIFAL.
    completaEstados(detalhe.Q_ResumoFCP, "imposto_recolher", pagamento.fieldByName("obrigacao_difal").asInteger(),
                    pagamento.fieldByName("receita_difal").asString(), vencimento);
}


// Neither edit nor post is called on `parcial`, so the caller must pass it ready for editing with
// data_final filled.
void CompletaPagamentosParcial(settlement::TF_ApuracaoIcmsIPIDetalheApuracaoParcial& janela, db::Query& parcial)
{
    parcial.fieldByName("id_tabela_obrigacao_icms").setAsInteger(1);
    parcial.fieldByName("codigo_receita_efd").setAsString("1015");
    // Ten days after the partial period's end, not the 10th of the next month: an end on 15/06
    // gives 25/06. It is set before the loop, which copies it to each state row.
    parcial.fieldByName("data_vencimento_recolher")
        .setAsDateTime(db::DateTime(parcial.fieldByName("data_final").asDateTime().days() + 10));
    // Here the rows are completed whatever their amount, and FCP is not touched.
    for (db::Query* estado : {janela.Q_ResumoIcmsST, janela.Q_ResumoDIFAL}) {
        if (!estado->active())
            continue;
        for (estado->first(); !estado->eof(); estado->next()) {
            // The window may have left the current row in edit already; edit is called only when
            // it has not.
            if (!estado->editing())
                estado->edit();
            estado->fieldByName("id_tabela_obrigacao_icms").setAsInteger(estado == janela.Q_ResumoIcmsST ? 6 : 3);
            estado->fieldByName("codigo_receita_efd").setAsString(estado == janela.Q_ResumoIcmsST ? "100099" : "100102");
            estado->fieldByName("data_vencimento_recolher").setAsDateTime(parcial.fieldByName("data_vencimento_recolher").asDateTime());
            estado->post();
        }
    }
}

// The fields are set after show, so these values stand over whatever the window fills in on
// showing.
void PreparaLivroCompleto(settlement::TF_Apuracao_icms_ipi& livro, ui::TestDialogService& usuario, const QString& pdf)
{
    livro.show();
    livro.NumLivro->setText(QStringLiteral("1"));
    livro.NumFolha->setText(QStringLiteral("2"));
    for (QCheckBox* c : {livro.chkICMS, livro.chkIPI, livro.chkST, livro.chkDifal})
        c->setChecked(true);
    // `pdf` is copied into the handler, which runs only when the book is printed, after this
    // function has returned.
    usuario.onPrint([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
}

}
