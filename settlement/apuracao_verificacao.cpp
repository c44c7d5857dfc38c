// The checks before the period's EFD file and the row's values the settlement's work takes.

#include "settlement/apuracao_periodo.hpp"

#include "platform/db/query.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

namespace settlement::apuracao {

namespace {

// Keeps a null column apart from a zero or empty value, because the settlement's checks read null
// as a state of its own: never computed, still open, or no accountant's office given.
db::Variant valorOuNulo(const db::Field& field)
{
    return field.isNull() ? db::Variant::null() : field.asVariant();
}

}

// Copies the row the query stands on and moves no cursor, so the caller positions it first. The
// copy doesn't follow later edits of the row: take a new one after a change.
LinhaApuracao LinhaApuracao::de(db::Query& row)
{
    LinhaApuracao linha;
    linha.idApuracao = row.fieldByName("id_apuracao_icms").asInteger();
    linha.codigoEmpresa = row.fieldByName("codigo_empresa").asInteger();
    linha.dataInicial = row.fieldByName("data_inicial").asDateTime();
    linha.dataFinal = row.fieldByName("data_final").asDateTime();
    linha.dataApuracao = valorOuNulo(row.fieldByName("data_apuracao"));
    linha.dataFechamento = valorOuNulo(row.fieldByName("data_fechamento"));
    linha.idTabelaObrigacaoIcms = row.fieldByName("id_tabela_obrigacao_icms").asLargeInt();
    linha.codigoReceitaEfd = row.fieldByName("codigo_receita_efd").asString();
    linha.dataVencimentoRecolher = row.fieldByName("data_vencimento_recolher").asDateTime();
    linha.geraBlocoK = row.fieldByName("gera_bloco_k").asInteger();
    // The one column looked up with findField, so a query without it is accepted. versaoEfd then
    // stays "" and verificaGeracaoEfd skips the accountant's e-mail check.
    if (const db::Field* versao = row.findField("versao_efd"))
        linha.versaoEfd = versao->asString();
    linha.idEntidadeEscritorio = valorOuNulo(row.fieldByName("id_entidade_escritorio"));
    return linha;
}

NotasInconsistentes notasInconsistentes(db::Database& base, const LinhaApuracao& linha)
{
    db::Query q(base);
    q.setSql(sql::texto("NotasInconsistentes"));
    q.paramByName("P_CODIGO_EMPRESA").setAsInteger(linha.codigoEmpresa);
    q.paramByName("P_DATA_INICIAL").setAsDateTime(linha.dataInicial);
    q.paramByName("P_DATA_FINAL").setAsDateTime(linha.dataFinal);
    q.paramByName("P_CONSOLIDAR_EMPRESA_CNPJ").setAsInteger(1);
    q.open();
    // The values fill the struct by position, so this order must match its members. All three are
    // int, and a swap would compile without complaint.
    return {q.fieldByName("total").asInteger(), q.fieldByName("sem_contingencia").asInteger(),
            q.fieldByName("contingencia").asInteger()};
}

QString ordensProducaoAbertas(db::Database& base, const LinhaApuracao& linha, const db::DateTime& hoje)
{
    db::Query ops(base);
    ops.setSql(sql::texto("Q_ValidaOps"));
    ops.paramByName("data_inicial").setAsDateTime(linha.dataInicial);
    ops.paramByName("data_final").setAsDateTime(linha.dataFinal);
    ops.paramByName("codigo_empresa").setAsInteger(linha.codigoEmpresa);
    ops.paramByName("data").setAsDateTime(hoje);
    ops.open();
    QString lista;
    int quantas = 0;
    // The separator goes before every entry except the first, so no rows give "" and two rows give
    // "a, b". The loop stops at the tenth entry, which keeps the message short however many orders
    // are open.
    for (; !ops.eof(); ops.next()) {
        if (!lista.isEmpty())
            lista += QStringLiteral(", ");
        lista += QString::fromStdString(ops.fieldByName("op").asString());
        if (++quantas == 10) {
            lista += QStringLiteral(" e mais ...");
            break;
        }
    }
    return lista;
}

// Gathers the findings without throwing a refusal of its own, so one call gives the window all it
// has to ask or refuse. The closed state comes from the row passed in, not from a new read.
VerificacaoEfd verificaGeracaoEfd(db::Database& base, const LinhaApuracao& linha)
{
    VerificacaoEfd resultado;
    const NotasInconsistentes notas = notasInconsistentes(base, linha);
    resultado.notasPendentes = notas.semContingencia >= 1;
    resultado.notasContingencia = notas.contingencia >= 1;
    resultado.periodoFechado = !linha.dataFechamento.isNull();
    // The server's day, so a wrong workstation clock doesn't matter. Both sides drop the time: a
    // period ending on the 31st is not over at any hour of the 31st, and its orders are looked up
    // from the 1st on.
    const db::DateTime hoje = Carimbo::doServidor(base).dataHora.datePart();
    if (hoje > linha.dataFinal.datePart() && linha.geraBlocoK == 1)
        resultado.ordensAbertas = ordensProducaoAbertas(base, linha, hoje);
    if (linha.versaoEfd == "007") {
        // Without an office there is no key to look up, so this case has its own message, pointing
        // to the field to fill in. The other branch points to the entity's own record.
        if (linha.idEntidadeEscritorio.isNull()) {
            resultado.recusaEmail = QStringLiteral(
                "Atenção! Na versão 007 do EFD é obrigatório informar o email do contador e por isso tem que ser "
                "preechido o campo \"Escritório Contabilidade\" na aba \"Parâmetros\"! Por favor, reabra a "
                "apuração e verifique! ");
        } else {
            db::Query email(base);
            email.setSql(sql::texto("EmailContador"));
            email.paramByName("id_entidade").setValue(db::Variant(static_cast<long long>(linha.idEntidadeEscritorio.toInt64())));
            email.open();
            if (email.isEmpty() || email.fieldByName("email").isNull())
                resultado.recusaEmail = QStringLiteral(
                    "Atenção! Na versão 007 do EFD é obrigatório informar o email do contador! Por favor, verifique "
                    "o cadastro de entidade do contador informado nos Parâmetros! ");
        }
    }
    return resultado;
}

}
