/*
 * Covers the life of a change in a query, from edit, insert or delete through post or cancel, with
 * the events fired on the way. The fixture prepares a product table and an UpdateSql object but
 * attaches neither that object nor cached updates, so each test picks its mode. With cached
 * updates a posted change stays in the query, with the update object it goes to the table at once,
 * and with neither the query is read-only. Several tests also check that a failed step leaves the
 * record in its editing state.
 */
#include "db_fixture.hpp"

#include "platform/db/errors.hpp"
#include "platform/db/update_sql.hpp"

using db::Variant;
using dbtest::DbTest;

namespace {

// Records every event of a query by name.
struct EventLog {
    std::vector<std::string> events;

    void watch(db::Query& q)
    {
        // Builds one handler per event. Each gets its own name and appends it to the shared list,
        // so the list shows the order in which the events ran.
        auto add = [this](const char* name) { return [this, name](db::Query&) { events.push_back(name); }; };
        q.beforeOpen = add("BeforeOpen");
        q.afterOpen = add("AfterOpen");
        q.beforeClose = add("BeforeClose");
        q.afterClose = add("AfterClose");
        q.beforeScroll = add("BeforeScroll");
        q.afterScroll = add("AfterScroll");
        q.beforeInsert = add("BeforeInsert");
        q.onNewRecord = add("OnNewRecord");
        q.afterInsert = add("AfterInsert");
        q.beforeEdit = add("BeforeEdit");
        q.afterEdit = add("AfterEdit");
        q.beforePost = add("BeforePost");
        q.afterPost = add("AfterPost");
        q.beforeCancel = add("BeforeCancel");
        q.afterCancel = add("AfterCancel");
        q.beforeDelete = add("BeforeDelete");
        q.afterDelete = add("AfterDelete");
    }

    // Empties the log while returning it, so each check sees just the events since the one before.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

}

class Editing : public DbTest {
protected:
    Editing()
    {
        sql("CREATE TABLE produto (id integer PRIMARY KEY, descricao varchar(40) NOT NULL, preco numeric(12,2))");
        sql("INSERT INTO produto VALUES (1, 'Arroz', 10.50), (2, 'Feijão', 8), (3, 'Milho', NULL)");
        q = query("SELECT * FROM produto ORDER BY id");
        upd.insertSql() = "INSERT INTO produto (id, descricao, preco) VALUES (:id, :descricao, :preco)";
        // :old_id carries the key as it was before the edit, so the right row is found even when
        // the id itself is changed.
        upd.modifySql() = "UPDATE produto SET id = :id, descricao = :descricao, preco = :preco WHERE id = :old_id";
        upd.deleteSql() = "DELETE FROM produto WHERE id = :OLD_ID";
    }

    std::string stored(int id)
    {
        // Concatenating a null would make the whole text null, hence the coalesce. A product that
        // does not exist gives an empty string.
        return scalar("SELECT descricao || '|' || coalesce(CAST(preco AS text), 'null') FROM produto WHERE id = "
                      + std::to_string(id));
    }

    std::unique_ptr<db::Query> q;
    db::UpdateSql upd;
};

TEST_F(Editing, EventsRunInTheClassicOrder)
{
    q->setCachedUpdates(true);
    EventLog log;
    log.watch(*q);

    q->open();
    // Opening reaches the first record without leaving another, so there is an AfterScroll but no
    // BeforeScroll.
    EXPECT_EQ(log.take(), (Events{"BeforeOpen", "AfterOpen", "AfterScroll"}));

    q->next();
    EXPECT_EQ(log.take(), (Events{"BeforeScroll", "AfterScroll"}));

    q->insert();
    q->fieldByName("id").setAsInteger(9);
    q->fieldByName("descricao").setAsString("Soja");
    q->post();
    // The scroll events run inside the insert, and OnNewRecord comes before AfterInsert, so
    // defaults are already in place when AfterInsert runs. Posting adds no scroll events.
    EXPECT_EQ(log.take(), (Events{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll",
                                  "BeforePost", "AfterPost"}));

    q->edit();
    q->fieldByName("descricao").setAsString("Trigo");
    q->cancel();
    EXPECT_EQ(log.take(), (Events{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"}));

    q->deleteRecord();
    // Deleting moves to another record, so it scrolls. Cancelling an edit stays on the same record
    // and does not.
    EXPECT_EQ(log.take(), (Events{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));

    q->close();
    EXPECT_EQ(log.take(), (Events{"BeforeClose", "AfterClose"}));
}

TEST_F(Editing, MovingWhileEditingPostsAModifiedRecord)
{
    q->setCachedUpdates(true);
    q->open();
    EventLog log;
    log.watch(*q);
    q->edit();
    q->fieldByName("descricao").setAsString("Arroz integral");
    // The post is complete, with both its events, before BeforeScroll runs. A handler there
    // therefore sees a record that is already posted.
    q->next();
    EXPECT_EQ(log.take(), (Events{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}));
    q->first();
    EXPECT_EQ(q->fieldByName("descricao").asString(), "Arroz integral");
    EXPECT_EQ(q->updateStatus(), db::UpdateStatus::Modified);
}

TEST_F(Editing, AnUntouchedNewRecordGoesAwayOnTheNextMove)
{
    q->setCachedUpdates(true);
    // Values set in this handler count as defaults and leave the record unmodified. That is why
    // moving away drops the record instead of posting it.
    q->onNewRecord = [](db::Query& self) { self.fieldByName("preco").setAsString("1"); };
    q->open();
    q->append();
    EXPECT_EQ(q->fieldByName("preco").asString(), "1");
    EXPECT_FALSE(q->modified()) << "defaults of OnNewRecord are no change";
    q->first();
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_FALSE(q->updatesPending());
}

TEST_F(Editing, ABeforeHandlerThatThrowsAbortsAndKeepsTheState)
{
    q->setCachedUpdates(true);
    q->open();
    // Throwing from a Before handler stops the operation. The query stays in Edit with the typed
    // text, so the user can correct it and post again.
    q->beforePost = [](db::Query& self) {
        if (self.fieldByName("descricao").asString().empty())
            throw db::SilentAbort();
    };
    q->edit();
    q->fieldByName("descricao").setAsString("");
    EXPECT_THROW(q->post(), db::SilentAbort);
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    EXPECT_EQ(q->fieldByName("descricao").asString(), "");
    q->fieldByName("descricao").setAsString("Arroz tipo 1");
    q->post();
    EXPECT_EQ(q->state(), db::DataSetState::Browse);

    // The exception type does not matter: an ordinary runtime_error stops the deletion just as
    // SilentAbort stops a post.
    q->beforeDelete = [](db::Query&) { throw std::runtime_error("no"); };
    EXPECT_THROW(q->deleteRecord(), std::runtime_error);
    EXPECT_EQ(q->recordCount(), 3);

    db::Query other(m_db);
    other.setSql("SELECT 1 AS x");
    other.beforeOpen = [](db::Query&) { throw db::SilentAbort(); };
    EXPECT_THROW(other.open(), db::SilentAbort);
    EXPECT_FALSE(other.active());
}

TEST_F(Editing, AReadOnlyQueryRefusesChanges)
{
    // Neither cached updates nor an update object is set, so a change would have nowhere to go and
    // each attempt is refused.
    q->open();
    EXPECT_FALSE(q->canModify());
    EXPECT_THROW(q->edit(), db::UsageError);
    EXPECT_THROW(q->insert(), db::UsageError);
    EXPECT_THROW(q->deleteRecord(), db::UsageError);
    EXPECT_THROW(q->fieldByName("descricao").setAsString("x"), db::UsageError);
}

TEST_F(Editing, EditOfAnEmptyDatasetInserts)
{
    q->setCachedUpdates(true);
    q->setSql("SELECT * FROM produto WHERE false");
    q->open();
    // There is no record to edit, so the query starts a new one instead of failing.
    q->edit();
    EXPECT_EQ(q->state(), db::DataSetState::Insert);
}

TEST_F(Editing, WithAnUpdateObjectPostWritesAtOnce)
{
    q->setUpdateObject(&upd);
    q->open();
    q->edit();
    q->fieldByName("descricao").setAsString("Arroz parboilizado");
    q->fieldByName("preco").setAsString("11,75");
    // The old value remains that of the last read or post while the field already holds 11,75. Its
    // text drops the trailing zero of 10.50.
    EXPECT_EQ(q->fieldByName("preco").oldValue().toString(), "10,5");
    q->post();
    EXPECT_EQ(stored(1), "Arroz parboilizado|11.75");
    EXPECT_EQ(q->fieldByName("preco").oldValue().toString(), "11,75") << "posted values are the new base";

    q->append();
    q->fieldByName("id").setAsInteger(4);
    q->fieldByName("descricao").setAsString("Trigo");
    q->post();
    EXPECT_EQ(stored(4), "Trigo|null");
    // The new record stands last, after the three that were read.
    EXPECT_EQ(q->recNo(), 4);

    q->first();
    q->deleteRecord();
    EXPECT_EQ(stored(1), "");
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(q->fieldByName("id").asInteger(), 2) << "the next record becomes current";
}

TEST_F(Editing, AModifyThatHitsNoRowFailsAndKeepsTheEdit)
{
    q->setUpdateObject(&upd);
    q->open();
    // Removes the row behind the open query, so the UPDATE runs without an SQL error but matches
    // nothing. That must count as a failure, or the user's change would be lost unnoticed.
    sql("DELETE FROM produto WHERE id = 1");  // someone else was faster
    q->edit();
    q->fieldByName("descricao").setAsString("Arroz");
    EXPECT_THROW(q->post(), db::UpdateFailed);
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    q->cancel();
}

TEST_F(Editing, PostErrorMayRetry)
{
    q->setUpdateObject(&upd);
    q->open();
    int failures = 0;
    // The handler may repair the record before asking for a retry. Here key 1 is taken, it sets
    // 10, and the second attempt succeeds, so post() returns normally after one failure.
    q->onPostError = [&](db::Query& self, const std::exception& error) {
        ++failures;
        EXPECT_NE(dynamic_cast<const db::UniqueViolation*>(&error), nullptr);
        self.fieldByName("id").setAsInteger(10);
        return db::ErrorAction::Retry;
    };
    q->insert();
    q->fieldByName("id").setAsInteger(1);  // taken
    q->fieldByName("descricao").setAsString("Aveia");
    q->post();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(stored(10), "Aveia|null");

    // Abort replaces the database error with SilentAbort, and the record stays in Insert.
    q->onPostError = [](db::Query&, const std::exception&) { return db::ErrorAction::Abort; };
    q->insert();
    q->fieldByName("id").setAsInteger(1);
    q->fieldByName("descricao").setAsString("Cevada");
    EXPECT_THROW(q->post(), db::SilentAbort);
    EXPECT_EQ(q->state(), db::DataSetState::Insert);
}

TEST_F(Editing, ValidateMayRefuseAndChangeFollows)
{
    q->setCachedUpdates(true);
    q->open();
    db::Field& preco = q->fieldByName("preco");
    std::vector<std::string> changes;
    // The field already shows the new value while it is being validated. When the handler throws,
    // the old value returns and the field does not count as modified.
    preco.onValidate = [](db::Field& f) {
        if (f.asCurrency() < db::Currency(0))
            throw std::invalid_argument("negative price");
    };
    preco.onChange = [&](db::Field& f) { changes.push_back(f.asString()); };
    q->edit();
    EXPECT_THROW(preco.setAsString("-1"), std::invalid_argument);
    EXPECT_EQ(preco.asString(), "10,5");
    EXPECT_FALSE(preco.modified());
    preco.setAsCurrency(db::Currency::parse("12.3"));
    // Only the accepted value is listed, so onChange did not run for the refused -1.
    EXPECT_EQ(changes, std::vector<std::string>{"12,3"});
    EXPECT_TRUE(preco.modified());
    EXPECT_TRUE(q->modified());
    q->post();
    EXPECT_FALSE(preco.modified());
}

TEST_F(Editing, RequiredFieldsMustHaveAValue)
{
    q->setCachedUpdates(true);
    q->open();
    // The flag is checked by post() before anything is stored, and the message uses the display
    // label, not the column name.
    q->fieldByName("descricao").setRequired(true);
    q->fieldByName("descricao").setDisplayLabel("Descrição");
    q->insert();
    q->fieldByName("id").setAsInteger(7);
    try {
        q->post();
        FAIL();
    } catch (const db::UsageError& error) {
        EXPECT_STREQ(error.what(), "Field 'Descrição' must have a value");
    }
    EXPECT_EQ(q->state(), db::DataSetState::Insert);
}

TEST_F(Editing, SettersConvertToTheColumnType)
{
    q->setCachedUpdates(true);
    q->open();
    q->edit();
    db::Field& preco = q->fieldByName("preco");
    preco.setValue(Variant(2.5));
    EXPECT_EQ(preco.asString(), "2,5");
    preco.setAsString("1234,56");
    // Currency counts in ten-thousandths, so 1234.56 is held as 12345600.
    EXPECT_EQ(preco.asCurrency().scaled(), 12345600);
    // Empty text means null for a numeric column, not zero and not an error.
    preco.setAsString("");
    EXPECT_TRUE(preco.isNull());
    EXPECT_THROW(preco.setAsString("doze"), db::ConversionError);
    q->fieldByName("id").setValue(Variant("5"));
    EXPECT_EQ(q->fieldByName("id").asInteger(), 5);
    // An integer field refuses a fraction, unlike parseInteger, which rounds "12,5" to 13.
    EXPECT_THROW(q->fieldByName("id").setAsString("5,5"), db::ConversionError);
    preco.assign(q->fieldByName("id"));
    EXPECT_EQ(preco.asString(), "5");
    // Cancel goes back to the values from before edit(), however many assignments came in between.
    q->cancel();
    EXPECT_EQ(preco.asString(), "10,5");
}
