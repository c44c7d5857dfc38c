#include "efd/layout_010_013/layout_010_013_tree.hpp"

#include "efd/layout_010_013/layout_010_013_bloco_1.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_c.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_d.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_e.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_g.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_h.hpp"
#include "efd/layout_010_013/layout_010_013_bloco_k.hpp"
#include "efd/layout_014_016/layout_014_016_tree.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"

#include <array>
#include <set>
#include <stdexcept>
#include <string>

namespace efd::layout010_013 {

using namespace engine;

namespace {

// Key 2 holds the counts; key 3 goes right before 0990. Layout 010 has no rate-differential
// check, so key 16 is not its own.
constexpr int ChavesDoInicio[] = {2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
constexpr int ChavesDoInicio010[] = {2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
constexpr int ChavesAntesDo0990[] = {3};

constexpr Block Blocos[] = {
    {.letter = '0', .opening = Opening::InTree, .clearKeysBeforeClosing = ChavesAntesDo0990},
    // Block B came with layout 013, always without data.
    {.letter = 'B', .openingQuery = "Q_RegistroB001", .movementGate = "SemDados", .body = Body::WithMovement,
     .since = "013"},
    AberturaBlocoC,
    AberturaBlocoD,
    AberturaBlocoE,
    AberturaBlocoG,
    AberturaBlocoH,
    AberturaBlocoK,
    AberturaBloco1,
    {.letter = '9', .openingQuery = "Q_Registro9001"},
};

constexpr auto Registro0000 = std::to_array<Node>({
    // Block 0.
    {.code = "0000", .query = "Q_Registro0000", .columns = 15, .keep = Keep::FirstRow,
     .keepColumns = "gera_bloco_1400 gera_bloco_k tipo_doc_bloco_k bloco_k_completo ind_ativ"},
});

constexpr auto Bloco0AteParticipantes = std::to_array<Node>({
    {.code = "0001", .query = "Q_Registro0001", .columns = 2},
    {.code = "0005", .query = "Q_Registro0005", .columns = 10},
    {.code = "Staging0015", .output = Output::None, .hook = "Staging0015"},
    {.code = "0015", .query = "Q_Registro0015", .columns = 3},
    {.code = "0100", .query = "Q_Registro0100", .columns = 14, .rows = Rows::First},
    {.code = "LimpaStaging0150", .output = Output::None, .hook = "LimpaStaging0150"},
});

constexpr auto Bloco0DosParticipantes = std::to_array<Node>({
    {.code = "Staging0150", .output = Output::None, .hook = "Staging0150EmLotes"},
    {.code = "0150", .query = "Q_Registro0150", .columns = 13},
    // The document items of the period, staged once for the items, units, natures and conversions
    // below (the pass of the components reads the items of 0200 too).
    {.code = "ItensBloco0", .output = Output::None, .hook = "ItensBloco0"},
    // The components of the products that block K reports (types 03 and 04), for 0190 and 0200.
    {.code = "PasseFicha", .query = "Q_Registro0200", .gate = "PasseDasFichas", .output = Output::None},
    {.code = "PasseFicha0210", .query = "Q_Registro0210", .parent = "PasseFicha", .gate = "FichaDoPasse",
     .fromParent = "codigo_produto=cod_item", .output = Output::None, .hook = "ComponenteDaFicha"},
    {.code = "0190", .query = "Q_Registro0190", .columns = 3},
    {.code = "0200", .query = "Q_Registro0200", .columns = 13, .hook = "NcmAusente", .since = "011"},
    {.code = "0200", .query = "Q_Registro0200", .columns = 12, .hook = "NcmAusente", .until = "010"},
    {.code = "0210", .query = "Q_Registro0210", .columns = 4, .parent = "0200", .gate = "Ficha0210",
     .fromParent = "codigo_produto=cod_item"},
    // Layout 010 has no unit conversions.
    {.code = "0220", .query = "Q_Registro0220", .columns = 3, .parent = "0200", .gate = "ItemComMaterial",
     .fromParent = "codigo_material", .fetch = Fetch::Ahead, .since = "011"},
});

constexpr auto Bloco0Tabelas = std::to_array<Node>({
    {.code = "0400", .query = "Q_Registro0400DosItens", .columns = 3},
    {.code = "0450", .query = "Q_Registro0450", .columns = 3},
    {.code = "0460", .query = "Q_Registro0460", .columns = 3, .since = "011"},
    {.code = "0460", .query = "Q_Registro0460_010", .columns = 3, .until = "010"},
});

// The passes that feed block 0 sit where its lists need them: the inventory before 0000, and
// block K, 1600 and C160 before the participants are staged (1400 names the state's item code,
// no item or unit of block 0).
constexpr auto Arvore = joinNodes(ValidacoesC, layout018::Exercicio, PasseInventario, Registro0000,
                                  Bloco0AteParticipantes, PasseBlocoK, PassesBloco1, PasseC160, Bloco0DosParticipantes,
                                  Registros0300, Bloco0Tabelas, Registros0500, BlocoC, BlocoD, BlocoE, BlocoG, BlocoH,
                                  BlocoK, Bloco1);

constexpr Layout Layout010{.code = "010", .blocks = Blocos, .tree = Arvore, .clearKeysAtStart = ChavesDoInicio010,
                           .line = Line::Trimmed, .failure = FailurePolicy::ReportError, .sqlPrefix = SqlPrefix};
constexpr Layout Layout011 = sameTree(Layout010, "011", ChavesDoInicio);
constexpr Layout Layout012 = sameTree(Layout010, "012", ChavesDoInicio);
constexpr Layout Layout013 = sameTree(Layout010, "013", ChavesDoInicio);

// The queries and fragments whose text is layout 014's (the file's companies in each layout's own
// form); the other shared ones are 018's.
const std::set<std::string, std::less<>>& doLeiaute014()
{
    static const std::set<std::string, std::less<>> nomes{"Q_ApagaInventarioEFD", "Q_Registro1010", "Q_Registro1400",
                                                          "Q_Registro1710", "Q_RegistroC172", "Q_RegistroC405",
                                                          "Q_RegistroE510", "ipi_itens_periodo", "Q_RegistroC110Cupom"};
    return nomes;
}

}

engine::SqlSource consultas()
{
    // The texts these layouts share with the later ones live with the newest that reads them.
    return engine::SqlSource([proprias = engine::SqlSource::resources(SqlPrefix),
                              de014 = layout014_016::consultas(),
                              de018 = engine::SqlSource::resources(layout018::SqlPrefix)](
                                 std::string_view nome) -> std::optional<std::string> {
        if (auto texto = proprias.find(nome))
            return texto;
        if (doLeiaute014().count(nome))
            return de014.find(nome);
        return de018.find(nome);
    });
}

const engine::Layout& layout(std::string_view codigo)
{
    for (const Layout* tree : {&Layout010, &Layout011, &Layout012, &Layout013})
        if (tree->code == codigo)
            return *tree;
    throw std::invalid_argument("EFD: no tree of layout " + std::string(codigo));
}

}
