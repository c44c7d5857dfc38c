#include "efd/layout_002_004/layout_002_004_tree.hpp"

#include "efd/layout_002_004/layout_002_004_bloco_c.hpp"
#include "efd/layout_002_004/layout_002_004_blocos_d_e.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"

#include <stdexcept>
#include <string>

namespace efd::layout002_004 {

using namespace engine;

namespace {

// Key 1 holds the file's companies, filled from the window before the run; the rest are the
// run's own. Layouts 002 and 003 keep no key 12.
constexpr int ChavesDoInicio004[] = {2, 10, 11, 12, 13, 7, 8, 9, 17};
constexpr int ChavesDoInicio003[] = {2, 10, 11, 13, 7, 8, 9, 17};

// Block C has movement when it has a document of one of its groups, block D a transport document or a communication
// invoice, block G an appropriation of CIAP, block H an inventory with a value, block 1 an export,
// a value of 1400 or a contingency range; block E always has the settlement of the period.
constexpr Block Blocos[] = {
    {.letter = '0', .opening = Opening::InTree},
    {.letter = 'C', .openingQuery = "Q_RegistroC001", .movementRows = "NotasC100 C300 C350 C400 C500 C600",
     .body = Body::WithMovement},
    {.letter = 'D', .openingQuery = "Q_RegistroD001", .movementRows = "D100 D500 D600"},
    {.letter = 'E', .openingQuery = "Q_RegistroE001"},
    {.letter = 'G', .openingQuery = "Q_RegistroG001", .movementGate = "G009ComCiap", .since = "004"},
    {.letter = 'H', .openingQuery = "Q_RegistroH001", .movementGate = "InventarioComValor002_004",
     .body = Body::WithMovement},
    {.letter = '1', .openingQuery = "Q_Registro1001", .movementRows = "1100 1400 1700"},
    {.letter = '9', .openingQuery = "Q_Registro9001"},
};

constexpr auto Bloco0 = std::to_array<Node>({
    // The file's companies as a run value, for the queries read beside the run.
    {.code = "EmpresasDoArquivo", .output = Output::None, .hook = "EmpresasDoArquivo002_004"},
    // ECF sales whose series no fiscal printer carries, for the inconsistency report.
    {.code = "ValidaC400", .query = "Q_ValidaRegistroC400", .output = Output::None, .intoKey = 12,
     .keyColumn = "sequencial_nota_saida", .since = "004"},
    // The exercise configuration: without the 0100 row nothing is written (layout 002 goes on).
    {.code = "Exercicio", .query = "Q_Registro0100", .rows = Rows::First, .output = Output::None,
     .ifEmpty = IfEmpty::Stop,
     .message = layout018::SemExercicio, .since = "003"},
    // The inventory pre-pass: the items and units of block H and its total; in layout 002 those
    // of the items the user selected in the window, when the selection is on.
    {.code = "Inventario", .query = "Q_RegistroH005_H010", .gate = "InventarioDoSistema002_004",
     .params = "seleciona=1", .output = Output::None, .hook = "Inventario002_004"},
    {.code = "InventarioSelecionado", .gate = "InventarioSelecionado002", .output = Output::None,
     .hook = "InventarioSelecionado002", .until = "002"},
    // Block 0.
    {.code = "0000", .query = "Q_Registro0000", .columns = 15, .rows = Rows::First, .count = Count::Always},
    {.code = "0001", .query = "Q_Registro0001", .columns = 2, .count = Count::Always},
    {.code = "0005", .query = "Q_Registro0005", .columns = 10, .rows = Rows::First, .count = Count::Always},
    // The registrations as tax substitute, staged as stored (layouts 003 and 004), then read back;
    // layout 002 reads them and the participants straight from the documents.
    {.code = "Staging0015", .gate = "ComExercicio", .output = Output::None, .hook = "Staging0015", .since = "003"},
    {.code = "0015", .query = "Q_Registro0015", .columns = 3, .gate = "ComExercicio"},
    {.code = "0100", .query = "Q_Registro0100", .columns = 14, .gate = "ComExercicio", .rows = Rows::First},
    // The period's items and documents, staged once for the participants, units, items, natures
    // and observations below.
    {.code = "PreparaBloco0", .gate = "ComExercicio", .output = Output::None, .hook = "PreparaBloco0"},
    // The participants, each with the registration the check chooses (layouts 003 and 004).
    {.code = "LimpaStaging0150", .gate = "ComExercicio", .output = Output::None, .hook = "LimpaStaging0150",
     .since = "003"},
    {.code = "Staging0150", .gate = "ComExercicio", .output = Output::None, .hook = "Staging0150EmLotes",
     .since = "003"},
    {.code = "0150", .query = "Q_Registro0150", .columns = 13, .gate = "ComExercicio"},
    {.code = "0190", .query = "Q_Registro0190", .columns = 3, .gate = "ComExercicio"},
    // Items without NCM go to the inconsistency report (not in layout 002, which has none).
    {.code = "0200", .query = "Q_Registro0200", .columns = 12, .gate = "ComExercicio", .hook = "NcmAusente002_004"},
    // Layouts 002 and 003: the conversions of its units under each item.
    {.code = "0220", .query = "Q_Registro0220", .columns = 3, .parent = "0200", .fromParent = "cod_item",
     .until = "003"},
    // The goods of CIAP with their cost centres (layout 004), only in a period with CIAP movement.
    {.code = "0300", .query = "Q_Registro0300", .columns = 7, .gate = "CiapDoPeriodo", .since = "004"},
    {.code = "0305", .query = "Q_Registro0305", .columns = 4, .parent = "0300", .fromParent = "id_bem",
     .line = Line::Trimmed, .since = "004"},
    {.code = "0400", .query = "Q_Registro0400", .columns = 3, .gate = "ComExercicio"},
    {.code = "0450", .query = "Q_Registro0450", .columns = 3, .gate = "ComExercicio"},
    // Layouts 002 and 003: the observations that the analytical records cite.
    {.code = "0460", .query = "Q_Registro0460", .columns = 3, .gate = "ComExercicio", .until = "003"},
    // The accounts and cost centres of those goods.
    {.code = "0500", .query = "Q_Registro0500", .columns = 7, .gate = "CiapDoPeriodo", .since = "004"},
    // The inventory's account that H010 names.
    {.code = "0500", .query = "Q_Registro0500Inventario", .columns = 7, .gate = "InventarioComValor002_004",
     .since = "004"},
    {.code = "0600", .query = "Q_Registro0600", .columns = 4, .gate = "CiapCom0300", .since = "004"},
});

constexpr auto BlocoH = std::to_array<Node>({
    // Block H: the date and total of the inventory, then its items.
    {.code = "H005", .hook = "H005_002_004"},
    {.code = "H010", .query = "Q_RegistroH005_H010", .columns = 10, .gate = "InventarioDoSistema002_004",
     .params = "seleciona=1"},
    {.code = "H010", .gate = "InventarioSelecionado002", .hook = "H010Selecionado002", .until = "002"},
});

// Block G (layout 004): the appropriation of the period, built from its query and the first
// movement, then the movements of the goods with their acquisition documents.
constexpr auto BlocoG = std::to_array<Node>({
    {.code = "G110", .columns = 10, .gate = "G009ComCiap", .count = Count::Always, .hook = "G009G110"},
    {.code = "G125", .query = "Q_RegistroG125", .columns = 10, .parent = "G110", .count = Count::Always},
    {.code = "G130", .query = "Q_RegistroG130", .columns = 8, .parent = "G125", .fromParent = "tipo_mov,id_bem",
     .count = Count::Always, .line = Line::Trimmed},
    {.code = "G140", .query = "Q_RegistroG140", .columns = 3, .parent = "G130",
     .fromParent = "id_nota_fiscal,id_item_nota", .count = Count::Always, .line = Line::Trimmed},
});

// Block 1: the exports with their documents, the values per municipality, the contingency ranges
// with their cancelled and voided numbers.
constexpr auto Bloco1 = std::to_array<Node>({
    {.code = "1100", .query = "Q_Registro1100", .columns = 12, .line = Line::Trimmed},
    {.code = "1105", .query = "Q_Registro1105", .columns = 7, .parent = "1100", .fromParent = "id_invoice",
     .count = Count::Always, .line = Line::Trimmed},
    // The values of the state of Mato Grosso per municipality (layout 004).
    {.code = "1400", .query = "Q_Registro1400", .columns = 4, .since = "004"},
    {.code = "1700", .query = "Q_Registro1700", .columns = 8, .since = "003"},
    {.code = "1710", .query = "Q_Registro1710", .columns = 3, .parent = "1700",
     .fromParent = "num_doc_ini=num_doc_inicio,num_doc_fim", .count = Count::Always, .since = "004"},
    // Layout 003 lists the cancelled numbers of the period once, after every range.
    {.code = "1710", .query = "Q_Registro1710", .columns = 3, .since = "003", .until = "003"},
});

constexpr auto Arvore = joinNodes(Bloco0, BlocoC, BlocoD, BlocoE, BlocoG, BlocoH, Bloco1);

constexpr Layout Layout004{.code = "004", .blocks = Blocos, .tree = Arvore, .clearKeysAtStart = ChavesDoInicio004,
                           .line = Line::AsReturned, .failure = FailurePolicy::ClosingPart, .sqlPrefix = SqlPrefix};
constexpr Layout Layout003 = sameTree(Layout004, "003", ChavesDoInicio003);
constexpr Layout Layout002 = sameTree(Layout004, "002", ChavesDoInicio003);

}

const Layout& layout(std::string_view leiaute)
{
    if (leiaute == "004")
        return Layout004;
    if (leiaute == "003")
        return Layout003;
    if (leiaute == "002")
        return Layout002;
    throw std::invalid_argument("EFD: no tree for layout " + std::string(leiaute));
}

}
