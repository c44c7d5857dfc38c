// The own ICMS's automatic entries: presumed credit of the exits and its return, recreated on
// every computation; and the refusal of every routine on a closed period.
#include "tests/erpdb/settlement_fixture.hpp"

namespace erpdbtest {
namespace {

// Seeds one settlement with exits, returns and near misses, runs the routine through the inherited
// gerarApuracaoIcms, and compares the stored entries as text of the form history:code:value. Each
// test starts from the same SetUp data and changes one thing before or between runs: a settlement
// option, the consolidation argument, an item's value or the closing date. The closed-period and
// unknown-settlement tests instead look at the SQLSTATE that a routine's SQL raises.
class GerarApuracaoIcms : public SettlementRoutines {
protected:
    void SetUp() override
    {
        SettlementRoutines::SetUp();
        // The update finds its row by id, so the base SetUp has to run first; on a missing row it
        // would change nothing and raise no error.
        exec("update telva_fis.apuracao_icms set saida_credito_registro_e110 = 1, devolucao_saida_debito_e110 = 1,"
             " id_historico_icms = 7 where id_apuracao_icms = 1");
        // Presumed credit: code A 100,00 (company 1) + 50,50 (branch 2), code B 20,00; not counted:
        // one without history, a cancelled exit.
        nota(201, 1, 13, "2024-03-05");
        item(20101, 201, "5101", "valor_credito_presumido, id_historico_cred_presumido, cod_ajuste_presumido_apuracao",
             "100, 6, 'MS02000A'");
        item(20102, 201, "5101", "valor_credito_presumido, id_historico_cred_presumido, cod_ajuste_presumido_apuracao",
             "20, 6, 'MS02000B'");
        item(20103, 201, "5101", "valor_credito_presumido", "30");
        // The last argument places this exit in branch 2, which lets the tests tell a consolidated
        // run (150.50) from the company alone (100.00).
        nota(202, 1, 13, "2024-03-06", "", "", 2);
        item(20201, 202, "5101", "valor_credito_presumido, id_historico_cred_presumido, cod_ajuste_presumido_apuracao",
             "50.50, 6, 'MS02000A'");
        nota(203, 1, 13, "2024-03-07");
        item(20301, 203, "5101", "valor_credito_presumido, id_historico_cred_presumido, cod_ajuste_presumido_apuracao",
             "500, 6, 'MS02000A'");
        // If cancelled exits were counted, MS02000A would come to 650.50 instead of 150.50.
        cancel(203);
        // A returned sale gives back 12,34 of presumed credit; a purchase with the column set does not.
        nota(101, 0, 13, "2024-03-10");
        // The item's own code is MS02000A, yet the entry is expected under MS000001: the code of
        // history 7 wins, and the item's code serves only when the history has none.
        item(10101, 101, "1202", "valor_credito_presumido, cod_ajuste_presumido_apuracao", "12.34, 'MS02000A'");
        nota(102, 0, 13, "2024-03-11");
        item(10201, 102, "1102", "valor_credito_presumido", "99");
    }
};

TEST_F(GerarApuracaoIcms, PresumedCreditAndItsReturns)
{
    gerarApuracaoIcms();
    EXPECT_EQ(items("automatico = 1"), "6:MS02000A:150.50 6:MS02000B:20.00 7:MS000001:12.34");
    EXPECT_EQ(count("telva_fis.apuracao_icms_item where automatico = 1 and (origem is not null or tipo_ajuste <> 'CP')"), 0);
}

// One settlement option per case: set is pasted unquoted into an UPDATE, so it must be a valid SQL
// assignment, and expected lists the entries left with the other options as SetUp put them.
struct OptionCase {
    const char* label;
    const char* set;
    const char* expected;
};

class GerarApuracaoIcmsOptions : public GerarApuracaoIcms, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(GerarApuracaoIcmsOptions, SettlementOptionsChooseTheEntries)
{
    exec(std::string("update telva_fis.apuracao_icms set ") + GetParam().set + " where id_apuracao_icms = 1");
    gerarApuracaoIcms();
    EXPECT_EQ(items("automatico = 1"), GetParam().expected) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Options, GerarApuracaoIcmsOptions,
    ::testing::Values(OptionCase{"no presumed credit in E110", "saida_credito_registro_e110 = 0", "7:MS000001:12.34"},
                      OptionCase{"option empty reads as 0", "saida_credito_registro_e110 = null", "7:MS000001:12.34"},
                      OptionCase{"returns not as debits", "devolucao_saida_debito_e110 = 0",
                                 "6:MS02000A:150.50 6:MS02000B:20.00"},
                      OptionCase{"no returns history", "id_historico_icms = null", "6:MS02000A:150.50 6:MS02000B:20.00"},
                      OptionCase{"history without code takes the item's", "id_historico_icms = 1",
                                 "1:MS02000A:12.34 6:MS02000A:150.50 6:MS02000B:20.00"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here and needs unique names, so
        // labels must still differ once spaces and apostrophes become underscores.
        std::string name = info.param.label;
        for (auto& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(GerarApuracaoIcms, CompanyAloneWithoutConsolidation)
{
    gerarApuracaoIcms(0);
    // Without consolidation the 50.50 of branch 2 drops out; filtering on history 6 leaves the
    // return entry out of the comparison.
    EXPECT_EQ(items("automatico = 1 and id_historico_icms = 6"), "6:MS02000A:100.00 6:MS02000B:20.00");
}

TEST_F(GerarApuracaoIcms, RerunReplacesOnlyItsOwnEntries)
{
    // Each row misses the routine's own pattern (automatic, no origem, no partial link) in some
    // way: 901 and 902 are not automatic, 903 to 905 have an origem, and 906 is spared by its
    // partial link alone.
    exec("insert into telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem, automatico, id_apuracao_icms_item_parcial) values"
         " (901, 1, 3, 1, 'M', 0, null), (902, 1, 3, 2, null, 0, null), (903, 1, 8, 3, 'F', 1, null),"
         " (904, 1, 9, 4, 'U', 1, null), (905, 1, 10, 5, 'I', 1, null), (906, 1, 3, 6, null, 1, 901)");
    gerarApuracaoIcms();
    exec("update telva_nfe.item_nota set valor_credito_presumido = 200 where id_item_nota = 20101");
    gerarApuracaoIcms();
    // 200 + 50.50 gives 250.50; a leftover from the first run would show up as a second MS02000A
    // entry of 150.50.
    EXPECT_EQ(items("automatico = 1 and origem is null and id_apuracao_icms_item_parcial is null"),
              "6:MS02000A:250.50 6:MS02000B:20.00 7:MS000001:12.34");
    EXPECT_EQ(count("telva_fis.apuracao_icms_item where id_apuracao_icms_item between 901 and 906"), 6);
}

class RoutineOnClosedPeriod : public GerarApuracaoIcms {
public:
    void expectRefused(const std::string& routine)
    {
        // An unlisted name falls through to the ICMS routine, so a misspelt one would pass without
        // testing what it names.
        const std::string sql = routine == "feef"         ? fundSql("apurar_feef")
                                : routine == "fundersul"  ? fundSql("apurar_fundersul")
                                : routine == "fundeinfra" ? fundeinfraSql()
                                : routine == "icms_st"    ? icmsStSql()
                                : routine == "difal"      ? difalSql()
                                                          : gerarApuracaoIcmsSql();
        EXPECT_EQ(sqlstateOf(sql), "P0001") << routine;
    }
};

// A closed period keeps its figures: every routine refuses to recompute it.
TEST_F(RoutineOnClosedPeriod, EveryRoutineRefuses)
{
    // Run while the period is still open, so that there are entries for the refused runs to leave
    // untouched.
    gerarApuracaoIcms();
    exec("update telva_fis.apuracao_icms set data_fechamento = '2024-04-02', usuario_fechamento = 'POSTGRES'"
         " where id_apuracao_icms = 1");
    for (const char* routine : {"feef", "fundersul", "fundeinfra", "icms_st", "difal", "gerar_apuracao_icms"})
        expectRefused(routine);
    EXPECT_EQ(items("automatico = 1"), "6:MS02000A:150.50 6:MS02000B:20.00 7:MS000001:12.34");
}

TEST_F(GerarApuracaoIcms, UnknownSettlementIsAnError)
{
    // P0002 is PostgreSQL's no_data_found, which keeps an unknown settlement distinct from the
    // P0001 of a closed one.
    EXPECT_EQ(sqlstateOf(icmsStSql(4242)), "P0002");
}

}
}
