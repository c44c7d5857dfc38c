// ICMS-ST per state: one row per state of the settlement, recomputed in place.
#include "tests/erpdb/settlement_fixture.hpp"

namespace erpdbtest {
namespace {

class IcmsStRoutine : public SettlementRoutines {
protected:
    void SetUp() override
    {
        SettlementRoutines::SetUp();
        exec("insert into telva_fis.parametro_livros (codigo_empresa, id_tabela_obrigacao_st, codigo_receita_st)"
             " values (1, 2, '100099')");
        // February, closed: PR and RJ carry a credit, SP none.
        exec("insert into telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf,"
             " saldo_credor_transportar) values (1, 100, 'PR', 150), (2, 100, 'RJ', 30), (3, 100, 'SP', 0)");
        exec("alter sequence telva_fis.sq_apuracao_icms_st restart with 10");
        // Exits: SP 1.000,00 (company 1) + 500,50 (branch 2); 200,00 due to PR on a sale to a SP
        // customer (the item's UF_ST decides); a cancelled SP exit of 999,00.
        nota(201, 1, 10, "2024-03-05");
        item(20101, 201, "6401", "valor_icms_st", "1000");
        nota(202, 1, 10, "2024-03-06", "", "", 2);
        item(20201, 202, "6401", "valor_icms_st", "500.50");
        nota(203, 1, 10, "2024-03-07");
        item(20301, 203, "6401", "valor_icms_st, uf_st", "200, 'PR'");
        nota(204, 1, 10, "2024-03-08");
        item(20401, 204, "6401", "valor_icms_st", "999");
        cancel(204);
        // Entries: a returned SP sale (100,00), a PR ressarcimento (25,00), a purchase with ST
        // already retained by the supplier (80,00, not the company's ST ledger).
        nota(101, 0, 10, "2024-03-10");
        item(10101, 101, "2410", "valor_icms_st", "100");
        nota(102, 0, 11, "2024-03-11");
        item(10201, 102, "2603", "valor_icms_st", "25");
        nota(103, 0, 10, "2024-03-12");
        item(10301, 103, "2403", "valor_icms_st", "80");
    }

    // "uf:saida:entrada:devolucao:anterior" of every ST row of the settlement, by state.
    std::string rows(int settlement = kSettlement)
    {
        return scalar("select string_agg(concat_ws(':', uf, valor_saida, valor_entrada, valor_devolucao_icms_st,"
                      " saldo_credor_periodo_anterior), ' ' order by uf) from telva_fis.apuracao_icms_st"
                      " where id_apuracao_icms = " + std::to_string(settlement));
    }
};

TEST_F(IcmsStRoutine, OneRowPerStateWithThePreviousCredit)
{
    icmsSt();
    EXPECT_EQ(rows(), "PR:200.00:25.00:0.00:150.00 RJ:0.00:0.00:0.00:30.00 SP:1500.50:0.00:100.00:0.00");
}

TEST_F(IcmsStRoutine, NewRowsStartWithTheBookParametersPaymentData)
{
    icmsSt();
    EXPECT_EQ(scalar("select string_agg(distinct concat_ws('|', id_tabela_obrigacao_icms, codigo_receita_efd,"
                     " to_char(data_vencimento_recolher, 'YYYY-MM-DD')), ',') from telva_fis.apuracao_icms_st"
                     " where id_apuracao_icms = 1"),
              "2|100099|2024-04-10");
}

TEST_F(IcmsStRoutine, RerunKeepsRowsPaymentDataAndEntries)
{
    icmsSt();
    const std::string spKey = scalar("select id_apuracao_icms_st from telva_fis.apuracao_icms_st where id_apuracao_icms = 1 and uf = 'SP'");
    exec("update telva_fis.apuracao_icms_st set id_tabela_obrigacao_icms = 1, codigo_receita_efd = '063-2',"
         " data_vencimento_recolher = '2024-04-09' where id_apuracao_icms_st = " + spKey);
    exec("insert into telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st, id_apuracao_icms,"
         " id_historico_icms, valor) select 1, id_apuracao_icms_st, 1, 3, 12 from telva_fis.apuracao_icms_st"
         " where id_apuracao_icms = 1 and uf = 'PR'");
    exec("update telva_nfe.item_nota set valor_icms_st = 1100 where id_item_nota = 20101");
    icmsSt();
    EXPECT_EQ(rows(), "PR:200.00:25.00:0.00:150.00 RJ:0.00:0.00:0.00:30.00 SP:1600.50:0.00:100.00:0.00");
    EXPECT_EQ(scalar("select concat_ws('|', id_apuracao_icms_st, id_tabela_obrigacao_icms, codigo_receita_efd,"
                     " to_char(data_vencimento_recolher, 'YYYY-MM-DD')) from telva_fis.apuracao_icms_st"
                     " where id_apuracao_icms = 1 and uf = 'SP'"),
              spKey + "|1|063-2|2024-04-09");
    EXPECT_EQ(count("telva_fis.apuracao_icms_st_item where id_apuracao_icms = 1"), 1);
}

// A state without documents any more: its row goes unless the user left something on it.
TEST_F(IcmsStRoutine, StateWithoutAmountsKeepsItsRowOnlyForWhatTheUserTyped)
{
    nota(205, 1, 10, "2024-03-13");
    item(20501, 205, "6401", "valor_icms_st, uf_st", "10, 'GO'");
    nota(206, 1, 10, "2024-03-14");
    item(20601, 206, "6401", "valor_icms_st, uf_st", "10, 'MG'");
    icmsSt();
    exec("update telva_fis.apuracao_icms_st set codigo_receita_efd = '999' where id_apuracao_icms = 1 and uf = 'MG'");
    cancel(205);
    cancel(206);
    icmsSt();
    EXPECT_EQ(rows(), "MG:0.00:0.00:0.00:0.00 PR:200.00:25.00:0.00:150.00 RJ:0.00:0.00:0.00:30.00"
                      " SP:1500.50:0.00:100.00:0.00");
}

TEST_F(IcmsStRoutine, SettlementOfOneStateTakesThatStateOnly)
{
    // A second principal over the month: a state the database's period rules refuse, built past them.
    exec("alter table telva_fis.apuracao_icms disable trigger apuracao_icms_periodo_sobreposto");
    exec("alter table telva_fis.apuracao_icms disable trigger apuracao_icms_periodo_aninhado");
    settlement(5, "2024-03-01", "2024-03-31", "uf", "'SP'");
    icmsSt(5);
    EXPECT_EQ(rows(5), "SP:1500.50:0.00:100.00:0.00");
}

TEST_F(IcmsStRoutine, NoPreviousMonthNoCredit)
{
    exec("delete from telva_fis.apuracao_icms where id_apuracao_icms = 100");
    icmsSt();
    EXPECT_EQ(rows(), "PR:200.00:25.00:0.00:0.00 SP:1500.50:0.00:100.00:0.00");
}

// A partial settlement of February is not the month before.
TEST_F(IcmsStRoutine, PreviousCreditComesFromThePrincipalOnly)
{
    exec("update telva_fis.apuracao_icms_st set saldo_credor_transportar = 0 where id_apuracao_icms = 100");
    // A partial over its principal's whole month, and that principal a second one of February
    // until 100 goes: states the database's period rules refuse, built past them.
    exec("alter table telva_fis.apuracao_icms disable trigger apuracao_icms_periodo_sobreposto");
    exec("alter table telva_fis.apuracao_icms disable trigger apuracao_icms_periodo_aninhado");
    settlement(6, "2024-02-01", "2024-02-29");
    settlement(7, "2024-02-01", "2024-02-29");
    exec("insert into telva_fis.relacionamento_apuracao_icms values (1, 6, 7)");
    exec("insert into telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, saldo_credor_transportar)"
         " values (4, 7, 'PR', 999)");
    exec("delete from telva_fis.apuracao_icms where id_apuracao_icms = 100");
    icmsSt();
    EXPECT_EQ(scalar("select saldo_credor_periodo_anterior from telva_fis.apuracao_icms_st where id_apuracao_icms = 1"
                     " and uf = 'PR'"),
              "0.00");
}

}
}
