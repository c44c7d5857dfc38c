// The scratch lists: which column a value goes to, typed so that the server's DateStyle plays
// no part, and what is refused.

#include "tests/shell/module_fixture.hpp"

#include "platform/db/currency.hpp"
#include "platform/db/date_time.hpp"
#include "shell/clausula_in.hpp"
#include "shell/module_error.hpp"

namespace shelltest {
namespace {

struct Stored {
    const char* label;
    db::Variant value;
    const char* row;  // numero|data|caracter as the server writes them
};

void PrintTo(const Stored& s, std::ostream* out)
{
    *out << s.label;
}

class GravaClausulaIn : public SyncedTest, public testing::WithParamInterface<Stored> {
protected:
    // Folds the three columns into one text, so the expected value also shows which columns stayed
    // empty. Without coalesce a single null would turn the whole text null, and to_char fixes the
    // date's form whatever DateStyle is set.
    std::string row(int key)
    {
        return scalar("select coalesce(numero::text, '') || '|' || coalesce(to_char(data, 'YYYY-MM-DD HH24:MI:SS'), '')"
                      " || '|' || coalesce(caracter, '') from telva.clausula_in where chave = "
                      + std::to_string(key));
    }
};

db::Variant refer()
{
    // The reference must outlive this call, hence the static target.
    static db::Variant target(3);
    return db::Variant::byRef(target);
}

TEST_P(GravaClausulaIn, StoresTheValueInTheColumnOfItsKind)
{
    // Month first makes a date sent as text go visibly wrong: 5 March written as 05/03/2024 would
    // be stored as 3 May.
    exec("set datestyle = 'SQL, MDY'");
    shell::GravaClausulaIn(7, GetParam().value);
    EXPECT_EQ(row(7), GetParam().row);
}

// Several values sit where a detour through another type would show: 9007199254740993 is 2^53 + 1,
// which a double rounds to 9007199254740992, and the byte 200 would be -56 if read as signed. The
// single must give 0.1, not the digits it gains as a double.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GravaClausulaIn,
    testing::Values(Stored{"integer", db::Variant(42), "42||"}, Stored{"smallint", db::Variant(short(-3)), "-3||"},
                    Stored{"byte", db::Variant((unsigned char)200), "200||"},
                    Stored{"single", db::Variant(0.1f), "0.1||"}, Stored{"double", db::Variant(1234.5678), "1234.5678||"},
                    Stored{"whole double", db::Variant(20240131.0), "20240131||"},
                    Stored{"int64 beyond a double's digits", db::Variant(9007199254740993LL), "9007199254740993||"},
                    Stored{"currency", db::Variant(db::Currency::parse("10,25")), "10.2500||"},
                    Stored{"date", db::Variant(db::DateTime::fromDate(2024, 3, 5)), "|2024-03-05 00:00:00|"},
                    Stored{"date and time", db::Variant(db::DateTime::fromParts(2024, 3, 5, 14, 7, 9)),
                           "|2024-03-05 14:07:09|"},
                    Stored{"text", db::Variant("C170"), "||C170"}),
    [](const testing::TestParamInfo<Stored>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in test names, so "whole double"
        // becomes whole_double.
        for (const char* p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(SyncedTest, GravaClausulaInRefusesOtherKindsAndInsertsNothing)
{
    // The kind decides, not the value: 7 is refused as word or longword though an integer 7 would
    // be taken, and an ole string is refused where plain text is stored.
    const std::vector<std::pair<const char*, db::Variant>> refused = {
        {"empty", db::Variant()},
        {"null", db::Variant::null()},
        {"boolean", db::Variant(true)},
        {"ole string", db::Variant::oleStr("texto")},
        {"word", db::Variant((unsigned short)7)},
        {"longword", db::Variant(7u)},
        {"by reference", refer()},
        {"array", db::Variant::array({db::Variant(1)})},
    };
    for (const auto& [label, value] : refused) {
        try {
            shell::GravaClausulaIn(7, value);
            ADD_FAILURE() << label << " was stored";
        } catch (const shell::Erro& error) {
            EXPECT_STREQ(error.what(), "Tipo de dado inválido!") << label;
        }
    }
    EXPECT_EQ(scalar("select count(*) from telva.clausula_in_row"), "0");
}

TEST_F(SyncedTest, LimpaClausulaInDeletesOneKey)
{
    // Key 2 goes in twice because a key can hold several rows: one call must remove both, leaving
    // only the row of key 3.
    for (int key : {2, 2, 3})
        shell::GravaClausulaIn(key, db::Variant(key));

    shell::LimpaClausulaIn(2);

    EXPECT_EQ(scalar("select string_agg(chave::text, ',') from telva.clausula_in"), "3");
}

}
}
