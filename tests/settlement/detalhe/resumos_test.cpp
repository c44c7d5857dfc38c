// The per-state and fund summaries of "Fechamento": their arithmetic on small hand-computed
// fixtures, the tab that becomes active, the payment data stored and the closing's
// write-back.

#include "detalhe_fixture.hpp"

#include "platform/db/transaction.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_date_edit.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/grade_paineis.hpp"

#include <QFrame>

namespace detalhetest {
namespace {

// Holds one March settlement without documents, so the figures in each test come from the rows
// that the test adds. The helpers write state rows straight into the tables; abreJanela then loads
// them and fechamento() brings up the summaries.
class Resumos : public DetalheTest {
protected:
    Resumos()
    {
        empresa(11, "MS");
        apuracao(100, 11, "2024-03-01", "2024-03-31");
        // Histories 1 to 6 pair each kind, debit, credit and deduction, with the flag off and on.
        // With the flag on, an entry counts on the opposite side: history 2, a reversed credit,
        // adds to the debits, and history 4 to the credits. Tests refer to these numbers directly.
        historico(1, 'D', 0);
        historico(2, 'C', 1);
        historico(3, 'C', 0);
        historico(4, 'D', 1);
        historico(5, 'E', 0);
        historico(6, 'E', 1);
        // Exactly two codes, which the count of the payment combo box relies on.
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS regular'), (2, '002', 'ICMS ST')");
    }

    // One ST state row; items as (history, value).
    void estadoST(int id, const char* uf, const char* saida, const char* entrada, const char* anterior,
                  const char* devolucao, std::initializer_list<std::pair<int, const char*>> itens = {})
    {
        // Amounts arrive as SQL text and are pasted in unquoted. The caller picks the state row's
        // id, which the items below refer to.
        exec(std::string("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf,"
                         " valor_saida, valor_entrada, saldo_credor_periodo_anterior, valor_devolucao_icms_st)"
                         " VALUES (") + std::to_string(id) + ", 100, '" + uf + "', " + saida + ", " + entrada + ", " +
             anterior + ", " + devolucao + ")");
        // Each item points both to its state row and to settlement 100; its own key comes from the
        // sequence.
        for (auto [historico, valor] : itens)
            exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
                 " id_apuracao_icms, id_historico_icms, valor) VALUES (nextval('telva_fis.sq_apuracao_icms_st_item'), " +
                 std::to_string(id) + ", 100, " + std::to_string(historico) + ", " + valor + ")");
    }

    // `colunas` and `valores` are pasted as parallel lists and must match in number and order.
    // Columns left out stay at the table's default, which is how a state without a result is made.
    // `origem` 'D' rows appear in the DIFAL summary and 'F' rows in the FCP one.
    void estadoDIFAL(int id, const char* uf, char origem, const char* colunas, const char* valores)
    {
        exec(std::string("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, ") +
             colunas + ") VALUES (" + std::to_string(id) + ", 100, '" + uf + "', '" + origem + "', " + valores + ")");
    }

    // Selects the closing tab, where the summaries are shown.
    void fechamento() { janela->PageControl1->setCurrentWidget(janela->TabSheet4); }

    // Moves the query to the state's row before reading, so it changes the current record. A
    // missing state records a failure but does not stop: the text returned then belongs to
    // whatever row is current.
    std::string coluna(db::Query& q, const char* uf, const char* nome)
    {
        EXPECT_TRUE(q.locate("uf", {db::Variant(uf)})) << uf;
        return q.fieldByName(nome).displayText();
    }
};

TEST_F(Resumos, IcmsStAddsTheItemsByKindAndCarriesAnExcessOfCredits)
{
    // SP: debit 1000 + reversed credits 10 + other debits 20 = 1030; credit 300 + reversed
    // debits 5 + other credits 30 + returns 50 = 385, + previous 100 = 485; balance 545, less
    // deductions 40 = 505. The reversed deduction (99) counts nowhere.
    estadoST(1, "SP", "1000", "300", "100", "50", {{1, "20"}, {2, "10"}, {3, "30"}, {4, "5"}, {5, "40"}, {6, "99"}});
    // RJ: 100 against 400: nothing to pay, 300 carried forward.
    estadoST(2, "RJ", "100", "400", "0", "0");
    // MG: balance 20, deductions 50: shown as -30 to pay.
    estadoST(3, "MG", "100", "80", "0", "0", {{5, "50"}});
    abreJanela(11, 100);
    fechamento();
    db::Query& st = *janela->Q_ResumoIcmsST;
    ASSERT_EQ(st.recordCount(), 3);
    EXPECT_EQ(coluna(st, "SP", "total_debito_imposto_icms"), "1.030,00");
    EXPECT_EQ(coluna(st, "SP", "subtotal_icms"), "385,00");
    EXPECT_EQ(coluna(st, "SP", "total_credito_imposto_icms"), "485,00");
    EXPECT_EQ(coluna(st, "SP", "saldo_devedor_icms"), "545,00");
    EXPECT_EQ(coluna(st, "SP", "deducao_icms"), "40,00");
    EXPECT_EQ(coluna(st, "SP", "imposto_recolher_icms"), "505,00");
    EXPECT_EQ(coluna(st, "SP", "saldocr_trans_seguinte_icms"), "0,00");
    EXPECT_EQ(coluna(st, "RJ", "imposto_recolher_icms"), "0,00");
    EXPECT_EQ(coluna(st, "RJ", "saldo_devedor_icms"), "0,00");
    EXPECT_EQ(coluna(st, "RJ", "saldocr_trans_seguinte_icms"), "300,00");
    EXPECT_EQ(coluna(st, "MG", "imposto_recolher_icms"), "-30,00");

    // The panels read the same figures: MG, RJ, SP in the grid's order.
    settlement::GradePaineis& grade = *janela->dcgICMSST;
    // Panels count from 0 and follow the state's name, not the insertion order SP, RJ, MG: panel 1
    // is RJ and panel 2 is SP.
    ASSERT_EQ(grade.quantidadePaineis(), 3);
    EXPECT_EQ(grade.textoPainel(1, "Saldo Credor a Transportar para o Período Seguinte"), "300,00");
    EXPECT_EQ(grade.textoPainel(2, "Imposto a Recolher"), "505,00");
    // With state rows present, the ST summary is the page in front.
    EXPECT_EQ(janela->cxPageControl1->activePage(), janela->TabResumoIcmsST);
    foto("resumo-st");
}

TEST_F(Resumos, DifalAndFcpFollowTheComputedResult)
{
    // SP DIFAL: 200 + 20 against 50, 170 to pay. PR: a credit of 80 (signed result -80).
    // GO: no result at all: nothing to pay, nothing carried.
    estadoDIFAL(1, "SP", 'D', "valor_saida_difal, valor_saida_fcp, valor_entrada_difal, saldo_devedor, imposto_recolher, valor_apurado",
                "200, 20, 50, 170, 170, 170");
    // Of the three results stored here only valor_apurado tells of the credit; the other two are
    // 0.
    estadoDIFAL(2, "PR", 'D', "valor_saida_difal, valor_entrada_difal, saldo_devedor, imposto_recolher, valor_apurado",
                "40, 120, 0, 0, -80");
    estadoDIFAL(3, "GO", 'D', "valor_saida_difal", "0");
    estadoDIFAL(4, "SP", 'F', "valor_saida_fcp, valor_entrada_fcp, saldo_devedor, imposto_recolher, valor_apurado",
                "20, 5, 15, 15, 15");
    abreJanela(11, 100);
    fechamento();
    db::Query& difal = *janela->Q_ResumoDIFAL;
    // Three rows, not four: the FCP row of SP sits in the same table but must stay out of this
    // query.
    ASSERT_EQ(difal.recordCount(), 3);
    // The debit joins both exit columns, 200 of DIFAL and 20 of FCP.
    EXPECT_EQ(coluna(difal, "SP", "valor_imposto_difal_debito"), "220,00");
    EXPECT_EQ(coluna(difal, "SP", "total_credito_imposto_difal"), "50,00");
    EXPECT_EQ(coluna(difal, "SP", "imposto_recolher_difal"), "170,00");
    EXPECT_EQ(coluna(difal, "PR", "imposto_recolher_difal"), "0,00");
    // The negative result of -80 is shown as a positive credit carried forward, while the tax to
    // pay stays at zero.
    EXPECT_EQ(coluna(difal, "PR", "saldocr_trans_seguinte_difal"), "80,00");
    // GO stored no result, and both figures must still read as zero instead of blank.
    EXPECT_EQ(coluna(difal, "GO", "imposto_recolher_difal"), "0,00");
    EXPECT_EQ(coluna(difal, "GO", "saldocr_trans_seguinte_difal"), "0,00");
    db::Query& fcp = *janela->Q_ResumoFCP;
    ASSERT_EQ(fcp.recordCount(), 1);
    // The FCP query uses the same column names as the DIFAL one, so the names do not tell the two
    // apart. Here 20 - 5 = 15 to pay, against 170 for the same state in DIFAL.
    EXPECT_EQ(coluna(fcp, "SP", "valor_imposto_difal_credito"), "5,00");
    EXPECT_EQ(coluna(fcp, "SP", "imposto_recolher_difal"), "15,00");
    // No ST rows: the ST tab is hidden and DIFAL is the active one.
    EXPECT_FALSE(janela->cxPageControl1->pageVisible("TabResumoIcmsST"));
    EXPECT_TRUE(janela->cxPageControl1->pageVisible("TabResumoFCP"));
    EXPECT_EQ(janela->cxPageControl1->activePage(), janela->TabResumoDIFAL);
    foto("resumo-difal");
}

TEST_F(Resumos, DifalCreditSurvivesASecondClosing)
{
    estadoDIFAL(2, "PR", 'D', "valor_saida_difal, valor_entrada_difal, saldo_devedor, imposto_recolher, valor_apurado",
                "40, 120, 0, 0, -80");
    abreJanela(11, 100);
    // The loop variable hides the fixture's fechamento() inside the loop; the method can be called
    // again only after it.
    for (int fechamento = 1; fechamento <= 2; ++fechamento) {
        // Each pass commits before the next begins, so the second closing works on what the first
        // one stored. By then imposto_recolher is 0.00, and a credit derived from that column
        // would be lost.
        db::Transaction transacao(Database1());
        janela->GravaAtualizaApuracaoDIFAL();
        transacao.commit();
        EXPECT_EQ(scalar("SELECT saldo_credor_transportar FROM telva_fis.apuracao_difal WHERE id_apuracao_difal = 2"),
                  "80.00") << "closing " << fechamento;
        EXPECT_EQ(scalar("SELECT imposto_recolher FROM telva_fis.apuracao_difal WHERE id_apuracao_difal = 2"), "0.00");
    }
    // Debit and credit are stored apart and unsigned, 40 and 120, so the 80 can be worked out
    // again from them.
    EXPECT_EQ(scalar("SELECT total_credito || '/' || total_debito FROM telva_fis.apuracao_difal"), "120.00/40.00");
    fechamento();
    EXPECT_EQ(coluna(*janela->Q_ResumoDIFAL, "PR", "saldocr_trans_seguinte_difal"), "80,00");
    foto("difal-segundo-fechamento");
}

TEST_F(Resumos, IcmsStWriteBackStoresTheTotalsAndShowsThemAgain)
{
    // Debit 1000 + 20 = 1020; credit 300 + 50 returned + 100 brought forward = 450; balance 570,
    // less the deduction of 40 = 530.
    estadoST(1, "SP", "1000", "300", "100", "50", {{1, "20"}, {5, "40"}});
    abreJanela(11, 100);
    janela->GravaAtualizaApuracaoIcmsST();
    EXPECT_EQ(scalar("SELECT total_debito || '/' || outro_debito || '/' || total_credito || '/' || saldo_devedor"
                     " || '/' || imposto_recolher || '/' || deducao || '/' || saldo_credor_transportar"
                     " FROM telva_fis.apuracao_icms_st"),
              "1020.00/20.00/450.00/570.00/530.00/40.00/0.00");
    // Shown again after the write-back, the state must still give 530: the stored totals already
    // include the items, and adding the 20 or taking off the 40 a second time would change it.
    fechamento();
    EXPECT_EQ(coluna(*janela->Q_ResumoIcmsST, "SP", "imposto_recolher_icms"), "530,00");
    foto("st-gravado");
}

TEST_F(Resumos, WriteBackJoinsTheCallersTransaction)
{
    estadoST(1, "SP", "1000", "300", "0", "0");
    abreJanela(11, 100);
    {
        // Leaves the block without commit, so the destructor rolls back. Had the write-back
        // committed on its own, total_debito would keep a value after the block.
        db::Transaction transacao(Database1());
        janela->GravaAtualizaApuracaoIcmsST();
    }
    EXPECT_EQ(scalar("SELECT total_debito IS NULL FROM telva_fis.apuracao_icms_st"), "t");
    foto("st-desfeito");
}

TEST_F(Resumos, PaymentDataOfAStateIsStoredTyped)
{
    estadoST(1, "SP", "1000", "300", "0", "0");
    abreJanela(11, 100);
    fechamento();
    db::Query& st = *janela->Q_ResumoIcmsST;
    // The query is already in edit state once the tab is shown, so the fields below are set
    // without calling edit(). After the post further down, edit() is called explicitly.
    ASSERT_EQ(st.state(), db::DataSetState::Edit);
    EXPECT_EQ(janela->rcbCodigoObrigacaoSt->count(), 2);
    // Given as text, though the column holds a key; the query below reads back the stored values.
    st.fieldByName("id_tabela_obrigacao_icms").setAsString("2");
    st.fieldByName("codigo_receita_efd").setAsString("100099");
    st.fieldByName("data_vencimento_recolher").setAsDateTime(db::DateTime::fromDate(2024, 4, 9));
    st.post();
    EXPECT_EQ(scalar("SELECT id_tabela_obrigacao_icms || '/' || codigo_receita_efd || '/' || data_vencimento_recolher"
                     " FROM telva_fis.apuracao_icms_st"),
              "2/100099/2024-04-09 00:00:00");
    // The list is filled once per box: a code added later shows in a later window only.
    exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (3, '006', 'DIFAL')");
    fechamento();
    // Leaving the tab and coming back runs the page change again. The box must keep its two
    // entries, neither reloaded with the third code nor filled twice, and still show the one
    // matching the stored key 2.
    janela->PageControl1->setCurrentWidget(janela->TbsParametros);
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    EXPECT_EQ(janela->rcbCodigoObrigacaoSt->count(), 2);
    EXPECT_EQ(janela->rcbCodigoObrigacaoSt->currentText(), "(002) - ICMS ST");
    // Clearing the due date and the code stores nulls.
    st.edit();
    // An empty text must be stored as NULL, not as an empty string. The check joins two booleans
    // with ||, which spells them "true"; a boolean selected alone, as in the rollback test, reads
    // "t".
    st.fieldByName("codigo_receita_efd").setAsString("");
    st.fieldByName("data_vencimento_recolher").clear();
    st.post();
    EXPECT_EQ(scalar("SELECT (codigo_receita_efd IS NULL) || '/' || (data_vencimento_recolher IS NULL)"
                     " FROM telva_fis.apuracao_icms_st"),
              "true/true");
    foto("st-recolhimento");
}

TEST_F(Resumos, PaymentDataWaitsForTheCallersCommit)
{
    estadoDIFAL(1, "SP", 'D', "valor_saida_difal, imposto_recolher, valor_apurado", "100, 100, 100");
    abreJanela(11, 100);
    db::Query& difal = *janela->Q_ResumoDIFAL;
    // COALESCE gives the null a text of its own, so the check on the second connection compares
    // with a definite value.
    const std::string codigo = "SELECT COALESCE(codigo_receita_efd, 'nulo') FROM telva_fis.apuracao_difal";
    {
        db::Transaction transacao(Database1());
        difal.fieldByName("codigo_receita_efd").setAsString("100102");
        difal.post();
        // Written inside the caller's transaction (the module works on the test's connection):
        // another connection sees it only after the commit.
        testsupport::Connection outra(database.connect());
        EXPECT_EQ(scalar(codigo), "100102");
        EXPECT_EQ(testsupport::scalar(outra, codigo), "nulo");
        transacao.commit();
    }
    // Read again after the transaction object is gone: the commit has to outlast it.
    EXPECT_EQ(scalar(codigo), "100102");
    foto("difal-recolhimento");
}

TEST_F(Resumos, FundersulWithoutBookParametersUsesTheDefaultCodes)
{
    // The extra argument sets this history apart from the plain debits; its item is the one
    // expected in the fund's panel.
    historico(7, 'D', 0, 1);
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
         " valor, origem, data_vencimento) VALUES (50, 100, 7, 123.45, 'U', '2024-04-10')");
    abreJanela(11, 100);
    fechamento();
    settlement::GradePaineis& grade = *janela->DBCtrlGrid2;
    ASSERT_EQ(grade.quantidadePaineis(), 1);
    // Nothing in the fixture inserts book parameters, so 90 and 910 can only be the fallback
    // codes.
    EXPECT_EQ(grade.textoPainel(0, "Código Obrigação"), "90");
    EXPECT_EQ(janela->DBEdit1->text(), "910");
    EXPECT_EQ(grade.textoPainel(0, "Imposto a Recolher"), "123,45");
    // The item's whole value shows as tax to pay, while the balance stays at zero.
    EXPECT_EQ(grade.textoPainel(0, "Saldo Devedor"), "0,00");
    EXPECT_TRUE(janela->cxPageControl1->pageVisible("TabResumoFundersul"));
    foto("resumo-fundersul");

    // A due date typed is stored when the box is left; and again after a second change.
    for (int dia : {15, 20}) {
        // Both days differ from the seeded 10 April, so each pass has to write. The second shows
        // that the field can still be changed after the first was stored.
        janela->Q_ResumoFundersul->fieldByName("data_vencimento").setAsDateTime(db::DateTime::fromDate(2024, 4, dia));
        // Calls the exit handler directly instead of moving the focus. The test does no post of
        // its own: storing the date is up to the handler.
        janela->DBDateEdit1Exit();
        EXPECT_EQ(scalar("SELECT extract(day FROM data_vencimento) FROM telva_fis.apuracao_icms_item"),
                  std::to_string(dia));
    }
}

// Adds the company parameters that turn the contribution on. The settlement and the histories come
// from the base fixture, whose constructor runs first.
class Fundeinfra : public Resumos {
protected:
    Fundeinfra()
    {
        exec("INSERT INTO telva_ven.parametros (codigo_empresa, gerar_contribuicao_fundeinfra, recolhimento_fundeinfra)"
             " VALUES (11, 1, 'A')");
    }
};

// With no state rows and no items, the fund's page has to appear by the company parameters alone,
// and come to the front since the other four are hidden.
TEST_F(Fundeinfra, OnlyFundTabBecomesActive)
{
    abreJanela(11, 100);
    fechamento();
    EXPECT_TRUE(janela->cxPageControl1->pageVisible("TabResumoFundeinfra"));
    EXPECT_EQ(janela->cxPageControl1->activePage(), janela->TabResumoFundeinfra);
    for (const char* aba : {"TabResumoIcmsST", "TabResumoDIFAL", "TabResumoFCP", "TabResumoFundersul"})
        EXPECT_FALSE(janela->cxPageControl1->pageVisible(aba)) << aba;
    // No item yet: the row carries the computed due date alone.
    ASSERT_EQ(janela->Q_ResumoFundeinfra->recordCount(), 1);
    // The amount is null, not zero, when no item exists, while the due date is filled all the
    // same.
    EXPECT_TRUE(janela->Q_ResumoFundeinfra->fieldByName("valor").isNull());
    EXPECT_FALSE(janela->Q_ResumoFundeinfra->fieldByName("data_vencimento").isNull());
    foto("resumo-fundeinfra");
}

TEST_F(Fundeinfra, TypedDueDateIsKeptOnTheItems)
{
    historico(8, 'D', 0);
    exec("INSERT INTO telva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (900, 'Fundeinfra')");
    // Category 900 links the invoice to history 8 and code MS40000001, and the settlement item
    // below repeats both. Keep these values in step when changing one of the rows.
    exec("INSERT INTO telva_ven.categoria_ajustes_efd (id_categoria_ajustes_efd, sequencial_categoria_pedido, uf,"
         " finalidade, id_historico_icms, codigo_ajuste_doc_fiscal) VALUES (1, 900, 'MS', 'FI', 8, 'MS40000001')");
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
         " data_emissao, categoria) VALUES (1, 11, 1, '55', 1, '2024-03-10', 900)");
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, valor_contabil)"
         " VALUES (1, 1, 1, '5101', 1000)");
    // The item starts with a due date of 10 April, so the 25 April checked later can only come
    // from the typed value.
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
         " codigo_ajuste, valor, origem, automatico, data_vencimento)"
         " VALUES (60, 100, 8, 'MS40000001', 16.50, 'I', 1, '2024-04-10')");
    abreJanela(11, 100);
    fechamento();
    db::Query& fundo = *janela->Q_ResumoFundeinfra;
    ASSERT_EQ(fundo.recordCount(), 1);
    EXPECT_EQ(fundo.fieldByName("valor").displayText(), "16,50");
    fundo.edit();
    fundo.fieldByName("data_vencimento").setAsDateTime(db::DateTime::fromDate(2024, 4, 25));
    // Leaving the box must write the date to the settlement item itself, with no post by the test.
    janela->DBDateEdit2Exit();
    EXPECT_EQ(scalar("SELECT data_vencimento FROM telva_fis.apuracao_icms_item WHERE id_apuracao_icms_item = 60"),
              "2024-04-25 00:00:00");
    // The box must go on showing the typed date after the write, not the seeded or the computed
    // one.
    EXPECT_EQ(janela->DBDateEdit2->dateText(), "25/04/2024");
    foto("fundeinfra-vencimento");
}

}
}
