// The register tree of layout 018 against the guide's tables: every register of guide 3.1.6
// (without 1600 and 0210) is a node with the guide's column count, every node that writes
// lines is a register of the guide, and the tree resolves with the layout's hooks and .sql
// files.

#include "efd/engine/sql_source.hpp"
#include "efd/engine/tree.hpp"
#include "efd/layout_017_018/layout_017_tree.hpp"
#include "efd/layout_017_018/layout_018_hooks.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "tests/efd/layout_017_018/window_fixture.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace efdtest {
namespace {

using namespace efd::engine;

// Field count per register of the guide version, in the guide's order.
std::map<std::string, int> guideRegisters(const std::string& version, const std::set<std::string>& dropped)
{
    const auto path = std::filesystem::path(EFD_GUIDE_DIR) / "fields.tsv";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::map<std::string, int> fields;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string guide, code;
        std::getline(row, guide, '\t');
        std::getline(row, code, '\t');
        if (guide == version && !dropped.count(code))
            ++fields[code];
    }
    return fields;
}

// The lines that the engine writes itself: block openings and closings, block 9.
bool writtenByTheEngine(const std::string& code)
{
    const std::string tail = code.substr(1);
    return (tail == "001" && code != "0001") || tail == "990" || code.front() == '9';
}

TEST(Arvore018, EveryRegisterOfTheGuideIsANodeWithItsColumns)
{
    const auto guide = guideRegisters("3.1.6", {"1600", "0210"});
    ASSERT_EQ(guide.size(), 268u);
    std::map<std::string, int> tree;
    for (const Node& node : efd::layout018::layout().tree)
        if (node.output == Output::Lines)
            tree[std::string(node.code)] = node.columns;
    for (const auto& [code, columns] : guide) {
        if (writtenByTheEngine(code))
            continue;
        SCOPED_TRACE(code);
        ASSERT_EQ(tree.count(code), 1u);
        EXPECT_EQ(tree.at(code), columns);
    }
    for (const auto& [code, columns] : tree)
        EXPECT_EQ(guide.count(code), 1u) << code << " is no register of the guide";
}

// A register whose data the ERP does not keep has a query that returns no row ("WHERE false").
// It never runs: it, or a register above it, is gated off (SemDados), or its block has no
// movement; so a query without rows is not sent once for every row of its parent.
TEST(Arvore018, RegistersWithoutDataNeverRun)
{
    const SqlSource sql = SqlSource::resources(efd::layout018::SqlPrefix);
    for (const Layout* layout : {&efd::layout018::layout(), &efd::layout017::layout()}) {
        SCOPED_TRACE(std::string(layout->code));
        std::map<std::string_view, const Node*> byCode;
        for (const Node& node : layout->tree)
            byCode.try_emplace(node.code, &node);
        std::set<char> blocksWithoutMovement;
        for (const Block& block : layout->blocks)
            if (block.movementGate == "SemDados")
                blocksWithoutMovement.insert(block.letter);
        int semDados = 0;
        for (const Node& node : layout->tree) {
            if (node.query.empty() || sql.text(node.query).find("WHERE false") == std::string::npos)
                continue;
            ++semDados;
            bool gatedOff = blocksWithoutMovement.count(node.code.front()) > 0;
            for (const Node* at = &node; at && !gatedOff; at = at->parent.empty() ? nullptr : byCode.at(at->parent))
                gatedOff = at->gate == "SemDados";
            EXPECT_TRUE(gatedOff) << node.code << " runs although its query has no row";
        }
        EXPECT_GT(semDados, 100);
    }
}

class Arvore018Resolvida : public JanelaEFD316 {};

TEST_F(Arvore018Resolvida, ResolvesWithTheLayoutsHooksAndQueries)
{
    auto& window = abre();
    const ResolvedTree tree(efd::layout018::layout(), efd::layout018::hooks(window),
                            SqlSource::resources(efd::layout018::SqlPrefix));

    std::string blocks;
    for (const ResolvedBlock& block : tree.blocks())
        blocks += block.block->letter;
    EXPECT_EQ(blocks, "0BCDEGHK19");
    for (const ResolvedNode& node : tree.nodes()) {
        if (node.node->output == Output::Lines) {
            EXPECT_EQ(node.block, node.node->code.front()) << node.node->code;
        }
    }
}

}
}
