// DIFAL and FCP per state: the destination's share of the sales to final consumers of other
// states; the rate differential of the company's own entries for use and consumption is own
// ICMS and has no row.
#include "tests/erpdb/settlement_fixture.hpp"

namespace erpdbtest {
namespace {

class DifalRoutine : public SettlementRoutines {
protected:
    void SetUp() override
    {
        SettlementRoutines::SetUp();
        exec("insert into telva_fis.parametro_livros (codigo_empresa, id_tabela_obrigacao_difal, codigo_receita_difal)"
             " values (1, 3, '100102')");
        // February, closed: RJ's DIFAL carries 40,00.
        exec("insert into telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem,"
             " saldo_credor_transportar) values (1, 100, 'RJ', 'D', 40), (2, 100, 'RJ', 'F', 0)");
        exec("alter sequence telva_fis.sq_apuracao_difal restart with 10");
        // Final consumers: RJ DIFAL 120,00 and FCP 40,00; SP (branch 2) DIFAL 50,25 with an
        // origin's share of 10,00 for MS. Not counted: a contributor in RJ, a cancelled sale,
        // a final consumer inside MS.
        nota(201, 1, 12, "2024-03-05", "consumidor_final", "1");
        item(20101, 201, "6108", "valor_icms_inter_uf_destino, valor_fcp_uf_destino", "120, 40");
        nota(202, 1, 14, "2024-03-06", "consumidor_final", "1", 2);
        item(20201, 202, "6108", "valor_icms_inter_uf_destino, valor_icms_inter_uf_remetente", "50.25, 10");
        nota(203, 1, 12, "2024-03-07", "consumidor_final", "0");
        item(20301, 203, "6102", "valor_icms_inter_uf_destino", "999");
        nota(204, 1, 12, "2024-03-08", "consumidor_final", "1");
        item(20401, 204, "6108", "valor_icms_inter_uf_destino", "500");
        cancel(204);
        nota(205, 1, 13, "2024-03-09", "consumidor_final", "1");
        item(20501, 205, "5102", "valor_icms_inter_uf_destino", "77");
        // A return from the RJ consumer: DIFAL 30,00, FCP 10,00.
        nota(101, 0, 12, "2024-03-12");
        item(10101, 101, "2202", "valor_icms_inter_uf_destino, valor_fcp_uf_destino", "30, 10");
        // Use and consumption (own ICMS, not a DIFAL row): 33,339 and 12,005.
        nota(102, 0, 10, "2024-03-13");
        item(10201, 102, "2556", "diferencial_aliquota_icms, valor_icms_diferencial", "10, 33.339");
        item(10202, 102, "2556", "diferencial_aliquota_icms, valor_icms_diferencial", "10, 12.005");
    }

    // "uf/origem:debits:returns:previous:apurado:to pay:carry" of every row, by state and kind.
    std::string rows()
    {
        return scalar("select string_agg(concat_ws(':', uf || '/' || origem, valor_saida_difal + valor_saida_fcp,"
                      " valor_devolucao_difal, saldo_credor_periodo_anterior, valor_apurado, imposto_recolher,"
                      " saldo_credor_transportar), ' ' order by uf, origem) from telva_fis.apuracao_difal"
                      " where id_apuracao_icms = 1");
    }

    void entry(const std::string& uf, const std::string& origem, int historico, const std::string& valor)
    {
        exec("insert into telva_fis.apuracao_difal_item (id_apuracao_difal_item, id_apuracao_difal, id_historico_icms,"
             " valor) select nextval('telva_fis.sq_apuracao_difal_item'), id_apuracao_difal, "
             + std::to_string(historico) + ", " + valor + " from telva_fis.apuracao_difal where id_apuracao_icms = 1"
             " and uf = '" + uf + "' and origem = '" + origem + "'");
    }
};

TEST_F(DifalRoutine, RowsPerStateAndKind)
{
    difal();
    // MS/D: only the 10,00 origin share. RJ/D: 120 - 30 - 40 = 50. RJ/F: 40 - 10 = 30.
    EXPECT_EQ(rows(), "MS/D:10.00:0.00:0.00:10.00:10.00:0.00 RJ/D:120.00:30.00:40.00:50.00:50.00:0.00"
                      " RJ/F:40.00:10.00:0.00:30.00:30.00:0.00 SP/D:50.25:0.00:0.00:50.25:50.25:0.00");
    // The summaries add both debit columns: each row holds its own kind only.
    EXPECT_EQ(count("telva_fis.apuracao_difal where id_apuracao_icms = 1 and ((origem = 'D' and valor_saida_fcp <> 0)"
                    " or (origem = 'F' and valor_saida_difal <> 0))"),
              0);
}

TEST_F(DifalRoutine, EntriesOfTheRowEnterTheResult)
{
    difal();
    entry("RJ", "F", OutrosCreditos, "45");
    entry("SP", "D", Deducoes, "10");
    entry("SP", "D", OutrosDebitos, "4.75");
    difal();
    // RJ/F: 40 - 10 - 45 = -15: a credit to carry, nothing to pay.
    EXPECT_EQ(scalar("select concat_ws(':', valor_apurado, saldo_devedor, imposto_recolher, saldo_credor_transportar,"
                     " total_debito, total_credito, outro_credito) from telva_fis.apuracao_difal"
                     " where id_apuracao_icms = 1 and uf = 'RJ' and origem = 'F'"),
              "-15.00:0.00:0.00:15.00:40.00:55.00:45.00");
    // SP/D: 50,25 + 4,75 = 55,00 owed, 45,00 to pay after the deduction.
    EXPECT_EQ(scalar("select concat_ws(':', valor_apurado, saldo_devedor, deducao, imposto_recolher, outro_debito)"
                     " from telva_fis.apuracao_difal where id_apuracao_icms = 1 and uf = 'SP' and origem = 'D'"),
              "55.00:55.00:10.00:45.00:4.75");
}

TEST_F(DifalRoutine, RerunKeepsRowsAndPaymentData)
{
    difal();
    const std::string rjKey = scalar("select id_apuracao_difal from telva_fis.apuracao_difal where id_apuracao_icms = 1"
                                     " and uf = 'RJ' and origem = 'D'");
    EXPECT_EQ(scalar("select concat_ws('|', id_tabela_obrigacao_icms, codigo_receita_efd,"
                     " to_char(data_vencimento_recolher, 'YYYY-MM-DD')) from telva_fis.apuracao_difal"
                     " where id_apuracao_difal = " + rjKey),
              "3|100102|2024-04-10");
    exec("update telva_fis.apuracao_difal set codigo_receita_efd = '100110', data_vencimento_recolher = '2024-04-05'"
         " where id_apuracao_difal = " + rjKey);
    exec("update telva_nfe.item_nota set valor_icms_inter_uf_destino = 150 where id_item_nota = 20101");
    difal();
    EXPECT_EQ(scalar("select concat_ws('|', id_apuracao_difal, valor_apurado, codigo_receita_efd,"
                     " to_char(data_vencimento_recolher, 'YYYY-MM-DD')) from telva_fis.apuracao_difal"
                     " where id_apuracao_icms = 1 and uf = 'RJ' and origem = 'D'"),
              rjKey + "|80.00|100110|2024-04-05");
}

// A closed row's write-back replaces IMPOSTO_RECOLHER by the amount to pay; the signed result
// stays, so the next month still finds the credit of a state that ended in credit.
TEST_F(DifalRoutine, CreditSurvivesTheClosingWriteBack)
{
    difal();
    entry("RJ", "D", OutrosCreditos, "100");
    difal();
    // The closing writes the summary's figures back (to pay 0, carry 50).
    exec("update telva_fis.apuracao_difal set imposto_recolher = 0, saldo_credor_transportar = 50"
         " where id_apuracao_icms = 1 and uf = 'RJ' and origem = 'D'");
    EXPECT_EQ(scalar("select valor_apurado from telva_fis.apuracao_difal where id_apuracao_icms = 1 and uf = 'RJ'"
                     " and origem = 'D'"),
              "-50.00");
    exec("update telva_fis.apuracao_icms set data_fechamento = '2024-04-02' where id_apuracao_icms = 1");
    settlement(8, "2024-04-01", "2024-04-30");
    difal(8);
    EXPECT_EQ(scalar("select concat_ws(':', saldo_credor_periodo_anterior, valor_apurado) from telva_fis.apuracao_difal"
                     " where id_apuracao_icms = 8 and uf = 'RJ' and origem = 'D'"),
              "50.00:-50.00");
}

}
}
