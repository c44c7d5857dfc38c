// Two principal settlements of one company never share a day, also when they are stored
// around the module: by hand, or by two sessions at once.
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>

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

TEST_F(PeriodoSobreposto, RefusesEqualAndCrossingPrincipalsAndKeepsTheRest)
{
    struct Caso {
        const char* rotulo;
        std::string sql;
        const char* sqlstate;
    };
    const Caso casos[] = {
        {"the same month", insere(2, 1, "2024-03-01", "2024-03-31"), "23P01"},
        {"a period crossing it", insere(3, 1, "2024-03-15", "2024-04-15"), "23P01"},
        {"the next month", insere(5, 1, "2024-04-01", "2024-04-30"), ""},
        {"moving the next month onto it", "UPDATE telva_fis.apuracao_icms SET data_inicial = '2024-03-31'"
                                          " WHERE id_apuracao_icms = 5", "23P01"},
        {"the same month of another company", insere(6, 2, "2024-03-01", "2024-03-31"), ""},
        {"a row of type S", insere(7, 1, "2024-03-01", "2024-03-31", "S"), ""},
        {"a partial inside it, linked in the same save",
         "BEGIN; " + insere(8, 1, "2024-03-01", "2024-03-15") +
             "; INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (1, 1, 8); COMMIT", ""},
        {"a period inside it that no link makes a partial", insere(9, 1, "2024-03-10", "2024-03-20"), "23P01"},
        {"a period around it that no link makes a partial", insere(10, 1, "2024-02-15", "2024-03-31"), "23P01"},
        {"a partial's link deleted alone",
         "DELETE FROM telva_fis.relacionamento_apuracao_icms WHERE id_apuracao_icms_parcial = 8", "23P01"},
        {"a partial deleted with its link",
         "BEGIN; " + insere(11, 1, "2024-03-16", "2024-03-31") +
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
              "1:03-01,5:04-01,6:03-01,7:03-01,8:03-01");
}

TEST_F(PeriodoSobreposto, SecondSessionWaitsForTheFirstAndIsRefused)
{
    testsupport::exec(um, "BEGIN");
    testsupport::exec(um, insere(2, 1, "2024-04-01", "2024-04-30"));
    // The other session's insert waits on the company's periods lock until the first commits.
    ASSERT_EQ(PQsendQuery(outro, insere(3, 1, "2024-04-01", "2024-04-30").c_str()), 1);
    const std::string pid = std::to_string(PQbackendPID(outro));
    bool esperando = false;
    for (int i = 0; i < 500 && !esperando; ++i) {
        esperando = testsupport::scalar(um, "SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid +
                                                " AND wait_event_type = 'Lock'") == "1";
        if (!esperando)
            testsupport::exec(um, "SELECT pg_sleep(0.01)");
    }
    EXPECT_TRUE(esperando) << "the second insert did not wait for the first session";
    testsupport::exec(um, "COMMIT");
    PGresult* res = PQgetResult(outro);
    EXPECT_EQ(sqlstateOf(outro, res), "23P01");
    while (PGresult* rest = PQgetResult(outro))
        PQclear(rest);
    EXPECT_EQ(testsupport::scalar(um, "SELECT count(*) FROM telva_fis.apuracao_icms WHERE data_inicial = '2024-04-01'"),
              "1");
}

}
}
