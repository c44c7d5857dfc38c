#include "db_fixture.hpp"

#include "platform/db/background_cursor.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/statement.hpp"
#include "platform/db/transaction.hpp"

#include <chrono>
#include <string>
#include <utility>

using dbtest::DbTest;

class BackgroundReading : public DbTest {
protected:
    BackgroundReading()
    {
        sql("CREATE TABLE item AS SELECT n AS id, n % 7 AS grupo, 'i' || n AS nome FROM generate_series(1, 10000) n");
    }
};

// Every row once, in order, across batches, while the caller's own connection works between
// them; the parameters bound as on any statement.
TEST_F(BackgroundReading, ReadsEveryRowAcrossBatchesWhileTheCallerWorks)
{
    db::BackgroundCursor items(m_db, "SELECT id, nome FROM item WHERE grupo <> :fora AND nome <> :nome ORDER BY id");
    items.setBatchSize(333);
    items.paramByName("fora").setAsInteger(3);
    items.paramByName("nome").setAsString("i7");
    items.open();
    db::Statement own(m_db, "SELECT :id + 0");
    const int id = items.indexOf("ID");
    ASSERT_EQ(items.fieldCount(), 2);
    long expected = 0;
    long rows = 0;
    for (; !items.eof(); items.next()) {
        do
            ++expected;
        while (expected % 7 == 3 || expected == 7);
        ASSERT_EQ(items.row().field(id).asInteger(), expected);
        ASSERT_EQ(std::string(items.raw(1)), "i" + std::to_string(expected));
        if (++rows % 1000 == 0) {
            own.paramByName("id").setAsInteger(int(rows));
            own.execute();
        }
    }
    EXPECT_EQ(expected, 10000);
    EXPECT_FALSE(items.next());
}

// Rows that fill their batches exactly keep their nulls and end where they end; the query runs
// as one execution, which the server may give parallel workers (it plans none for a cursor).
TEST_F(BackgroundReading, FullBatchesKeepNullsAndTheQueryMayRunInParallel)
{
    db::BackgroundCursor items(m_db, "SELECT id, CASE WHEN id % 2 = 0 THEN NULL ELSE nome END AS nome FROM item "
                                     "WHERE id <= 1000 ORDER BY id");
    items.setBatchSize(250);
    items.open();
    int rows = 0;
    for (; !items.eof(); items.next()) {
        ++rows;
        ASSERT_EQ(items.row().field(0).asInteger(), rows);
        ASSERT_EQ(items.isNull(1), rows % 2 == 0);
        if (rows % 2 != 0) {
            ASSERT_EQ(std::string(items.raw(1)), "i" + std::to_string(rows));
        }
    }
    EXPECT_EQ(rows, 1000);

    db::BackgroundCursor plan(m_db, "EXPLAIN (COSTS OFF) SELECT count(*) FROM item");
    for (const auto& [name, value] : {std::pair{"parallel_setup_cost", "0"}, std::pair{"parallel_tuple_cost", "0"},
                                      std::pair{"min_parallel_table_scan_size", "0"},
                                      std::pair{"max_parallel_workers_per_gather", "2"}})
        plan.setSetting(name, value);
    plan.open();
    std::string text;
    for (; !plan.eof(); plan.next())
        text += std::string(plan.raw(0)) + "\n";
    EXPECT_NE(text.find("Workers Planned"), std::string::npos) << text;
}

// The connection sees what is committed, not the open transaction of the one it copies; an
// empty result still has its columns.
TEST_F(BackgroundReading, SeesCommittedRowsOnlyAndAnEmptyResultHasItsColumns)
{
    db::Transaction transaction(m_db);
    m_db.execute("DELETE FROM item WHERE id > 10");
    db::BackgroundCursor items(m_db, "SELECT count(*) AS quantos FROM item");
    items.open();
    ASSERT_FALSE(items.eof());
    EXPECT_EQ(items.row().field(0).asInteger(), 10000);

    db::BackgroundCursor none(m_db, "SELECT id, nome FROM item WHERE id < 0");
    none.open();
    EXPECT_TRUE(none.eof());
    EXPECT_EQ(none.indexOf("nome"), 1);
}

// With the snapshot a REPEATABLE READ transaction exported, the connection reads what that
// transaction reads: not what others committed since, nor what the transaction itself wrote.
TEST_F(BackgroundReading, ReadsTheStateOfTheTransactionWhoseSnapshotItTakes)
{
    db::Transaction transaction(m_db, db::Isolation::RepeatableRead);
    const std::string snapshot = db::exportSnapshot(m_db);
    testsupport::Connection other(m_clone.connect());
    testsupport::exec(other, "DELETE FROM item WHERE id > 100");
    m_db.execute("DELETE FROM item WHERE id <= 10");
    const auto count = [&](const std::string& taken) {
        db::BackgroundCursor items(m_db, "SELECT count(*) AS quantos FROM item");
        items.setSnapshot(taken);
        items.open();
        return items.eof() ? -1 : items.row().field(0).asInteger();
    };
    EXPECT_EQ(count(snapshot), 10000);
    EXPECT_EQ(count(""), 100);
    transaction.commit();
    EXPECT_THROW(count(snapshot), db::DatabaseError);  // its transaction is over
}

// A failing query reaches the reader as the typed error; closing before the end stops the
// thread and the query at once.
TEST_F(BackgroundReading, ErrorsReachTheReaderAndAnEarlyCloseStops)
{
    db::BackgroundCursor wrong(m_db, "SELECT id / (id - 5000) FROM item ORDER BY id");
    wrong.setBatchSize(100);
    wrong.open();
    EXPECT_THROW(
        {
            for (; !wrong.eof(); wrong.next()) {
            }
        },
        db::DatabaseError);

    db::BackgroundCursor slow(m_db, "SELECT id, pg_sleep(CASE WHEN id = 150 THEN 30 ELSE 0 END) FROM item ORDER BY id");
    slow.setBatchSize(100);
    slow.open();
    ASSERT_FALSE(slow.eof());
    const auto start = std::chrono::steady_clock::now();
    slow.close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(slow.eof());
}
