/*
 * Checks how a query with cached updates holds edits in the client and sends them later through
 * the statements of an UpdateSql. The fixture opens one ordered query over a three-row table; the
 * tests edit its records, call applyUpdates and compare the table with what the cache reports.
 * Applying sends the changes but leaves them pending. After a successful commit, commitUpdates
 * makes them the new base, while cancelUpdates drops them. A rollback after applying turns them
 * back into unsent changes, so the same call can send them again.
 */
#include "db_fixture.hpp"

#include "platform/db/errors.hpp"
#include "platform/db/transaction.hpp"
#include "platform/db/update_sql.hpp"

using dbtest::DbTest;

class CachedUpdates : public DbTest {
protected:
    CachedUpdates()
    {
        sql("CREATE TABLE item (id integer PRIMARY KEY, nome varchar(30), valor numeric(18,4))");
        sql("INSERT INTO item VALUES (1, 'um', 1.5), (2, 'dois', 2), (3, 'três', 3)");
        upd.insertSql() = "INSERT INTO item (id, nome, valor) VALUES (:ID, :NOME, :VALOR)";
        // The old_ prefix reads a field's value from before the edit, and parameter names match in
        // either case. The old id lets an edit change the key; the old nome makes the update hit
        // no row when the name was changed meanwhile.
        upd.modifySql() = "UPDATE item SET id = :id, nome = :nome, valor = :valor WHERE id = :OLD_ID AND nome = :old_nome";
        upd.deleteSql() = "DELETE FROM item WHERE id = :old_id";
        q = query("SELECT id, nome, valor FROM item ORDER BY id");
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        q->open();
    }

    std::string table() { return scalar("SELECT string_agg(id || ':' || nome || ':' || valor, ' ' ORDER BY id) FROM item"); }

    void changeAll()
    {
        q->locate("id", {db::Variant(2)});
        q->edit();
        q->fieldByName("nome").setAsString("DOIS");
        // Fourteen digits before the comma and four after it fill numeric(18,4) completely. A
        // double does not keep that many, so the value has to travel as an exact decimal.
        q->fieldByName("valor").setAsString("12345678901234,5678");
        q->post();
        q->append();
        q->fieldByName("id").setAsInteger(4);
        q->fieldByName("nome").setAsString("quatro");
        q->fieldByName("valor").setAsString("4");
        q->post();
        q->locate("id", {db::Variant(1)});
        q->deleteRecord();
    }

    static constexpr const char* Before = "1:um:1.5000 2:dois:2.0000 3:três:3.0000";
    static constexpr const char* After = "2:DOIS:12345678901234.5678 3:três:3.0000 4:quatro:4.0000";

    // Declared before q so that it is destroyed after it, because q is given its address.
    db::UpdateSql upd;
    std::unique_ptr<db::Query> q;
};

TEST_F(CachedUpdates, ChangesStayInTheClientUntilApplied)
{
    changeAll();
    EXPECT_TRUE(q->updatesPending());
    // Three records, plus one appended, less one deleted.
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(table(), Before);
    q->applyUpdates();
    EXPECT_EQ(table(), After);
    EXPECT_TRUE(q->updatesPending()) << "pending until commitUpdates";
    q->commitUpdates();
    EXPECT_FALSE(q->updatesPending());
    q->locate("id", {db::Variant(2)});
    EXPECT_EQ(q->fieldByName("nome").oldValue().toString(), "DOIS") << "committed values are the new base";
}

TEST_F(CachedUpdates, StatementsRunInTheOrderOfTheChanges)
{
    sql("CREATE TABLE log (n serial, what text)");
    upd.insertSql() = "INSERT INTO log (what) VALUES ('insert ' || CAST(:id AS text))";
    upd.modifySql() = "INSERT INTO log (what) VALUES ('modify ' || CAST(:id AS text))";
    upd.deleteSql() = "INSERT INTO log (what) VALUES ('delete ' || CAST(:old_id AS text))";
    q->setRecNo(3);
    q->deleteRecord();
    q->first();
    q->edit();
    q->fieldByName("nome").setAsString("x");
    q->post();
    q->append();
    q->fieldByName("id").setAsInteger(9);
    q->post();
    q->first();
    q->edit();  // a second change of record 1 keeps its place
    q->fieldByName("nome").setAsString("y");
    q->post();
    q->applyUpdates();
    // Record 1 was edited twice but is sent once, in the place of its first edit. The expected
    // order is neither that of the keys nor that of the record positions.
    EXPECT_EQ(scalar("SELECT string_agg(what, ', ' ORDER BY n) FROM log"), "delete 3, modify 1, insert 9");
}

TEST_F(CachedUpdates, ApplyingTwiceSendsNothingTwice)
{
    changeAll();
    q->applyUpdates();
    q->applyUpdates();  // a unique violation here would mean a second insert
    EXPECT_EQ(table(), After);
}

TEST_F(CachedUpdates, ARolledBackApplyCountsAsNotApplied)
{
    changeAll();
    {
        db::Transaction save(m_db);
        q->applyUpdates();
        EXPECT_EQ(table(), After);
        // No commit: the guard rolls back, as a save that failed later would.
    }
    EXPECT_EQ(table(), Before);
    db::Transaction retry(m_db);
    // The rollback must also undo the marks left by the first apply; otherwise this call would
    // send nothing, as in the test before.
    q->applyUpdates();
    retry.commit();
    q->commitUpdates();
    EXPECT_EQ(scalarElsewhere("SELECT string_agg(id || ':' || nome, ' ' ORDER BY id) FROM item"), "2:DOIS 3:três 4:quatro");
}

TEST_F(CachedUpdates, AFailedCommitAlsoCountsAsNotApplied)
{
    changeAll();
    m_db.startTransaction();
    q->applyUpdates();
    EXPECT_THROW(m_db.execute("INSERT INTO item VALUES (3, 'dup', 0)"), db::UniqueViolation);
    // After the failed insert PostgreSQL can only roll back, so the changes sent before it are
    // gone from the server and must count as unsent.
    EXPECT_THROW(m_db.commit(), db::TransactionAborted);
    q->applyUpdates();
    EXPECT_EQ(table(), After);
}

TEST_F(CachedUpdates, CancelUpdatesRevertsTheCache)
{
    changeAll();
    q->setRecNo(2);
    q->cancelUpdates();
    EXPECT_FALSE(q->updatesPending());
    std::vector<std::string> rows;
    for (q->first(); !q->eof(); q->next())
        rows.push_back(q->fieldByName("id").asString() + ":" + q->fieldByName("nome").asString());
    EXPECT_EQ(rows, (std::vector<std::string>{"1:um", "2:dois", "3:três"}));
    q->applyUpdates();
    EXPECT_EQ(table(), Before);
}

TEST_F(CachedUpdates, AnUpdateThatHitsNoRowRaises)
{
    q->setRecNo(3);
    q->edit();
    q->fieldByName("nome").setAsString("TRÊS");
    q->post();
    // The update looks for the old name três and now finds no row; it has to report that instead
    // of losing the edit unnoticed.
    sql("UPDATE item SET nome = 'changed elsewhere' WHERE id = 3");
    EXPECT_THROW(q->applyUpdates(), db::UpdateFailed);
    EXPECT_TRUE(q->updatesPending());
    q->setRecNo(3);
    EXPECT_EQ(q->updateStatus(), db::UpdateStatus::Modified);
}

TEST_F(CachedUpdates, AnInsertedAndDeletedRecordSendsNothing)
{
    q->append();
    q->fieldByName("id").setAsInteger(1);  // would collide if sent
    q->post();
    EXPECT_EQ(q->updateStatus(), db::UpdateStatus::Inserted);
    q->deleteRecord();
    EXPECT_FALSE(q->updatesPending());
    q->applyUpdates();
    EXPECT_EQ(table(), Before);
}

TEST_F(CachedUpdates, UpdateErrorHandlerMaySkip)
{
    q->append();
    q->fieldByName("id").setAsInteger(1);  // duplicate key
    q->post();
    q->append();
    q->fieldByName("id").setAsInteger(5);
    q->fieldByName("nome").setAsString("cinco");
    q->fieldByName("valor").setAsString("5");
    q->post();
    std::vector<std::string> seen;
    // The handler reads the failing record through self. Skip leaves that record out and goes on,
    // so id 5 still arrives after the collision of id 1.
    q->onUpdateError = [&](db::Query& self, const db::DatabaseError& error, db::UpdateKind kind) {
        seen.push_back(error.sqlState() + " " + self.fieldByName("id").asString());
        EXPECT_EQ(kind, db::UpdateKind::Insert);
        return db::UpdateAction::Skip;
    };
    q->applyUpdates();
    EXPECT_EQ(seen, std::vector<std::string>{"23505 1"});
    EXPECT_EQ(scalar("SELECT nome FROM item WHERE id = 5"), "cinco");
}

TEST_F(CachedUpdates, AnEmptyStatementKeepsTheChangeInTheClient)
{
    // No statement at all, or one that only says why it is there: nothing reaches the server.
    for (const char* statement : {"", "/* inserido para permitir alterar */", "  -- nada\n/* a */ /* b */"}) {
        db::UpdateSql nothing;
        nothing.modifySql().setText(statement);
        q->setUpdateObject(&nothing);
        q->edit();
        q->fieldByName("nome").setAsString("marcado");
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        EXPECT_EQ(q->fieldByName("nome").asString(), "marcado") << statement;
        EXPECT_EQ(table(), Before) << statement;
    }
}

TEST_F(CachedUpdates, FieldsReadTheRecordBeingApplied)
{
    std::vector<std::string> seen;
    q->setUpdateObject(nullptr);
    q->onUpdateRecord = [&](db::Query& self, db::UpdateKind kind) {
        seen.push_back(std::to_string(int(kind)) + " " + self.fieldByName("nome").asString() + " was "
                       + self.fieldByName("nome").oldValue().toString());
        return db::UpdateAction::Applied;
    };
    changeAll();
    q->applyUpdates();
    // The kinds print as 0 for modify, 1 for insert and 2 for delete. The inserted record has no
    // old value, so nothing follows "was"; the deleted one can still be read although it has left
    // the visible rows.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 DOIS was dois", "1 quatro was ", "2 um was um"}));
    EXPECT_EQ(table(), Before);
}

TEST_F(CachedUpdates, TheSaveRoutineOfTheFramework)
{
    // Start unless open, post, apply, commit, then clear the cache; on error roll back and
    // return the record to editing with its changes.
    auto save = [&] {
        db::Transaction transaction(m_db);
        q->post();
        q->applyUpdates();
        // The commit comes before commitUpdates because a commit that fails must find the changes
        // still in the cache, ready for another attempt.
        transaction.commit();
        q->commitUpdates();
    };
    q->edit();
    q->fieldByName("id").setAsInteger(3);  // collides with record 3
    EXPECT_THROW(save(), db::UniqueViolation);
    q->edit();
    EXPECT_EQ(q->fieldByName("id").asInteger(), 3) << "the change is still there";
    // The old id is still 1 after the failed save, so WHERE id = :OLD_ID finds the row and moves
    // it to 30.
    q->fieldByName("id").setAsInteger(30);
    save();
    EXPECT_EQ(scalarElsewhere("SELECT nome FROM item WHERE id = 30"), "um");
    EXPECT_FALSE(q->updatesPending());
}
