// Deleting a settlement removes what hangs from it; deleting a partial settlement removes the
// partial and its link but nothing of its principal's own rows.
#include "tests/erpdb/erpdb_fixture.hpp"

#include <vector>

namespace erpdbtest {
namespace {

// March 2024 of company 1 with a partial settlement for the first half of the month. Each
// settlement has an adjustment item, an IPI row with an item, an ICMS-ST row with an item and a
// DIFAL and an FCP row with an item; the principal holds a copy (origin 'I') of the partial's item.
class SettlementDelete : public ErpDatabase {
protected:
    static constexpr int kPrincipal = 1;
    static constexpr int kPartial = 2;

    void SetUp() override
    {
        exec("insert into telva_fis.empresa (codigo_empresa, razao_social, uf) values (1, 'Pantanal Alimentos', 'MS')");
        exec("insert into telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno)"
             " values (1, 'Outros débitos', 'D', 0)");
        exec("insert into telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno)"
             " values (1, 'Outros créditos', 'C', 0)");
        settlement(kPrincipal, "'2024-03-01'", "'2024-03-31'");
        // A period inside another commits only together with the link that makes it a partial.
        exec("begin");
        settlement(kPartial, "'2024-03-01'", "'2024-03-15'");
        exec("insert into telva_fis.relacionamento_apuracao_icms values"
             " (nextval('telva_fis.sq_relaciona_apuracao_icms'), 1, 2)");
        exec("commit");
        // The principal's copy of the partial's item 20.
        exec("insert into telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " valor, origem, id_apuracao_icms_item_parcial) values (12, 1, 1, 7, 'I', 20)");
    }

    // A settlement row and one row of every kind that hangs from it, keyed 10 * id + n.
    void settlement(int id, const char* start, const char* end)
    {
        const std::string k = std::to_string(id);
        const std::string k10 = std::to_string(10 * id);
        exec("insert into telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, ano, mes)"
             " values (" + k + ", 1, " + start + ", " + end + ", 2024, 3)");
        exec("insert into telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " valor, origem) values (" + k10 + ", " + k + ", 1, 7, 'I')");
        exec("insert into telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial, data_final)"
             " values (" + k + ", 1, " + start + ", " + end + ")");
        exec("insert into telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi, valor)"
             " values (" + k10 + ", " + k + ", 1, 3)");
        exec("insert into telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf)"
             " values (" + k10 + ", " + k + ", 'SP')");
        exec("insert into telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
             " id_apuracao_icms, id_historico_icms, valor) values (" + k10 + ", " + k10 + ", " + k + ", 1, 2)");
        for (const char* origem : {"D", "F"}) {
            const std::string d = std::to_string(10 * id + (origem[0] == 'D' ? 0 : 1));
            exec("insert into telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem)"
                 " values (" + d + ", " + k + ", 'SP', '" + origem + "')");
            exec("insert into telva_fis.apuracao_difal_item (id_apuracao_difal_item, id_apuracao_difal,"
                 " id_historico_icms, valor) values (" + d + ", " + d + ", 1, 1)");
        }
    }

    // How many rows of each kind a settlement still has, in a fixed order.
    std::vector<long> rowsOf(int id)
    {
        const std::string k = std::to_string(id);
        return {count("telva_fis.apuracao_icms where id_apuracao_icms = " + k),
                count("telva_fis.apuracao_icms_item where id_apuracao_icms = " + k),
                count("telva_fis.apuracao_ipi where id_apuracao_ipi = " + k),
                count("telva_fis.apuracao_ipi_item where id_apuracao_ipi = " + k),
                count("telva_fis.apuracao_icms_st where id_apuracao_icms = " + k),
                count("telva_fis.apuracao_icms_st_item where id_apuracao_icms = " + k),
                count("telva_fis.apuracao_difal where id_apuracao_icms = " + k),
                count("telva_fis.apuracao_difal_item d join telva_fis.apuracao_difal a using (id_apuracao_difal)"
                      " where a.id_apuracao_icms = " + k)};
    }

    const std::vector<long> kNone = {0, 0, 0, 0, 0, 0, 0, 0};
};

TEST_F(SettlementDelete, PrincipalTakesItsRowsPartialsAndLinksWithIt)
{
    exec("delete from telva_fis.apuracao_icms where id_apuracao_icms = 1");

    EXPECT_EQ(rowsOf(kPrincipal), kNone);
    // A partial left behind would stand in the list as a principal of its own.
    EXPECT_EQ(rowsOf(kPartial), kNone);
    EXPECT_EQ(count("telva_fis.relacionamento_apuracao_icms"), 0);
    EXPECT_EQ(count("telva_fis.apuracao_icms_item"), 0);
}

TEST_F(SettlementDelete, PartialTakesItsLinkAndThePrincipalsCopiesOnly)
{
    exec("delete from telva_fis.apuracao_icms where id_apuracao_icms = 2");

    EXPECT_EQ(rowsOf(kPartial), kNone);
    EXPECT_EQ(count("telva_fis.relacionamento_apuracao_icms"), 0);
    // The principal keeps its own item but not its copy of the partial's.
    EXPECT_EQ(scalar("select string_agg(id_apuracao_icms_item::text, ',') from telva_fis.apuracao_icms_item"
                     " where id_apuracao_icms = 1"),
              "10");
    const std::vector<long> principalWithoutCopy = {1, 1, 1, 1, 1, 1, 2, 2};
    EXPECT_EQ(rowsOf(kPrincipal), principalWithoutCopy);
}

// The module's own delete blocks remove the IPI and ICMS-ST rows before the settlement row, and
// the partial window removes the link row first; the schema must accept that order too.
TEST_F(SettlementDelete, TheModulesOwnDeleteOrderStillWorks)
{
    exec("begin");
    exec("delete from telva_fis.apuracao_ipi_item where id_apuracao_ipi = 2");
    exec("delete from telva_fis.apuracao_ipi where id_apuracao_ipi = 2");
    exec("delete from telva_fis.apuracao_icms_st_item where id_apuracao_icms_st in"
         " (select id_apuracao_icms_st from telva_fis.apuracao_icms_st where id_apuracao_icms = 2)");
    exec("delete from telva_fis.apuracao_icms_st where id_apuracao_icms = 2");
    exec("delete from telva_fis.relacionamento_apuracao_icms where id_apuracao_icms_parcial = 2");
    exec("delete from telva_fis.apuracao_icms where id_apuracao_icms = 2");
    exec("commit");

    EXPECT_EQ(rowsOf(kPartial), kNone);
    EXPECT_EQ(rowsOf(kPrincipal)[0], 1);
}

struct Refusal {
    const char* label;
    const char* sql;
    const char* sqlstate;
};

class SettlementRefusal : public SettlementDelete, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SettlementRefusal, KeepsTheDataWhole)
{
    EXPECT_EQ(sqlstateOf(GetParam().sql), GetParam().sqlstate) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, SettlementRefusal,
    ::testing::Values(
        Refusal{"a partial has one principal",
                "insert into telva_fis.relacionamento_apuracao_icms values (99, 1, 2)", "23505"},
        Refusal{"a settlement is no partial of itself",
                "insert into telva_fis.relacionamento_apuracao_icms values (99, 1, 1)", "23514"},
        Refusal{"an ST item belongs to its ST row's settlement",
                "insert into telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
                " id_apuracao_icms) values (99, 10, 2)",
                "23503"},
        Refusal{"one ST row per state", "insert into telva_fis.apuracao_icms_st (id_apuracao_icms_st,"
                                        " id_apuracao_icms, uf) values (99, 1, 'SP')",
                "23505"},
        Refusal{"DIFAL rows are 'D' or 'F'", "insert into telva_fis.apuracao_difal (id_apuracao_difal,"
                                             " id_apuracao_icms, uf, origem) values (99, 1, 'RJ', 'X')",
                "23514"},
        Refusal{"an IPI row needs its settlement", "insert into telva_fis.apuracao_ipi (id_apuracao_ipi,"
                                                   " codigo_empresa) values (99, 1)",
                "23503"},
        Refusal{"the type is the system's", "update telva_fis.apuracao_icms set tipo = 'X' where id_apuracao_icms = 1",
                "23514"},
        Refusal{"a period ends after it starts",
                "update telva_fis.apuracao_icms set data_final = '2024-02-01' where id_apuracao_icms = 1", "23514"},
        Refusal{"a company with settlements stays", "delete from telva_fis.empresa where codigo_empresa = 1",
                "23503"}),
    [](const auto& info) {
        std::string name = info.param.label;
        for (auto& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}
}
