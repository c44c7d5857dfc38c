#include "efd/layout_014_016/layout_014_016_tree.hpp"

#include "efd/layout_014_016/layout_014_016_bloco_1.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_c.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_d.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_e.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_g.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_h.hpp"
#include "efd/layout_014_016/layout_014_016_bloco_k.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace efd::layout014_016 {

using namespace engine;

namespace {

// Key 2 holds the counts; key 3 goes right before 0990. Layout 014 has no K291, so no key 92.
constexpr int ChavesDoInicio[] = {2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 77, 92, 17};
constexpr int ChavesDoInicio014[] = {2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 77, 17};
constexpr int ChavesAntesDo0990[] = {3};

constexpr char OpcoesDe015[] = "gera_bloco_1400 gera_bloco_k tipo_doc_bloco_k bloco_k_completo";
constexpr char OpcoesDe016[] = "gera_bloco_1400 gera_bloco_k tipo_doc_bloco_k bloco_k_completo gera_registro_c197 "
                               "saida_credito_registro_e110 saida_registro_e111 devolucao_saida_debito_e110 "
                               "devolucao_saida_credito_e110 devolucao_saida_e111";

constexpr Block Blocos[] = {
    {.letter = '0', .opening = Opening::InTree, .clearKeysBeforeClosing = ChavesAntesDo0990},
    {.letter = 'B', .openingQuery = "Q_RegistroB001", .movementGate = "SemDados", .body = Body::WithMovement},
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
    // Block 0. The 0000 row keeps the settlement options that the later blocks read.
    {.code = "0000", .query = "Q_Registro0000", .columns = 15, .keep = Keep::FirstRow, .keepColumns = OpcoesDe015,
     .until = "015"},
    {.code = "0000", .query = "Q_Registro0000", .columns = 15, .keep = Keep::FirstRow, .keepColumns = OpcoesDe016,
     .since = "016"},
});

constexpr auto Bloco0AteParticipantes = std::to_array<Node>({
    {.code = "0001", .query = "Q_Registro0001", .columns = 2},
    {.code = "0002", .query = "Q_Registro0002", .columns = 2, .count = Count::WhenWritten},
    {.code = "0005", .query = "Q_Registro0005", .columns = 10},
    {.code = "Staging0015", .output = Output::None, .hook = "Staging0015Verificada"},
    {.code = "0015", .query = "Q_Registro0015", .columns = 3},
    {.code = "0100", .query = "Q_Registro0100", .columns = 14, .rows = Rows::First},
    {.code = "LimpaStaging0150", .output = Output::None, .hook = "LimpaStaging0150"},
});

constexpr auto Bloco0DosParticipantes = std::to_array<Node>({
    {.code = "Staging0150", .output = Output::None, .hook = "Staging0150EmLotes"},
    {.code = "0150", .query = "Q_Registro0150", .columns = 13},
    // The document items of the period, staged once for the units, items, conversions and natures below.
    {.code = "ItensBloco0", .output = Output::None, .hook = "ItensBloco0"},
    // Before 016 the components of the products' bills of materials are items and units of
    // block 0 too: a pass over the items of 0200 lists them before 0190 and 0200 are written.
    {.code = "Passe0200", .query = "Q_Registro0200", .output = Output::None, .until = "015"},
    {.code = "Passe0210", .query = "Q_Registro0210", .parent = "Passe0200", .gate = "ComponentesDoItem",
     .fromParent = "codigo_produto=cod_item", .output = Output::None, .hook = "Componente0210", .until = "015"},
    {.code = "0190", .query = "Q_Registro0190", .columns = 3},
    {.code = "0200", .query = "Q_Registro0200", .columns = 13, .hook = "NcmAusente"},
    {.code = "0205", .query = "Q_Registro0205", .columns = 5, .parent = "0200", .fromParent = "codigo_produto=cod_item",
     .fetch = Fetch::Ahead},
    {.code = "0210", .query = "Q_Registro0210", .columns = 4, .parent = "0200", .gate = "Registro0210",
     .fromParent = "codigo_produto=cod_item", .until = "015"},
    {.code = "0220", .query = "Q_Registro0220", .columns = 3, .parent = "0200", .gate = "ItemComMaterial",
     .fromParent = "codigo_material", .fetch = Fetch::Batch, .until = "015"},
    {.code = "0220", .query = "Q_Registro0220", .columns = 4, .parent = "0200", .gate = "ItemComMaterial",
     .fromParent = "codigo_material", .fetch = Fetch::Batch, .since = "016"},
    // The CIAP registers only when the period has CIAP parcels (as the G110 row of block G).
    {.code = "0300", .query = "Q_Registro0300", .columns = 7, .gate = "CIAPDoPeriodo"},
    {.code = "0305", .query = "Q_Registro0305", .columns = 4, .parent = "0300", .fromParent = "id_bem"},
    {.code = "0400", .query = "Q_Registro0400", .columns = 3},
    {.code = "0450", .query = "Q_Registro0450", .columns = 3},
    {.code = "0460", .query = "Q_Registro0460", .columns = 3},
    {.code = "0500", .query = "Q_Registro0500", .columns = 7, .gate = "CIAPDoPeriodo"},
    // The accounts the inventory and the document registers name, beyond the CIAP ones.
    {.code = "0500", .query = "Q_Registro0500Documentos", .columns = 7, .gate = "ContasDosDocumentos"},
    // The cost centres that the 0305 lines name.
    {.code = "0600", .query = "Q_Registro0600", .columns = 4, .gate = "CIAPCom0305"},
});

// The passes that feed block 0 sit where its lists need them: the inventory before 0000, and
// block K, 1601, 1100 and C160 before the participants are staged (1400 names no unit and no
// item of block 0: its COD_ITEM_IPM is the state's code).
constexpr auto Arvore = joinNodes(layout018::ValidaC400, layout018::ValidacoesDosAjustes, layout018::Exercicio,
                                  PasseInventario, Registro0000, Bloco0AteParticipantes, PasseBlocoK,
                                  PassesBloco1, PasseC160, Bloco0DosParticipantes, BlocoC, BlocoD, BlocoE, BlocoG,
                                  BlocoH, BlocoK, Bloco1);

constexpr Layout Layout014{.code = "014", .blocks = Blocos, .tree = Arvore, .clearKeysAtStart = ChavesDoInicio014,
                           .line = Line::Trimmed, .failure = FailurePolicy::ReportError, .sqlPrefix = SqlPrefix};
constexpr Layout Layout015 = sameTree(Layout014, "015", ChavesDoInicio);
constexpr Layout Layout016 = sameTree(Layout014, "016", ChavesDoInicio);

}

engine::SqlSource consultas()
{
    return engine::SqlSource([proprias = engine::SqlSource::resources(SqlPrefix),
                              de018 = engine::SqlSource::resources(layout018::SqlPrefix)](
                                 std::string_view nome) -> std::optional<std::string> {
        if (auto texto = proprias.find(nome))
            return texto;
        return de018.find(nome);
    });
}

const Layout& layout(std::string_view codigo)
{
    if (codigo == "014")
        return Layout014;
    if (codigo == "015")
        return Layout015;
    if (codigo == "016")
        return Layout016;
    throw std::invalid_argument("EFD: no register tree of layout " + std::string(codigo) + " here");
}

}
