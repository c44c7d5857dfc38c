// The fund contributions of a settlement: FEEF, Fundersul and Fundeinfra items, re-runnable
// without touching what the user entered.
#include "tests/erpdb/settlement_fixture.hpp"

namespace erpdbtest {
namespace {

// Company 1 pays FEEF at 12.5% on the benefits its exits carry. Each document tests one reason to
// count or to be left out, with an amount of its own, so a wrong filter shows in the total.
class FeefRoutine : public SettlementRoutines {
protected:
    void SetUp() override
    {
        SettlementRoutines::SetUp();
        exec("insert into telva_fis.parametro_livros (codigo_empresa, contribuinte_feef, percentual_feef,"
             " id_historico_feef, codigo_ajuste_feef) values (1, 1, 12.5, 8, 'MS050001')");
        // Benefits of March: presumed credit 200,00 and 8,00 (last day, afternoon) of company 1,
        // exempted ICMS 120,00 of its branch 2; not counted: a cancelled document, April, company 3.
        nota(201, 1, 13, "2024-03-05");
        item(20101, 201, "5101", "valor_credito_presumido", "200");
        // The two empty strings fill the optional column and value, so that the company, here
        // branch 2, can be given as the last argument.
        nota(202, 1, 13, "2024-03-06", "", "", 2);
        item(20201, 202, "5102", "valor_desoneracao_icms", "120");
        // Guards the end of the period: a comparison with midnight of 31 March would lose these
        // 8,00 and give 40,00 instead of 41,00.
        nota(203, 1, 13, "2024-03-31 15:00:00");
        item(20301, 203, "5101", "valor_credito_presumido", "8");
        nota(204, 1, 13, "2024-03-07");
        item(20401, 204, "5101", "valor_credito_presumido", "1000");
        // If the cancelled 1000,00 counted, the consolidated item would be 1328 x 12,5% = 166,00.
        cancel(204);
        nota(205, 1, 13, "2024-04-01");
        item(20501, 205, "5101", "valor_credito_presumido", "50");
        // Company 3 stays out even when the settlement is consolidated, unlike branch 2.
        nota(206, 1, 13, "2024-03-08", "", "", 3);
        item(20601, 206, "5101", "valor_credito_presumido", "70");
    }
};

// The payer flag is SQL text, so that a case can also pass null. An empty expected text means that
// no FEEF item exists.
struct FeefCase {
    const char* label;
    int consolidar;
    const char* contribuinte;
    const char* expected;
};

class FeefByCompany : public FeefRoutine, public ::testing::WithParamInterface<FeefCase> {};

TEST_P(FeefByCompany, OneExtraSettlementDebitOfTheShareOfTheBenefit)
{
    const auto& p = GetParam();
    // Overwrites the flag that SetUp stored as 1, so it has to run before the routine.
    exec(std::string("update telva_fis.parametro_livros set contribuinte_feef = ") + p.contribuinte);
    feef(p.consolidar);
    EXPECT_EQ(items("origem = 'F'"), p.expected) << p.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeefByCompany,
    ::testing::Values(
        // (200 + 120 + 8) x 12,5% = 41,00
        FeefCase{"consolidated", 1, "1", "8:MS050001:41.00"},
        // (200 + 8) x 12,5% = 26,00
        FeefCase{"company alone", 0, "1", "8:MS050001:26.00"},
        FeefCase{"not a payer", 1, "0", ""},
        FeefCase{"payer flag empty", 1, "null", ""}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "company alone" becomes
        // "company_alone". Labels must still differ after this replacement.
        std::string name = info.param.label;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (auto& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(FeefRoutine, PercentageDefaultsToTen)
{
    // Only the rate is emptied; history and code stay, so the amount alone shows the default
    // taking over.
    exec("update telva_fis.parametro_livros set percentual_feef = null");
    feef();
    EXPECT_EQ(items("origem = 'F'"), "8:MS050001:32.80");  // 328 x 10%
}

TEST_F(FeefRoutine, NegativeReliefLowersTheBenefit)
{
    // An item with only a negative relieved amount is read too: (328 - 48) x 12,5% = 35,00.
    nota(207, 1, 13, "2024-03-09");
    // The item stands alone on its document: a filter that read only positive benefits would skip
    // it and leave 41,00.
    item(20701, 207, "5101", "valor_desoneracao_icms", "-48");
    feef();
    EXPECT_EQ(items("origem = 'F'"), "8:MS050001:35.00");
}

TEST_F(FeefRoutine, RerunReplacesItsItemAndKeepsTheUsers)
{
    // Item 901 has the same origin and history as the routine's own item and differs by automatico
    // = 0, which is what must protect it. It has no code, hence the empty place in "8::5.00".
    exec("insert into telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, automatico) values (901, 1, 8, 5, 'F', 0), (902, 1, 1, 7, 'M', 0), (903, 1, 1, 9, null, null)");
    feef();
    exec("update telva_nfe.item_nota set valor_credito_presumido = 280 where id_item_nota = 20101");
    // The changed benefit makes the second run tell replacing from adding: had the old item
    // stayed, 41,00 would stand beside 51,00.
    feef();
    // (280 + 120 + 8) x 12,5% = 51,00 once, beside the user's FEEF entry of 5,00.
    EXPECT_EQ(items("origem = 'F'"), "8::5.00 8:MS050001:51.00");
    // Counts by key, so a user's item that was deleted and written again under another key would
    // fail too.
    EXPECT_EQ(count("telva_fis.apuracao_icms_item where id_apuracao_icms_item in (901, 902, 903)"), 3);
}

TEST_F(FeefRoutine, PartialSettlementGetsTheItem)
{
    partial(5, "2024-03-01", "2024-03-15");
    // The second argument decides which settlement receives the item, not which documents count:
    // the amount is still the 41,00 that includes the 8,00 of 31 March, after the partial's end.
    feef(1, 5);
    EXPECT_EQ(items("origem = 'F'"), "");
    EXPECT_EQ(items("origem = 'F'", 5), "8:MS050001:41.00");
}

TEST_F(FeefRoutine, PayerWithoutHistoryIsRefused)
{
    exec("update telva_fis.parametro_livros set id_historico_feef = null");
    // P0001 is the code of a PL/pgSQL raise exception, so the refusal is the routine's own and not
    // a constraint's. fundSql gives the statement as text because sqlstateOf runs it itself and
    // reads the error.
    EXPECT_EQ(sqlstateOf(fundSql("apurar_feef")), "P0001");
}

// Fundersul needs no rate: the contribution already stands on each item, and the routine adds it
// up over company 1 and its branch 2.
class FundersulRoutine : public SettlementRoutines {
protected:
    void SetUp() override
    {
        SettlementRoutines::SetUp();
        exec("insert into telva_fis.parametro_livros (codigo_empresa, id_historico_fundersul, codigo_ajuste_fundersul)"
             " values (1, 9, 'MS050002')");
        nota(201, 1, 13, "2024-03-05");
        item(20101, 201, "5101", "valor_fundersul", "100.255");
        nota(202, 1, 13, "2024-03-06", "", "", 2);
        item(20201, 202, "5101", "valor_fundersul", "50.10");
        nota(203, 1, 13, "2024-03-07");
        item(20301, 203, "5101", "valor_fundersul", "300");
        cancel(203);
    }

    // Reads one value, so it suits tests that leave a single Fundersul item.
    std::string dueDate() { return scalar("select to_char(data_vencimento, 'YYYY-MM-DD') from telva_fis.apuracao_icms_item where origem = 'U'"); }
};

TEST_F(FundersulRoutine, OneItemOfTheContributionOfTheExits)
{
    fundersul();
    // Each document in cents, 100,255 -> 100,26 and 50,10: 150,36; the cancelled document does not count.
    EXPECT_EQ(items("origem = 'U'"), "9:MS050002:150.36");
    EXPECT_EQ(dueDate(), "2024-04-10");
}

TEST_F(FundersulRoutine, NegativeAmountsCountAndItemsWithoutOneLeaveTheirDocumentAlone)
{
    // Document 204: 0,004 + 0,004 - 10 = -9,992 -> -9,99 (the items read are those with an amount,
    // a negative one included); its item without Fundersul and the null one change nothing.
    nota(204, 1, 13, "2024-03-08");
    // These amounts show where rounding happens. Rounded item by item, both 0,004 would vanish and
    // the total would be 150,36 - 10,00 = 140,36; rounded only at the end, 150,355 - 9,992 also
    // gives 140,36. Rounding each document gives 140,37.
    item(20401, 204, "5101", "valor_fundersul", "0.004");
    item(20402, 204, "5101", "valor_fundersul", "0.004");
    item(20403, 204, "5101", "valor_fundersul", "-10");
    item(20404, 204, "5101", "valor_fundersul", "0");
    item(20405, 204, "5101", "valor_fundersul", "null");
    fundersul();
    EXPECT_EQ(items("origem = 'U'"), "9:MS050002:140.37");
}

TEST_F(FundersulRoutine, RerunKeepsTheDueDateTheUserGave)
{
    fundersul();
    // The user's date differs from the computed 10 April, so a rerun that set the date again would
    // be noticed.
    exec("update telva_fis.apuracao_icms_item set data_vencimento = '2024-04-15' where origem = 'U'");
    fundersul();
    EXPECT_EQ(count("telva_fis.apuracao_icms_item where origem = 'U'"), 1);
    EXPECT_EQ(dueDate(), "2024-04-15");
}

TEST_F(FundersulRoutine, NoItemWithoutContribution)
{
    exec("update telva_nfe.item_nota set valor_fundersul = 0");
    // With nothing to contribute the missing history must not matter; the next test has the same
    // setting with amounts present and expects the refusal.
    exec("update telva_fis.parametro_livros set id_historico_fundersul = null");
    fundersul();
    EXPECT_EQ(count("telva_fis.apuracao_icms_item"), 0);
}

TEST_F(FundersulRoutine, ContributionWithoutHistoryIsRefused)
{
    exec("update telva_fis.parametro_livros set id_historico_fundersul = null");
    EXPECT_EQ(sqlstateOf(fundSql("apurar_fundersul")), "P0001");
}

// Fundeinfra is a percentage of the exits' book value, found through the document's category: its
// adjustment row must be for the company's state and have purpose 'FI'.
class FundeinfraRoutine : public SettlementRoutines {
protected:
    void SetUp() override
    {
        SettlementRoutines::SetUp();
        exec("insert into telva_ven.parametros (codigo_empresa, gerar_contribuicao_fundeinfra, recolhimento_fundeinfra)"
             " values (1, 1, 'A')");
        exec("insert into telva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values"
             " (2, 'Grãos'), (3, 'Grãos GO'), (4, 'Outra finalidade')");
        // Row 1 fits on both counts, row 2 has the wrong state and row 3 the wrong purpose, so
        // each condition is tested alone.
        exec("insert into telva_ven.categoria_ajustes_efd (id_categoria_ajustes_efd, sequencial_categoria_pedido, uf,"
             " finalidade, id_historico_icms, codigo_ajuste_doc_fiscal, percentual) values"
             " (1, 2, 'MS', 'FI', 10, 'MS40000029', 1.65), (2, 3, 'GO', 'FI', 10, 'GO40000029', 1.65),"
             " (3, 4, 'MS', 'XX', 10, 'MS40000030', 1.65)");
        // 10.000,00 x 1,65% = 165,00 counts; not: a cancelled one, the wrong state or purpose,
        // the branch (the summary looks for the company's own documents).
        nota(201, 1, 13, "2024-03-05", "categoria", "2");
        item(20101, 201, "5101", "valor_contabil", "10000");
        nota(202, 1, 13, "2024-03-06", "categoria", "2");
        item(20201, 202, "5101", "valor_contabil", "5000");
        cancel(202);
        nota(203, 1, 13, "2024-03-07", "categoria", "3");
        item(20301, 203, "5101", "valor_contabil", "8000");
        nota(204, 1, 13, "2024-03-08", "categoria", "4");
        item(20401, 204, "5101", "valor_contabil", "7000");
        // Branch 2 does not count here, unlike in FEEF and Fundersul: its 4000 x 1,65% = 66,00
        // would raise the item to 231,00.
        nota(205, 1, 13, "2024-03-09", "categoria", "2", 2);
        item(20501, 205, "5101", "valor_contabil", "4000");
    }

    std::string dueDate() { return scalar("select to_char(data_vencimento, 'YYYY-MM-DD') from telva_fis.apuracao_icms_item where origem = 'I'"); }
};

TEST_F(FundeinfraRoutine, ItemsOfTheCategoriesOfTheCompanysState)
{
    // The due date is passed as an SQL expression. 20 April 2024 is a Saturday, so the test also
    // shows that a given date is kept as it is and not moved to a working day.
    fundeinfra("timestamp '2024-04-20'");
    EXPECT_EQ(items("origem = 'I'"), "10:MS40000029:165.00");
    EXPECT_EQ(dueDate(), "2024-04-20");
}

// The summary's first candidate (the Fundeinfra tab) finds the items through an exit of the
// period whose category carries the item's history and code.
TEST_F(FundeinfraRoutine, SummaryFindsTheItems)
{
    fundeinfra();
    // The exists lets an item count once however many exits share its category; a join would
    // multiply the amount.
    EXPECT_EQ(scalar("select sum(i.valor) from telva_fis.apuracao_icms_item i"
                     " join telva_fis.apuracao_icms a on a.id_apuracao_icms = i.id_apuracao_icms"
                     " join telva_ven.parametros p on p.codigo_empresa = a.codigo_empresa"
                     " where i.id_apuracao_icms = 1 and i.origem = 'I' and p.recolhimento_fundeinfra = 'A'"
                     " and p.gerar_contribuicao_fundeinfra = 1 and exists (select 1 from telva_fis.v_nota_saida_icms s"
                     " join telva_ven.categoria_ajustes_efd c on c.sequencial_categoria_pedido = s.categoria"
                     " and c.uf = s.uf_empresa and c.finalidade = 'FI'"
                     " where s.codigo_empresa = 1 and s.data_emissao between '2024-03-01' and '2024-03-31'"
                     " and s.situacao_nfe not in ('C', 'G') and c.id_historico_icms = i.id_historico_icms"
                     " and c.codigo_ajuste_doc_fiscal = i.codigo_ajuste)"),
              "165.00");
}

TEST_F(FundeinfraRoutine, DueDateTypedIsKeptWhenRecomputedWithoutOne)
{
    fundeinfra();
    EXPECT_EQ(dueDate(), "2024-04-10");  // 10 April 2024 is a Wednesday
    // The three runs fix the precedence: a date passed in replaces the stored one, and without one
    // the stored date wins over the computed 10 April.
    fundeinfra("timestamp '2024-04-22'");
    fundeinfra();
    EXPECT_EQ(count("telva_fis.apuracao_icms_item where origem = 'I'"), 1);
    EXPECT_EQ(dueDate(), "2024-04-22");
}

// Both settings are SQL text, with the quotes inside the string, so that null can be tested as
// well.
struct FundeinfraSetting {
    const char* gerar;
    const char* recolhimento;
    long items;
};

class FundeinfraBySetting : public FundeinfraRoutine, public ::testing::WithParamInterface<FundeinfraSetting> {};

TEST_P(FundeinfraBySetting, OnlyForCompaniesPayingThroughTheSettlement)
{
    const auto& p = GetParam();
    // The first run, under SetUp's settings, leaves an item behind. The cases expecting 0
    // therefore prove that the rerun removes an earlier item, not merely that it creates none.
    fundeinfra();
    exec(std::string("update telva_ven.parametros set gerar_contribuicao_fundeinfra = ") + p.gerar
         + ", recolhimento_fundeinfra = " + p.recolhimento);
    fundeinfra();
    EXPECT_EQ(count("telva_fis.apuracao_icms_item where origem = 'I'"), p.items)
        << p.gerar << " " << p.recolhimento;
}

INSTANTIATE_TEST_SUITE_P(Settings, FundeinfraBySetting,
                         ::testing::Values(FundeinfraSetting{"1", "'A'", 1}, FundeinfraSetting{"0", "'A'", 0},
                                           FundeinfraSetting{"null", "'A'", 0}, FundeinfraSetting{"1", "'B'", 0},
                                           FundeinfraSetting{"1", "null", 0}));

TEST_F(FundeinfraRoutine, CopiesOfPartialItemsAndUserItemsStay)
{
    exec("insert into telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, automatico) values (901, 1, 10, 3, 'I', 0)");
    // Item 902 is automatic like the routine's own, and only its link to item 901 marks it as a
    // copy. A rerun that deleted by origin and automatico alone would lose it.
    exec("insert into telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, automatico, id_apuracao_icms_item_parcial) values (902, 1, 10, 4, 'I', 1, 901)");
    fundeinfra();
    // The second run is the one that finds an item of its own to replace, while the other two must
    // stay.
    fundeinfra();
    EXPECT_EQ(items("origem = 'I'"), "10::3.00 10::4.00 10:MS40000029:165.00");
}

struct DueDateCase {
    const char* periodEnd;
    const char* expected;
};

// Builds on ErpDatabase directly: the function is called with just a company and a period end, so
// no settlement or documents are prepared.
class FundeinfraDueDate : public ErpDatabase, public ::testing::WithParamInterface<DueDateCase> {};

TEST_P(FundeinfraDueDate, TenthOfNextMonthOnAWorkingDay)
{
    EXPECT_EQ(scalar(std::string("select to_char(pkg_apuracao_icms.calcula_vencimento_fundeinfra(1, timestamp '")
                     + GetParam().periodEnd + "'), 'YYYY-MM-DD')"),
              GetParam().expected);
}

// A tenth on a Saturday moves two days, 10 to 12 August, and one on a Sunday moves one, 10 to 11
// March. The July case adds a time of day, which must not shift the result, and December crosses
// into the next year.
INSTANTIATE_TEST_SUITE_P(Periods, FundeinfraDueDate,
                         ::testing::Values(DueDateCase{"2024-03-31", "2024-04-10"},      // Wednesday
                                           DueDateCase{"2024-07-31 18:00:00", "2024-08-12"},  // Saturday
                                           DueDateCase{"2024-02-29", "2024-03-11"},      // Sunday
                                           DueDateCase{"2024-12-31", "2025-01-10"}));   // Friday

}
}
