// Payment-data checks and state totals shared by the closing and the partial settlements.

#include "settlement/recolhimento_apuracao.hpp"

#include "platform/db/query.hpp"
#include "platform/db/transaction.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"
#include "shell/module_error.hpp"
#include "shell/text_replace.hpp"

#include <cmath>

namespace settlement::apuracao {

namespace {

// Does not return, so the checks below can follow one another without else branches.
[[noreturn]] void recusa(const std::string& text)
{
    throw shell::Erro(text);
}

}

bool acimaDeZero(const db::Field& valor)
{
    return !valor.isNull() && valor.asCurrency() > db::Currency();
}

// With nothing to pay, the payment data may stay blank. Otherwise the first missing item ends the
// check, so the user is told of one at a time.
void exigeRecolhimentoIcmsProprio(const db::Field& impostoRecolher, const LinhaApuracao& linha)
{
    if (!acimaDeZero(impostoRecolher))
        return;
    if (linha.idTabelaObrigacaoIcms == 0)
        recusa("Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.");
    if (shell::Trim(linha.codigoReceitaEfd).empty())
        recusa("Operação não permitida! Por favor informe o Código Receita para o ICMS Próprio.");
    // A day count of 0 stands for a due date that was not filled in.
    if (linha.dataVencimentoRecolher.days() == 0)
        recusa("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o ICMS "
               "Próprio.");
}

// Walks the state rows in the order the query gives them and stops at the first one that lacks
// something. `valor` is the name of a column, not an amount.
void exigeRecolhimentoPorEstado(db::Database& base, const char* consulta, int idApuracao, const char* valor,
                                const std::string& imposto)
{
    db::Query resumo(base);
    resumo.setSql(sql::texto(consulta));
    resumo.paramByName("p_id_apuracao_icms").setAsInteger(idApuracao);
    resumo.open();
    for (; !resumo.eof(); resumo.next()) {
        // A null, zero or negative amount needs no payment data, so such a row passes with blank
        // codes.
        if (!acimaDeZero(resumo.fieldByName(valor)))
            continue;
        const std::string uf = " (" + resumo.fieldByName("uf").asString() + ").";
        if (resumo.fieldByName("id_tabela_obrigacao_icms").asLargeInt() == 0)
            recusa("Operação não permitida! Por favor informe o Código Obrigação para o " + imposto + uf);
        // Trimmed first, so a code made of spaces counts as missing.
        if (shell::Trim(resumo.fieldByName("codigo_receita_efd").asString()).empty())
            recusa("Operação não permitida! Por favor informe o Código Receita para o " + imposto + uf);
        if (resumo.fieldByName("data_vencimento_recolher").asDateTime().days() == 0)
            recusa("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o " + imposto +
                   uf);
    }
}

// Each name in `colunas` is both a summary column and a parameter of `gravaSql`, so the two must
// be spelled alike. The statement also needs a parameter called "chave", whatever column the
// argument `chave` names.
void gravaTotaisPorEstado(db::Database& base, const char* resumoSql, const char* gravaSql, const char* chave,
                          std::initializer_list<const char*> colunas, int idApuracao)
{
    db::Query resumo(base);
    resumo.setSql(sql::texto(resumoSql));
    resumo.paramByName("p_id_apuracao_icms").setAsInteger(idApuracao);
    resumo.open();
    db::Transaction transacao(base);
    // One statement for every row; each row sets all of its values again.
    db::Query grava(base);
    grava.setSql(sql::texto(gravaSql));
    for (; !resumo.eof(); resumo.next()) {
        for (const char* coluna : colunas)
            grava.paramByName(coluna).setFromField(resumo.fieldByName(coluna));
        grava.paramByName("chave").setAsInteger(resumo.fieldByName(chave).asInteger());
        grava.execSql();
    }
    // Reached only after the last row is written; an exception from any row leaves the loop before
    // it.
    transacao.commit();
}

// Copies the figures from the row `resumo` stands on, without recalculating them or moving the
// cursor.
void gravaIpiDoResumo(db::Database& base, db::Query& resumo, int idApuracao, const db::DateTime& dataApuracao)
{
    db::Query grava(base);
    grava.setSql(sql::texto("GravaAtualizaApuracaoIPI"));
    // The parameter and column names differ here, so each pair is spelled out, unlike the state
    // totals.
    auto doResumo = [&](const char* param, const char* coluna) {
        grava.paramByName(param).setFromField(resumo.fieldByName(coluna));
    };
    grava.paramByName("ID_APURACAO_IPI").setAsInteger(idApuracao);
    doResumo("ESTORNO_CREDITO", "estornos_credito_ipi");
    doResumo("ESTORNO_DEBITO", "estornos_debito_ipi");
    doResumo("SALDO_CREDOR_PERIODO_ANTERIOR", "saldo_credor_ipi");
    doResumo("DEDUCAO", "deducao_ipi");
    // Negative when the deductions exceed the balance: the summary's rule, kept as it is.
    doResumo("IMPOSTO_RECOLHER", "imposto_recolher_ipi");
    doResumo("SALDO_CREDOR_TRANSPORTAR", "saldocr_trans_seguinte_ipi");
    doResumo("VALOR_SAIDA", "valor_imposto_ipi_debito");
    doResumo("VALOR_ENTRADA", "valor_imposto_ipi_credito");
    doResumo("SALDO_DEVEDOR", "saldo_devedor_ipi");
    doResumo("TOTAL_DEBITO", "total_debito_imposto_ipi");
    doResumo("TOTAL_CREDITO", "total_credito_imposto_ipi");
    // Drops the time of day: a day count of 40940.75 is stored as 40940.
    grava.paramByName("DATA_APURACAO").setAsDateTime(db::DateTime(std::floor(dataApuracao.days())));
    // The parameters are all set by now, so the transaction spans just the one statement.
    db::Transaction transacao(base);
    grava.execSql();
    transacao.commit();
}

}
