#pragma once

// Block C of layouts 010 to 013: goods documents, coupons, utility bills and electronic coupons.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/layout_017_018/layout_018_grupos.hpp"

#include <array>

namespace efd::layout010_013 {

// The block's row of the block table: it has movement when one of its document families has a
// row (the documents of C100 through their list, its voided numbers through their own query);
// those queries stay open for their registers.
inline constexpr engine::Block AberturaBlocoC{.letter = 'C', .openingQuery = "Q_RegistroC001",
                                                 .movementRows = "NotasC100 C100 C400 C500 C600 C800 C860"};

// Checks before anything is written: the C400 series without equipment (key 12), then the entry
// notes with DIFAL and no adjustment code (key 16).
inline constexpr auto ValidacoesC = engine::joinNodes(layout018::ValidaC400, std::to_array<engine::Node>({
    // Layout 010 wrote no adjustments from documents.
    {.code = "ValidaC197", .query = "Q_ValidaRegistroC197", .output = engine::Output::None, .intoKey = 16,
     .keyColumn = "SEQUENCIAL_NOTA_ENTRADA", .since = "011"},
}));

// Block 0 passes after the 1600 pass: the participants of the C160 and C113 lines, read for the
// whole period at once rather than through every document of C100.
inline constexpr auto PasseC160 = std::to_array<engine::Node>({
    {.code = "PasseC160", .query = "Q_ParticipantesC160", .output = engine::Output::None,
     .hook = "ParticipantesC160"},
    // The participants of the documents C113 refers to, which may be of no document of the period.
    {.code = "PasseC113", .query = "Q_ParticipantesC113", .output = engine::Output::None,
     .hook = "ParticipantesC113"},
});

// The goods documents and their document-level children. Each child is bound to the document;
// C113 to C116 follow the first C110 line of the document only, once per document. The period's
// documents come in file order from their list; C100 sums their items beside the run, on a
// connection of its own, and its children fetch per batch of its streamed rows.
inline constexpr auto DocumentosC100 = std::to_array<engine::Node>({
    {.code = "NotasC100", .query = "Q_NotasC100", .output = engine::Output::None, .block = 'C'},
    {.code = "C100", .query = "Q_RegistroC100", .columns = 29, .parent = "NotasC100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Stream},
    {.code = "C101", .query = "Q_RegistroC101", .columns = 4, .parent = "C100", .gate = "ParticipanteDeOutroEstado",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch},
    {.code = "C110", .query = "Q_RegistroC110", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C113", .query = "Q_RegistroC113", .columns = engine::ToEndMark, .parent = "C110",
     .gate = "PrimeiraObservacao", .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch, .since = "011"},
    // Layout 010 knew no access key of the referenced document.
    {.code = "C113", .query = "Q_RegistroC113", .columns = 9, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch, .until = "010"},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch},
    {.code = "C115", .query = "Q_RegistroC115", .columns = 10, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch},
    {.code = "C116", .query = "Q_RegistroC116", .columns = 6, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch, .since = "011"},
    // A document without observation that refers to a fiscal coupon: a C110 of its own for it.
    {.code = "C110", .query = "Q_RegistroC110Cupom", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C120", .query = "Q_RegistroC120", .columns = 6, .parent = "C100", .gate = "Modelo01",
     .fromParent = "id_nota_fiscal"},
    {.code = "C130", .query = "Q_RegistroC130", .columns = 8, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .fetch = engine::Fetch::Batch},
    // The bills are those of a model 01 document only (the query's own condition too).
    {.code = "C140", .query = "Q_RegistroC140", .columns = 7, .parent = "C100", .gate = "Modelo01",
     .fromParent = "id_nota_fiscal,data_doc=data_documento", .rows = engine::Rows::First,
     .fetch = engine::Fetch::Ahead},
    {.code = "C141", .query = "Q_RegistroC141", .columns = 4, .parent = "C140",
     .fromParent = "id_nota_fiscal,data_doc,chave_titulo=chave"},
    {.code = "C160", .query = "Q_RegistroC160", .columns = 7, .parent = "C100", .fromParent = "id_nota_fiscal",
     .rows = engine::Rows::First, .fetch = engine::Fetch::Batch},
});

// The items, analytic lines and book observations of each goods document, after its
// document-level children (an NFC-e has no items: the guide writes no C170 under a C100 of model
// 65). C191 follows every C190 line; C197 only the first C195 line. The items and the analytic
// lines of the period, the most lines of the file, come from queries that the server computes
// beside the run; the rest, per batch of documents.
inline constexpr auto ItensC100 = std::to_array<engine::Node>({
    {.code = "C170", .query = "Q_RegistroC170", .columns = 38, .parent = "C100", .gate = "ItensForaDeNfce",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Stream, .since = "013"},
    {.code = "C170", .query = "Q_RegistroC170", .columns = 37, .parent = "C100", .gate = "ItensForaDeNfce",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Stream, .until = "012"},
    {.code = "C172", .query = "Q_RegistroC172", .columns = 4, .parent = "C170", .gate = "Modelo01",
     .fromParent = "id_item_nota", .rows = engine::Rows::First},
    {.code = "C190", .query = "Q_RegistroC190DoPeriodo", .columns = 12, .parent = "C100",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Stream},
    // Few documents carry a poverty fund: the gate keeps C191 to them.
    {.code = "C191", .query = "Q_RegistroC191", .columns = 4, .parent = "C190", .gate = "NotaComFCP",
     .fromParent = "id_nota_fiscal", .since = "013"},
    {.code = "C195", .query = "Q_RegistroC195", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C197", .query = "Q_RegistroC197", .columns = 8, .parent = "C195", .gate = "C197PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch, .hook = "AjusteDocumento", .since = "011"},
});

// The voided numbers of the period, after the documents: no details under them.
inline constexpr auto InutilizadasC100 = std::to_array<engine::Node>({
    {.code = "C100", .query = "Q_RegistroC100Inutilizadas", .columns = 29},
});

// The fiscal-printer coupons: per equipment its Z readings, and under each reading its totals,
// its coupons with their items and its analytic lines.
inline constexpr auto CuponsC400 = std::to_array<engine::Node>({
    {.code = "C400", .query = "Q_RegistroC400", .columns = 5},
    {.code = "C405", .query = "Q_RegistroC405", .columns = 7, .parent = "C400", .fromParent = "sequencial_pdv"},
    {.code = "C410", .query = "Q_RegistroC410", .columns = 3, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C420", .query = "Q_RegistroC420", .columns = 5, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C460", .query = "Q_RegistroC460", .columns = 10, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C470", .query = "Q_RegistroC470", .columns = 11, .parent = "C460", .fromParent = "id_nota_fiscal"},
    {.code = "C490", .query = "Q_RegistroC490", .columns = 8, .parent = "C405", .fromParent = "id_reducao_z"},
});

// Utility bills and electronic coupons: C800 for companies of profile A, C860 for B and C (the
// queries tell); the exit bills of profile B of the models C600 consolidates go there instead of
// C500.
inline constexpr auto ContasECuponsEletronicos = std::to_array<engine::Node>({
    {.code = "C500", .query = "Q_RegistroC500", .columns = 27},
    {.code = "C510", .query = "Q_RegistroC510", .columns = 21, .parent = "C500", .fromParent = "id_nota_fiscal"},
    {.code = "C590", .query = "Q_RegistroC590", .columns = 11, .parent = "C500", .fromParent = "id_nota_fiscal"},
    // The exit bills of a company of profile B, consolidated per day as its guide asks.
    {.code = "C600", .query = "Q_RegistroC600", .columns = 22},
    {.code = "C601", .query = "Q_RegistroC601", .columns = 2, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C610", .query = "Q_RegistroC610", .columns = 17, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C690", .query = "Q_RegistroC690", .columns = 11, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C800", .query = "Q_RegistroC800", .columns = 17},
    {.code = "C850", .query = "Q_RegistroC850", .columns = 8, .parent = "C800", .fromParent = "id_nota_fiscal,cod_sit"},
    {.code = "C860", .query = "Q_RegistroC860", .columns = 6},
    {.code = "C890", .query = "Q_RegistroC890", .columns = 8, .parent = "C860",
     .fromParent = "data_emissao,codigo_empresa,nr_sat,cod_mod,dt_doc"},
});

// The registers of the block, after its opening line.
inline constexpr auto BlocoC = engine::joinNodes(DocumentosC100, ItensC100, InutilizadasC100, CuponsC400, ContasECuponsEletronicos);

void addHooksBlocoC(engine::Hooks& hooks);

}
