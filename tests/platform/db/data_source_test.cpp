/*
 * Checks how a data source passes a query's changes on to the links attached to it. The fixture
 * chains query, source and recording link; a test moves, edits or closes the query and compares
 * the words the link recorded with the expected ones. Members are destroyed in reverse order, link
 * first and query last, and the final test breaks that order to see the survivors drop their
 * pointers.
 */
#include "db_fixture.hpp"

#include "platform/db/data_source.hpp"

using dbtest::DbTest;

namespace {

class RecordingLink : public db::DataLink {
public:
    std::vector<std::string> seen;

protected:
    void activeChanged() override { seen.push_back("active"); }
    void stateChanged() override { seen.push_back("state"); }
    void fieldChanged(db::Field& field) override { seen.push_back("field " + field.fieldName()); }
    void recordChanged() override { seen.push_back("record"); }
    void updateRecord() override { seen.push_back("update"); }
};

}

class DataSources : public DbTest {
protected:
    DataSources()
    {
        sql("CREATE TABLE t (id integer, nome varchar(10))");
        sql("INSERT INTO t VALUES (1, 'a'), (2, 'b')");
        q = query("SELECT * FROM t ORDER BY id");
        q->setCachedUpdates(true);
        source.setDataSet(q.get());
        link.setDataSource(&source);
        // Drops whatever the attachments above may have recorded, so a test starts from an empty
        // list.
        link.seen.clear();
    }

    std::unique_ptr<db::Query> q;
    db::DataSource source;
    RecordingLink link;
};

TEST_F(DataSources, LinksHearTheDatasetsChanges)
{
    q->open();
    EXPECT_TRUE(link.active());
    q->next();
    ASSERT_TRUE(source.edit());
    q->fieldByName("nome").setAsString("B");
    q->post();
    q->close();
    // The whole list is compared, so an extra or reordered event fails like a missing one.
    // "update" precedes the second "state": controls get to write while the record is still in
    // edit.
    EXPECT_EQ(link.seen, (std::vector<std::string>{"active", "record", "state", "field nome", "update", "state",
                                                   "record", "active"}));
}

TEST_F(DataSources, AutoEditPutsABrowsingDatasetIntoEdit)
{
    q->open();
    source.setAutoEdit(false);
    EXPECT_FALSE(source.edit());
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    source.setAutoEdit(true);
    EXPECT_TRUE(source.edit());
    EXPECT_EQ(source.state(), db::DataSetState::Edit);
}

TEST_F(DataSources, ControlsPushTheirTextBeforePost)
{
    q->open();
    struct Editor : db::DataLink {
        std::string typed;
    protected:
        void updateRecord() override { dataSet()->fieldByName("nome").setAsString(typed); }
    } editor;
    editor.setDataSource(&source);
    source.edit();
    editor.typed = "typed";
    q->post();
    EXPECT_EQ(q->fieldByName("nome").asString(), "typed");
}

TEST_F(DataSources, NothingIsHeardWhileDisabled)
{
    q->open();
    link.seen.clear();
    int observed = 0;
    const int id = source.subscribe([&](db::DataChange, db::Field*) { ++observed; });
    q->disableControls();
    // Disabling nests: after two calls the first enableControls() still leaves the link silent,
    // and the second delivers one "record" for both moves, next() and first().
    q->disableControls();
    q->next();
    q->first();
    q->enableControls();
    EXPECT_TRUE(link.seen.empty());
    q->enableControls();
    EXPECT_EQ(link.seen, std::vector<std::string>{"record"});
    EXPECT_EQ(observed, 1);
    source.unsubscribe(id);
    // The query stays open here; a disabled source alone makes its links inactive.
    source.setEnabled(false);
    link.seen.clear();
    q->next();
    EXPECT_TRUE(link.seen.empty());
    EXPECT_FALSE(link.active());
}

TEST_F(DataSources, LifetimesUnhookEachOther)
{
    q->open();
    {
        RecordingLink shortLived;
        shortLived.setDataSource(&source);
    }
    q->next();  // must not reach the destroyed link
    auto other = std::make_unique<db::DataSource>(q.get());
    RecordingLink follower;
    follower.setDataSource(other.get());
    other.reset();
    EXPECT_EQ(follower.dataSource(), nullptr);
    q.reset();
    EXPECT_EQ(source.dataSet(), nullptr);
    EXPECT_FALSE(link.active());
}
