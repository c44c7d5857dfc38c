#include "efd/layout_017_018/layout_017_tree.hpp"

#include "efd/layout_017_018/layout_018_tree.hpp"

#include <string_view>
#include <vector>

namespace efd::layout017 {

using namespace engine;

namespace {

// The registers of block C that layout 017 writes for every row of their parent: it has no
// gate on the invoice's model, observation, item flag or FCP total.
constexpr std::string_view SemPortao[] = {"C110", "C140", "C160", "C170", "C172", "C190", "C191"};

// 1391 of guide 3.1.3 ends at its 20th field; the three after it came with layout 018.
constexpr int Colunas1391 = 20;

// The CAT 66 adjustments that 017 takes as E111 lines (they never reach its C197) name their
// documents under the line.
constexpr Node E113Cat66{.code = "E113", .query = "Q_RegistroE113Cat66", .columns = 10, .parent = "E111",
                         .fromParent = "id_apuracao_icms_item,cod_aj_apur,descr_compl_aj"};

std::vector<Node> arvore()
{
    const Layout& base = layout018::layout();
    std::vector<Node> nodes(base.tree.begin(), base.tree.end());
    for (Node& node : nodes) {
        for (const std::string_view code : SemPortao)
            if (node.code == code && node.output == Output::Lines)
                node.gate = {};
        if (node.code == "1391")
            node.columns = Colunas1391;
    }
    for (auto it = nodes.begin(); it != nodes.end(); ++it)
        if (it->code == "E113" && it->parent == "E111") {
            nodes.insert(it + 1, E113Cat66);
            break;
        }
    return nodes;
}

}

const Layout& layout()
{
    static const std::vector<Node> nodes = arvore();
    static const Layout Layout017 = [] {
        Layout layout = layout018::layout();
        layout.code = "017";
        layout.tree = nodes;
        return layout;
    }();
    return Layout017;
}

}
