// The demo company's month (erpdb/demo/): the six routines give the rows that the head comment
// of 040_notas_mes.sql computes by hand, and the month's summary gives its figures.
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace erpdbtest {
namespace {

// A clone of the template with the demo files applied in name order in one transaction, as
// `create-db --demo` applies them; then the new month created as "&Novo" creates it (the
// month after the latest settlement, options copied from it) and computed in the order of
// "&Apurar".
class DemoMonth : public ::testing::Test {
protected:
    // Each test builds this object anew, so every test gets its own TestDatabase and may change
    // rows without another test seeing it.
    DemoMonth() : m_conn(m_db.connect()) {}

    void SetUp() override
    {
        // Has to come first: the insert below derives the new month from the latest settlement of
        // company 1, and with no such row it would insert nothing.
        testsupport::applyDemoData(m_conn);

        // The start m is the latest start plus one month, and the end is m plus a month less a
        // day: a latest settlement from 1 May gives 1 June to 30 June. The closing date is not
        // among the copied columns, so the new month does not inherit the closed state of the
        // month before.
        exec("insert into telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
             " ano, mes, nome_contador, cpf_contador, crc_contador, id_entidade_escritorio, atividade_preponderante,"
             " gera_registro_c197, saida_credito_registro_e110, saida_registro_e111, devolucao_saida_debito_e110,"
             " devolucao_saida_credito_e110, id_historico_icms, devolucao_saida_e111)"
             " select nextval('telva_fis.sq_apuracao_icms'), codigo_empresa, 'P', m, m + interval '1 month - 1 day',"
             " extract(year from m), extract(month from m), nome_contador, cpf_contador, crc_contador,"
             " id_entidade_escritorio, atividade_preponderante, gera_registro_c197, saida_credito_registro_e110,"
             " saida_registro_e111, devolucao_saida_debito_e110, devolucao_saida_credito_e110, id_historico_icms,"
             " devolucao_saida_e111 from (select a.*, a.data_inicial + interval '1 month' as m"
             " from telva_fis.apuracao_icms a where codigo_empresa = 1 order by data_inicial desc limit 1) latest");
        // The insert hands back no key, so the highest one is taken as the new row's. That holds
        // while the sequence gives numbers above those of the demo rows.
        m_id = scalar("select max(id_apuracao_icms) from telva_fis.apuracao_icms");
        // Argument tail shared by the three fund routines. It opens with the company number
        // because each caller writes "codigo_empresa => " itself, and it ends in a comma because
        // each caller adds one last argument. The a.* values resolve only with the from clause
        // below.
        const std::string company = "1, p_data_inicio => a.data_inicial, p_data_fim => a.data_final,"
                                    " p_id_apuracao_icms => a.id_apuracao_icms, p_id_apuracao_parcial => 0, ";
        // Selecting by key yields one row, so the routine in the select list runs once. If no row
        // matched, the routine would not run at all and the statement would still succeed.
        const std::string row = " from telva_fis.apuracao_icms a where a.id_apuracao_icms = " + m_id;
        exec("select pkg_apuracao_icms.apurar_feef(codigo_empresa => " + company + "p_consolidar_empresa_cnpj => 1)" + row);
        exec("select pkg_apuracao_icms.apurar_fundersul(codigo_empresa => " + company + "p_consolidar_empresa_cnpj => 1)" + row);
        // Fundeinfra takes a due date where the other two take the consolidation flag. With null
        // the routine works out the date itself, which FundItemsByOrigin checks.
        exec("select pkg_apuracao_icms.apurar_fundeinfra(codigo_empresa => " + company + "p_data_vencimento => null)" + row);
        exec("select pkg_apuracao_icms_st.apurar_icms_st(p_id_apuracao_icms => " + m_id + ")");
        exec("select pkg_apuracao_difal.apurar_difal(p_id_apuracao_icms => " + m_id + ")");
        // The parameter names differ here (p_codigo_empresa, p_data_final), so the shared tail
        // cannot be used.
        exec("select pkg_apuracao_icms.gerar_apuracao_icms(p_codigo_empresa => 1, p_data_inicio => a.data_inicial,"
             " p_data_final => a.data_final, p_id_apuracao_icms => a.id_apuracao_icms, p_id_apuracao_parcial => 0,"
             " p_consolidar_empresa_cnpj => 1)" + row);
    }

    void exec(const std::string& sql) { testsupport::exec(m_conn, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(m_conn, sql); }

    // Joins the matching items as "history:code:value", sorted so that the text does not depend on
    // the order of insertion. concat_ws skips nulls, so an item without a code shows two parts
    // instead of three. The condition is appended after "and": one that contains "or" needs its
    // own parentheses.
    std::string items(const std::string& where)
    {
        return scalar("select string_agg(concat_ws(':', id_historico_icms, codigo_ajuste, valor), ' '"
                      " order by id_historico_icms, codigo_ajuste) from telva_fis.apuracao_icms_item"
                      " where id_apuracao_icms = " + m_id + " and " + where);
    }

    // Key of the new settlement, kept as text because it is only ever pasted into SQL. The queries
    // filter by it, since the demo's earlier settlement shares the same tables.
    std::string m_id;

private:
    // Must stay declared before m_conn: the constructor initialises the connection from it, and
    // destruction in reverse order closes the connection before the database object goes.
    testsupport::TestDatabase m_db;
    testsupport::Connection m_conn;
};

TEST_F(DemoMonth, NewMonthFollowsTheClosedPreviousMonth)
{
    // The new month must be the current one by the database's clock, so the latest demo settlement
    // has to be last month's whenever the tests run.
    EXPECT_EQ(scalar("select date_trunc('month', LOCALTIMESTAMP) = data_inicial from telva_fis.apuracao_icms"
                     " where id_apuracao_icms = " + m_id),
              "t");
    EXPECT_EQ(scalar("select count(*) from telva_fis.apuracao_icms where data_fechamento is not null"
                     " and data_fechamento <= LOCALTIMESTAMP and codigo_empresa = 1"),
              "1");
}

TEST_F(DemoMonth, FundItemsByOrigin)
{
    // FEEF 10% x (300 + 340); Fundersul of S5; Fundeinfra 120.000 x 1,65%.
    EXPECT_EQ(items("origem = 'F'"), "8:MS050001:64.00");
    EXPECT_EQ(items("origem = 'U'"), "9:MS050002:510.00");
    EXPECT_EQ(items("origem = 'I'"), "10:MS40000029:1980.00");
    // The month moves with the calendar, so no date can be written out here. The expected ones
    // come from the database's functions, applied to the period's end: the default due date for
    // 'U', and Fundeinfra's own for 'I', the only other origin the filter lets through.
    EXPECT_EQ(scalar("select bool_and(case origem when 'U' then data_vencimento = pkg_apuracao_icms.vencimento_padrao(a.data_final)"
                     " else data_vencimento = pkg_apuracao_icms.calcula_vencimento_fundeinfra(1, a.data_final) end)"
                     " from telva_fis.apuracao_icms_item i join telva_fis.apuracao_icms a using (id_apuracao_icms)"
                     " where i.id_apuracao_icms = " + m_id + " and origem in ('U', 'I')"),
              "t");
}

TEST_F(DemoMonth, AutomaticOwnIcmsEntries)
{
    // The null origin sets these entries apart from the fund items. Their amounts return in
    // SummaryFigures, 300.00 as other credits and 30.00 as other debits.
    EXPECT_EQ(items("automatico = 1 and origem is null"), "6:MS020001:300.00 7:MS000001:30.00");
}

TEST_F(DemoMonth, IcmsStRowsAndWhatEachStatePays)
{
    // The last figure is computed in the query: PR 1008.75 - 150.00 carried in = 858.75, SP
    // 1572.00 - 157.20 of returns = 1414.80.
    EXPECT_EQ(scalar("select string_agg(concat_ws(':', uf, valor_saida, valor_entrada, valor_devolucao_icms_st,"
                     " saldo_credor_periodo_anterior, valor_saida - valor_entrada - valor_devolucao_icms_st"
                     " - saldo_credor_periodo_anterior), ' ' order by uf) from telva_fis.apuracao_icms_st"
                     " where id_apuracao_icms = " + m_id),
              "PR:1008.75:0.00:0.00:150.00:858.75 SP:1572.00:0.00:157.20:0.00:1414.80");
}

TEST_F(DemoMonth, DifalAndFcpRows)
{
    // One row per state and kind, D or F, so adding the two debit columns gives the debit of that
    // kind. RJ/D owes 120.00 - 40.00 carried in = 80.00.
    EXPECT_EQ(scalar("select string_agg(concat_ws(':', uf || '/' || origem, valor_saida_difal + valor_saida_fcp,"
                     " saldo_credor_periodo_anterior, valor_apurado, imposto_recolher), ' ' order by uf, origem)"
                     " from telva_fis.apuracao_difal where id_apuracao_icms = " + m_id),
              "MG/D:180.00:0.00:180.00:180.00 MG/F:60.00:0.00:60.00:60.00"
              " RJ/D:120.00:40.00:80.00:80.00 RJ/F:40.00:0.00:40.00:40.00");
}

// The own ICMS and IPI summary of the month by the summary's rules (documents of the
// consolidated companies, cancelled ones left out; entries of the settlement by history).
TEST_F(DemoMonth, SummaryFigures)
{
    // Exits (s) are dated by issue, entries (e) by arrival; i sorts the items by origin and
    // history, p fetches last month's credits, t adds up. Debits are 6760 + 30 = 6790 and credits
    // 4070 + 300 + 1250 = 5620, leaving 1170 to pay; for IPI, 3900 - (2600 + 300) = 1000. The
    // extra 574 (FEEF 64 + Fundersul 510) stays outside these totals. The ordinality keeps the
    // array's order, which must match the expected text position by position.
    const std::string sql =
        "with a as (select * from telva_fis.apuracao_icms where id_apuracao_icms = " + m_id + "),"
        " s as (select coalesce(sum(valor_icms), 0) icms, coalesce(sum(vlr_ipi_item), 0) ipi"
        "  from telva_fis.v_nota_saida_icms v, a where v.codigo_empresa = a.codigo_empresa"
        "  and v.data_emissao between a.data_inicial and a.data_final"
        "  and pkg_apuracao_icms.documento_valido(v.situacao_nfe, v.cod_sit)),"
        " e as (select coalesce(sum(valor_icms), 0) icms, coalesce(sum(vlr_ipi_item), 0) ipi"
        "  from telva_fis.v_nota_entrada_icms v, a where v.codigo_empresa = a.codigo_empresa"
        "  and v.data_saida_entrada between a.data_inicial and a.data_final"
        "  and pkg_apuracao_icms.documento_valido(v.situacao_nfe, v.cod_sit)),"
        " i as (select"
        "  coalesce(sum(it.valor) filter (where coalesce(it.origem, 'M') <> 'F' and h.tipo = 'D' and h.estorno = 0"
        "   and coalesce(h.extra_apuracao, 0) = 0), 0) od,"
        "  coalesce(sum(it.valor) filter (where coalesce(it.origem, 'M') in ('F', 'U', 'M') and (h.tipo = 'D' or it.origem = 'U')"
        "   and h.estorno = 0 and h.extra_apuracao = 1), 0) extra,"
        "  coalesce(sum(it.valor) filter (where h.tipo = 'C' and h.estorno = 1), 0) ec,"
        "  coalesce(sum(it.valor) filter (where h.tipo = 'C' and h.estorno = 0), 0) oc,"
        "  coalesce(sum(it.valor) filter (where h.tipo = 'D' and h.estorno = 1), 0) ed,"
        "  coalesce(sum(it.valor) filter (where it.origem is not null and it.origem <> 'U' and h.tipo = 'E' and h.estorno = 0), 0) ded"
        "  from telva_fis.apuracao_icms_item it join telva_fis.historico_icms h using (id_historico_icms), a"
        "  where it.id_apuracao_icms = a.id_apuracao_icms and it.id_apuracao_icms_item_parcial is null),"
        " p as (select coalesce((select x.saldo_credor_transportar from telva_fis.apuracao_icms x, a"
        "   where x.codigo_empresa = a.codigo_empresa and x.data_inicial = a.data_inicial - interval '1 month'), 0) icms,"
        "  coalesce((select x.saldo_credor_transportar from telva_fis.apuracao_ipi x, a"
        "   where x.codigo_empresa = a.codigo_empresa and x.data_inicial = a.data_inicial - interval '1 month'), 0) ipi),"
        " t as (select s.icms + i.od + i.ec td, e.icms + i.oc + i.ed + p.icms tc, s.ipi + 0 tdi, e.ipi + p.ipi tci,"
        "  s.*, e.icms e_icms, e.ipi e_ipi, i.*, p.icms p_icms, p.ipi p_ipi from s, e, i, p)"
        " select string_agg(round(v, 2)::text, ' ' order by n) from t, s, unnest(array[s.icms, e_icms, od, extra,"
        "  ec, oc, ed, ded, p_icms, td, tc, greatest(td - tc, 0), greatest(td - tc - ded, 0), greatest(tc + ded - td, 0),"
        "  s.ipi, e_ipi, p_ipi, tdi, tci, greatest(tdi - tci, 0), greatest(tci - tdi, 0)]) with ordinality u(v, n)";
    // debit credit other-debits extra reversals other-credits debit-reversals deductions previous
    // TD TC balance to-pay carry | IPI debit credit previous TD TC to-pay carry
    EXPECT_EQ(scalar(sql), "6760.00 4070.00 30.00 574.00 0.00 300.00 0.00 0.00 1250.00 6790.00 5620.00 1170.00 1170.00 0.00"
                           " 3900.00 2600.00 300.00 3900.00 2900.00 1000.00 0.00");
}

}
}
