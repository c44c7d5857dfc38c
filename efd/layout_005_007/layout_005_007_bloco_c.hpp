#pragma once

// Block C of layouts 005 to 007: the goods documents with their children, the fiscal-printer
// coupons and the utility bills. These layouts know no DIFAL of a document (C101), no CF-e (C116),
// no item classes of C190 (C191), no adjustments from documents (C197) and no electronic coupons
// (C800 to C890). The layout's tree places these nodes in file order; the hooks join the
// layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"

#include <array>

namespace efd::layout005_007 {

// The check of the ECF sales before the file: the coupon notes whose series no equipment
// carries (key 12). There is no check of DIFAL entries in these layouts.
inline constexpr auto ValidacoesC = layout018::ValidaC400;

// The block's row of the block table: any of the three document families gives it movement. In
// 005 and 006 too the coupons and bills of a period without goods documents are written, since
// the settlement counts their tax.
inline constexpr engine::Block AberturaBlocoC{.letter = 'C', .openingQuery = "Q_RegistroC001",
                                                 .movementRows = "C100 C400 C500 C600",
                                                 .body = engine::Body::WithMovement};

// The goods documents and their document-level children, each bound to the document. The C113
// to C115 groups follow the document's first C110 line, once: the guide knows them only under
// an observation. The bills, items and analytic lines are
// those of layout 010 (their queries bound as that layout's: the bills through
// ComoLeiaute010_005_007, the items, read beside the run for the whole period, by their own
// value).
inline constexpr auto DocumentosC100 = std::to_array<engine::Node>({
    {.code = "C100", .query = "Q_RegistroC100", .columns = 29},
    {.code = "C110", .query = "Q_RegistroC110", .columns = 3, .parent = "C100", .gate = "ForaDeNfce",
     .fromParent = "id_nota_fiscal"},
    {.code = "C113", .query = "Q_RegistroC113", .columns = 9, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal"},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal"},
    // Layout 010's query, which serves a batch of documents at once.
    {.code = "C115", .query = "Q_RegistroC115", .columns = 10, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch},
    // A document without observation that refers to a fiscal coupon: a C110 of its own for it.
    {.code = "C110", .query = "Q_RegistroC110Cupom", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal"},
    {.code = "C120", .query = "Q_RegistroC120", .columns = 6, .parent = "C100", .gate = "Modelo01",
     .fromParent = "id_nota_fiscal"},
    {.code = "C130", .query = "Q_RegistroC130", .columns = 8, .parent = "C100", .gate = "ForaDeNfce",
     .fromParent = "id_nota_fiscal", .rows = engine::Rows::First},
    {.code = "C140", .query = "Q_RegistroC140", .columns = 7, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .beforeOpen = "ComoLeiaute010_005_007"},
    {.code = "C141", .query = "Q_RegistroC141", .columns = 4, .parent = "C140",
     .fromParent = "id_nota_fiscal,chave_titulo=chave", .beforeOpen = "ComoLeiaute010_005_007"},
    {.code = "C160", .query = "Q_RegistroC160", .columns = 7, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First},
});

// The items, analytic lines and book observations of each goods document; an NFC-e has no items
// (ForaDeNfce, as its observation and its C130).
inline constexpr auto ItensC100 = std::to_array<engine::Node>({
    {.code = "C170", .query = "Q_RegistroC170", .columns = 37, .parent = "C100", .gate = "ForaDeNfce",
     .fromParent = "id_nota_fiscal", .params = "leiaute='010'", .fetch = engine::Fetch::Stream},
    {.code = "C172", .query = "Q_RegistroC172", .columns = 4, .parent = "C170", .fromParent = "id_item_nota",
     .rows = engine::Rows::First},
    {.code = "C190", .query = "Q_RegistroC190", .columns = 12, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C195", .query = "Q_RegistroC195", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal"},
});

// The fiscal-printer coupons: per equipment its Z readings, and under each reading its totals,
// its coupons with their items and its analytic lines; then the utility bills, those a profile-B
// company issues consolidated per day as in layout 010.
inline constexpr auto CuponsEContas = std::to_array<engine::Node>({
    {.code = "C400", .query = "Q_RegistroC400", .columns = 5},
    {.code = "C405", .query = "Q_RegistroC405", .columns = 7, .parent = "C400", .fromParent = "sequencial_pdv"},
    {.code = "C410", .query = "Q_RegistroC410", .columns = 3, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C420", .query = "Q_RegistroC420", .columns = 5, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C460", .query = "Q_RegistroC460", .columns = 10, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C470", .query = "Q_RegistroC470", .columns = 11, .parent = "C460", .fromParent = "id_nota_fiscal"},
    {.code = "C490", .query = "Q_RegistroC490", .columns = 8, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C500", .query = "Q_RegistroC500", .columns = 27},
    {.code = "C510", .query = "Q_RegistroC510", .columns = 21, .parent = "C500", .fromParent = "id_nota_fiscal"},
    {.code = "C590", .query = "Q_RegistroC590", .columns = 11, .parent = "C500", .fromParent = "id_nota_fiscal"},
    // The exit bills of a company of profile B, which C500 leaves out, consolidated per day.
    {.code = "C600", .query = "Q_RegistroC600", .columns = 22},
    {.code = "C601", .query = "Q_RegistroC601", .columns = 2, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C610", .query = "Q_RegistroC610", .columns = 17, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C690", .query = "Q_RegistroC690", .columns = 11, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
});

// The registers of the block, after its opening line.
inline constexpr auto BlocoC = engine::joinNodes(DocumentosC100, ItensC100, CuponsEContas);

void addHooksBlocoC(engine::Hooks& hooks);

}
