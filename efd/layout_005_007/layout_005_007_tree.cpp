/*
 * Builds one node sequence and one block table at compile time, wraps them in three layouts, and
 * looks a layout up by its code. Codes 006 and 007 derive from the 005 object, so a change to the
 * nodes or blocks must suit the three codes.
 */
#include "efd/layout_005_007/layout_005_007_tree.hpp"

#include "efd/layout_005_007/layout_005_007_bloco_0.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_1.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_c.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_d.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_e.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_g.hpp"
#include "efd/layout_005_007/layout_005_007_bloco_h.hpp"
#include "efd/layout_005_007/layout_005_007_run.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace efd::layout005_007 {

using namespace engine;

namespace {

// Key 2 holds the counts; key 3 goes right before 0990.
constexpr int ChavesDoInicio[] = {2, 6, 7, 8, 9, 10, 11, 12, 17};
// Key 3 is missing from the start list above, so it is cleared only through block 0's entry below.
constexpr int ChavesAntesDo0990[] = {3};

// Block 0 gets its opening from the tree itself, while block 9 names a query for it.
constexpr Block Blocos[] = {
    {.letter = '0', .opening = Opening::InTree, .clearKeysBeforeClosing = ChavesAntesDo0990},
    AberturaBlocoC,
    AberturaBlocoD,
    AberturaBlocoE,
    AberturaBlocoG,
    AberturaBlocoH,
    AberturaBloco1,
    {.letter = '9', .openingQuery = "Q_Registro9001"},
};

// The inventory pass sits before 0000, since block 0 lists its items, units and participants.
constexpr auto Arvore = joinNodes(ValidacoesC, Exercicio, PasseInventario, Registro0000, Bloco0AteParticipantes,
                                  Bloco0DosParticipantes, Registros0300, Bloco0Tabelas, Registros0500, BlocoC, BlocoD,
                                  BlocoE, BlocoG, BlocoH, Bloco1);

constexpr Layout Layout005{.code = "005", .blocks = Blocos, .tree = Arvore, .clearKeysAtStart = ChavesDoInicio,
                           .line = Line::Trimmed, .failure = FailurePolicy::ReportError, .sqlPrefix = SqlPrefix};
constexpr Layout Layout006 = sameTree(Layout005, "006", ChavesDoInicio);
constexpr Layout Layout007 = sameTree(Layout005, "007", ChavesDoInicio);

}

// The reference points to a constant of static storage, so callers may keep it. The match is
// exact: "006" fails on the first entry and returns the second, while "6" or "008" matches none
// and throws.
const engine::Layout& layout(std::string_view codigo)
{
    for (const Layout* tree : {&Layout005, &Layout006, &Layout007})
        if (tree->code == codigo)
            return *tree;
    throw std::invalid_argument("EFD: no tree of layout " + std::string(codigo));
}

}
