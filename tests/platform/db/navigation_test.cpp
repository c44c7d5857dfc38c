/*
 * Exercises the cursor of an open query: moving, locating, bookmarks, refreshing and reading rows
 * by index. Most tests share a five-row table opened in id order, so a record's id equals its
 * position and id() tells where the cursor stands. Record numbers count from 1, while the row
 * indexes of the grid functions count from 0. Tests that need an empty result or cached updates
 * build their own query on DbTest.
 */
#include "db_fixture.hpp"

#include "platform/db/errors.hpp"
#include "printers.hpp"

#include <ostream>

using db::Currency;
using db::DateTime;
using db::Variant;
using dbtest::DbTest;

class Navigation : public DbTest {
protected:
    Navigation()
    {
        sql("CREATE TABLE cidade (id integer, nome varchar(40), uf char(2), valor numeric(12,2), criada date)");
        // The rows are chosen for the tests below: two names begin with "Camp", two rows share the
        // state SP, some names have accents, and valor and criada each hold one null.
        sql("INSERT INTO cidade VALUES (1, 'Curitiba', 'PR', 10.50, '2024-01-01'), (2, 'Campo Grande', 'MS', 20, NULL), "
            "(3, 'Cuiabá', 'MT', 30.25, '2024-03-01'), (4, 'São Paulo', 'SP', NULL, '2024-04-01'), "
            "(5, 'Campinas', 'SP', 50, '2024-05-01')");
        q = query("SELECT * FROM cidade ORDER BY id");
        q->open();
    }

    int id() { return q->fieldByName("id").asInteger(); }

    std::unique_ptr<db::Query> q;
};

TEST_F(Navigation, WalksForwardAndBackward)
{
    EXPECT_EQ(q->recordCount(), 5);
    EXPECT_TRUE(q->bof());
    EXPECT_FALSE(q->eof());
    EXPECT_EQ(q->recNo(), 1);
    std::vector<int> ids;
    // Moving onto the last record does not set eof yet. It takes one more next(), which is why
    // this loop also visits record 5.
    while (!q->eof()) {
        ids.push_back(id());
        q->next();
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(id(), 5) << "Eof stays on the last record";
    q->next();  // past Eof is no error
    EXPECT_EQ(id(), 5);
    // At eof the cursor is still on record 5, so prior() goes to 4 and clears eof.
    q->prior();
    EXPECT_EQ(id(), 4);
    EXPECT_FALSE(q->eof());
    q->first();
    q->prior();
    EXPECT_TRUE(q->bof());
    EXPECT_EQ(id(), 1);
    // Unlike a walk with next(), last() sets eof at once.
    q->last();
    EXPECT_TRUE(q->eof());
    EXPECT_EQ(q->recNo(), 5);
    // moveBy returns the distance really covered. From 5 it goes back 3 to record 2, and from
    // there a request for 10 can cover only 3 before it meets the end.
    EXPECT_EQ(q->moveBy(-3), -3);
    EXPECT_EQ(id(), 2);
    EXPECT_EQ(q->moveBy(10), 3);
    EXPECT_TRUE(q->eof());
    q->setRecNo(3);
    EXPECT_EQ(id(), 3);
}

TEST_F(DbTest, AnEmptyResultIsBofAndEof)
{
    auto q = query("SELECT 1 AS x WHERE false");
    q->open();
    EXPECT_TRUE(q->isEmpty());
    EXPECT_TRUE(q->eof());
    EXPECT_TRUE(q->bof());
    // Record numbers start at 1, so 0 stands for having no current record. Fields can still be
    // read and are null, and moving does nothing.
    EXPECT_EQ(q->recNo(), 0);
    EXPECT_TRUE(q->fieldByName("x").isNull());
    q->next();
    q->last();
    EXPECT_EQ(q->recordCount(), 0);
}

struct LocateCase {
    const char* name;
    const char* fields;
    std::vector<Variant> values;
    db::LocateOption options;
    int expectedId;  // 0: not found, stays on record 1
};

void PrintTo(const LocateCase& c, std::ostream* out)
{
    *out << c.name;
}

class Locate : public Navigation, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(Locate, FindsTheFirstMatchingRecord)
{
    const auto& c = GetParam();
    EXPECT_EQ(q->locate(c.fields, c.values, c.options), c.expectedId != 0);
    // A failed search must leave the cursor where it was, on record 1. For a row that expects
    // record 1 the position proves nothing, so the returned flag is checked as well.
    EXPECT_EQ(id(), c.expectedId != 0 ? c.expectedId : 1);
}

// The first match in record order wins: "Camp" finds Campo Grande in record 2 before Campinas in
// record 5. Ignoring case must also work for accented letters, as in "SÃO PAULO". Values of
// different kinds are compared by what they mean, so the text "3" finds the integer 3, while text
// that is no number just finds nothing and does not throw. The names serve as test name suffixes,
// so they may hold only characters gtest allows there.
INSTANTIATE_TEST_SUITE_P(
    Table, Locate,
    ::testing::Values(
        LocateCase{"ByText", "nome", {Variant("Cuiabá")}, db::LocateOption::None, 3},
        LocateCase{"TextIsExactByDefault", "nome", {Variant("cuiabá")}, db::LocateOption::None, 0},
        LocateCase{"CaseInsensitive", "NOME", {Variant("SÃO PAULO")}, db::LocateOption::CaseInsensitive, 4},
        LocateCase{"Partial", "nome", {Variant("Camp")}, db::LocateOption::PartialKey, 2},
        LocateCase{"PartialAndCaseInsensitive", "nome", {Variant("campi")},
                   db::LocateOption::PartialKey | db::LocateOption::CaseInsensitive, 5},
        LocateCase{"SeveralFields", "uf;nome", {Variant("SP"), Variant("Campinas")}, db::LocateOption::None, 5},
        LocateCase{"IntegerAgainstString", "id", {Variant("3")}, db::LocateOption::None, 3},
        LocateCase{"NumericAgainstCurrency", "valor", {Variant(Currency::parse("30.25"))}, db::LocateOption::None, 3},
        LocateCase{"NumericAgainstDouble", "valor", {Variant(10.5)}, db::LocateOption::None, 1},
        LocateCase{"NumericAgainstInteger", "valor", {Variant(20)}, db::LocateOption::None, 2},
        LocateCase{"NullMatchesNull", "valor", {Variant::null()}, db::LocateOption::None, 4},
        LocateCase{"Date", "criada", {Variant(DateTime::fromDate(2024, 3, 1))}, db::LocateOption::None, 3},
        LocateCase{"NotFound", "nome", {Variant("Recife")}, db::LocateOption::None, 0},
        LocateCase{"WrongKindMatchesNothing", "id", {Variant("três")}, db::LocateOption::None, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigation, LocateNeedsOneValuePerField)
{
    EXPECT_THROW(q->locate("id;nome", {Variant(1)}), db::UsageError);
    EXPECT_THROW(q->locate("nope", {Variant(1)}), db::FieldNotFound);
}

TEST_F(Navigation, BookmarksReturnToTheirRecordUntilTheQueryCloses)
{
    q->setRecNo(4);
    const db::Bookmark mark = q->bookmark();
    q->first();
    ASSERT_TRUE(q->bookmarkValid(mark));
    q->gotoBookmark(mark);
    EXPECT_EQ(id(), 4);
    q->close();
    q->open();
    // The reopened query has the same rows, but a bookmark belongs to one opening of the query and
    // is refused after the next.
    EXPECT_FALSE(q->bookmarkValid(mark));
    EXPECT_THROW(q->gotoBookmark(mark), db::UsageError);
}

TEST_F(DbTest, ABookmarkOfADeletedRecordIsNoLongerValid)
{
    sql("CREATE TABLE t (id integer)");
    sql("INSERT INTO t VALUES (1), (2)");
    auto q = query("SELECT id FROM t ORDER BY id");
    // With cached updates the deletion is only held in the query, so cancelUpdates can bring the
    // record back and make its bookmark valid again.
    q->setCachedUpdates(true);
    q->open();
    const db::Bookmark first = q->bookmark();
    q->deleteRecord();
    EXPECT_FALSE(q->bookmarkValid(first));
    EXPECT_THROW(q->gotoBookmark(first), db::UsageError);
    q->cancelUpdates();
    EXPECT_TRUE(q->bookmarkValid(first)) << "the record is back";
}

TEST_F(Navigation, RefreshReadsAgainAndKeepsThePlace)
{
    q->setRecNo(3);
    // Changes the table behind the open query, so the new name can only appear after a fresh read.
    sql("UPDATE cidade SET nome = 'Cuiabá (MT)' WHERE id = 3");
    q->refresh();
    EXPECT_EQ(q->recNo(), 3);
    EXPECT_EQ(q->fieldByName("nome").asString(), "Cuiabá (MT)");
}

TEST_F(Navigation, GridsReadAnyRowWithoutMoving)
{
    q->fieldByName("valor").setDisplayFormat("#,##0.00");
    q->setRecNo(2);
    const int nome = q->fieldByName("nome").index();
    const int valor = q->fieldByName("valor").index();
    // Row 2 is the third record, Cuiabá, although the cursor is on record number 2, Campo Grande.
    EXPECT_EQ(q->stringAt(2, nome), "Cuiabá");
    EXPECT_EQ(q->displayTextAt(2, valor), "30,25");
    // A null gives empty text even though a display format is set.
    EXPECT_EQ(q->displayTextAt(3, valor), "");
    EXPECT_EQ(q->valueAt(0, valor).toCurrency(), Currency::parse("10.5"));
    EXPECT_EQ(q->recNo(), 2) << "reading rows moves nothing";
    // Valid rows are 0 to 4, so 5 is the first index past the end.
    EXPECT_THROW(q->textAt(5, nome), db::UsageError);
    EXPECT_THROW(q->textAt(0, 99), db::UsageError);
}

TEST_F(DbTest, GridsSeeTheRecordBeingEditedAndCachedChanges)
{
    sql("CREATE TABLE t (id integer, nome varchar(10))");
    sql("INSERT INTO t VALUES (1, 'a'), (2, 'b')");
    auto q = query("SELECT * FROM t ORDER BY id");
    q->setCachedUpdates(true);
    q->open();
    q->edit();
    q->fieldByName("nome").setAsString("typing");
    // The record being edited shows its typed value before it is posted.
    EXPECT_EQ(q->stringAt(0, 1), "typing");
    q->post();
    EXPECT_EQ(q->updateStatusAt(0), db::UpdateStatus::Modified);
    EXPECT_EQ(q->updateStatusAt(1), db::UpdateStatus::Unmodified);
    EXPECT_EQ(q->stringAt(0, 1), "typing");
}
