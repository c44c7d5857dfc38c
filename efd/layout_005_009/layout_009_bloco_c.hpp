#pragma once

// Block C of layout 009: the goods invoices (C100 and the registers under it), the fiscal
// printers with their Z readings and sales (C400 to C490), the utility invoices (C500 to C590)
// and a profile-B company's exit bills per day (C600 to C690).
// The children of C100 select their own rows (model 01 for imports, bills and ISSQN), so that
// the counts of the group are stored whenever the period has an invoice.

#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout009 {

inline constexpr auto BlocoC = std::to_array<engine::Node>({
    // The period's invoices in file order; C100 sums their items beside the run, on a
    // connection of its own, and its children fetch per batch of its streamed rows.
    {.code = "NotasC100", .query = "Q_NotasC100", .output = engine::Output::None, .block = 'C'},
    {.code = "C100", .query = "Q_RegistroC100", .columns = 29, .parent = "NotasC100",
     .fromParent = "tipo_documento,id_nota_fiscal", .fetch = engine::Fetch::Stream,
     .count = engine::Count::WhenWritten},
    {.code = "C110", .query = "Q_RegistroC110", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    // The referenced documents follow every observation line of the invoice, a batch of invoices at once.
    {.code = "C113", .query = "Q_RegistroC113", .columns = 9, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C115", .query = "Q_RegistroC115", .columns = 10, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    // An invoice without observation that refers to a fiscal coupon: a C110 of its own for it.
    {.code = "C110", .query = "Q_RegistroC110Cupom", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C120", .query = "Q_RegistroC120", .columns = 6, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C130", .query = "Q_RegistroC130", .columns = 8, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .fetch = engine::Fetch::Batch},
    {.code = "C140", .query = "Q_RegistroC140", .columns = 7, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .fetch = engine::Fetch::Batch},
    {.code = "C141", .query = "Q_RegistroC141", .columns = 4, .parent = "C140",
     .fromParent = "id_nota_fiscal,chave_titulo=chave,parcela_titulo=parcela"},
    {.code = "C160", .query = "Q_RegistroC160", .columns = 7, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .fetch = engine::Fetch::Batch},
    // The items of the period, the most lines of the file, come from one query that the server
    // computes beside the run, in C100's order: entries, then exits, each by key.
    {.code = "C170", .query = "Q_RegistroC170", .columns = 37, .parent = "C100",
     .fromParent = "tipo_documento=ind_oper,id_nota_fiscal", .fetch = engine::Fetch::Stream},
    // ISSQN is of model 01 items only (the query's own condition too): few, one by one.
    {.code = "C172", .query = "Q_RegistroC172", .columns = 4, .parent = "C170", .gate = "Modelo01",
     .fromParent = "id_item_nota", .rows = engine::Rows::First},
    // The analytical records of the month, read beside the run as the items are.
    {.code = "C190", .query = "Q_RegistroC190", .columns = 12, .parent = "C100",
     .fromParent = "tipo_documento=ind_oper,id_nota_fiscal", .fetch = engine::Fetch::Stream},
    {.code = "C195", .query = "Q_RegistroC195", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    // The voided numbers of the period, after the invoices: nothing under them.
    {.code = "C100", .query = "Q_RegistroC100Inutilizadas", .columns = 29, .count = engine::Count::WhenWritten},
    // The printers' group counts also in a period without ECF sales.
    {.code = "C400", .query = "Q_RegistroC400", .columns = 5, .count = engine::Count::Always},
    {.code = "C405", .query = "Q_RegistroC405", .columns = 7, .parent = "C400", .fromParent = "sequencial_pdv",
     .count = engine::Count::Always},
    {.code = "C410", .query = "Q_RegistroC410", .columns = 3, .parent = "C405", .fromParent = "id_reducao_z",
     .count = engine::Count::Always},
    {.code = "C420", .query = "Q_RegistroC420", .columns = 5, .parent = "C405", .fromParent = "id_reducao_z",
     .count = engine::Count::Always},
    {.code = "C460", .query = "Q_RegistroC460", .columns = 10, .parent = "C405", .fromParent = "id_reducao_z",
     .count = engine::Count::Always},
    {.code = "C470", .query = "Q_RegistroC470", .columns = 11, .parent = "C460", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always},
    {.code = "C490", .query = "Q_RegistroC490", .columns = 8, .parent = "C405", .fromParent = "id_reducao_z",
     .count = engine::Count::Always},
    {.code = "C500", .query = "Q_RegistroC500", .columns = 27, .count = engine::Count::Always},
    {.code = "C510", .query = "Q_RegistroC510", .columns = 21, .parent = "C500", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always},
    {.code = "C590", .query = "Q_RegistroC590", .columns = 11, .parent = "C500", .fromParent = "id_nota_fiscal",
     .count = engine::Count::Always},
    // The exit bills of a company of profile B, which C500 leaves out, consolidated per day.
    {.code = "C600", .query = "Q_RegistroC600", .columns = 22},
    {.code = "C601", .query = "Q_RegistroC601", .columns = 2, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C610", .query = "Q_RegistroC610", .columns = 17, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C690", .query = "Q_RegistroC690", .columns = 11, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
});

}
