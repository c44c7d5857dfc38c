// The connection's own rows: scratch lists and accounting inconsistencies per session, and the
// clean-up of ended sessions, which never makes a caller wait.
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <string>

namespace erpdbtest {
namespace {

using testsupport::Connection;

class Sessions : public ::testing::Test {
protected:
    Sessions() : a(db.connect()), b(db.connect()) {}

    static void exec(PGconn* conn, const std::string& sql) { testsupport::exec(conn, sql); }
    static std::string scalar(PGconn* conn, const std::string& sql) { return testsupport::scalar(conn, sql); }

    // The accounting posting of the connection found `count` inconsistencies; recorded.
    static void postingFailed(PGconn* conn, int company, int count)
    {
        for (int i = 0; i < count; ++i)
            exec(conn, "insert into telva_fis.inconsistencia_contabil_pendente (codigo_empresa, data, chave, especie,"
                       " documento, descricao_erro) values (" + std::to_string(company) +
                       ", localtimestamp(0), 'K', 'NF', '1', 'conta sem cadastro')");
        exec(conn, "select pkg_inconsistencia_contabil.grava_inconsistencia()");
    }

    // A session that ended without cleaning up, with rows in every per-session table.
    void endedSession(int sessao)
    {
        exec(a, "insert into telva.sessao (sessao, pid, backend_start) values (" + std::to_string(sessao) +
                ", 0, now() - interval '1 day')");
        exec(a, "insert into telva.clausula_in_row (sessao, chave, numero) values (" + std::to_string(sessao) + ", 2, 1)");
        exec(a, "insert into telva_fis.inconsistencia_contabilizacao_row (sessao, codigo_empresa) values (" +
                    std::to_string(sessao) + ", 1)");
    }

    testsupport::TestDatabase db;
    Connection a;
    Connection b;
};

TEST_F(Sessions, AccountingInconsistenciesAreTheConnectionsOwn)
{
    postingFailed(a, 1, 3);
    postingFailed(b, 2, 2);
    EXPECT_EQ(scalar(a, "select count(*) from telva_fis.inconsistencia_contabilizacao where codigo_empresa = 1"), "3");
    EXPECT_EQ(scalar(a, "select count(*) from telva_fis.inconsistencia_contabilizacao"), "3");
    EXPECT_EQ(scalar(b, "select count(*) from telva_fis.inconsistencia_contabilizacao"), "2");

    // The window's clean-up empties the table for its own user only.
    exec(a, "select pkg_inconsistencia_contabil.zera_inconsistencia()");
    exec(a, "delete from telva_fis.inconsistencia_contabilizacao");
    EXPECT_EQ(scalar(a, "select count(*) from telva_fis.inconsistencia_contabilizacao"), "0");
    EXPECT_EQ(scalar(b, "select count(*) from telva_fis.inconsistencia_contabilizacao"), "2");

    // A connection that has not written anything sees nothing.
    Connection c(db.connect());
    EXPECT_EQ(scalar(c, "select count(*) from telva_fis.inconsistencia_contabilizacao"), "0");
}

TEST_F(Sessions, TheCleanUpRemovesEveryTableOfAnEndedSession)
{
    endedSession(900001);
    exec(b, "insert into telva.clausula_in (chave, numero) values (1, 1)");  // b's first write cleans up
    EXPECT_EQ(scalar(a, "select count(*) from telva.sessao where sessao = 900001"), "0");
    EXPECT_EQ(scalar(a, "select count(*) from telva.clausula_in_row where sessao = 900001"), "0");
    EXPECT_EQ(scalar(a, "select count(*) from telva_fis.inconsistencia_contabilizacao_row where sessao = 900001"), "0");
    EXPECT_EQ(scalar(b, "select count(*) from telva.clausula_in"), "1");
}

TEST_F(Sessions, ACleanUpNeverWaitsForAnotherCleanersTransaction)
{
    endedSession(900001);
    endedSession(900002);
    // a cleans up inside a transaction that stays open, like a user's long file run.
    exec(a, "begin");
    exec(a, "select telva.limpa_sessoes_encerradas()");

    // b's first scratch-list write cleans up too: it must not wait for a.
    exec(b, "set lock_timeout = '2s'");
    exec(b, "begin");
    EXPECT_NO_THROW(exec(b, "insert into telva.clausula_in (chave, numero) values (1, 1)"));
    exec(b, "commit");
    EXPECT_EQ(scalar(b, "select count(*) from telva.clausula_in"), "1");

    // a's transaction failing leaves the ended sessions for a later cleaner.
    exec(a, "rollback");
    EXPECT_EQ(scalar(a, "select count(*) from telva.sessao where sessao in (900001, 900002)"), "2");
    exec(a, "select telva.limpa_sessoes_encerradas()");
    EXPECT_EQ(scalar(a, "select count(*) from telva.sessao where sessao in (900001, 900002)"), "0");
    EXPECT_EQ(scalar(a, "select count(*) from telva.clausula_in_row where sessao in (900001, 900002)"), "0");
}

}
}
