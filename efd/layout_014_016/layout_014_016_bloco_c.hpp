#pragma once

// Block C of layouts 014 to 016: goods, cash-register, utility and electronic-receipt documents.
// The layout's tree places these nodes in file order; the hooks join the layout's hooks.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"

#include <array>

namespace efd::layout014_016 {

// The block's row of the block table: it has movement when one of its document queries returns
// a row (the documents of C100 through their list, its voided numbers through their own query).
inline constexpr engine::Block AberturaBlocoC{.letter = 'C', .openingQuery = "Q_RegistroC001",
                                                 .movementRows = "NotasC100 C100 C400 C500 C600 C800 C860"};

// Block 0 passes, before the participants are staged: the participants of the C160 and C113 lines,
// read for the whole period at once rather than through every document of C100, and what E113 names.
inline constexpr auto PasseC160 = std::to_array<engine::Node>({
    {.code = "PasseC160", .query = "Q_ParticipantesC160", .output = engine::Output::None,
     .hook = "ParticipantesC160"},
    // The participants of the documents C113 refers to, which may be of no document of the period.
    {.code = "PasseC113", .query = "Q_ParticipantesC113", .output = engine::Output::None,
     .hook = "ParticipantesC113"},
    // The issuers and materials of the documents of the settlement's adjustments (E113).
    {.code = "PasseE113", .query = "Q_PasseE113", .output = engine::Output::None,
     .hook = "ParticipantesItensBlocosEG"},
});

// The goods documents, each followed by its details in file order. The details that follow the
// document's observation come under each of its C110 lines.
inline constexpr auto BlocoC = std::to_array<engine::Node>({
    // The period's documents in file order; C100 sums their items beside the run, on a
    // connection of its own, and its children fetch per batch of its streamed rows.
    {.code = "NotasC100", .query = "Q_NotasC100", .output = engine::Output::None, .block = 'C'},
    {.code = "C100", .query = "Q_RegistroC100", .columns = 29, .parent = "NotasC100",
     .fromParent = "ordem=documento,id_nota_fiscal", .fetch = engine::Fetch::Stream},
    {.code = "C101", .query = "Q_RegistroC101", .columns = 4, .parent = "C100", .gate = "ParticipanteDeOutroEstado",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch},
    {.code = "C110", .query = "Q_RegistroC110", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C113", .query = "Q_RegistroC113", .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C115", .query = "Q_RegistroC115", .columns = 10, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C116", .query = "Q_RegistroC116", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    // A document without observation that refers to a fiscal coupon: a C110 of its own for it.
    {.code = "C110", .query = "Q_RegistroC110Cupom", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    {.code = "C120", .query = "Q_RegistroC120", .columns = 6, .parent = "C100", .gate = "Modelo01",
     .fromParent = "id_nota_fiscal"},
    {.code = "C130", .query = "Q_RegistroC130", .columns = 8, .parent = "C100", .gate = "ComRetencao",
     .fromParent = "id_nota_fiscal", .rows = engine::Rows::First},
    {.code = "C140", .query = "Q_RegistroC140", .columns = 7, .parent = "C100", .gate = "Modelo01",
     .fromParent = "id_nota_fiscal,data_doc=data_documento", .rows = engine::Rows::First},
    {.code = "C141", .query = "Q_RegistroC141", .columns = 4, .parent = "C140",
     .fromParent = "id_nota_fiscal,data_doc,chave_titulo=chave"},
    {.code = "C160", .query = "Q_RegistroC160", .columns = 7, .parent = "C100", .gate = "Modelo01ou04",
     .fromParent = "id_nota_fiscal", .rows = engine::Rows::First, .fetch = engine::Fetch::Batch},
    // The items, the analytic totals with their FCP, and the observations, whose first one is
    // followed by the document's adjustments. The items of the period, the most lines of the
    // file, come from one query that the server computes beside the run.
    {.code = "C170", .query = "Q_RegistroC170", .columns = 38, .parent = "C100",
     .fromParent = "documento=ordem,id_nota_fiscal", .fetch = engine::Fetch::Stream},
    {.code = "C172", .query = "Q_RegistroC172", .columns = 4, .parent = "C170", .gate = "Modelo01",
     .fromParent = "id_item_nota", .rows = engine::Rows::First},
    // The analytic totals of the period, read beside the run as the items are.
    {.code = "C190", .query = "Q_RegistroC190", .columns = 12, .parent = "C100",
     .fromParent = "documento=ordem,id_nota_fiscal", .fetch = engine::Fetch::Stream},
    {.code = "C191", .query = "Q_RegistroC191", .columns = 4, .parent = "C190", .gate = "NotaComFCP",
     .fromParent = "id_nota_fiscal,cst_icms,cfop,aliquota"},
    {.code = "C195", .query = "Q_RegistroC195", .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = engine::Fetch::Batch},
    // Before 016 the presumed credit has no adjustment line, whatever the settlement says.
    // The adjustments of all the batch's first observations in one execution.
    {.code = "C197", .query = "Q_RegistroC197", .columns = 8, .parent = "C195", .gate = "GrupoC197",
     .fromParent = "id_nota_fiscal", .params = "gera_registro_c197=0", .fetch = engine::Fetch::Batch,
     .hook = "AjusteDocumento", .until = "015"},
    {.code = "C197", .query = "Q_RegistroC197", .columns = 8, .parent = "C195", .gate = "GrupoC197",
     .fromParent = "id_nota_fiscal", .fetch = engine::Fetch::Batch, .hook = "AjusteDocumento", .since = "016"},
    // The voided numbers of the period, after the documents: no details under them.
    {.code = "C100", .query = "Q_RegistroC100Inutilizadas", .columns = 29},
    // Fiscal printers, each with its Z readings and their totalisers, receipts and totals.
    {.code = "C400", .query = "Q_RegistroC400", .columns = 5},
    {.code = "C405", .query = "Q_RegistroC405", .columns = 7, .parent = "C400", .fromParent = "sequencial_pdv"},
    {.code = "C410", .query = "Q_RegistroC410", .columns = 3, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C420", .query = "Q_RegistroC420", .columns = 5, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C460", .query = "Q_RegistroC460", .columns = 10, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C470", .query = "Q_RegistroC470", .columns = 11, .parent = "C460", .fromParent = "id_nota_fiscal"},
    {.code = "C490", .query = "Q_RegistroC490", .columns = 8, .parent = "C405", .fromParent = "id_reducao_z"},
    // Utility documents: the fields of the referenced document and of the injected energy come
    // with layout 016.
    {.code = "C500", .query = "Q_RegistroC500", .columns = 33, .until = "015"},
    {.code = "C500", .query = "Q_RegistroC500", .columns = 40, .since = "016"},
    {.code = "C510", .query = "Q_RegistroC510", .columns = 21, .parent = "C500", .gate = "ContaNaoCancelada",
     .fromParent = "id_nota_fiscal"},
    {.code = "C590", .query = "Q_RegistroC590", .columns = 11, .parent = "C500", .gate = "ContaNaoCancelada",
     .fromParent = "id_nota_fiscal"},
    // The exit bills of a company of profile B that C500 leaves out, consolidated per day.
    {.code = "C600", .query = "Q_RegistroC600", .columns = 22},
    {.code = "C601", .query = "Q_RegistroC601", .columns = 2, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C610", .query = "Q_RegistroC610", .columns = 17, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C690", .query = "Q_RegistroC690", .columns = 11, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    // Electronic receipts: one by one for profile A, per equipment and day for profiles B and C.
    {.code = "C800", .query = "Q_RegistroC800"},
    {.code = "C850", .query = "Q_RegistroC850", .columns = 8, .parent = "C800", .fromParent = "id_nota_fiscal,cod_sit"},
    {.code = "C860", .query = "Q_RegistroC860", .columns = 6},
    {.code = "C890", .query = "Q_RegistroC890", .columns = 8, .parent = "C860",
     .fromParent = "data_emissao,codigo_empresa,sat_numero_serie_equipamento=nr_sat,dt_doc"},
});

void addHooksBlocoC(engine::Hooks& hooks);

}
