// Two principal settlements of one company never share a day, also when they are stored
// around the module: by hand, or by two sessions at once.
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace erpdbtest {
namespace {

std::string sqlstateOf(PGconn* conn, PGresult* res)
{
    std::string state;
    const auto status = PQresultStatus(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* code = PQresultErrorField(res, PG_DIAG_SQLSTATE);
        state = code ? code : "?";
    }
    PQclear(res);
    (void)conn;
    return state;
}

std::string insere(int id, int empresa, const char* inicio, const char* fim, const char* tipo = "P")
{
    return "INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
           " VALUES (" + std::to_string(id) + ", " + std::to_string(empresa) + ", '" + tipo + "', '" + inicio +
           "', '" + fim + "')";
}

class PeriodoSobreposto : public ::testing::Test {
protected:
    PeriodoSobreposto()
        : um(banco.connect())
        , outro(banco.connect())
    {
        testsupport::exec(um, "INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, uf) VALUES"
                              " (1, 'Pantanal Alimentos', 'MS'), (2, 'Cerrado Grãos', 'MS')");
        testsupport::exec(um, insere(1, 1, "2024-03-01", "2024-03-31"));
    }
    std::string estado(PGconn* conn, const std::string& sql) { return sqlstateOf(conn, PQexec(conn, sql.c_str())); }

    testsupport::TestDatabase banco;
    testsupport::Connection um;
    testsupport::Connection outro;
};

TEST_F(PeriodoSobreposto, RefusesAPrincipalWhoseStartMonthIsTakenAndKeepsTheRest)
{
    struct Caso {
        const char* rotulo;
        std::string sql;
        const char* sqlstate;
    };
    const Caso casos[] = {
        {"the same month", insere(2, 1, "2024-03-01", "2024-03-31"), "23P01"},
        {"a period starting inside it", insere(3, 1, "2024-03-15", "2024-04-15"), "23P01"},
        {"a period of the month before running into it", insere(4, 1, "2024-02-01", "2024-03-15"), ""},
        {"the next month", insere(5, 1, "2024-04-01", "2024-04-30"), ""},
        {"moving the next month onto it", "UPDATE telva_fis.apuracao_icms SET data_inicial = '2024-03-31'"
                                          " WHERE id_apuracao_icms = 5", "23P01"},
        {"a save of a row that already overlaps, its month kept",
         "UPDATE telva_fis.apuracao_icms SET data_inicial = '2024-03-02', data_final = '2024-03-30'"
         " WHERE id_apuracao_icms = 1", ""},
        {"the same month of another company", insere(6, 2, "2024-03-01", "2024-03-31"), ""},
        {"a row of type S", insere(7, 1, "2024-03-01", "2024-03-31", "S"), ""},
        {"a partial inside it, linked in the same save",
         "BEGIN; " + insere(8, 1, "2024-03-02", "2024-03-15") +
             "; INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (1, 1, 8); COMMIT", ""},
        {"a period inside it that no link makes a partial", insere(9, 1, "2024-03-10", "2024-03-20"), "23P01"},
        {"a partial's link deleted alone",
         "DELETE FROM telva_fis.relacionamento_apuracao_icms WHERE id_apuracao_icms_parcial = 8", "23P01"},
        {"a partial deleted with its link",
         "BEGIN; " + insere(11, 1, "2024-03-16", "2024-03-30") +
             "; INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (2, 1, 11);"
             " DELETE FROM telva_fis.relacionamento_apuracao_icms WHERE id_apuracao_icms_parcial = 11;"
             " DELETE FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 11; COMMIT", ""},
        {"a linked partial moved within its principal", "UPDATE telva_fis.apuracao_icms SET data_final = '2024-03-20'"
                                                        " WHERE id_apuracao_icms = 8", ""},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(estado(um, caso.sql), caso.sqlstate) << caso.rotulo;
        testsupport::exec(um, "ROLLBACK");  // a refused block leaves its transaction open
    }
    EXPECT_EQ(testsupport::scalar(um, "SELECT string_agg(CAST(id_apuracao_icms AS integer) || ':' ||"
                                      " to_char(data_inicial, 'MM-DD'), ',' ORDER BY id_apuracao_icms)"
                                      " FROM telva_fis.apuracao_icms"),
              "1:03-02,4:02-01,5:04-01,6:03-01,7:03-01,8:03-02");
}

// Saves that keep the company, the type and the start month do not take the company's lock:
// another session storing a period meanwhile does not wait for them.
TEST_F(PeriodoSobreposto, SavesKeepingTheStartMonthTakeNoLock)
{
    testsupport::exec(um, "BEGIN");
    testsupport::exec(um, "UPDATE telva_fis.apuracao_icms SET data_inicial = data_inicial, data_final = '2024-03-30',"
                          " codigo_empresa = codigo_empresa WHERE id_apuracao_icms = 1");
    testsupport::exec(outro, "SET lock_timeout = '2s'");
    EXPECT_EQ(estado(outro, insere(2, 1, "2024-04-01", "2024-04-30")), "");
    testsupport::exec(um, "COMMIT");
}

class PeriodoConcorrente : public PeriodoSobreposto, public ::testing::WithParamInterface<const char*> {
protected:
    void inicia(PGconn* conn) { testsupport::exec(conn, std::string("BEGIN ISOLATION LEVEL ") + GetParam()); }
};

// Two sessions store the same new month at once: whatever the isolation level, the one that
// commits second is refused (at READ COMMITTED by the rule, which then reads the first one's
// row; at the stricter levels by a serialization failure on the company's lock row).
TEST_P(PeriodoConcorrente, TwoSessionsStoringOneMonthStoreItOnce)
{
    const std::string recusa = std::string(GetParam()) == "READ COMMITTED" ? "23P01" : "40001";
    // Both rows written before either commits; the rule runs at each commit.
    inicia(um);
    testsupport::exec(um, insere(2, 1, "2024-04-01", "2024-04-30"));
    inicia(outro);
    testsupport::exec(outro, insere(3, 1, "2024-04-01", "2024-04-30"));
    EXPECT_EQ(estado(um, "COMMIT"), "");
    EXPECT_EQ(estado(outro, "COMMIT"), recusa);

    // The module's way: the check runs under the company's lock, taken before the row is
    // written and held until commit; the other session waits for it at its own commit.
    inicia(um);
    testsupport::exec(um, "SELECT telva_fis.trava_periodos_empresa(1)");
    testsupport::exec(um, insere(4, 1, "2024-05-01", "2024-05-31"));
    inicia(outro);
    testsupport::exec(outro, insere(5, 1, "2024-05-01", "2024-05-31"));
    ASSERT_EQ(PQsendQuery(outro, "COMMIT"), 1);
    const std::string pid = std::to_string(PQbackendPID(outro));
    testsupport::Connection vigia(banco.connect());
    bool esperando = false;
    for (int i = 0; i < 500 && !esperando; ++i) {
        esperando = testsupport::scalar(vigia, "SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid +
                                            " AND wait_event_type = 'Lock'") == "1";
        if (!esperando)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(esperando) << "the second commit did not wait for the first session";
    EXPECT_EQ(estado(um, "COMMIT"), "");
    PGresult* res = PQgetResult(outro);
    EXPECT_EQ(sqlstateOf(outro, res), recusa);
    while (PGresult* rest = PQgetResult(outro))
        PQclear(rest);

    EXPECT_EQ(testsupport::scalar(um, "SELECT string_agg(CAST(id_apuracao_icms AS integer)::text, ','"
                                      " ORDER BY id_apuracao_icms) FROM telva_fis.apuracao_icms"),
              "1,2,4");
}

INSTANTIATE_TEST_SUITE_P(Isolamento, PeriodoConcorrente,
                         ::testing::Values("READ COMMITTED", "REPEATABLE READ", "SERIALIZABLE"),
                         [](const auto& info) {
                             std::string nome = info.param;
                             nome.erase(std::remove(nome.begin(), nome.end(), ' '), nome.end());
                             return nome;
                         });

}
}
