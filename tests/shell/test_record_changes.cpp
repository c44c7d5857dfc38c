// RegistroAlterado: which states and fields count as a change worth saving.

#include "tests/shell/module_fixture.hpp"

#include "platform/db/query.hpp"
#include "shell/data_base.hpp"
#include "shell/record_changes.hpp"

#include <functional>

namespace shelltest {
namespace {

// Brings a query into one state after another and asks whether its record holds a change worth
// saving. Each scenario gets a closed query on a one-row table, opens and edits it as needed, and
// states the expected answer. The cases show the rule: an edit counts once a field's text differs
// or a blob is written, an insert counts once a field has a value, and a posted record no longer
// counts.
struct Scenario {
    const char* label;
    std::function<void(db::Query&)> act;
    bool changed;
};

void PrintTo(const Scenario& s, std::ostream* out)
{
    *out << s.label;
}

class RegistroAlterado : public SyncedTest, public testing::WithParamInterface<Scenario> {
protected:
    RegistroAlterado()
    {
        exec("create table telva.registro_teste (id integer, nome varchar(20), valor numeric, foto bytea)");
        exec("insert into telva.registro_teste values (1, 'um', 1.50, '\\x01')");
    }
};

TEST_P(RegistroAlterado, TellsWhetherTheRecordHoldsAChange)
{
    shell::ConsultaDataBase query("select * from telva.registro_teste");
    query.setCachedUpdates(true);
    // The query is still closed here, so a scenario can replace the SQL before opening it, or
    // leave it closed.
    GetParam().act(query);
    EXPECT_EQ(shell::RegistroAlterado(&query), GetParam().changed);
}

// Edits are compared as text: the stored 1.50 and the entered "1,5" read the same, so nothing
// changed. The blob is the exception, as writing its own single byte again still counts. Appending
// a record is no change until a field is filled.
INSTANTIATE_TEST_SUITE_P(
    States, RegistroAlterado,
    testing::Values(
        Scenario{"closed", [](db::Query&) {}, false},
        Scenario{"browse", [](db::Query& q) { q.open(); }, false},
        Scenario{"empty", [](db::Query& q) { q.setSql("select * from telva.registro_teste where id < 0"); q.open(); },
                 false},
        Scenario{"edit without change", [](db::Query& q) { q.open(); q.edit(); }, false},
        Scenario{"edit to the same text",
                 [](db::Query& q) { q.open(); q.edit(); q.fieldByName("valor").setAsString("1,5"); }, false},
        Scenario{"edit with a new value",
                 [](db::Query& q) { q.open(); q.edit(); q.fieldByName("nome").setAsString("dois"); }, true},
        Scenario{"edit to null", [](db::Query& q) { q.open(); q.edit(); q.fieldByName("nome").clear(); }, true},
        Scenario{"blob set to the same bytes",
                 [](db::Query& q) { q.open(); q.edit(); q.fieldByName("foto").setAsString("\x01"); }, true},
        Scenario{"insert without values", [](db::Query& q) { q.open(); q.append(); }, false},
        Scenario{"insert with a value",
                 [](db::Query& q) { q.open(); q.append(); q.fieldByName("id").setAsInteger(2); }, true},
        Scenario{"insert into an empty query",
                 [](db::Query& q) {
                     // The condition matches no row, so the append starts from an empty result;
                     // unlike the "empty" scenario, the filled field makes it a change.
                     q.setSql("select * from telva.registro_teste where id < 0");
                     q.open();
                     q.append();
                     q.fieldByName("nome").setAsString("novo");
                 },
                 true},
        Scenario{"posted change", [](db::Query& q) { q.open(); q.edit(); q.fieldByName("nome").setAsString("x"); q.post(); },
                 false}),
    [](const testing::TestParamInfo<Scenario>& info) {
        // Test names allow only letters, digits and underscores: "edit to null" becomes
        // "edit_to_null".
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(RegistroAlteradoWithoutQuery, IsFalse)
{
    // A null pointer is a valid argument and means no change.
    EXPECT_FALSE(shell::RegistroAlterado(nullptr));
}

}
}
