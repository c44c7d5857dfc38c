// Every writer finds each query that its run reads through the lookup of its layout: the
// queries of its register tree and block frames, those its hooks open, and its inconsistency
// report, with the fragments they name. A text shared between layouts lives in one folder; a
// lookup that no longer reaches it fails here, not in the middle of a user's run.

#include "efd/engine/register_tree.hpp"
#include "efd/engine/sql_source.hpp"
#include "efd/engine/tree.hpp"
#include "efd/layout_002_004/layout_002_004_run.hpp"
#include "efd/layout_002_004/layout_002_004_tree.hpp"
#include "efd/layout_005_007/layout_005_007_run.hpp"
#include "efd/layout_005_007/layout_005_007_tree.hpp"
#include "efd/layout_005_009/layout_009_run.hpp"
#include "efd/layout_005_009/layout_009_tree.hpp"
#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "efd/layout_014_016/layout_014_016_tree.hpp"
#include "efd/layout_017_018/layout_017_tree.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using efd::engine::Block;
using efd::engine::Layout;
using efd::engine::Node;
using efd::engine::SqlSource;

// The state-registration staging of blocks 0015 and 0150 that every writer runs.
const std::vector<std::string> Staging{"Q_DeleteTable0015",         "Q_inscricao_estadual_0015",
                                       "Q_Incluir_inscricao_estadual_0015", "Q_DeleteTable0150",
                                       "Q_Inscricao_0150",          "Q_Incluir_Inscricao_0150",
                                       "Q_entidade",                "Q_Inscricao"};

// One writer and the layout codes it serves. Both functions take a code, because some writers
// choose their tree or their queries by it while others give the same for all their codes.
struct Writer {
    // Each code is checked apart, since the blocks and nodes in force can differ between the codes
    // of one writer.
    std::vector<std::string> codes;
    // Returns a reference to the writer's own layout, which must outlive the call.
    std::function<const Layout&(const std::string&)> layout;
    // Returns the lookup by value, so the test holds its own for the time of the check.
    std::function<SqlSource(const std::string&)> queries;
    // Kept by hand: the tree does not show the queries that hooks open, so a query newly opened by
    // a hook is checked only once its name is added here.
    std::vector<std::string> hooks;  // besides the staging
};

// The table of writers. The layout lambdas state their return type because a lambda without one
// would return a copy of the Layout, and the std::function would then hand out a reference to a
// temporary.
std::vector<Writer> writers()
{
    using namespace efd;
    return {
        {{"002", "003", "004"},
         [](const std::string& code) -> const Layout& { return layout002_004::layout(code); },
         [](const std::string& code) { return layout002_004::consultas(code); },
         {"Q_Empresa", "Q_Registro0100", "Q_CiapDoPeriodo", "Q_RegistroG110", "Q_RegistroG125"}},
        {{"005", "006", "007"},
         [](const std::string& code) -> const Layout& { return layout005_007::layout(code); },
         [](const std::string& code) { return layout005_007::consultas(code); },
         {"Q_Registro1100", "Q_Registro1400", "Q_Registro1700", "Q_RegistroG110", "Q_RegistroG125"}},
        {{"008", "009"},
         [](const std::string& code) -> const Layout& {
             // Two trees but one lookup: the queries function below ignores the code, so a text
             // missing from it fails for each of the two codes whose tree names it.
             return code == "008" ? layout009::layout008() : layout009::layout();
         },
         [](const std::string&) { return layout009::consultas(); },
         {"Q_CiapDoPeriodo", "Q_GravaTabelaPcp", "Q_Registro1100", "Q_Registro1400", "Q_Registro1700",
          "Q_RegistroG110", "Q_RegistroG125", "Q_RegistroK200"}},
        {{"010", "011", "012", "013"},
         [](const std::string& code) -> const Layout& { return layout010_013::layout(code); },
         [](const std::string&) { return layout010_013::consultas(); },
         {"Q_Registro1100", "Q_Registro1400", "Q_Registro1600", "Q_Registro1700", "Q_RegistroG110",
          "Q_RegistroG125", "Q_RegistroK200"}},
        {{"014", "015", "016"},
         [](const std::string& code) -> const Layout& { return layout014_016::layout(code); },
         [](const std::string&) { return layout014_016::consultas(); },
         {"Q_CiapDoPeriodo", "Q_ItensBloco0", "Q_Registro1100", "Q_Registro1400", "Q_Registro1600", "Q_Registro1601", "Q_Registro1700",
          "Q_RegistroE500_Atividade", "Q_RegistroG110", "Q_RegistroG125", "Q_RegistroK200"}},
        {{"017", "018"},
         [](const std::string& code) -> const Layout& {
             // Layout 017 has its own tree but finds its texts under the prefix of layout 018.
             return code == "017" ? layout017::layout() : layout018::layout();
         },
         [](const std::string&) { return SqlSource::resources(layout018::SqlPrefix); },
         {"Q_CiapDoPeriodo", "Q_Incluir_Inscricoes_0150", "Q_ItensBloco0", "Q_Registro1100", "Q_Registro1400", "Q_Registro1601", "Q_Registro1700",
          "Q_RegistroE510", "Q_RegistroG110", "Q_RegistroG125", "Q_RegistroK200"}},
    };
}

// Gathers the names for one code from four places (staging, hooks, blocks and tree) and then looks
// each up. The failures are not fatal, so one run of the test lists the missing texts of every
// layout. A name gathered twice is just looked up twice.
TEST(ConsultasDosLeiautes, EveryWriterFindsEveryQueryOfItsRun)
{
    for (const Writer& writer : writers())
        for (const std::string& code : writer.codes) {
            // The same query name occurs in several layouts, so a failure needs the code to tell
            // which lookup lacks it.
            SCOPED_TRACE("layout " + code);
            const Layout& layout = writer.layout(code);
            const SqlSource sql = writer.queries(code);
            // A copy, so the names added for this code do not reach the next one.
            std::vector<std::string> names = Staging;
            names.insert(names.end(), writer.hooks.begin(), writer.hooks.end());
            // Blocks outside this code are passed over, as their queries need no text in its
            // lookup. A block may lack an opening or a closing query, for instance when its
            // opening line comes from the tree.
            for (const Block& block : layout.blocks)
                if (efd::engine::inLayout(block, code))
                    for (std::string_view name : {block.openingQuery, block.closingQuery})
                        if (!name.empty())
                            names.emplace_back(name);
            // Nodes without a query read nothing themselves and have no text to find.
            for (const Node& node : layout.tree)
                if (!node.query.empty() && efd::engine::inLayout(node, code))
                    names.emplace_back(node.query);
            // And its fragments: the layout's own form of a rule, or the shared one.
            for (const std::string& name : names)
                if (!sql.find(name))
                    ADD_FAILURE() << name << " has no text";
                else
                    EXPECT_NO_THROW(sql.text(name)) << name;
        }
}

}
}
