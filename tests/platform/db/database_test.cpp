/*
 * Exercises the database layer against a live PostgreSQL clone: who owns a connection, how server
 * errors become exception types, and how transactions start, end and nest. The fixture's session
 * is used from two sides: m_db goes through the layer, while sql() and scalar() reach the same
 * session directly. scalarElsewhere() looks from a second session, which sees committed rows.
 * Comparing these views tells open, committed and undone work apart. Tests about logins, attaching
 * or the registry build a db::Database of their own.
 */
#include "db_fixture.hpp"

#include "platform/db/cursor.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/statement.hpp"
#include "platform/db/format.hpp"
#include "platform/db/transaction.hpp"

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using dbtest::DbTest;

namespace {

// Polls from a second session, because a server process may outlive its client's disconnect by a
// moment. It returns false as soon as the pid has left pg_stat_activity and gives up after 50
// rounds of 50 ms, about 2.5 seconds.
bool backendAlive(testsupport::TestDatabase& clone, int pid)
{
    testsupport::Connection other(clone.connect());
    for (int i = 0; i < 50; ++i) {
        if (testsupport::scalar(other, "SELECT count(*) FROM pg_stat_activity WHERE pid = " + std::to_string(pid)) == "0")
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}

// --- ownership -------------------------------------------------------------------------------

TEST_F(DbTest, AttachBorrowsTheHostConnection)
{
    PGconn* host = m_clone.connect();
    {
        db::Database database("Data_Base");
        database.attach(host);
        EXPECT_TRUE(database.connected());
        EXPECT_FALSE(database.ownsConnection());
        auto q = std::make_unique<db::Query>(database);
        q->setSql("SELECT 1 AS one");
        q->open();
        EXPECT_EQ(q->fieldByName("ONE").asInteger(), 1);
        database.close();
        EXPECT_FALSE(database.connected());
        // Attached again so that the end of the block destroys a database that still holds the
        // handle; close() and the destructor must both leave the host's connection open.
        database.attach(host);
    }
    // The database object is gone; the host's connection still answers.
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(testsupport::scalar(host, "SELECT 1"), "1");
    PQfinish(host);
}

TEST_F(DbTest, DetachGivesTheHandleBackWithTheHostsNoticeProcessor)
{
    m_db.detach();  // the fixture's database lets go first
    int notices = 0;
    // Installed before attach(), so this is the processor detach() has to put back. A lambda
    // passed as a C callback can't capture, hence the counter travels through the void pointer. It
    // stays at 0 while attached and reaches 1 with the notice raised after detach().
    PQsetNoticeProcessor(m_conn, [](void* count, const char*) { ++*static_cast<int*>(count); }, &notices);
    db::Database database;
    database.attach(m_conn);
    database.execute("DO $$ BEGIN RAISE NOTICE 'swallowed'; END $$");
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(database.detach(), m_conn.get());
    testsupport::exec(m_conn, "DO $$ BEGIN RAISE NOTICE 'seen'; END $$");
    EXPECT_EQ(notices, 1);
}

TEST_F(DbTest, AttachRunsNoAfterConnect)
{
    db::Database database;
    int calls = 0;
    database.afterConnect = [&](db::Database&) { ++calls; };
    database.attach(m_conn);
    // A statement is run as well, to show that the callback isn't merely put off until first use.
    database.execute("SELECT 1");
    EXPECT_EQ(calls, 0);
}

TEST_F(DbTest, OwnLoginRunsAfterConnectAndOwnsItsConnection)
{
    db::Database database("own");
    database.setParams("SERVER NAME=" + m_clone.name() + "\nUSER NAME=postgres\nDEFAULT COMPANY=7");
    std::vector<std::string> seen;
    database.afterConnect = [&](db::Database& d) {
        seen.push_back(d.params().value("DEFAULT COMPANY").value_or(""));
        // The false makes the setting last for the session instead of the current transaction, so
        // the query below can read it back and prove that it runs on the very connection the
        // callback prepared.
        d.execute("SELECT set_config('telva.empresa', '7', false)");
    };
    database.open();
    ASSERT_TRUE(database.ownsConnection());
    EXPECT_EQ(seen, std::vector<std::string>{"7"});
    auto q = std::make_unique<db::Query>(database);
    q->setSql("SELECT current_setting('telva.empresa') AS empresa, pg_backend_pid() AS pid");
    q->open();
    EXPECT_EQ(q->fieldByName("empresa").asString(), "7");
    // The pid has to be read before close(), which closes the query along with the login.
    const int pid = q->fieldByName("pid").asInteger();
    database.close();
    EXPECT_FALSE(q->active());
    EXPECT_FALSE(backendAlive(m_clone, pid)) << "close() must end an own login";
}

TEST_F(DbTest, AQueryOpeningOnAClosedDatabaseLogsIn)
{
    db::Database database("Data_Base");
    // SERVER NAME holds a "dbname=" connection string here, where the test above gives the bare
    // database name; both forms must log in.
    database.setParams("SERVER NAME=dbname=" + m_clone.name() + "\nUSER NAME=postgres");
    int logins = 0;
    database.afterConnect = [&](db::Database&) { ++logins; };
    db::Query q;
    // The query is tied to its database by name alone, in different case, and nobody calls
    // database.open(): q.open() has to find the database, log in and run afterConnect once.
    q.setDatabaseName("DATA_base");
    q.setSql("SELECT current_database() AS name");
    q.open();
    EXPECT_EQ(q.fieldByName("name").asString(), m_clone.name());
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(database.ownsConnection());
}

TEST_F(DbTest, AFailingAfterConnectEndsTheLogin)
{
    db::Database database;
    database.setParams("SERVER NAME=" + m_clone.name());
    // The login itself succeeds and the callback's statement fails; open() must pass that error on
    // and not leave a half-prepared connection behind.
    database.afterConnect = [](db::Database& d) { d.execute("SELECT no_such_function()"); };
    EXPECT_THROW(database.open(), db::DatabaseError);
    EXPECT_FALSE(database.connected());
}

TEST_F(DbTest, ALoginErrorNeverShowsThePassword)
{
    db::Database database;
    // User name and password are the same text on purpose: a server message that quotes the
    // unknown role would then contain the password too, so the checks below fail unless it is kept
    // out of both texts.
    database.setParams("SERVER NAME=" + m_clone.name() + "\nUSER NAME=Pw4Secret9\nPASSWORD=Pw4Secret9");
    try {
        database.open();
        FAIL() << "a login as an unknown role must fail";
    } catch (const db::ConnectionLost& error) {
        EXPECT_EQ(error.sqlState(), "08001");
        EXPECT_EQ(std::string(error.what()).find("Pw4Secret9"), std::string::npos) << error.what();
        EXPECT_EQ(error.technicalText().find("Pw4Secret9"), std::string::npos);
    }
}

TEST(Database, RegistryFindsNamesIgnoringCase)
{
    db::Database first("Data_Base");
    db::Database second("Other");
    EXPECT_EQ(db::Database::find("data_base"), &first);
    EXPECT_EQ(db::Database::find("DATA_BASE"), &first);
    EXPECT_EQ(db::Database::find("other"), &second);
    EXPECT_EQ(db::Database::find("none"), nullptr);
    {
        db::Database temporary("Temp");
        EXPECT_EQ(db::Database::find("temp"), &temporary);
    }
    EXPECT_EQ(db::Database::find("temp"), nullptr);
}

TEST(Database, ParamsAreOrderedLinesWhoseFirstMatchCounts)
{
    db::Database database;
    database.setParams("LANGUAGE=2\nSERVER NAME=x\nLANGUAGE=3");
    // Repeated names are kept as separate lines, so the count is 3, while a lookup ignores case
    // and returns the first match, "2" and not "3".
    EXPECT_EQ(database.params().count(), 3);
    EXPECT_EQ(database.params().value("language"), "2");
    database.setParams("");
    EXPECT_EQ(database.params().count(), 0);
}

TEST_F(DbTest, CloseClosesEveryDatasetFirst)
{
    auto a = query("SELECT 1 AS x");
    auto b = query("SELECT 2 AS x");
    std::vector<std::string> closed;
    a->afterClose = [&](db::Query&) { closed.push_back("a"); };
    b->afterClose = [&](db::Query&) { closed.push_back("b"); };
    a->open();
    b->open();
    m_db.closeDatasets();
    EXPECT_FALSE(a->active());
    EXPECT_FALSE(b->active());
    // The size alone is compared, which leaves the order in which the datasets close open.
    EXPECT_EQ(closed.size(), 2u);
    EXPECT_TRUE(m_db.connected());
}

TEST_F(DbTest, ServerTimeAndUserComeFromTheServer)
{
    const db::DateTime server = m_db.serverDateTime();
    const db::DateTime expected = db::parseDateTime(scalar("SELECT to_char(LOCALTIMESTAMP(0), 'DD/MM/YYYY HH24:MI:SS')"));
    // The difference of two DateTime values is in days, so 5.0 / 86400 allows five seconds between
    // the two readings.
    EXPECT_LT(std::abs(server - expected), 5.0 / 86400);
    EXPECT_EQ(m_db.currentUser(), scalar("SELECT current_user"));
}

// --- errors ----------------------------------------------------------------------------------

TEST_F(DbTest, ErrorsCarryTheServersTexts)
{
    // RAISE EXCEPTION without an ERRCODE carries SQLSTATE P0001. Message, detail and hint are
    // given different texts so that a mix-up between the accessors shows.
    sql("CREATE FUNCTION fecha_periodo() RETURNS void LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'Período já fechado' USING DETAIL = 'fechado em 31/01/2024', HINT = 'Reabra o período'; "
        "END $$");
    auto q = query("SELECT fecha_periodo()");
    try {
        q->open();
        FAIL() << "the routine raises";
    } catch (const db::UserRaised& error) {
        EXPECT_EQ(error.sqlState(), "P0001");
        EXPECT_STREQ(error.what(), "Período já fechado");
        EXPECT_EQ(error.primary(), "Período já fechado");
        EXPECT_EQ(error.detail(), "fechado em 31/01/2024");
        EXPECT_EQ(error.hint(), "Reabra o período");
        EXPECT_EQ(error.statement(), "SELECT fecha_periodo()");
    }
}

struct ErrorCase {
    const char* name;
    const char* statement;
    const char* sqlState;
    // Plain stands for an error expected to be neither a UniqueViolation nor a UserRaised.
    enum Kind { Plain, Unique, User } kind;
};

// GoogleTest finds this overload by its argument's namespace and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class DatabaseErrors : public DbTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DatabaseErrors, MapToTheirSubclass)
{
    sql("CREATE TABLE item (id integer PRIMARY KEY)");
    sql("INSERT INTO item VALUES (1)");
    // A code of the routine's own choosing, not P0001, must still arrive as UserRaised with that
    // code intact.
    sql("CREATE FUNCTION recusa() RETURNS void LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'Sem direito' USING ERRCODE = 'UE001'; END $$");
    const auto& c = GetParam();
    try {
        m_db.execute(c.statement);
        FAIL() << c.statement;
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.sqlState(), c.sqlState);
        // Each cast is compared with the expected kind in both directions, so a plain error
        // wrongly given a subclass fails just like a missing subclass.
        EXPECT_EQ(dynamic_cast<const db::UniqueViolation*>(&error) != nullptr, c.kind == ErrorCase::Unique);
        EXPECT_EQ(dynamic_cast<const db::UserRaised*>(&error) != nullptr, c.kind == ErrorCase::User);
        EXPECT_EQ(dynamic_cast<const db::ConnectionLost*>(&error), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DatabaseErrors,
    ::testing::Values(ErrorCase{"UniqueViolation", "INSERT INTO item VALUES (1)", "23505", ErrorCase::Unique},
                      ErrorCase{"CustomClass", "SELECT recusa()", "UE001", ErrorCase::User},
                      ErrorCase{"SyntaxError", "SELEC 1", "42601", ErrorCase::Plain},
                      ErrorCase{"DivisionByZero", "SELECT 1 / 0", "22012", ErrorCase::Plain},
                      ErrorCase{"MissingTable", "SELECT * FROM no_such_table", "42P01", ErrorCase::Plain}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DbTest, ADeadConnectionIsConnectionLost)
{
    const std::string pid = scalar("SELECT pg_backend_pid()");
    {
        testsupport::Connection other(m_clone.connect());
        testsupport::exec(other, "SELECT pg_terminate_backend(" + pid + ")");
    }
    // pg_terminate_backend() returns once the signal is sent; the pause gives the backend time to
    // end, so that the next statement meets a dead connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THROW(m_db.execute("SELECT 1"), db::ConnectionLost);
}

// --- transactions ----------------------------------------------------------------------------

class Transactions : public DbTest {
protected:
    Transactions() { sql("CREATE TABLE t (id integer PRIMARY KEY)"); }
    std::string committedRows() { return scalarElsewhere("SELECT count(*) FROM t"); }
    // Reads past m_db on the raw connection, so calling it does not send writes that m_db holds
    // back.
    std::string ownRows() { return scalar("SELECT count(*) FROM t"); }
};

TEST_F(Transactions, SingleStatementsAutocommit)
{
    m_db.execute("INSERT INTO t VALUES (1)");
    EXPECT_FALSE(m_db.inTransaction());
    EXPECT_EQ(committedRows(), "1");
}

TEST_F(Transactions, ExplicitCommitMakesTheWorkVisible)
{
    m_db.startTransaction();
    m_db.execute("INSERT INTO t VALUES (1)");
    EXPECT_TRUE(m_db.inTransaction());
    EXPECT_EQ(committedRows(), "0");
    m_db.commit();
    EXPECT_FALSE(m_db.inTransaction());
    EXPECT_EQ(committedRows(), "1");
}

// Held-back writes go before the next statement of any kind, COMMIT included, and end with a
// rollback unsent.
TEST_F(Transactions, DeferredWritesGoBeforeTheNextStatementAndEndWithARollback)
{
    std::vector<int> held;
    m_db.setDeferredWrites(
        [&] {
            std::vector<int> rows;
            // The list is emptied before the first INSERT, so if m_db.execute() comes back to this
            // callback, it finds nothing to send twice.
            rows.swap(held);
            for (const int id : rows)
                m_db.execute("INSERT INTO t VALUES (" + std::to_string(id) + ")");
        },
        [&] { held.clear(); });
    m_db.startTransaction();
    held = {1, 2};
    EXPECT_EQ(ownRows(), "0");
    // Rows 1 and 2 are still unsent when ownRows() reads 0. The DELETE makes them go first and so
    // finds row 2, returning 1; with the 3 sent by commit(), rows 1 and 3 remain.
    EXPECT_EQ(m_db.execute("DELETE FROM t WHERE id = 2"), 1);
    held = {3};
    m_db.commit();
    EXPECT_EQ(committedRows(), "2");

    m_db.startTransaction();
    held = {4};
    m_db.rollback();
    EXPECT_TRUE(held.empty());
    m_db.clearDeferredWrites();
    // With the callbacks cleared the 5 stays in the list, and the committed count remains 2.
    held = {5};
    m_db.execute("SELECT 1");
    EXPECT_EQ(committedRows(), "2");
}

// A cleanup (a cursor's CLOSE, a statement's DEALLOCATE), whose failure means only that what
// it releases is gone, does not send the held-back writes: the next statement sends them and
// raises their own error, not that the transaction is aborted.
TEST_F(Transactions, HeldWritesWaitPastACleanupAndRaiseTheirOwnError)
{
    bool held = false;
    m_db.setDeferredWrites(
        [&] {
            // Tests and clears the flag in one step, so a nested call through m_db.execute() does
            // not insert again.
            if (std::exchange(held, false))
                m_db.execute("INSERT INTO t VALUES (NULL)");
        },
        [&] { held = false; });
    m_db.startTransaction();
    db::Cursor cursor(m_db, "SELECT 1 AS um");
    cursor.open();
    {
        db::Statement statement(m_db, "SELECT 2 AS dois");
        statement.execute();
        // Set after both cursor and statement are in use, so what follows up to the end of the
        // block is cleanup: the cursor's close() and the statement's destructor. Neither may send
        // the write.
        held = true;
        cursor.close();
    }
    EXPECT_TRUE(held);
    try {
        // This statement sends the held INSERT first. Its NULL in a primary key gives 23502; had a
        // cleanup sent it and swallowed the failure, the error here would be 25P02, the aborted
        // transaction.
        m_db.execute("SELECT 3");
        FAIL() << "the held write went through";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.sqlState(), "23502") << error.what();
    }
    m_db.rollback();
    m_db.clearDeferredWrites();
}

// A REPEATABLE READ transaction reads the state of its first statement to its end.
TEST_F(Transactions, RepeatableReadKeepsTheStateOfItsStart)
{
    sql("INSERT INTO t VALUES (1)");
    db::Transaction transaction(m_db, db::Isolation::RepeatableRead);
    // PostgreSQL takes the snapshot at the first query, not at BEGIN. Without this read the
    // snapshot would be taken after the other session's insert, and the count below would be 2.
    EXPECT_EQ(ownRows(), "1");
    testsupport::Connection other(m_clone.connect());
    testsupport::exec(other, "INSERT INTO t VALUES (2)");  // committed meanwhile
    auto rows = query("SELECT count(*) AS n FROM t");
    rows->open();
    EXPECT_EQ(rows->fieldByName("N").asInteger(), 1);
    transaction.commit();
}

TEST_F(Transactions, MisuseIsAUsageError)
{
    EXPECT_THROW(m_db.commit(), db::UsageError);
    EXPECT_THROW(m_db.rollback(), db::UsageError);
    m_db.startTransaction();
    EXPECT_THROW(m_db.startTransaction(), db::UsageError);
    // Succeeds because the refused second startTransaction() left the first transaction open.
    m_db.rollback();
}

TEST_F(Transactions, InnerGuardJoinsAndOuterRollbackUndoesItsWork)
{
    {
        db::Transaction outer(m_db);
        EXPECT_TRUE(outer.owner());
        {
            db::Transaction inner(m_db);
            EXPECT_FALSE(inner.owner());
            m_db.execute("INSERT INTO t VALUES (1)");
            inner.commit();  // the outer owner decides
            EXPECT_TRUE(m_db.inTransaction());
        }
        EXPECT_TRUE(m_db.inTransaction()) << "a joined guard never ends the transaction";
        EXPECT_EQ(ownRows(), "1");
        EXPECT_EQ(committedRows(), "0");
    }
    // The outer guard left its block without commit(), so the row goes although the inner guard
    // had committed.
    EXPECT_FALSE(m_db.inTransaction());
    EXPECT_EQ(ownRows(), "0");
}

TEST_F(Transactions, GuardRollsBackWhenLeftWithoutCommit)
{
    // Run twice over the same ids: the first run throws between the inserts, and the second can
    // insert id 1 again without a key conflict just because the guard rolled the first one back.
    auto work = [&](bool fail) {
        db::Transaction guard(m_db);
        m_db.execute("INSERT INTO t VALUES (1)");
        if (fail)
            throw std::runtime_error("early exit");
        m_db.execute("INSERT INTO t VALUES (2)");
        guard.commit();
    };
    EXPECT_THROW(work(true), std::runtime_error);
    EXPECT_FALSE(m_db.inTransaction());
    EXPECT_EQ(ownRows(), "0");
    work(false);
    EXPECT_EQ(committedRows(), "2");
}

TEST_F(Transactions, CommitAnsweredByRollbackThrows)
{
    m_db.startTransaction();
    m_db.execute("INSERT INTO t VALUES (1)");
    EXPECT_THROW(m_db.execute("INSERT INTO t VALUES (1)"), db::UniqueViolation);
    try {
        // PostgreSQL answers COMMIT in a failed transaction with a ROLLBACK tag and no error, so
        // commit() has to look at the answer itself to notice that nothing was kept.
        m_db.commit();
        FAIL() << "a COMMIT of a failed transaction is no success";
    } catch (const db::TransactionAborted& error) {
        EXPECT_EQ(error.sqlState(), "40000");
    }
    EXPECT_FALSE(m_db.inTransaction());
    EXPECT_EQ(committedRows(), "0");
}

TEST_F(Transactions, GuardCommitOfAFailedTransactionThrowsAndLeavesNothing)
{
    {
        db::Transaction guard(m_db);
        m_db.execute("INSERT INTO t VALUES (1)");
        EXPECT_THROW(m_db.execute("INSERT INTO t VALUES (1)"), db::UniqueViolation);
        EXPECT_THROW(guard.commit(), db::TransactionAborted);
        // The guard must not count a refused COMMIT as committed, and leaving the block afterwards
        // must not throw.
        EXPECT_FALSE(guard.committed());
    }
    EXPECT_EQ(committedRows(), "0");
}

TEST_F(Transactions, AGuardJoinsATransactionTheHostOpened)
{
    // BEGIN bypasses m_db, so the guard has to learn of the open transaction from the connection.
    // Having joined, it leaves the transaction open even without a commit(), and the host's own
    // COMMIT keeps the row.
    sql("BEGIN");
    {
        db::Transaction guard(m_db);
        EXPECT_FALSE(guard.owner());
        m_db.execute("INSERT INTO t VALUES (1)");
    }
    EXPECT_TRUE(m_db.inTransaction());
    sql("COMMIT");
    EXPECT_EQ(committedRows(), "1");
}

TEST_F(Transactions, ADeferredConstraintFailingAtCommitIsReportedAsThatFailure)
{
    sql("CREATE TABLE pai (id integer PRIMARY KEY)");
    sql("CREATE TABLE filho (id integer, pai integer REFERENCES pai DEFERRABLE INITIALLY DEFERRED)");
    sql("CREATE TABLE unico (id integer UNIQUE DEFERRABLE INITIALLY DEFERRED)");
    struct Case {
        const char* label;
        const char* statements;
        const char* sqlState;
    };
    // Parent 99 does not exist and the second pair repeats 1, yet both inserts pass, since a
    // constraint that is INITIALLY DEFERRED is checked at COMMIT.
    for (const Case& c : {Case{"foreign key", "INSERT INTO filho VALUES (1, 99)", "23503"},
                          Case{"unique", "INSERT INTO unico VALUES (1), (1)", "23505"}}) {
        // Starts as true, so the check after the handlers passes only if the expected
        // DatabaseError handler set it to false.
        bool committed = true;
        try {
            db::Transaction guard(m_db);
            m_db.execute("INSERT INTO t VALUES (1)");
            m_db.execute(c.statements);  // accepted until COMMIT checks it
            guard.commit();
            committed = guard.committed();
            ADD_FAILURE() << c.label << ": a COMMIT the server refused is no success";
        } catch (const db::TransactionAborted&) {
            ADD_FAILURE() << c.label << ": the constraint's own failure, not an earlier statement's";
        } catch (const db::DatabaseError& error) {
            committed = false;
            EXPECT_EQ(error.sqlState(), c.sqlState) << c.label;
            EXPECT_EQ(error.statement(), "COMMIT") << c.label;
        }
        EXPECT_FALSE(committed) << c.label;
        EXPECT_FALSE(m_db.inTransaction()) << c.label;
        EXPECT_EQ(committedRows(), "0") << c.label;
        m_db.execute("SELECT 1");  // the connection goes on
    }
}

TEST_F(DbTest, ATextWithANulCharacterIsRefusedWhole)
{
    sql("CREATE TABLE textos (texto varchar(20))");
    auto insert = query("INSERT INTO textos VALUES (:texto)");
    // The length is given because a string built from the literal alone would stop at the NUL: 5 +
    // 1 + 6 = 12 characters. The insert must be refused, not stored cut off as "antes".
    insert->paramByName("texto").setAsString(std::string("antes\0depois", 12));
    EXPECT_THROW(insert->execSql(), db::ConversionError);
    EXPECT_EQ(scalar("SELECT count(*) FROM textos"), "0");
    insert->paramByName("texto").setAsString("inteiro");
    insert->execSql();
    EXPECT_EQ(scalar("SELECT texto FROM textos"), "inteiro");
}

TEST_F(DbTest, AttachingSetsStandardConformingStrings)
{
    testsupport::Connection host(m_clone.connect());
    // With the setting off, a backslash in an ordinary '...' literal is an escape character, which
    // changes how quoted text is read. attach() must switch it on even in a session the host
    // configured otherwise.
    testsupport::exec(host, "SET standard_conforming_strings = off");
    db::Database database;
    database.attach(host.get());
    EXPECT_EQ(testsupport::scalar(host, "SHOW standard_conforming_strings"), "on");
    database.detach();
}
