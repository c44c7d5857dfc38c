#include "efd/layout_002_004/layout_002_004_tree.hpp"

#include <stdexcept>
#include <string>

namespace efd::layout002_004 {

using namespace engine;

namespace {

// Key 1 holds the file's companies, filled from the window before the run; the rest are the
// run's own. Layouts 002 and 003 keep no key 12.
constexpr int ChavesDoInicio004[] = {2, 10, 11, 12, 7, 8, 9};
constexpr int ChavesDoInicio003[] = {2, 10, 11, 7, 8, 9};

// The blocks whose registers are still to come have no movement (SemDados); block C has it
// when it has an invoice, block D a transport document; block E always has the settlement of the period; block H an inventory
// with a value.
constexpr Block Blocos[] = {
    {.letter = '0', .opening = Opening::InTree},
    {.letter = 'C', .openingQuery = "Q_RegistroC001", .movementRows = "C100", .body = Body::WithMovement},
    {.letter = 'D', .openingQuery = "Q_RegistroD001", .movementRows = "D100"},
    {.letter = 'E', .openingQuery = "Q_RegistroE001"},
    {.letter = 'G', .openingQuery = "Q_RegistroG001", .movementGate = "SemDados", .since = "004"},
    {.letter = 'H', .openingQuery = "Q_RegistroH001", .movementGate = "InventarioComValor002_004",
     .body = Body::WithMovement},
    {.letter = '1', .openingQuery = "Q_Registro1001", .movementGate = "SemDados"},
    {.letter = '9', .openingQuery = "Q_Registro9001"},
};

constexpr Node Arvore[] = {
    // ECF sales whose series no fiscal printer carries, for the inconsistency report.
    {.code = "ValidaC400", .query = "Q_ValidaRegistroC400", .output = Output::None, .intoKey = 12,
     .keyColumn = "sequencial_nota_saida", .since = "004"},
    // The exercise configuration: without the 0100 row nothing is written (layout 002 goes on).
    {.code = "Exercicio", .query = "Q_Registro0100", .rows = Rows::First, .output = Output::None,
     .ifEmpty = IfEmpty::Stop,
     .message = "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ",
     .since = "003"},
    // The inventory pre-pass: the items and units of block H and its total.
    {.code = "Inventario", .query = "Q_RegistroH005_H010", .gate = "BlocoH", .output = Output::None,
     .hook = "Inventario002_004"},
    // Block 0.
    {.code = "0000", .query = "Q_Registro0000", .columns = 15, .rows = Rows::First, .count = Count::Always},
    {.code = "0001", .query = "Q_Registro0001", .columns = 2, .count = Count::Always},
    {.code = "0005", .query = "Q_Registro0005", .columns = 10, .rows = Rows::First, .count = Count::Always},
    // The registrations as tax substitute, staged as stored (layouts 003 and 004), then read back;
    // layout 002 reads them and the participants straight from the documents.
    {.code = "Staging0015", .gate = "ComExercicio", .output = Output::None, .hook = "Staging0015", .since = "003"},
    {.code = "0015", .query = "Q_Registro0015", .columns = 3, .gate = "ComExercicio"},
    {.code = "0100", .query = "Q_Registro0100", .columns = 14, .gate = "ComExercicio", .rows = Rows::First},
    // The participants, each with the registration the check chooses (layouts 003 and 004).
    {.code = "LimpaStaging0150", .gate = "ComExercicio", .output = Output::None, .hook = "LimpaStaging0150",
     .since = "003"},
    {.code = "Staging0150", .gate = "ComExercicio", .output = Output::None, .hook = "Staging0150", .since = "003"},
    {.code = "0150", .query = "Q_Registro0150", .columns = 13, .gate = "ComExercicio"},
    {.code = "0190", .query = "Q_Registro0190", .columns = 3, .gate = "ComExercicio"},
    // Items without NCM go to the inconsistency report (not in layout 002, which has none).
    {.code = "0200", .query = "Q_Registro0200", .columns = 12, .gate = "ComExercicio", .hook = "NcmAusente002_004"},
    {.code = "0400", .query = "Q_Registro0400", .columns = 3, .gate = "ComExercicio"},
    {.code = "0450", .query = "Q_Registro0450", .columns = 3, .gate = "ComExercicio"},
    // Block C: the invoices with their items (third parties' NF-e and the paper models) and
    // their analytical records.
    {.code = "C100", .query = "Q_RegistroC100", .columns = 29},
    {.code = "C170", .query = "Q_RegistroC170", .columns = 37, .parent = "C100", .gate = "ItensDaNota002_004",
     .fromParent = "id_nota_fiscal", .fetch = Fetch::Batch},
    {.code = "C190", .query = "Q_RegistroC190", .columns = ToEndMark, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = Fetch::Batch},
    // Block D: the transport documents with their analytical records.
    {.code = "D100", .query = "Q_RegistroD100", .columns = 23},
    {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "TransporteAnalitico",
     .fromParent = "id_nota_fiscal"},
    // Block E: the own-ICMS settlement with its adjustments and the IPI settlement, zeros when
    // the period has none.
    {.code = "E100", .query = "Q_RegistroE100", .columns = 3},
    {.code = "E110", .query = "Q_RegistroE110", .columns = 15, .rows = Rows::First},
    {.code = "E111", .query = "Q_RegistroE111", .columns = 4},
    {.code = "E500", .query = "Q_RegistroE500", .columns = 4},
    {.code = "E520", .query = "Q_RegistroE520", .columns = 8, .rows = Rows::First},
    // Block H: the date and total of the inventory, then its items.
    {.code = "H005", .hook = "H005_002_004"},
    {.code = "H010", .query = "Q_RegistroH005_H010", .columns = 10, .sql = "H010_002_004"},
};


constexpr Layout Layout004{
    .code = "004",
    .blocks = Blocos,
    .tree = Arvore,
    .clearKeysAtStart = ChavesDoInicio004,
    .line = Line::AsReturned,
    .failure = FailurePolicy::ClosingPart,
    .sqlPrefix = SqlPrefix,
};
constexpr Layout Layout003{
    .code = "003",
    .blocks = Blocos,
    .tree = Arvore,
    .clearKeysAtStart = ChavesDoInicio003,
    .line = Line::AsReturned,
    .failure = FailurePolicy::ClosingPart,
    .sqlPrefix = SqlPrefix,
};
constexpr Layout Layout002{
    .code = "002",
    .blocks = Blocos,
    .tree = Arvore,
    .clearKeysAtStart = ChavesDoInicio003,
    .line = Line::AsReturned,
    .failure = FailurePolicy::ClosingPart,
    .sqlPrefix = SqlPrefix,
};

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
