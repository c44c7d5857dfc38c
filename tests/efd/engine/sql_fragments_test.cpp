// A query's `#include NAME` lines: the layout's own text of that name first, else the shared
// fragment; fragments within fragments; a missing or self-naming fragment names itself in the
// error instead of reaching the server.

#include "efd/engine/sql_source.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace efdtest {
namespace {

using efd::engine::SqlSource;

TEST(SqlFragments, TheLayoutsOwnFormComesFirstThenTheSharedOne)
{
    const SqlSource sql = SqlSource::texts({
        {"Q_Own", "SELECT 1\n  FROM t\n WHERE a IN (\n#include empresas\n)\n"},
        {"Q_Nested", "SELECT\n  #include campos\n  FROM t"},
        {"campos", "a,\n#include resto\n"},
        {"resto", "b\n"},
        {"empresas", "SELECT 7\n"},
        {"Q_Shared", "SELECT\n#include registro_c170_campos\n       1"},
    });
    EXPECT_EQ(sql.text("Q_Own"), "SELECT 1\n  FROM t\n WHERE a IN (\nSELECT 7\n)\n");
    EXPECT_EQ(sql.text("Q_Nested"), "SELECT\na,\nb\n  FROM t");
    const std::string shared = sql.text("Q_Shared");
    EXPECT_EQ(shared.find("#include"), std::string::npos) << shared;
    EXPECT_NE(shared.find("       f.cod_item,\n"), std::string::npos) << shared;
    EXPECT_NE(shared.find("       f.cod_cta,\n       1"), std::string::npos) << shared;
    // find() gives the text as written, for the lookups that chain sources.
    EXPECT_EQ(*sql.find("Q_Nested"), "SELECT\n  #include campos\n  FROM t");
}

TEST(SqlFragments, AMissingOrSelfNamingFragmentFailsByName)
{
    const SqlSource sql = SqlSource::texts({
        {"Q_Missing", "SELECT\n#include nenhum\n"},
        {"Q_Loop", "SELECT\n#include um\n"},
        {"um", "#include dois\n"},
        {"dois", "#include um\n"},
        {"Q_NoName", "SELECT 1\n#include\n"},
    });
    for (const auto& [query, word] : {std::pair{"Q_Missing", "nenhum"}, {"Q_Loop", "um names itself"},
                                      {"Q_NoName", "without a name"}}) {
        try {
            sql.text(query);
            ADD_FAILURE() << query << " read without its fragment";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
        }
    }
}

}
}
