/*
 * Checks a detail query that follows the current record of a master query. The DataSource links
 * them: it points at the master, and the detail takes its :ID_NOTA parameter from the master's
 * column of that name. When the master moves, an open detail runs again with the new key, which
 * the tests observe through its rows and its AfterOpen event.
 */
#include "db_fixture.hpp"

#include "platform/db/data_source.hpp"
#include "platform/db/errors.hpp"

using dbtest::DbTest;

class MasterDetail : public DbTest {
protected:
    MasterDetail()
    {
        sql("CREATE TABLE nota (id_nota numeric(10), numero integer)");
        sql("CREATE TABLE item_nota (id_nota numeric(10), produto varchar(20))");
        sql("INSERT INTO nota VALUES (10, 100), (20, 200), (30, 300)");
        sql("INSERT INTO item_nota VALUES (10, 'a'), (10, 'b'), (20, 'c'), (30, 'd'), (30, 'e'), (30, 'f')");
        master = query("SELECT * FROM nota ORDER BY id_nota");
        detail = query("SELECT produto FROM item_nota WHERE id_nota = :ID_NOTA ORDER BY produto");
        source.setDataSet(master.get());
        detail->setDataSource(&source);
    }

    // Walks the whole detail and joins its products, so "ab" means the rows of nota 10. It leaves
    // the detail at its end.
    std::string items()
    {
        std::string text;
        for (detail->first(); !detail->eof(); detail->next())
            text += detail->fieldByName("produto").asString();
        return text;
    }

    std::unique_ptr<db::Query> master;
    std::unique_ptr<db::Query> detail;
    db::DataSource source;
};

TEST_F(MasterDetail, TheDetailFollowsTheMastersRecord)
{
    master->open();
    detail->open();
    EXPECT_EQ(items(), "ab");
    master->next();
    EXPECT_EQ(items(), "c");
    master->last();
    EXPECT_EQ(items(), "def");
    master->locate("numero", {db::Variant(100)});
    EXPECT_EQ(items(), "ab");
}

TEST_F(MasterDetail, TheDetailReopensAfterTheMastersAfterScroll)
{
    std::vector<std::string> order;
    master->afterScroll = [&](db::Query&) { order.push_back("master AfterScroll"); };
    detail->afterOpen = [&](db::Query&) { order.push_back("detail AfterOpen"); };
    master->open();
    detail->open();
    // Drops the events caused by opening, so that only those of the single move are compared.
    order.clear();
    master->next();
    EXPECT_EQ(order, (std::vector<std::string>{"master AfterScroll", "detail AfterOpen"}));
}

TEST_F(MasterDetail, AClosedDetailStaysClosedAndAClosingMasterClosesIt)
{
    master->open();
    // Moving the master must not open a closed detail. Opened later, the detail starts with the
    // key of nota 20, the record current by then.
    master->next();
    EXPECT_FALSE(detail->active());
    detail->open();
    EXPECT_EQ(items(), "c");
    master->close();
    EXPECT_FALSE(detail->active());
}

TEST_F(MasterDetail, WhileControlsAreDisabledTheDetailFollowsAtTheEnd)
{
    master->open();
    detail->open();
    int opens = 0;
    detail->afterOpen = [&](db::Query&) { ++opens; };
    // The two moves pass nota 20 and stop at 30, yet the detail reopens just once, when the
    // controls are enabled again.
    master->disableControls();
    master->next();
    master->next();
    EXPECT_EQ(opens, 0);
    master->enableControls();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(items(), "def");
}

TEST_F(MasterDetail, NumericKeysPassExactly)
{
    sql("INSERT INTO nota VALUES (12345678.5, 1)");
    sql("INSERT INTO item_nota VALUES (12345678.5, 'x')");
    master->open();
    master->locate("numero", {db::Variant(1)});
    detail->open();
    EXPECT_EQ(items(), "x");
}

TEST(MasterDetailWiring, AQueryCannotBeItsOwnMaster)
{
    db::Query q;
    db::DataSource source(&q);
    EXPECT_THROW(q.setDataSource(&source), db::UsageError);
}
