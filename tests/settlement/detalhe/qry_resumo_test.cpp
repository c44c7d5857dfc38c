// The settlement summary QryResumo on a small hand-computed fixture: consolidated documents,
// adjustment items of the settlement and its partial, the credit brought forward, and the
// negative IPI to pay when the IPI deductions exceed its balance.

#include "detalhe_fixture.hpp"

#include "platform/ui/tab_pages.hpp"

#include <map>

namespace detalhetest {
namespace {

// Builds a March settlement with documents on both sides, items of each kind and a February period
// to carry credit from. The totals in the tests depend on all of these rows together, so changing
// one amount here means working the expected figures out again.
class QryResumo : public DetalheTest {
protected:
    QryResumo()
    {
        empresa(11, "MS");
        empresa(12, "MS");                          // same CNPJ and IE: consolidated
        empresa(13, "MS", "99888777000100", "111");  // another firm: left out
        apuracao(90, 11, "2024-02-01", "2024-02-29", true);
        apuracao(100, 11, "2024-03-01", "2024-03-31");
        // The partial covers the first half of March under settlement 100; its only item, a credit
        // of 30, must reach the parent's summary.
        parcial(101, 100, "2024-03-01", "2024-03-15");
        // The 120 and the 10 below are the credits that March brings forward, ICMS and IPI.
        exec("UPDATE telva_fis.apuracao_icms SET saldo_credor_transportar = 120 WHERE id_apuracao_icms = 90");
        exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial, saldo_credor_transportar)"
             " VALUES (90, 11, '2024-02-01', 10)");

        // Type 1 documents feed the debits and type 0 the credits: 1000 + 100 of ICMS debit from
        // notes 1 and 2, 300 of credit from note 5. The notes to be left out carry 5000 and 7000,
        // amounts large enough to show at once if they slipped in.
        nota(1, 11, 1, "2024-03-05", "1000", "200");
        nota(2, 12, 1, "2024-03-31 15:30", "100", "0");  // the last day counts whole
        nota(3, 13, 1, "2024-03-10", "5000", "5000");
        nota(4, 11, 1, "2024-04-01", "7000", "0");  // after the period
        nota(5, 11, 0, "2024-03-12", "300", "500");

        historico(1, 'D', 0);
        historico(2, 'C', 0);
        historico(3, 'E', 0);
        item(100, 1, "50", "'M'");
        item(100, 1, "70", "'F'");   // FEEF: not among the other debits
        item(100, 3, "40", "'M'");
        item(100, 3, "25", "NULL");  // a deduction without origin was typed by the user
        item(101, 2, "30", "'M'");   // the partial's credit

        exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno) VALUES (1, 'Dedução', 'E', 0)");
        exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial) VALUES (100, 11, '2024-03-01')");
        exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi, valor)"
             " VALUES (1, 100, 1, 100)");
    }

    // Writes a note with a single item. The id also serves as document number and item key, so
    // each call needs a new one. Issue and movement dates both take `data`, which may include a
    // time.
    void nota(int id, int codigoEmpresa, int tipo, const char* data, const char* icms, const char* ipi)
    {
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
             " data_emissao, data_saida_entrada) VALUES (" + std::to_string(id) + ", " + std::to_string(codigoEmpresa) +
             ", " + std::to_string(tipo) + ", '55', " + std::to_string(id) + ", '" + data + "', '" + data + "')");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, valor_icms, valor_ipi)"
             " VALUES (" + std::to_string(id) + ", " + std::to_string(id) + ", 1, '5101', " + icms + ", " + ipi + ")");
    }

    // `origem` goes into the SQL as it stands, so the caller writes the quotes, as in "'M'", or a
    // bare NULL. Keys come from the sequence, which lets a settlement have several items of one
    // history.
    void item(int apuracao, int historico, const char* valor, const char* origem)
    {
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " valor, origem) VALUES (nextval('telva_fis.sq_apuracao_icms_item'), " + std::to_string(apuracao) + ", " +
             std::to_string(historico) + ", " + valor + ", " + origem + ")");
    }
};

TEST_F(QryResumo, SettlesOwnIcmsAndIpiByTheRules)
{
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    db::Query& resumo = *janela->QryResumo;
    ASSERT_TRUE(resumo.active());
    // Companies 11 and 12 are summed into one row, not listed one by one.
    ASSERT_EQ(resumo.recordCount(), 1);
    // ICMS: debit 1000 + 100 + other debits 50 = 1150; credit 300 + the partial's 30 + 120
    // brought forward = 450; balance 700, less deductions 40 + 25 = 635 to pay.
    // IPI: debit 200 against credit 500 + 10 brought forward: 310 carried; the deduction of
    // 100 makes the IPI to pay -100.
    const std::map<std::string, std::string> esperado = {
        {"valor_imposto_icms_debito", "1.100,00"},  {"valor_imposto_icms_credito", "300,00"},
        {"outros_debitos_icms", "50,00"},          {"outros_credito_icms", "30,00"},
        {"deducao_icms", "65,00"},                 {"saldo_credor_icms", "120,00"},
        {"total_debito_imposto_icms", "1.150,00"}, {"subtotal_icms", "330,00"},
        {"total_credito_imposto_icms", "450,00"},  {"saldo_devedor_icms", "700,00"},
        {"imposto_recolher_icms", "635,00"},       {"saldocr_trans_seguinte_icms", "0,00"},
        {"valor_imposto_ipi_debito", "200,00"},    {"valor_imposto_ipi_credito", "500,00"},
        {"saldo_credor_ipi", "10,00"},             {"total_credito_imposto_ipi", "510,00"},
        {"saldo_devedor_ipi", "0,00"},             {"deducao_ipi", "100,00"},
        {"imposto_recolher_ipi", "-100,00"},       {"saldocr_trans_seguinte_ipi", "310,00"},
        {"devolucao_icms", "0,00"},
    };
    // Compares the displayed text, so the number format is checked too. Each mismatch is reported
    // with its column name and the loop goes on. The two credit totals differ by the amount
    // brought forward: 300 + 30 = 330, then + 120 = 450.
    for (const auto& [coluna, valor] : esperado)
        EXPECT_EQ(resumo.fieldByName(coluna).displayText(), valor) << coluna;
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    foto("qry-resumo");
}

TEST_F(QryResumo, CreditCarriedWhenCreditsExceedDebits)
{
    // Added before the window opens: this entry raises the document credit from 300 to 2300.
    nota(6, 11, 0, "2024-03-20", "2000", "0");
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    db::Query& resumo = *janela->QryResumo;
    // Credit 2300 + 30 + 120 = 2450 against 1150: 1300, and the deductions of 65 on top.
    EXPECT_EQ(resumo.fieldByName("saldo_devedor_icms").displayText(), "0,00");
    // ICMS to pay stops at zero and the deductions join the carried credit. The IPI of the
    // previous test behaves otherwise: its deduction of 100 shows as -100 to pay and leaves the
    // 310 carried unchanged.
    EXPECT_EQ(resumo.fieldByName("imposto_recolher_icms").displayText(), "0,00");
    EXPECT_EQ(resumo.fieldByName("saldocr_trans_seguinte_icms").displayText(), "1.365,00");
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    foto("qry-resumo-credor");
}

TEST_F(QryResumo, FirstPeriodBringsNoCredit)
{
    // The delete names only the ICMS settlement of February, yet the IPI credit of 10 must
    // disappear from the summary as well.
    exec("DELETE FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 90");
    abreJanela(11, 100);
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    // With no earlier period the credit reads as zero, not as a blank from a null.
    EXPECT_EQ(janela->QryResumo->fieldByName("saldo_credor_icms").displayText(), "0,00");
    EXPECT_EQ(janela->QryResumo->fieldByName("saldo_credor_ipi").displayText(), "0,00");
    foto("qry-resumo-primeiro");
}

}
}
