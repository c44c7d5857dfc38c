#include "efd/layout_005_009/layout_009_tree.hpp"

#include "efd/layout_005_009/layout_009_bloco_c.hpp"
#include "efd/layout_005_009/layout_009_blocos_d_e.hpp"
#include "efd/layout_005_009/layout_009_blocos_g_h_1.hpp"
#include "efd/layout_005_009/layout_009_bloco_k.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"

namespace efd::layout009 {

using namespace engine;

namespace {

// Key 2 holds the counts; key 3 goes right before 0990.
constexpr int ChavesDoInicio[] = {2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
constexpr int ChavesDoInicio008[] = {2, 6, 7, 8, 9, 10, 11, 12, 17};
constexpr int ChavesAntesDo0990[] = {3};

// The blocks whose registers are still to come have no movement (SemDados); E001 says "0".
constexpr Block Blocos[] = {
    {.letter = '0', .opening = Opening::InTree, .clearKeysBeforeClosing = ChavesAntesDo0990},
    {.letter = 'C', .openingQuery = "Q_RegistroC001", .movementRows = "NotasC100 C100 C400 C500 C600"},
    {.letter = 'D', .openingQuery = "Q_RegistroD001", .movementRows = "D100 D500 D600"},
    {.letter = 'E', .openingQuery = "Q_RegistroE001"},
    {.letter = 'G', .openingQuery = "Q_RegistroG001", .movementGate = "G009ComCiap"},
    {.letter = 'H', .openingQuery = "Q_RegistroH001", .movementGate = "InventarioComValor", .body = Body::WithMovement},
    {.letter = 'K', .presence = "BlocoK", .openingQuery = "Q_RegistroK001", .movementGate = "BlocoKComK200",
     .body = Body::WithMovement, .closing = Closing::Query, .closingQuery = "Q_RegistroK990", .since = "009"},
    // 1010 is written in every run, so block 1 always has movement.
    {.letter = '1', .openingQuery = "Q_Registro1001"},
    {.letter = '9', .openingQuery = "Q_Registro9001"},
};

// Block 0 after the check of the ECF sales and the exercise configuration.
constexpr auto Bloco0 = std::to_array<Node>({
    // The inventory pre-pass: participants, items, units and the total of block H.
    {.code = "Inventario", .query = "Q_RegistroH005_H010", .gate = "BlocoH", .output = Output::None,
     .hook = "InventarioItem"},
    // Block 0.
    {.code = "0000", .query = "Q_Registro0000", .columns = 15, .count = Count::Always, .keep = Keep::FirstRow,
     .keepColumns = "gera_bloco_1400 gera_bloco_k ind_ativ"},
    {.code = "0001", .query = "Q_Registro0001", .columns = 2},
    {.code = "0005", .query = "Q_Registro0005", .columns = 10},
    {.code = "Staging0015", .output = Output::None, .hook = "Staging0015"},
    {.code = "0015", .query = "Q_Registro0015", .columns = 3},
    {.code = "0100", .query = "Q_Registro0100", .columns = 14, .rows = Rows::First},
    {.code = "LimpaStaging0150", .output = Output::None, .hook = "LimpaStaging0150"},
});

// The participants, items and units of block 0 from the staging of 0150 on.
constexpr auto Bloco0Participantes = std::to_array<Node>({
    // The period's items and documents, staged once for the participants, units, items, natures
    // and observations below.
    {.code = "PreparaBloco0", .output = Output::None, .hook = "PreparaBloco0"},
    {.code = "Staging0150", .output = Output::None, .hook = "Staging0150EmLotes"},
    {.code = "0150", .query = "Q_Registro0150", .columns = 13},
    // The items of 0200 read ahead, so that 0190 lists the unit of every one of them and 0200 the
    // components that their 0210 lines name.
    {.code = "Passe0200", .query = "Q_Registro0200", .output = Output::None, .hook = "UnidadeDoItem"},
    {.code = "Passe0210", .query = "Q_Registro0210", .parent = "Passe0200", .gate = "ComponentesDoPasse",
     .fromParent = "codigo_produto=cod_item", .fetch = Fetch::Batch, .output = Output::None, .hook = "ComponenteDaFicha",
     .since = "009"},
    {.code = "0190", .query = "Q_Registro0190", .columns = 3},
    {.code = "0200", .query = "Q_Registro0200", .columns = 12, .hook = "NcmAusente"},
    {.code = "0210", .query = "Q_Registro0210", .columns = 4, .parent = "0200", .gate = "Componentes0210",
     .fromParent = "codigo_produto=cod_item", .fetch = Fetch::Batch, .count = Count::Always, .since = "009"},
    // The goods of CIAP, their accounts and cost centres only in a period with CIAP movement.
    {.code = "0300", .query = "Q_Registro0300", .columns = 7, .gate = "CiapDoPeriodo"},
    {.code = "0305", .query = "Q_Registro0305", .columns = 4, .parent = "0300", .fromParent = "id_bem"},
    {.code = "0400", .query = "Q_Registro0400", .columns = 3},
    {.code = "0450", .query = "Q_Registro0450", .columns = 3},
    {.code = "0460", .query = "Q_Registro0460", .columns = 3},
    {.code = "0500", .query = "Q_Registro0500", .columns = 7, .gate = "CiapDoPeriodo"},
    // The inventory's account, which every H010 line names.
    {.code = "0500", .query = "Q_Registro0500Inventario", .columns = 7, .gate = "InventarioComValor"},
    {.code = "0600", .query = "Q_Registro0600", .columns = 4, .gate = "CiapCom0300"},
});

constexpr auto Arvore = joinNodes(layout018::ValidaC400, layout018::Exercicio, Bloco0, PasseBlocoK, Bloco0Participantes,
                                  BlocoC, BlocoD, BlocoE, BlocoG, BlocoH, BlocoK, Bloco1);

constexpr Layout Layout009{.code = "009", .blocks = Blocos, .tree = Arvore, .clearKeysAtStart = ChavesDoInicio,
                           .line = Line::Trimmed, .failure = FailurePolicy::ReportError, .sqlPrefix = SqlPrefix};

constexpr Layout Layout008 = sameTree(Layout009, "008", ChavesDoInicio008);

}

const Layout& layout()
{
    return Layout009;
}

const Layout& layout008()
{
    return Layout008;
}

}
