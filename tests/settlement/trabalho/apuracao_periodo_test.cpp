// The settlement's work as functions over the connection, on the demo company's month: the
// computation, the closing and the reopening store what the window shows, a failure midway
// leaves the database as it was, and the checks before the EFD file count the last day whole.

#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "settlement/apuracao_periodo.hpp"
#include "shell/module_error.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>

namespace trabalhotest {
namespace {

using namespace settlement::apuracao;

// The demo month as "&Novo" makes it: key 2, the options and accountant of the closed month before.
constexpr char SqlNovoMes[] = R"(INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, nome_contador, cpf_contador, crc_contador,
   id_entidade_escritorio, atividade_preponderante, tipo_escrituracao, gera_registro_c197,
   saida_credito_registro_e110, saida_registro_e111, devolucao_saida_credito_e110, devolucao_saida_debito_e110,
   devolucao_saida_e111, id_historico_icms)
SELECT 2, 1, 'P', date_trunc('month', LOCALTIMESTAMP(0)),
       date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 month' - INTERVAL '1 day',
       nome_contador, cpf_contador, crc_contador, id_entidade_escritorio, atividade_preponderante,
       tipo_escrituracao, gera_registro_c197, saida_credito_registro_e110, saida_registro_e111,
       devolucao_saida_credito_e110, devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms
  FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 1)";

// Payment data of every tax the month has to pay, due on the 10th of the next month.
constexpr char SqlPagamentos[] = R"(
UPDATE telva_fis.apuracao_icms SET id_tabela_obrigacao_icms = 1, codigo_receita_efd = '1015',
       data_vencimento_recolher = data_final + INTERVAL '10 days' WHERE id_apuracao_icms = 2;
UPDATE telva_fis.apuracao_icms_st SET id_tabela_obrigacao_icms = 6, codigo_receita_efd = '100099',
       data_vencimento_recolher = LOCALTIMESTAMP(0) WHERE id_apuracao_icms = 2;
UPDATE telva_fis.apuracao_difal SET id_tabela_obrigacao_icms = 3, codigo_receita_efd = '100102',
       data_vencimento_recolher = LOCALTIMESTAMP(0) WHERE id_apuracao_icms = 2)";

// Everything the work writes for the month, as one text.
constexpr char SqlEstado[] = R"(SELECT md5(concat_ws('#',
  (SELECT string_agg(a::text, '|') FROM telva_fis.apuracao_icms a WHERE id_apuracao_icms = 2),
  (SELECT string_agg(i::text, '|' ORDER BY id_apuracao_icms_item) FROM telva_fis.apuracao_icms_item i
    WHERE id_apuracao_icms = 2),
  (SELECT string_agg(p::text, '|') FROM telva_fis.apuracao_ipi p WHERE id_apuracao_ipi = 2),
  (SELECT string_agg(s::text, '|' ORDER BY uf) FROM telva_fis.apuracao_icms_st s WHERE id_apuracao_icms = 2),
  (SELECT string_agg(d::text, '|' ORDER BY uf, origem) FROM telva_fis.apuracao_difal d WHERE id_apuracao_icms = 2))))";

class TrabalhoApuracao : public testing::Test {
protected:
    TrabalhoApuracao()
    {
        testsupport::applyDemoData(conn);
        exec(SqlNovoMes);
        base.attach(conn);
    }

    void exec(const std::string& sql) { testsupport::exec(conn, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(conn, sql); }

    // The stored row as the window would hold it.
    LinhaApuracao linha()
    {
        db::Query row(base);
        row.setSql("SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
        row.open();
        return LinhaApuracao::de(row);
    }

    // Makes the routine raise after it ran (the steps before it have written their rows).
    void falhaEm(const std::string& rotina, const std::string& parametros)
    {
        exec("CREATE OR REPLACE FUNCTION " + rotina + "(" + parametros +
             ") RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Falha simulada'; END $$");
    }

    testsupport::TestDatabase database;
    testsupport::Connection conn{database.connect()};
    db::Database base;
};

TEST_F(TrabalhoApuracao, ComputesClosesAndReopensTheMonth)
{
    const ResultadoApuracao apurado = apuraPeriodo(base, linha());
    EXPECT_EQ(apurado.carimbo.usuario, scalar("SELECT upper(current_user)"));
    EXPECT_TRUE(apurado.fundersul);
    EXPECT_TRUE(apurado.avisoDifal.isEmpty()) << apurado.avisoDifal.toStdString();
    EXPECT_EQ(scalar("SELECT concat_ws('|', usuario_apuracao = upper(current_user), data_apuracao IS NOT NULL,"
                     " ano = extract(year FROM data_inicial), mes = extract(month FROM data_inicial))"
                     " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2"),
              "t|t|t|t");
    EXPECT_EQ(scalar("SELECT concat_ws('|', valor_saida, valor_entrada, total_credito, imposto_recolher)"
                     " FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = 2"),
              "3900.00|2600.00|2900.00|1000.00");
    EXPECT_EQ(scalar("SELECT string_agg(origem || ':' || total, ',' ORDER BY origem) FROM (SELECT origem, sum(valor)"
                     " AS total FROM telva_fis.apuracao_icms_item WHERE id_apuracao_icms = 2 AND origem IN"
                     " ('F', 'U', 'I') GROUP BY origem) x"),
              "F:64.00,I:1980.00,U:510.00");

    // Without the payment data of own ICMS the closing is refused before anything is written.
    const std::string antes = scalar(SqlEstado);
    try {
        fechaPeriodo(base, linha());
        ADD_FAILURE() << "closed without payment data";
    } catch (const shell::Erro& erro) {
        EXPECT_STREQ(erro.what(), "Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.");
    }
    EXPECT_EQ(scalar(SqlEstado), antes);

    exec(SqlPagamentos);
    const ResultadoFechamento fechado = fechaPeriodo(base, linha());
    EXPECT_EQ(fechado.totais.impostoRecolher.toCurrency().toString(), "1170");
    EXPECT_EQ(scalar("SELECT concat_ws('|', valor_saida, valor_entrada, total_debito, total_credito,"
                     " saldo_credor_periodo_anterior, imposto_recolher, usuario_fechamento = upper(current_user))"
                     " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2"),
              "6760.00|4070.00|6790.00|5620.00|1250.00|1170.00|t");
    EXPECT_EQ(scalar("SELECT data_fechamento IS NOT NULL FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = 2"), "t");
    EXPECT_EQ(scalar("SELECT string_agg(uf || ':' || imposto_recolher, ',' ORDER BY uf) FROM telva_fis.apuracao_icms_st"
                     " WHERE id_apuracao_icms = 2"),
              "PR:858.75,SP:1414.80");
    EXPECT_TRUE(estadoFechamento(base, 2).fechada);

    const VerificacaoEfd efd = verificaGeracaoEfd(base, linha());
    EXPECT_TRUE(efd.periodoFechado);
    EXPECT_FALSE(efd.notasPendentes);
    EXPECT_TRUE(efd.recusaEmail.isEmpty());

    reabrePeriodo(base, linha());
    EXPECT_EQ(scalar("SELECT concat_ws('|', (SELECT count(*) FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2"
                     " AND data_fechamento IS NULL AND usuario_fechamento IS NULL), (SELECT count(*) FROM"
                     " telva_fis.apuracao_ipi WHERE id_apuracao_ipi = 2 AND data_fechamento IS NULL))"),
              "1|1");
    EXPECT_TRUE(estadoFechamento(base, 2).aberta);
}

TEST_F(TrabalhoApuracao, ComputationFailingMidwayLeavesTheDatabaseAsItWas)
{
    // A first computation, then the month is computed again and the DIFAL step fails after the
    // funds, the IPI row and ICMS-ST were rewritten.
    apuraPeriodo(base, linha());
    exec("UPDATE telva_nfe.item_nota SET valor_fundersul = 999.00 WHERE id_item_nota = 20501");
    const std::string antes = scalar(SqlEstado);
    falhaEm("pkg_apuracao_difal.apurar_difal", "p_id_apuracao_icms numeric");

    EXPECT_THROW(apuraPeriodo(base, linha()), std::exception);

    EXPECT_FALSE(base.inTransaction());
    EXPECT_EQ(scalar(SqlEstado), antes);
}

TEST_F(TrabalhoApuracao, ClosingFailingMidwayLeavesThePeriodOpen)
{
    apuraPeriodo(base, linha());
    exec(SqlPagamentos);
    const std::string antes = scalar(SqlEstado);
    // The DIFAL write-back, after the row, the IPI row and ICMS-ST were written, fails.
    exec("CREATE FUNCTION telva.falha_difal() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
         " RAISE EXCEPTION 'Falha simulada'; END $$");
    exec("CREATE TRIGGER falha BEFORE UPDATE ON telva_fis.apuracao_difal FOR EACH ROW EXECUTE FUNCTION"
         " telva.falha_difal()");

    EXPECT_THROW(fechaPeriodo(base, linha()), std::exception);

    EXPECT_EQ(scalar(SqlEstado), antes);
    EXPECT_TRUE(estadoFechamento(base, 2).aberta);
}

TEST_F(TrabalhoApuracao, ReopeningIsRefusedWhileALaterPeriodIsClosed)
{
    exec("UPDATE telva_fis.apuracao_icms SET usuario_fechamento = 'OUTRO', data_fechamento = LOCALTIMESTAMP(0)"
         " WHERE id_apuracao_icms = 2");
    db::Query q(base);
    q.setSql("SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 1");
    q.open();
    const LinhaApuracao anterior = LinhaApuracao::de(q);

    EXPECT_THROW(
        {
            try {
                reabrePeriodo(base, anterior);
            } catch (const shell::Erro& erro) {
                EXPECT_STREQ(erro.what(),
                             "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.");
                throw;
            }
        },
        shell::Erro);
    EXPECT_TRUE(estadoFechamento(base, 1).fechada);
}

// Documents dated in the afternoon of the period's last day belong to the period.
TEST_F(TrabalhoApuracao, TheLastDayCountsWholeInTheChecks)
{
    const std::string ultimoDiaTarde =
        "date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 month' - INTERVAL '1 day' + INTERVAL '15 hours 30 minutes'";
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
         " data_emissao, data_saida_entrada, situacao) VALUES (990001, 1, 1, '55', 990001, " + ultimoDiaTarde + ", " +
         ultimoDiaTarde + ", 'D')");
    const NotasInconsistentes notas = notasInconsistentes(base, linha());
    EXPECT_EQ(notas.total, 1);
    EXPECT_EQ(notas.semContingencia, 1);
    EXPECT_TRUE(verificaGeracaoEfd(base, linha()).notasPendentes);

    // The purchase with DIFAL to pay, entered that afternoon, asks for the company's DIFAL codes.
    exec("UPDATE telva_nfe.nota_fiscal SET data_saida_entrada = " + ultimoDiaTarde +
         " WHERE id_nota_fiscal = (SELECT id_nota_fiscal FROM telva_nfe.item_nota WHERE id_item_nota = 10401)");
    exec("UPDATE telva_fis.parametro_livros SET id_tabela_obrigacao_difal = NULL, codigo_receita_difal = NULL");
    EXPECT_EQ(avisoParametrosDifal(base, 2).toStdString(),
              "Código de Obrigação e Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por "
              "favor verifique!.");
}

}
}
