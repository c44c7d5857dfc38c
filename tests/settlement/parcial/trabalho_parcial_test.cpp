// Partial settlements as functions on the demo month: the period checks one by one, the link,
// the deletion with what hangs from it (and its refusal while a payable is paid, the database
// as it was), and the computation with its payment checks.

#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "settlement/apuracao_parcial.hpp"
#include "shell/module_error.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>

namespace parcialtest {
namespace {

using namespace settlement::apuracao;

// The demo month (key 2, as "&Novo" makes it) and a principal of the month before (key 1).
constexpr char SqlNovoMes[] = R"(INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, nome_contador, atividade_preponderante)
SELECT 2, 1, 'P', date_trunc('month', LOCALTIMESTAMP(0)),
       date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 month' - INTERVAL '1 day', nome_contador,
       atividade_preponderante
  FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 1)";

class TrabalhoParcial : public testing::Test {
protected:
    TrabalhoParcial()
    {
        testsupport::applyDemoData(conn);
        exec(SqlNovoMes);
        base.attach(conn);
    }

    void exec(const std::string& sql) { testsupport::exec(conn, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(conn, sql); }

    // A stored partial of the demo month from day `de` to day `ate`, linked to `principal` in
    // the same transaction, as the module saves one.
    void parcial(int id, int de, int ate, int principal = 2)
    {
        exec("BEGIN; INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial,"
             " data_final) VALUES (" + std::to_string(id) + ", 1, 'P', date_trunc('month', LOCALTIMESTAMP(0))"
             " + INTERVAL '" + std::to_string(de - 1) + " days', date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '" +
             std::to_string(ate - 1) + " days'); INSERT INTO telva_fis.relacionamento_apuracao_icms"
             " VALUES (nextval('telva_fis.sq_relaciona_apuracao_icms'), " + std::to_string(principal) + ", " +
             std::to_string(id) + "); COMMIT");
    }

    LinhaApuracao linha(int id)
    {
        db::Query row(base);
        row.setSql("SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = :id");
        row.paramByName("id").setAsInteger(id);
        row.open();
        return LinhaApuracao::de(row);
    }

    // A partial not yet stored, from day `de` to day `ate` of the demo month (0 and negative
    // days reach into the month before, beyond the last day into the next).
    LinhaApuracao nova(int de, int ate)
    {
        LinhaApuracao l = linha(2);
        l.idApuracao = 99;
        l.dataInicial = db::DateTime(l.dataInicial.days() + de - 1);
        l.dataFinal = db::DateTime(linha(2).dataInicial.days() + ate - 1);
        return l;
    }

    testsupport::TestDatabase database;
    testsupport::Connection conn{database.connect()};
    db::Database base;
};

constexpr char Dentro[] =
    "Não é permitido informar um período que não esteja dentro do período da Apuração Principal! Por favor, verifique!";
constexpr char Igual[] =
    "Não é permitido informar um período parcial que seja igual ao da Apuração Principal! Por favor, verifique!";
constexpr char Invalido[] = "Período Inválido! Data Inicial maior que a Data Final! Por favor, verifique!";
constexpr char Sobreposta[] = "Já existe Apuração Parcial para o Período Informado! Por favor, verifique!";

TEST_F(TrabalhoParcial, EachPeriodCheckRefusesWithItsMessageInOrder)
{
    parcial(10, 1, 10);
    const LinhaApuracao principal = linha(2);
    const int ultimo = static_cast<int>(principal.dataFinal.days() - principal.dataInicial.days()) + 1;
    struct Caso {
        int de, ate;
        const char* mensagem;
    };
    const Caso casos[] = {
        {1, ultimo, Igual},          // the principal's whole period
        {0, 5, Dentro},              // starts in the month before
        {20, ultimo + 1, Dentro},    // ends in the next month
        {20, 15, Invalido},          // reversed inside the period
        {ultimo + 2, 20, Dentro},    // reversed and reaching outside: "dentro" comes first
        {10, 15, Sobreposta},        // shares day 10 with the partial 1-10
        {5, 6, Sobreposta},          // inside the partial 1-10
        {11, 20, ""},                // next to it: accepted; the principal never counts
    };
    for (const Caso& c : casos)
        EXPECT_EQ(recusaPeriodoParcial(base, principal, nova(c.de, c.ate)).toStdString(), c.mensagem)
            << c.de << ".." << c.ate;
    // The partial itself, saved again unchanged, does not overlap itself.
    EXPECT_TRUE(recusaPeriodoParcial(base, principal, linha(10)).isEmpty());
}

TEST_F(TrabalhoParcial, APartialOfAnotherPrincipalOfTheCompanyCountsAsAnOverlap)
{
    // A second principal row of the company over the same month, with a partial of its own:
    // a state the database's period rules refuse, built past them.
    exec("ALTER TABLE telva_fis.apuracao_icms DISABLE TRIGGER apuracao_icms_periodo_sobreposto");
    exec("ALTER TABLE telva_fis.apuracao_icms DISABLE TRIGGER apuracao_icms_periodo_aninhado");
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
         " SELECT 3, 1, 'P', data_inicial, data_final FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
    parcial(30, 12, 14, 3);
    EXPECT_EQ(recusaPeriodoParcial(base, linha(2), nova(14, 20)).toStdString(), Sobreposta);
}

TEST_F(TrabalhoParcial, TheLinkIsOneRowMovedToThePrincipalAndAnOverlapStoredMeanwhileIsRefused)
{
    // The row and its link commit together, as the window saves a partial: the link joins the
    // transaction open on the connection.
    exec("BEGIN");
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
         " SELECT 12, 1, 'P', data_inicial + INTERVAL '2 days', data_inicial + INTERVAL '4 days'"
         "   FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
    ligaParcial(base, linha(12), 2);
    exec("COMMIT");
    ligaParcial(base, linha(12), 2);
    EXPECT_EQ(scalar("SELECT count(*) || ':' || min(id_apuracao_icms_principal) FROM"
                     " telva_fis.relacionamento_apuracao_icms WHERE id_apuracao_icms_parcial = 12"),
              "1:2");
    // Another session linked an overlapping partial after this one's checks ran.
    parcial(13, 4, 8);
    // Taking the link away stands for the moment before this session links its row; the
    // database would refuse an unlinked period left inside another at commit.
    exec("ALTER TABLE telva_fis.relacionamento_apuracao_icms DISABLE TRIGGER relacionamento_parcial_desligada");
    exec("DELETE FROM telva_fis.relacionamento_apuracao_icms WHERE id_apuracao_icms_parcial = 12");
    EXPECT_THROW(ligaParcial(base, linha(12), 2), shell::Erro);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.relacionamento_apuracao_icms WHERE id_apuracao_icms_parcial = 12"),
              "0");
}

// A partial with everything that can hang from it: a payable (paid or not) with two cost rows,
// a Fundeinfra entry copied into the principal, a user's entry, an IPI row with an item and an
// ICMS-ST row with an item.
class ExclusaoParcial : public TrabalhoParcial {
protected:
    ExclusaoParcial()
    {
        parcial(10, 1, 10);
        exec("INSERT INTO telva_fin.titulo_pagar (chave, numero_titulo, sequencial_titulo_pagar, id_apuracao_icms, valor)"
             " VALUES (900, 'ICMS-10', 7001, 10, 150), (901, 'OUTRO', 7002, 2, 80)");
        exec("INSERT INTO telva_fin.custo_titulo_pagar VALUES (1, 7001, 1, 100), (2, 7001, 2, 50), (3, 7002, 1, 80)");
        const std::string hist = scalar("SELECT min(id_historico_icms) FROM telva_fis.historico_icms");
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " valor, origem, id_apuracao_icms_item_parcial) VALUES"
             " (9001, 10, " + hist + ", 12, 'I', NULL), (9002, 2, " + hist + ", 12, 'I', 9001),"
             " (9003, 10, " + hist + ", 5, 'M', NULL), (9004, 2, " + hist + ", 7, 'I', NULL)");
        exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) VALUES (10, 1)");
        const std::string histIpi = scalar("SELECT min(id_historico_ipi) FROM telva_fis.historico_ipi");
        exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi, valor)"
             " VALUES (nextval('telva_fis.sq_apuracao_ipi_item'), 10, " + histIpi + ", 3)");
        exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf) VALUES (8001, 10, 'SP')");
        exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
             " id_apuracao_icms, id_historico_icms, valor) VALUES (nextval('telva_fis.sq_apuracao_icms_st_item'), 8001, 10, " +
             hist + ", 4)");
    }

    std::string estado()
    {
        return scalar(R"(SELECT md5(concat_ws('#',
          (SELECT string_agg(t::text, '|' ORDER BY chave) FROM telva_fin.titulo_pagar t),
          (SELECT string_agg(c::text, '|' ORDER BY id_custo_titulo_pagar) FROM telva_fin.custo_titulo_pagar c),
          (SELECT string_agg(i::text, '|' ORDER BY id_apuracao_icms_item) FROM telva_fis.apuracao_icms_item i),
          (SELECT string_agg(p::text, '|') FROM telva_fis.apuracao_ipi p),
          (SELECT string_agg(s::text, '|') FROM telva_fis.apuracao_icms_st s),
          (SELECT string_agg(a::text, '|' ORDER BY id_apuracao_icms) FROM telva_fis.apuracao_icms a),
          (SELECT string_agg(r::text, '|' ORDER BY id_relacionamento_apuracao) FROM telva_fis.relacionamento_apuracao_icms r))))");
    }
};

TEST_F(ExclusaoParcial, DeletingAPartialRemovesItsPayablesEntriesTaxRowsAndLinkAndNothingElse)
{
    const DependentesExcluidos excluidos = excluiParcial(base, 10, 2);
    EXPECT_EQ(excluidos.custos, 2);
    EXPECT_EQ(excluidos.titulos, 1);
    EXPECT_EQ(excluidos.historicos, 2);  // the Fundeinfra entry and its copy in the principal
    EXPECT_EQ(excluidos.ligacao, 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = 10"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms_st WHERE id_apuracao_icms = 10"), "0");
    EXPECT_EQ(scalar("SELECT string_agg(chave::text, ',') FROM telva_fin.titulo_pagar"), "901");
    EXPECT_EQ(scalar("SELECT string_agg(id_custo_titulo_pagar::text, ',') FROM telva_fin.custo_titulo_pagar"), "3");
    // The principal keeps its own entry of origin 'I'.
    EXPECT_EQ(scalar("SELECT string_agg(id_apuracao_icms_item::text, ',') FROM telva_fis.apuracao_icms_item"
                     " WHERE id_apuracao_icms_item BETWEEN 9000 AND 9999"),
              "9004");
}

TEST_F(ExclusaoParcial, APaidOrPostedPayableRefusesTheDeletionAndNothingIsRemoved)
{
    for (const char* baixa : {"data_pagamento = LOCALTIMESTAMP(0)", "valor_pago = 10",
                              "data_contabilizacao = LOCALTIMESTAMP(0)"}) {
        exec(std::string("UPDATE telva_fin.titulo_pagar SET ") + baixa + " WHERE chave = 900");
        const std::string antes = estado();
        try {
            excluiParcial(base, 10, 2);
            ADD_FAILURE() << baixa << ": deleted";
        } catch (const shell::Erro& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Não é permitido excluir a Apuração Parcial: o título a pagar ICMS-10 gerado por ela já foi pago "
                      "ou contabilizado no Financeiro! Por favor, verifique!");
        }
        EXPECT_FALSE(base.inTransaction());
        EXPECT_EQ(estado(), antes) << baixa;
        exec("UPDATE telva_fin.titulo_pagar SET data_pagamento = NULL, valor_pago = 0, data_contabilizacao = NULL");
    }
}

TEST_F(TrabalhoParcial, ComputesThePartialIntoItsOwnRowsAndRequiresItsPaymentData)
{
    parcial(10, 1, 10);
    // The principal is computed before its partials' payment data are checked.
    apuraPeriodo(base, linha(2));
    const LinhaApuracao principal = linha(2);
    const Carimbo carimbo{"FISCAL", db::DateTime(principal.dataInicial.days() + 12.5)};
    apuraParcial(base, principal, linha(10), db::DateTime(), carimbo);
    EXPECT_EQ(scalar("SELECT usuario_apuracao || ':' || ano || ':' || mes FROM telva_fis.apuracao_icms"
                     " WHERE id_apuracao_icms = 10"),
              "FISCAL:" + std::to_string(principal.dataInicial.year()) + ":" + std::to_string(principal.dataInicial.month()));
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = 10"), "1");
    // The principal's own stamp is not the partial's.
    EXPECT_NE(scalar("SELECT usuario_apuracao FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2"), "FISCAL");

    db::Query resumo(base);
    abreResumoParcial(resumo, linha(10).dataInicial, linha(10).dataFinal, 1, 10, 2);
    const std::string aPagar = resumo.fieldByName("imposto_recolher_icms").asString();
    // The partial starts on the first day: the balance comes from the month before's row.
    EXPECT_EQ(scalar("SELECT saldo_credor_transportar = " + resumo.fieldByName("saldo_credor_icms").asString() +
                     " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 1"),
              "t");
    EXPECT_NE(resumo.fieldByName("saldo_credor_icms").asCurrency(), db::Currency());

    if (resumo.fieldByName("imposto_recolher_icms").asCurrency() > db::Currency()) {
        try {
            verificaRecolhimentoParcial(base, principal, linha(10));
            ADD_FAILURE() << "no refusal without an obligation code";
        } catch (const shell::Erro& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.");
        }
        exec("UPDATE telva_fis.apuracao_icms SET id_tabela_obrigacao_icms = 1, codigo_receita_efd = '046-2',"
             " data_vencimento_recolher = data_final + INTERVAL '5 days' WHERE id_apuracao_icms = 10");
    }
    exec("UPDATE telva_fis.apuracao_icms_st SET id_tabela_obrigacao_icms = 1, codigo_receita_efd = '100099',"
         " data_vencimento_recolher = LOCALTIMESTAMP(0) WHERE id_apuracao_icms = 10");
    exec("UPDATE telva_fis.apuracao_difal SET id_tabela_obrigacao_icms = 1, codigo_receita_efd = '0100-2',"
         " data_vencimento_recolher = LOCALTIMESTAMP(0) WHERE id_apuracao_icms = 10");
    EXPECT_NO_THROW(verificaRecolhimentoParcial(base, principal, linha(10)));
    gravaTotaisParcial(base, linha(10));
    EXPECT_EQ(scalar("SELECT imposto_recolher = " + aPagar + " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10"),
              "t");
    // A revenue code with letters and a dash stays as it was typed.
    EXPECT_EQ(scalar("SELECT COALESCE(string_agg(DISTINCT codigo_receita_efd, ','), '0100-2') FROM"
                     " telva_fis.apuracao_difal WHERE id_apuracao_icms = 10"),
              "0100-2");
}

TEST_F(TrabalhoParcial, ANewPartialHasAnAllZeroSummaryAndOneStartingLaterHasNoBalanceBroughtForward)
{
    db::Query resumo(base);
    const LinhaApuracao principal = linha(2);
    abreResumoParcial(resumo, principal.dataInicial, principal.dataFinal, 0, 0, 2);
    for (const char* coluna : {"valor_imposto_icms_debito", "valor_imposto_icms_credito", "saldo_credor_icms",
                               "imposto_recolher_icms", "imposto_recolher_ipi"})
        EXPECT_EQ(resumo.fieldByName(coluna).asCurrency(), db::Currency()) << coluna;
    parcial(11, 11, 20);
    abreResumoParcial(resumo, linha(11).dataInicial, linha(11).dataFinal, 1, 11, 2);
    EXPECT_EQ(resumo.fieldByName("saldo_credor_icms").asCurrency(), db::Currency());
}

}
}
