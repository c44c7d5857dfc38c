#pragma once

// Block C of layouts 002 to 004: the goods invoices (C100 and the registers under it), the
// consumer sales notes of model 02 summed per series and day (C300 to C321, files of profile B)
// or one by one (C350 to C390, the other profiles), the fiscal printers with their Z readings
// and sales (C400 to C490, layout 004 only) and the utility invoices (C500 to C590, the exits of
// a file of profile B consolidated in C600 to C690). The registers whose query is the same as
// layout 009's read its text (layout_002_004_run.cpp); those write a blank where a field is
// empty, so their lines are trimmed. The block has movement when any of its groups has a
// document.

#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout002_004 {

inline constexpr auto BlocoC = std::to_array<engine::Node>({
    // The documents of C100 in file order. The invoices' lines, their items and analytical
    // records are read beside the run, each a query for the period on a connection of its own;
    // the other registers under an invoice are fetched per batch of its streamed rows.
    {.code = "NotasC100", .query = "Q_NotasC100", .output = engine::Output::None, .block = 'C'},
    {.code = "C100", .query = "Q_RegistroC100", .columns = 29, .parent = "NotasC100",
     .fromParent = "documento,id_nota_fiscal", .fetch = engine::Fetch::Stream},
    // The observation, and under it the documents the invoice refers to and the places of
    // collection and delivery (before layout 004 only for the invoices of third parties).
    {.code = "C110", .query = "Q_RegistroC110", .columns = 3, .parent = "C100", .gate = "ObservacaoDaNota002_004",
     .fromParent = "id_nota_fiscal", .rows = engine::Rows::First,
     .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    {.code = "C113", .query = "Q_RegistroC113", .columns = 9, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    // The fiscal coupon an invoice refers to; one whose number or date is unknown is left out and
    // the invoice goes to the inconsistency report (key 13).
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    {.code = "ValidaC114", .query = "Q_ValidaRegistroC114", .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .count = engine::Count::Never, .output = engine::Output::None, .intoKey = 13,
     .keyColumn = "id_nota_fiscal"},
    {.code = "C115", .query = "Q_RegistroC115", .columns = 10, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    // An invoice that refers to a coupon without a C110 of its own (before 004 also one of the
    // company's own issue): a C110 of its own for its coupons, which the guide lists under C110
    // only.
    {.code = "C110", .query = "Q_RegistroC110Cupom", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    {.code = "ValidaC114", .query = "Q_ValidaRegistroC114", .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .count = engine::Count::Never, .output = engine::Output::None, .intoKey = 13,
     .keyColumn = "id_nota_fiscal"},
    // Layout 002 has no NUM_ACDRAW in C120, nor the connection type and voltage group in C500.
    {.code = "C120", .query = "Q_RegistroC120", .columns = 6, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed, .since = "003"},
    {.code = "C120", .query = "Q_RegistroC120", .columns = 5, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed, .until = "002"},
    {.code = "C130", .query = "Q_RegistroC130", .columns = 8, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    {.code = "C140", .query = "Q_RegistroC140", .columns = 7, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    {.code = "C141", .query = "Q_RegistroC141", .columns = 4, .parent = "C140",
     .fromParent = "id_nota_fiscal,chave_titulo=chave,parcela_titulo=parcela", .line = engine::Line::Trimmed},
    {.code = "C160", .query = "Q_RegistroC160", .columns = 7, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .fetch = engine::Fetch::Batch, .line = engine::Line::Trimmed},
    {.code = "C170", .query = "Q_RegistroC170", .columns = 37, .parent = "C100", .gate = "ItensDaNota002_004",
     .fromParent = "documento,id_nota_fiscal", .fetch = engine::Fetch::Stream},
    // ISSQN is of model 01 items only (the query's own condition too): few, one by one.
    {.code = "C172", .query = "Q_RegistroC172", .columns = 4, .parent = "C170", .gate = "Modelo01",
     .fromParent = "id_item_nota", .rows = engine::Rows::First, .line = engine::Line::Trimmed},
    // Layout 002: the last entry with ICMS-ST of the goods of each exit item.
    {.code = "C176", .query = "Q_RegistroC176", .columns = 9, .parent = "C170", .fromParent = "id_item_nota",
     .rows = engine::Rows::First, .line = engine::Line::Trimmed, .until = "002"},
    {.code = "C190", .query = "Q_RegistroC190", .columns = engine::ToEndMark, .parent = "C100",
     .fromParent = "documento,id_nota_fiscal", .fetch = engine::Fetch::Stream},
    // A voided number: its line from the list's row, nothing under it.
    {.code = "C100", .query = "Q_RegistroC100Inutilizada", .columns = 29, .parent = "NotasC100",
     .gate = "NumeroInutilizado002_004", .fromParent = "ser,num_doc"},
    // Model 02, summed per series and day, the cancelled numbers of the range apart.
    {.code = "C300", .query = "Q_RegistroC300", .columns = 11},
    {.code = "C310", .query = "Q_RegistroC310", .columns = 2, .parent = "C300", .fromParent = "doc_inicial,doc_final"},
    {.code = "C320", .query = "Q_RegistroC320", .columns = 9, .parent = "C300", .fromParent = "serie,dia"},
    {.code = "C321", .query = "Q_RegistroC321", .columns = 10, .parent = "C320",
     .fromParent = "serie,dia,cst_icms,cfop,aliq_icms"},
    // Model 02, one by one.
    {.code = "C350", .query = "Q_RegistroC350", .columns = 12},
    {.code = "C370", .query = "Q_RegistroC370", .columns = 7, .parent = "C350", .fromParent = "id_nota_fiscal"},
    {.code = "C390", .query = "Q_RegistroC390", .columns = 9, .parent = "C350", .fromParent = "id_nota_fiscal"},
    // The fiscal printers.
    {.code = "C400", .query = "Q_RegistroC400", .columns = 5, .since = "004"},
    {.code = "C405", .query = "Q_RegistroC405", .columns = 7, .parent = "C400", .fromParent = "sequencial_pdv",
     .since = "004"},
    {.code = "C410", .query = "Q_RegistroC410", .columns = 3, .parent = "C405", .fromParent = "id_reducao_z",
     .line = engine::Line::Trimmed, .since = "004"},
    {.code = "C420", .query = "Q_RegistroC420", .columns = 5, .parent = "C405", .fromParent = "id_reducao_z",
     .line = engine::Line::Trimmed, .since = "004"},
    {.code = "C460", .query = "Q_RegistroC460", .columns = 10, .parent = "C405", .fromParent = "id_reducao_z",
     .line = engine::Line::Trimmed, .since = "004"},
    {.code = "C470", .query = "Q_RegistroC470", .columns = 11, .parent = "C460", .gate = "VendaNaoCancelada",
     .fromParent = "id_nota_fiscal", .line = engine::Line::Trimmed, .since = "004"},
    {.code = "C490", .query = "Q_RegistroC490", .columns = 8, .parent = "C405", .fromParent = "id_reducao_z",
     .line = engine::Line::Trimmed, .since = "004"},
    // The utility invoices; only exits list their items.
    {.code = "C500", .query = "Q_RegistroC500", .columns = 27, .line = engine::Line::Trimmed, .since = "003"},
    {.code = "C500", .query = "Q_RegistroC500", .columns = 25, .line = engine::Line::Trimmed, .until = "002"},
    {.code = "C510", .query = "Q_RegistroC510", .columns = 21, .parent = "C500", .gate = "SaidaC500",
     .fromParent = "id_nota_fiscal", .line = engine::Line::Trimmed},
    {.code = "C590", .query = "Q_RegistroC590", .columns = 11, .parent = "C500", .fromParent = "id_nota_fiscal",
     .line = engine::Line::Trimmed},
    // The exit utility invoices of a file of profile B (always in layout 002), which C500 leaves
    // out, consolidated per day as its guide asks.
    {.code = "C600", .query = "Q_RegistroC600", .columns = 22, .line = engine::Line::Trimmed},
    {.code = "C601", .query = "Q_RegistroC601", .columns = 2, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser",
     .line = engine::Line::Trimmed},
    {.code = "C610", .query = "Q_RegistroC610", .columns = 17, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser",
     .line = engine::Line::Trimmed},
    {.code = "C690", .query = "Q_RegistroC690", .columns = 11, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser",
     .line = engine::Line::Trimmed},
});

}
