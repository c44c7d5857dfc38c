/*
 * Checks reading large results piece by piece while other statements run on the same connection.
 * The fixture fills the tables, and the tests then mix Cursor, Statement, Query and plain
 * execution on the shared m_db. A batched cursor leaves the connection free between fetches; a
 * single-row stream holds it until the stream is read to the end, closed, rolled back or failed.
 * Transactions set how long a cursor lives: one opened inside ends with it, one opened outside
 * outlasts later ones. The last tests cover prepared statements, from their release on the server
 * to batches of executions sent ahead and read back in order.
 */
#include "db_fixture.hpp"

#include "platform/db/cursor.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/statement.hpp"
#include "platform/db/transaction.hpp"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

using dbtest::DbTest;

namespace {

// Physical memory held by this process, as Linux reports it in kilobytes. The number starts after
// the six characters of "VmRSS:"; stol skips the blanks before it and stops at the unit.
long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    // Reached where the file or the line is absent; the difference of two such readings is zero.
    return 0;
}

}

class Streaming : public DbTest {
protected:
    Streaming()
    {
        // Multiplying by 0.5 gives exact decimals, so row 25 has valor 12.5 and nome p25, which a
        // later test reads.
        sql("CREATE TABLE parent AS SELECT n AS id, n * 0.5 AS valor, 'p' || n AS nome FROM generate_series(1, 100000) n");
        sql("CREATE TABLE child (parent_id integer, seq integer)");
        // The step of 1000 picks parents 1, 1001 and so on up to 99001: 100 parents with three
        // children each, numbered 1 to 3. The other parents have none.
        sql("INSERT INTO child SELECT n, k FROM generate_series(1, 100000, 1000) n, generate_series(1, 3) k");
        sql("CREATE TABLE seen (id integer)");
    }
};

TEST_F(Streaming, AParentStreamsWhileAChildStatementRunsPerRow)
{
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside a transaction");
        // Declared before the cursor and the statement, so it is destroyed after them. Left empty,
        // it makes the same body run outside a transaction.
        std::unique_ptr<db::Transaction> transaction;
        if (inTransaction)
            transaction = std::make_unique<db::Transaction>(m_db);
        db::Cursor parents(m_db, "SELECT id, valor, nome FROM parent WHERE id >= :de ORDER BY id");
        parents.paramByName("de").setAsInteger(1);
        db::Statement children(m_db, "SELECT seq FROM child WHERE parent_id = :id ORDER BY seq");
        parents.open();
        // Looked up once, so the loop reads by index and does no name search for each of the
        // 100000 rows.
        const int id = parents.indexOf("ID");
        std::int64_t rows = 0;
        std::int64_t childRows = 0;
        std::int64_t sum = 0;
        for (; !parents.eof(); parents.next()) {
            ++rows;
            // The same statement runs again for each parent while the cursor is still partway
            // through its rows; neither may disturb the other's current row.
            children.paramByName("id").setAsInteger(parents.field(id).asInteger());
            children.execute();
            for (; !children.eof(); children.next())
                childRows += children.fieldByName("seq").asInteger();
            sum += std::stoll(std::string(parents.raw(id)));
            // True for 20000, 40000, 60000, 80000 and 100000, which gives the five rows counted in
            // seen below.
            if (rows % 20000 == 0)  // other statements between fetches
                m_db.execute("INSERT INTO seen VALUES (" + std::string(parents.raw(id)) + ")");
        }
        EXPECT_EQ(rows, 100000);
        EXPECT_EQ(parents.rowNumber(), 100000);
        // The row count alone would miss one row lost and another repeated; the sum of the ids,
        // 5000050000, would not.
        EXPECT_EQ(sum, 100000LL * 100001 / 2);
        // Each of the 100 parents with children adds 1 + 2 + 3.
        EXPECT_EQ(childRows, 100 * 6);
        EXPECT_EQ(scalar("SELECT count(*) FROM seen"), "5");
        // The second pass also expects exactly five rows, so the first must leave the table empty.
        sql("DELETE FROM seen");
        if (transaction)
            transaction->commit();
    }
}

TEST_F(Streaming, RowsReadLikeQueryFields)
{
    db::Cursor cursor(m_db, "SELECT valor, nome, CAST(NULL AS integer) AS nada FROM parent WHERE id = 25");
    cursor.open();
    ASSERT_FALSE(cursor.eof());
    EXPECT_EQ(cursor.fieldByName("VALOR").asString(), "12,5");
    EXPECT_EQ(cursor.fieldByName("valor").asCurrency(), db::Currency::parse("12.5"));
    EXPECT_EQ(cursor.fieldByName("nome").raw(), "p25");
    EXPECT_TRUE(cursor.fieldByName("nada").isNull());
    // A null reads as 0 here, so isNull is what tells it from a stored zero.
    EXPECT_EQ(cursor.fieldByName("nada").asInteger(), 0);
    EXPECT_EQ(cursor.row().fieldByName("nome").asString(), "p25");
    EXPECT_THROW(cursor.fieldByName("missing"), db::FieldNotFound);
    // The result has one row, so this move reaches the end; from then on there is no current row
    // to ask for.
    EXPECT_FALSE(cursor.next());
    EXPECT_THROW(cursor.row(), db::UsageError);
}

TEST_F(Streaming, BatchesOfAnySizeGiveEveryRowOnce)
{
    // The sizes cover one row per fetch, a last batch that is partly filled (1000 is 142 * 7 + 6),
    // a batch exactly as long as the result, and batches longer than it.
    for (int batch : {1, 7, 1000, 100000, 250000}) {
        db::Cursor cursor(m_db, "SELECT id FROM parent WHERE id <= 1000 ORDER BY id");
        cursor.setBatchSize(batch);
        cursor.open();
        // Counts the rows and checks their order at once: after ids 1 to 1000 it must stand at
        // 1001.
        int expected = 1;
        for (; !cursor.eof(); cursor.next())
            ASSERT_EQ(cursor.field(0).asInteger(), expected++) << "batch " << batch;
        EXPECT_EQ(expected, 1001) << "batch " << batch;
    }
}

TEST_F(Streaming, AMillionRowsStreamInConstantMemory)
{
    db::Transaction transaction(m_db);
    db::Cursor cursor(m_db, "SELECT n, n * 1.25 AS valor, repeat('x', 40) AS texto FROM generate_series(1, 1000000) n");
    cursor.open();
    // Measured after opening, so what opening itself takes up is not counted as growth.
    const long before = residentKilobytes();
    std::int64_t rows = 0;
    std::size_t bytes = 0;
    for (; !cursor.eof(); cursor.next()) {
        ++rows;
        // Reading the 40-character text of each row shows that the data really passed through this
        // process.
        bytes += cursor.raw(2).size();
    }
    const long grown = residentKilobytes() - before;
    EXPECT_EQ(rows, 1000000);
    EXPECT_EQ(bytes, 40u * 1000000);
    EXPECT_LT(grown, 16 * 1024) << "the whole result is about 80 MB; a stream keeps one batch";
}

TEST_F(Streaming, ACursorOfATransactionEndsWithIt)
{
    m_db.startTransaction();
    db::Cursor cursor(m_db, "SELECT id FROM parent ORDER BY id");
    // Fixes how many rows are already on the client when the commit comes.
    cursor.setBatchSize(10);
    cursor.open();
    m_db.commit();
    // Nine moves go from row 1 to row 10 without needing the server. The tenth would have to fetch
    // from a cursor that ended with the transaction, hence the usage error.
    for (int i = 1; i < 10; ++i)
        cursor.next();  // the batch in hand is still there
    EXPECT_EQ(cursor.field(0).asInteger(), 10);
    EXPECT_THROW(cursor.next(), db::UsageError);
}

TEST_F(Streaming, AHoldCursorSurvivesTheStatementsAroundIt)
{
    // Opened outside a transaction, so the cursor has to be held by the server beyond any single
    // transaction; the rollback below must not end it.
    db::Cursor cursor(m_db, "SELECT id FROM parent ORDER BY id");
    cursor.setBatchSize(10);
    cursor.open();
    {
        db::Transaction transaction(m_db);
        m_db.execute("INSERT INTO seen VALUES (1)");
    }  // rolled back
    int rows = 0;
    for (; !cursor.eof(); cursor.next())
        ++rows;
    EXPECT_EQ(rows, 100000);
    cursor.close();
    // The server lists the open cursors of the session here, so zero shows that close() released
    // the one behind this cursor.
    EXPECT_EQ(scalar("SELECT count(*) FROM pg_cursors"), "0");
}

TEST_F(Streaming, AStatementSentWhileASingleRowStreamIsOpenIsAUsageError)
{
    db::Cursor leaf(m_db, "SELECT id FROM parent ORDER BY id", db::CursorMode::SingleRow);
    leaf.open();
    EXPECT_EQ(leaf.field(0).asInteger(), 1);
    // Execution on the database, a Statement and a Query are each refused while the stream is
    // open. Refusing must not touch the pending rows, which is why the next one read is still 2.
    EXPECT_THROW(m_db.execute("SELECT 1"), db::UsageError);
    db::Statement child(m_db, "SELECT 1");
    EXPECT_THROW(child.execute(), db::UsageError);
    auto q = query("SELECT 1 AS x");
    EXPECT_THROW(q->open(), db::UsageError);
    leaf.next();
    EXPECT_EQ(leaf.field(0).asInteger(), 2) << "no rows were lost";
    // Closing has to discard the rows not yet read before the connection can take another
    // statement.
    leaf.close();
    EXPECT_EQ(m_db.execute("SELECT 1"), 1);
}

TEST_F(Streaming, ASingleRowStreamReadToTheEndFreesTheConnection)
{
    db::Cursor leaf(m_db, "SELECT id FROM parent WHERE id <= :ate ORDER BY id", db::CursorMode::SingleRow);
    leaf.paramByName("ate").setAsInteger(500);
    leaf.open();
    int rows = 0;
    // No close() follows: reaching the end must free the connection by itself.
    for (; !leaf.eof(); leaf.next())
        ++rows;
    EXPECT_EQ(rows, 500);
    EXPECT_EQ(m_db.execute("SELECT 1"), 1);
}

TEST_F(Streaming, ASingleRowStreamEndsOnRollback)
{
    m_db.startTransaction();
    db::Cursor leaf(m_db, "SELECT id FROM parent", db::CursorMode::SingleRow);
    leaf.open();
    // The rollback goes over the connection the stream is using, so it has to end the stream
    // first.
    m_db.rollback();
    EXPECT_FALSE(leaf.active());
    EXPECT_EQ(m_db.execute("SELECT 1"), 1);
}

TEST_F(Streaming, AStatementIsPreparedOnceAndDeallocated)
{
    const std::string prepared = "SELECT count(*) FROM pg_prepared_statements";
    {
        // The inner block sets the statement's lifetime: one prepared entry serves the three
        // executions, and leaving the block removes it.
        db::Statement lookup(m_db, "SELECT nome FROM parent WHERE id = :id");
        for (int id : {3, 4, 5}) {
            lookup.paramByName("ID").setAsInteger(id);
            lookup.execute();
            ASSERT_EQ(lookup.rowCount(), 1);
            EXPECT_EQ(lookup.fieldByName("nome").asString(), "p" + std::to_string(id));
        }
        EXPECT_EQ(scalar(prepared), "1");
    }
    EXPECT_EQ(scalar(prepared), "0");
}

TEST_F(Streaming, AStatementOfAFailedTransactionIsDeallocatedAfterTheRollback)
{
    m_db.startTransaction();
    {
        db::Statement lookup(m_db, "SELECT 1 / :d AS x");
        lookup.paramByName("d").setAsInteger(1);
        lookup.execute();
        lookup.paramByName("d").setAsInteger(0);
        // The error leaves the transaction failed, and the server then refuses anything but its
        // end. The statement is destroyed in that state, so its release has to wait for the
        // rollback.
        EXPECT_THROW(lookup.execute(), db::DatabaseError);
    }
    m_db.rollback();
    EXPECT_EQ(scalar("SELECT count(*) FROM pg_prepared_statements"), "0");
}

TEST_F(Streaming, AQueryMayOpenPerParentRowBetweenFetches)
{
    db::Transaction transaction(m_db);
    db::Cursor parents(m_db, "SELECT id FROM parent WHERE id % 1000 = 1 ORDER BY id");
    // With 100 parents, batches of 16 need seven fetches, so child queries run between them and
    // not just within one batch.
    parents.setBatchSize(16);
    auto child = query("SELECT count(*) AS n FROM child WHERE parent_id = :id");
    parents.open();
    int withChildren = 0;
    for (; !parents.eof(); parents.next()) {
        // Closed before the new value is set, so that open() runs the query again for this parent.
        child->close();
        child->paramByName("id").setAsString(std::string(parents.raw(0)));
        child->open();
        withChildren += child->fieldByName("n").asInteger() == 3;
    }
    EXPECT_EQ(withChildren, 100);
}

TEST_F(Streaming, AFailureInsideASingleRowStreamFreesTheConnection)
{
    // Row 5000 divides by zero, so the error arrives with the stream already under way.
    db::Cursor leaf(m_db, "SELECT 10 / (5000 - n) AS x FROM generate_series(1, 10000) n", db::CursorMode::SingleRow);
    leaf.open();
    int rows = 0;
    EXPECT_THROW(
        {
            for (; !leaf.eof(); leaf.next())
                ++rows;
        },
        db::DatabaseError);
    // Rows were handed out before the failure, which shows that the error came from next() and not
    // from opening.
    EXPECT_GT(rows, 0);
    EXPECT_FALSE(leaf.active());
    EXPECT_EQ(m_db.execute("SELECT 1"), 1);
}

TEST_F(Streaming, AStatementRunAheadGivesEachExecutionItsOwnRowsInOrder)
{
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside a transaction");
        std::optional<db::Transaction> transaction;
        if (inTransaction)
            transaction.emplace(m_db);
        db::Statement children(m_db, "SELECT seq FROM child WHERE parent_id = :id ORDER BY seq");
        // Parent 2 has no children. Its empty result must keep its place between the others,
        // giving 3, 0, 3, 3.
        const std::vector<int> parents = {1, 2, 1001, 99001};
        // The callback gets the index of the execution about to be sent and sets its parameters on
        // the statement itself. Results are kept for useAhead to pick up by the same index.
        children.executeAhead(int(parents.size()), [&](int i) { children.paramByName("id").setAsInteger(parents[std::size_t(i)]); });
        ASSERT_EQ(children.aheadCount(), 4);
        std::vector<int> counts;
        for (int i = 0; i < children.aheadCount(); ++i) {
            children.useAhead(i);
            counts.push_back(children.rowCount());
            // The empty result of parent 2 has no row to read a field from.
            if (children.rowCount() > 0) {
                EXPECT_EQ(children.fieldByName("seq").asInteger(), 1);
            }
        }
        EXPECT_EQ(counts, (std::vector<int>{3, 0, 3, 3}));
        EXPECT_THROW(children.useAhead(0), db::UsageError);  // each result is taken once

        // The connection is back out of the pipeline: a plain execution follows.
        children.paramByName("id").setAsInteger(2001);
        children.execute();
        EXPECT_EQ(children.rowCount(), 3);
    }
}

TEST_F(Streaming, AFailureInABatchRunAheadIsRaisedAndTheConnectionStaysUsable)
{
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside a transaction");
        if (inTransaction)
            m_db.startTransaction();
        db::Statement division(m_db, "SELECT 10 / :d AS x");
        try {
            // The divisors are 2, 1, 0, -1 and -2, so the third of the five executions fails.
            division.executeAhead(5, [&](int i) { division.paramByName("d").setAsInteger(2 - i); });
            ADD_FAILURE() << "the batch went through";
        } catch (const db::DatabaseError& error) {
            // The state for division by zero: the caller gets the error of the execution that
            // failed, not one about those skipped after it.
            EXPECT_EQ(error.sqlState(), "22012");
        }
        // The first two divisions worked, yet none of the batch's results is kept.
        EXPECT_EQ(division.aheadCount(), 0);
        // Inside a transaction the server needs this rollback before it takes another statement;
        // outside one, nothing has to be cleaned up.
        if (inTransaction)
            m_db.rollback();
        EXPECT_EQ(scalar("SELECT 7"), "7");
    }
}

TEST_F(Streaming, AnErrorWhileBindingEndsTheBatchAndPassesUnchanged)
{
    db::Statement lookup(m_db, "SELECT nome FROM parent WHERE id = :id");
    // The bindings for indexes 0 and 1 succeed before the third throws. The batch must still be
    // brought to an end, since the plain execution below uses the same statement and connection.
    EXPECT_THROW(lookup.executeAhead(3, [&](int i) {
        if (i == 2)
            throw std::runtime_error("no value");
        lookup.paramByName("id").setAsInteger(i + 1);
    }),
                 std::runtime_error);
    EXPECT_EQ(lookup.aheadCount(), 0);
    lookup.paramByName("id").setAsInteger(9);
    lookup.execute();
    EXPECT_EQ(lookup.fieldByName("nome").asString(), "p9");
}
