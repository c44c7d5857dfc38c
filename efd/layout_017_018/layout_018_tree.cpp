/*
 * Describes, as constant tables, what the engine does to write a layout 018 file: which blocks it
 * has, how each opens and closes, and which nodes run in which order. A node pairs a query or a
 * hook with its parent, the gate that lets it run and the values its parent's row hands down.
 * Nodes with Output::None write no line; many run early to collect the participants, items and
 * units that block 0 must list before the later blocks cite them. The groups are joined into one
 * tree, which layout() hands out together with the block table and the keys to clear.
 */
#include "efd/layout_017_018/layout_018_tree.hpp"

#include "efd/layout_017_018/layout_018_grupos.hpp"

namespace efd::layout018 {

using namespace engine;

namespace {

// Key 2 holds the counts; key 3 goes right before 0990. Key 92 starts empty too: K292 must
// match the joint products of this file only, not those an earlier run left.
constexpr int ChavesDoInicio[] = {2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 77, 92, 17};

// The parameters the consumption registers take from their production row: its range (for an
// order still open, up to the period's end), its product and its quantity.
constexpr char DoGrupoK230[] = "data_inicial=dt_inicio,data_final=dt_final,codigo_produto=cod_item,peso_produzido=qtde_enc";
// The same mapping as DoGrupoK230 without peso_produzido, for the TENDAL and Insumos queries;
// DESOSSA and MIUDOS take the quantity too. Each entry reads parameter=column of the parent's row.
// A K230 row with dt_inicio 01/03, dt_final 05/03, cod_item 100 and qtde_enc 250 gives
// data_inicial 01/03, data_final 05/03 and codigo_produto 100, and the 250 stays behind. PasseK235
// and K235 share these strings, so the items gathered for block 0 come from queries run with the
// same parameters as the lines written later.
constexpr char DoGrupoK230SemPeso[] = "data_inicial=dt_inicio,data_final=dt_final,codigo_produto=cod_item";
// The K260 counterpart of DoGrupoK230, with id_tabela_pcp added. That entry has no equals sign
// because the parameter and the parent's column share one name, so Q_RegistroK260 has to keep
// returning a column called exactly that, besides dt_inicio, dt_final, cod_item and qtde_enc. It
// serves the DESOSSA query, in the gathering pass (PasseK265) and in the written register (K265).
// With id_tabela_pcp 7 and qtde_enc 40 in the K260 row, the query receives id_tabela_pcp 7 and
// peso_produzido 40.
constexpr char DaOrdemK260[] =
    "data_inicial=dt_inicio,data_final=dt_final,id_tabela_pcp,codigo_produto=cod_item,peso_produzido=qtde_enc";
// The K260 mapping for the TENDAL and Insumos queries, which are not handed the produced quantity.
// It keeps id_tabela_pcp, so two K260 rows with the same range and product but different
// id_tabela_pcp still pass different parameters. K265 has no MIUDOS query, unlike K235 and K292,
// so these two and DESOSSA are its whole set. A parameter added for one of these queries has to
// reach both PasseK265 and K265, which holds by itself as long as both name this constant.
constexpr char DaOrdemK260SemPeso[] = "data_inicial=dt_inicio,data_final=dt_final,id_tabela_pcp,codigo_produto=cod_item";
// Hands down the range alone. DESOSSA, TENDAL and Insumos of K292 get no product or quantity from
// the K290 row, because they match their products against those that PasseK291 left in key 92.
// That is why the pass reads Q_RegistroK290 twice: under PasseK290 the K291 products are
// collected, and under PasseK290Consumo these three queries run once that collection is finished.
// Hanging them under PasseK290 would run them for the first K290 row while the products of the
// later rows were still absent from the key.
constexpr char DoGrupoK290[] = "data_inicial=dt_inicio,data_final=dt_final";
// Selects the K291 rows of one K290 row: its document and its own range. The range goes out as
// inicio_op and final_op, not as the data_inicial and data_final of the consumption queries, so
// this string and DoGrupoK290 can't be exchanged although both read dt_inicio and dt_final. Three
// nodes use it with Q_RegistroK291: PasseK291 to gather products, K291 to write the lines, and
// K291Miudos, which writes nothing and reads the rows again so that the MIUDOS lines of K292 can
// hang under each product.
constexpr char DoDocumentoK290[] = "cod_doc_op,inicio_op=dt_inicio,final_op=dt_final";
// The offal of a joint product: the K290 range that its K291 row carries, its item and quantity.
constexpr char DoProdutoK291[] = "data_inicial=dt_inicio,data_final=dt_final,codigo_produto=cod_item,peso_produzido=qtde_enc";
// Ties the consumption of K255 to one day and one product of K250, where the other mappings pass a
// range. data_consumo is filled from data_encerramento, while codigo_produto has the same name on
// both sides; the K230, K260 and K291 rows call their product cod_item instead. A K250 row closed
// on 12/03 for product 100 gives data_consumo 12/03 and codigo_produto 100. No quantity is passed.
// PasseK255 and K255 both use it, so the pass and the written lines ask for the same day and
// product.
constexpr char DoDiaK250[] = "data_consumo=data_encerramento,codigo_produto";
constexpr int ChavesAntesDo0990[] = {3};

// Blocks in the order they stand in the file. Block 0 names no opening query because its 0001 is a
// node of the tree. In C and D, movementRows lists node codes, not register names: C names
// NotasC100, which writes no line but reads the period's invoices, so renaming such a node in the
// tree means renaming it here too. B, G, H and K decide movement by a gate, and Body::WithMovement
// ties their registers to that decision. K alone closes through a query of its own. Designated
// initializers must follow the declaration order of the members of Block.
constexpr Block Blocos[] = {
    {.letter = '0', .opening = Opening::InTree, .clearKeysBeforeClosing = ChavesAntesDo0990},
    {.letter = 'B', .openingQuery = "Q_RegistroB001", .movementGate = "SemDados", .body = Body::WithMovement},
    {.letter = 'C', .openingQuery = "Q_RegistroC001", .movementRows = "NotasC100 C400 C500 C600 C800 C860"},
    {.letter = 'D', .openingQuery = "Q_RegistroD001", .movementRows = "D100 D500 D600"},
    {.letter = 'E', .openingQuery = "Q_RegistroE001"},
    {.letter = 'G', .openingQuery = "Q_RegistroG001", .movementGate = "CIAPDoPeriodo", .body = Body::WithMovement},
    {.letter = 'H', .openingQuery = "Q_RegistroH001", .movementGate = "InventarioComValor", .body = Body::WithMovement},
    {.letter = 'K', .openingQuery = "Q_RegistroK001", .movementGate = "BlocoKComK200", .body = Body::WithMovement,
     .closing = Closing::Query, .closingQuery = "Q_RegistroK990"},
    // 1010 is written in every run, so block 1 always has movement.
    {.letter = '1', .openingQuery = "Q_Registro1001"},
    {.letter = '9', .openingQuery = "Q_Registro9001"},
};

// After the checks and the exercise configuration.
constexpr auto DoInventarioAteD590 = std::to_array<Node>({
    // The inventory pre-pass: participants, items, units and the total of block H.
    {.code = "Inventario", .query = "Q_RegistroH005_H010", .gate = "BlocoH", .output = Output::None,
     .hook = "InventarioItem"},
    // Block 0.
    {.code = "0000", .query = "Q_Registro0000", .columns = 15, .keep = Keep::FirstRow,
     .keepColumns = "gera_bloco_1400 gera_bloco_k tipo_doc_bloco_k bloco_k_completo gera_registro_c197 "
                    "saida_credito_registro_e110 saida_registro_e111 devolucao_saida_debito_e110 "
                    "devolucao_saida_credito_e110 devolucao_saida_e111 ind_tp_leiaute ind_ativ"},
    {.code = "0001", .query = "Q_Registro0001", .columns = 2},
    {.code = "0002", .query = "Q_Registro0002", .columns = 2, .count = Count::WhenWritten},
    {.code = "0005", .query = "Q_Registro0005", .columns = 10},
    {.code = "Staging0015", .output = Output::None, .hook = "Staging0015"},
    {.code = "0015", .query = "Q_Registro0015", .columns = 3},
    {.code = "0100", .query = "Q_Registro0100", .columns = 14, .rows = Rows::First},
    {.code = "LimpaStaging0150", .output = Output::None, .hook = "LimpaStaging0150"},
    // The passes that gather participants, items and units of later blocks for block 0.
    {.code = "PasseK200", .query = "Q_RegistroK200", .gate = "BlocoK", .output = Output::None, .hook = "PasseBlocoK"},
    // The items, units and order documents of the production registers (keys 6, 10, 11, 14, 15);
    // the products of the joint production go to key 92 before K292 reads it.
    {.code = "PasseK220", .query = "Q_RegistroK220", .gate = "PasseBlocoKProducao", .output = Output::None,
     .hook = "ItensK220"},
    {.code = "PasseK230", .query = "Q_RegistroK230", .gate = "PasseBlocoKProducao", .output = Output::None,
     .hook = "ItemBlocoK", .sql = "Q_RegistroK230BeforeOpen"},
    {.code = "PasseK235", .query = "Q_RegistroK235_DESOSSA", .parent = "PasseK230", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK230, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_TENDAL", .parent = "PasseK230", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK230SemPeso, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_MIUDOS", .parent = "PasseK230", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK230, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK235", .query = "Q_RegistroK235_Insumos", .parent = "PasseK230", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK230SemPeso, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK250", .query = "Q_RegistroK250", .gate = "PasseBlocoKProducao", .output = Output::None,
     .hook = "ItemBlocoK"},
    {.code = "PasseK255", .query = "Q_RegistroK255", .parent = "PasseK250", .gate = "BlocoKCompleto",
     .fromParent = DoDiaK250, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK260", .query = "Q_RegistroK260", .gate = "PasseBlocoKProducao", .output = Output::None,
     .hook = "ItemBlocoK", .sql = "Q_RegistroK260BeforeOpen"},
    {.code = "PasseK265", .query = "Q_RegistroK265_DESOSSA", .parent = "PasseK260", .gate = "BlocoKCompleto",
     .fromParent = DaOrdemK260, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK265", .query = "Q_RegistroK265_TENDAL", .parent = "PasseK260", .gate = "BlocoKCompleto",
     .fromParent = DaOrdemK260SemPeso, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK265", .query = "Q_RegistroK265_Insumos", .parent = "PasseK260", .gate = "BlocoKCompleto",
     .fromParent = DaOrdemK260SemPeso, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK290", .query = "Q_RegistroK290", .gate = "PasseBlocoKProducao", .output = Output::None,
     .sql = "Q_RegistroK290BeforeOpen"},
    {.code = "PasseK291", .query = "Q_RegistroK291", .parent = "PasseK290", .fromParent = DoDocumentoK290,
     .output = Output::None, .hook = "ItemK291", .sql = "Q_RegistroK291BeforeOpen"},
    {.code = "PasseK292", .query = "Q_RegistroK292_MIUDOS", .parent = "PasseK291", .gate = "BlocoKCompleto",
     .fromParent = DoProdutoK291, .output = Output::None, .hook = "ItemBlocoK"},
    // K292 matches the products of every K291 of the run: read once key 92 is complete.
    {.code = "PasseK290Consumo", .query = "Q_RegistroK290", .gate = "PasseBlocoKProducao", .output = Output::None,
     .sql = "Q_RegistroK290BeforeOpen"},
    {.code = "PasseK292", .query = "Q_RegistroK292_DESOSSA", .parent = "PasseK290Consumo", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK290, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK292", .query = "Q_RegistroK292_TENDAL", .parent = "PasseK290Consumo", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK290, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK292", .query = "Q_RegistroK292_Insumos", .parent = "PasseK290Consumo", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK290, .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK300", .query = "Q_RegistroK300", .gate = "PasseBlocoKProducao", .output = Output::None},
    {.code = "PasseK301", .query = "Q_RegistroK301", .parent = "PasseK300",
     .fromParent = "data_producao=data_encerramento", .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "PasseK302", .query = "Q_RegistroK302", .parent = "PasseK300", .gate = "BlocoKCompleto",
     .fromParent = "data_consumo=data_encerramento", .output = Output::None, .hook = "ItemBlocoK"},
    {.code = "Passe1601", .query = "Q_Registro1601", .output = Output::None, .hook = "Participantes1601"},
    {.code = "Passe1100", .query = "Q_Registro1100", .output = Output::None},
    {.code = "Passe1105", .query = "Q_Registro1105", .parent = "Passe1100", .fromParent = "id_invoice",
     .output = Output::None},
    {.code = "Passe1110", .query = "Q_Registro1110", .parent = "Passe1105", .gate = "Exportacao",
     .output = Output::None,
     .hook = "Participantes1110", .beforeOpen = "Q_Registro1110BeforeOpen"},
    {.code = "PasseBlocosEG", .query = "Q_PasseBlocosEG", .output = Output::None, .hook = "ParticipantesItensBlocosEG"},
    // The participants of the C160 lines, read for the whole period at once rather than
    // through every invoice of C100.
    {.code = "PasseC160", .query = "Q_ParticipantesC160", .output = Output::None, .hook = "ParticipantesC160"},
    // The participants of the cattle settlements' own notes that complementary notes cite in C113.
    {.code = "PasseC113", .query = "Q_ParticipantesC113", .output = Output::None, .hook = "ParticipantesC113"},
    {.code = "Staging0150", .output = Output::None, .hook = "Staging0150EmLotes"},
    {.code = "0150", .query = "Q_Registro0150", .columns = 13},
    // The ERP keeps no changes of participants, no ANP product codes and no inventory
    // correlations: 0175, 0206 and 0221 never run.
    {.code = "0175", .query = "Q_Registro0175", .columns = 4, .parent = "0150", .gate = "SemDados"},
    // The document items of the period, staged once for the units, items and natures below.
    {.code = "ItensBloco0", .output = Output::None, .hook = "ItensBloco0"},
    {.code = "0190", .query = "Q_Registro0190", .columns = 3},
    {.code = "0200", .query = "Q_Registro0200", .columns = 13, .hook = "NcmAusente"},
    // The children of 0200 in one execution per batch of its rows, not one per item.
    {.code = "0205", .query = "Q_Registro0205", .columns = 5, .parent = "0200", .fromParent = "CODIGO_PRODUTO=cod_item",
     .fetch = Fetch::Batch},
    {.code = "0206", .query = "Q_Registro0206", .columns = 2, .parent = "0200", .gate = "SemDados"},
    {.code = "0220", .query = "Q_Registro0220", .columns = 4, .parent = "0200", .gate = "ItemComMaterial",
     .fromParent = "codigo_material", .fetch = Fetch::Batch},
    {.code = "0221", .query = "Q_Registro0221", .columns = 3, .parent = "0200", .gate = "SemDados"},
    {.code = "0300", .query = "Q_Registro0300", .columns = 7, .gate = "CIAPDoPeriodo"},
    {.code = "0305", .query = "Q_Registro0305", .columns = 4, .parent = "0300", .fromParent = "id_bem"},
    {.code = "0400", .query = "Q_Registro0400", .columns = 3},
    // The complementary texts of the file, each once under its own code; C110, C195, C855 and C895
    // cite them by that code.
    {.code = "TextosComplementares", .query = "Q_TextosComplementares", .output = Output::None},
    {.code = "0450", .query = "Q_Registro0450", .columns = 3},
    {.code = "0460", .query = "Q_Registro0460", .columns = 3},
    {.code = "0500", .query = "Q_Registro0500", .columns = 7, .gate = "CIAPDoPeriodo"},
    {.code = "0500", .query = "Q_Registro0500Inventario", .columns = 7, .gate = "InventarioComConta"},
    // The accounts the document registers name, beyond those two.
    {.code = "0500", .query = "Q_Registro0500Documentos", .columns = 7, .gate = "ContasDosDocumentos"},
    {.code = "0600", .query = "Q_Registro0600", .columns = 4, .gate = "CIAPDoPeriodoCom0300"},
    // Block B: always without data.
    {.code = "B020", .query = "Q_RegistroB020", .columns = 21},
    {.code = "B025", .query = "Q_RegistroB025", .columns = 7, .parent = "B020"},
    {.code = "B030", .query = "Q_RegistroB030", .columns = 12},
    {.code = "B035", .query = "Q_RegistroB035", .columns = 7, .parent = "B030"},
    {.code = "B350", .query = "Q_RegistroB350", .columns = 11},
    {.code = "B420", .query = "Q_RegistroB420", .columns = 7},
    {.code = "B440", .query = "Q_RegistroB440", .columns = 6},
    {.code = "B460", .query = "Q_RegistroB460", .columns = 8},
    {.code = "B470", .query = "Q_RegistroB470", .columns = 15},
    {.code = "B500", .query = "Q_RegistroB500", .columns = 4},
    {.code = "B510", .query = "Q_RegistroB510", .columns = 6, .parent = "B500"},
    // Block C. Registers whose documents the ERP does not keep (the gate SemDados) never run.
    // The period's invoices in file order; C100 sums their items beside the run, on a
    // connection of its own, and its children fetch per batch of its streamed rows.
    {.code = "NotasC100", .query = "Q_NotasC100", .output = Output::None, .block = 'C'},
    {.code = "C100", .query = "Q_RegistroC100", .columns = 29, .parent = "NotasC100",
     .fromParent = "documento,id_nota_fiscal", .fetch = Fetch::Stream},
    {.code = "C101", .query = "Q_RegistroC101", .columns = 4, .parent = "C100", .gate = "ParticipanteDeOutroEstado",
     .fromParent = "id_nota_fiscal"},
    {.code = "C105", .query = "Q_RegistroC105", .columns = 3, .parent = "C100", .gate = "SemDados"},
    {.code = "C110", .query = "Q_RegistroC110", .columns = 3, .parent = "C100", .gate = "ComObservacao",
     .fromParent = "id_nota_fiscal", .fetch = Fetch::Batch},
    {.code = "C111", .query = "Q_RegistroC111", .columns = 3, .parent = "C110", .gate = "SemDados"},
    {.code = "C112", .query = "Q_RegistroC112", .columns = 8, .parent = "C110", .gate = "SemDados"},
    // The referenced documents, once per invoice: under its first C110 only.
    {.code = "C113", .query = "Q_RegistroC113", .columns = 10, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = Fetch::Batch},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = Fetch::Batch},
    {.code = "C115", .query = "Q_RegistroC115", .columns = 10, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = Fetch::Batch},
    {.code = "C116", .query = "Q_RegistroC116", .columns = 6, .parent = "C110", .gate = "PrimeiraObservacao",
     .fromParent = "id_nota_fiscal", .fetch = Fetch::Batch},
    // An invoice without observation that refers to a fiscal coupon: a C110 of its own for it.
    {.code = "C110", .query = "Q_RegistroC110Cupom", .columns = 3, .parent = "C100", .fromParent = "id_nota_fiscal",
     .fetch = Fetch::Batch},
    {.code = "C114", .query = "Q_RegistroC114", .columns = 6, .parent = "C110", .fromParent = "id_nota_fiscal",
     .fetch = Fetch::Batch},
    {.code = "C120", .query = "Q_RegistroC120", .columns = 6, .parent = "C100", .gate = "Modelo01",
     .fromParent = "id_nota_fiscal"},
    {.code = "C130", .query = "Q_RegistroC130", .columns = 8, .parent = "C100", .gate = "ComRetencao",
     .fromParent = "id_nota_fiscal", .rows = Rows::First},
    {.code = "C140", .query = "Q_RegistroC140", .columns = 7, .parent = "C100", .gate = "Modelo01",
     .fromParent = "id_nota_fiscal,data_doc=data_documento", .rows = Rows::First},
    {.code = "C141", .query = "Q_RegistroC141", .columns = 4, .parent = "C140",
     .fromParent = "id_nota_fiscal,data_doc,chave_titulo=chave"},
    {.code = "C160", .query = "Q_RegistroC160", .columns = 7, .parent = "C100", .gate = "Modelo01ou04",
     .fromParent = "id_nota_fiscal", .rows = Rows::First, .fetch = Fetch::Batch},
    {.code = "C165", .query = "Q_RegistroC165", .columns = 13, .parent = "C100", .gate = "SemDados"},
    // The items of the month, the most lines of the file, come from one query that the server
    // computes beside the rest of the run.
    {.code = "C170", .query = "Q_RegistroC170", .columns = 38, .parent = "C100", .gate = "ItensDaNota",
     .fromParent = "documento,id_nota_fiscal", .fetch = Fetch::Stream},
    {.code = "C171", .query = "Q_RegistroC171", .columns = 3, .parent = "C170", .gate = "SemDados"},
    {.code = "C172", .query = "Q_RegistroC172", .columns = 4, .parent = "C170", .gate = "Modelo01",
     .fromParent = "id_item_nota", .rows = Rows::First},
    {.code = "C173", .query = "Q_RegistroC173", .columns = 8, .parent = "C170", .gate = "SemDados"},
    {.code = "C174", .query = "Q_RegistroC174", .columns = 4, .parent = "C170", .gate = "SemDados"},
    {.code = "C175", .query = "Q_RegistroC175", .columns = 5, .parent = "C170", .gate = "SemDados"},
    {.code = "C176", .query = "Q_RegistroC176", .columns = 27, .parent = "C170", .gate = "SemDados"},
    {.code = "C177", .query = "Q_RegistroC177", .columns = 2, .parent = "C170", .gate = "SemDados"},
    {.code = "C178", .query = "Q_RegistroC178", .columns = 4, .parent = "C170", .gate = "SemDados"},
    {.code = "C179", .query = "Q_RegistroC179", .columns = 6, .parent = "C170", .gate = "SemDados"},
    {.code = "C180", .query = "Q_RegistroC180", .columns = 11, .parent = "C170", .gate = "SemDados"},
    {.code = "C181", .query = "Q_RegistroC181", .columns = 21, .parent = "C170", .gate = "SemDados"},
    {.code = "C185", .query = "Q_RegistroC185", .columns = 18, .parent = "C100", .gate = "SemDados"},
    {.code = "C186", .query = "Q_RegistroC186", .columns = 19, .parent = "C100", .gate = "SemDados"},
    // The analytical records of the month, read beside the run as the items are.
    {.code = "C190", .query = "Q_RegistroC190", .columns = 12, .parent = "C100", .gate = "AnaliticoDaNota",
     .fromParent = "documento,id_nota_fiscal", .fetch = Fetch::Stream},
    {.code = "C191", .query = "Q_RegistroC191", .columns = 4, .parent = "C190", .gate = "NotaComFCP",
     .fromParent = "id_nota_fiscal,cst_icms,cfop,aliquota"},
    // Few invoices carry book observations: the gate keeps C195 to them, in batches of them.
    {.code = "C195", .query = "Q_RegistroC195", .columns = 3, .parent = "C100", .gate = "ComObservacaoLivro",
     .fromParent = "id_nota_fiscal", .fetch = Fetch::Batch},
    // The adjustments of all the batch's observations in one execution.
    {.code = "C197", .query = "Q_RegistroC197", .columns = 8, .parent = "C195", .gate = "GrupoC197",
     .fromParent = "id_nota_fiscal,id_observacao_livro=id_observacao_fiscal_ajuste", .fetch = Fetch::Batch,
     .hook = "AjusteDocumento"},
    {.code = "C300", .query = "Q_RegistroC300", .columns = 11, .gate = "SemDados"},
    {.code = "C310", .query = "Q_RegistroC310", .columns = 2, .parent = "C300"},
    {.code = "C320", .query = "Q_RegistroC320", .columns = 9, .parent = "C300"},
    {.code = "C321", .query = "Q_RegistroC321", .columns = 10, .parent = "C320"},
    {.code = "C330", .query = "Q_RegistroC330", .columns = 14, .parent = "C321"},
    {.code = "C350", .query = "Q_RegistroC350", .columns = 12, .gate = "SemDados"},
    {.code = "C370", .query = "Q_RegistroC370", .columns = 7, .parent = "C350"},
    {.code = "C380", .query = "Q_RegistroC380", .columns = 16, .parent = "C370"},
    {.code = "C390", .query = "Q_RegistroC390", .columns = 9, .parent = "C350"},
    {.code = "C400", .query = "Q_RegistroC400", .columns = 5},
    {.code = "C405", .query = "Q_RegistroC405", .columns = 7, .parent = "C400", .fromParent = "sequencial_pdv"},
    {.code = "C410", .query = "Q_RegistroC410", .columns = 3, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C420", .query = "Q_RegistroC420", .columns = 5, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C425", .query = "Q_RegistroC425", .columns = 7, .parent = "C420", .gate = "SemDados"},
    {.code = "C430", .query = "Q_RegistroC430", .columns = 16, .parent = "C425"},
    {.code = "C460", .query = "Q_RegistroC460", .columns = 10, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C465", .query = "Q_RegistroC465", .columns = 3, .parent = "C460", .gate = "SemDados"},
    {.code = "C470", .query = "Q_RegistroC470", .columns = 11, .parent = "C460", .fromParent = "id_nota_fiscal"},
    {.code = "C480", .query = "Q_RegistroC480", .columns = 16, .parent = "C470", .gate = "SemDados"},
    {.code = "C490", .query = "Q_RegistroC490", .columns = 8, .parent = "C405", .fromParent = "id_reducao_z"},
    {.code = "C495", .query = "Q_RegistroC495", .columns = 15, .gate = "SemDados"},
    {.code = "C500", .query = "Q_RegistroC500", .columns = 40},
    {.code = "C510", .query = "Q_RegistroC510", .columns = 21, .parent = "C500", .gate = "ContaNaoCancelada",
     .fromParent = "id_nota_fiscal"},
    {.code = "C590", .query = "Q_RegistroC590", .columns = 11, .parent = "C500", .gate = "ContaNaoCancelada",
     .fromParent = "id_nota_fiscal"},
    {.code = "C591", .query = "Q_RegistroC591", .columns = 3, .parent = "C590", .gate = "SemDados"},
    {.code = "C595", .query = "Q_RegistroC595", .columns = 3, .parent = "C500", .gate = "SemDados"},
    {.code = "C597", .query = "Q_RegistroC597", .columns = 8, .parent = "C595"},
    // The exit bills of a company of profile B that C500 leaves out, consolidated per day.
    {.code = "C600", .query = "Q_RegistroC600", .columns = 22},
    {.code = "C601", .query = "Q_RegistroC601", .columns = 2, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C610", .query = "Q_RegistroC610", .columns = 17, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C690", .query = "Q_RegistroC690", .columns = 11, .parent = "C600", .fromParent = "dia,cod_mod,cod_mun,ser"},
    {.code = "C700", .query = "Q_RegistroC700", .columns = 9, .gate = "SemDados"},
    {.code = "C790", .query = "Q_RegistroC790", .columns = 11, .parent = "C700"},
    {.code = "C791", .query = "Q_RegistroC791", .columns = 4, .parent = "C790"},
    {.code = "C800", .query = "Q_RegistroC800", .columns = 17},
    {.code = "C810", .query = "Q_RegistroC810", .columns = 8, .parent = "C800", .gate = "SemDados"},
    {.code = "C815", .query = "Q_RegistroC815", .columns = 14, .parent = "C810"},
    {.code = "C850", .query = "Q_RegistroC850", .columns = 8, .parent = "C800", .fromParent = "id_nota_fiscal,cod_sit"},
    {.code = "C855", .query = "Q_RegistroC855", .columns = 3, .parent = "C800", .fromParent = "id_nota_fiscal"},
    {.code = "C857", .query = "Q_RegistroC857", .columns = 8, .parent = "C855", .gate = "SemDados"},
    {.code = "C860", .query = "Q_RegistroC860", .columns = 6},
    {.code = "C870", .query = "Q_RegistroC870", .columns = 6, .parent = "C860", .gate = "SemDados"},
    {.code = "C880", .query = "Q_RegistroC880", .columns = 14, .parent = "C870"},
    {.code = "C890", .query = "Q_RegistroC890", .columns = 8, .parent = "C860",
     .fromParent = "data_emissao,codigo_empresa,nr_sat"},
    {.code = "C895", .query = "Q_RegistroC895", .columns = 3, .parent = "C860",
     .fromParent = "codigo_empresa,cod_mod,data_emissao"},
    {.code = "C897", .query = "Q_RegistroC897", .columns = 8, .parent = "C895", .gate = "SemDados"},
    // Block D. Registers whose documents the ERP does not keep (the gate SemDados) never run.
    {.code = "D100", .query = "Q_RegistroD100", .columns = 25},
    {.code = "D101", .query = "Q_RegistroD101", .columns = 4, .parent = "D100", .fromParent = "id_nota_fiscal"},
    {.code = "D110", .query = "Q_RegistroD110", .columns = 5, .parent = "D100", .gate = "TransporteModelo07ou57",
     .fromParent = "id_nota_fiscal"},
    // The route of the document, under its first item.
    {.code = "D120", .query = "Q_RegistroD120", .columns = 5, .parent = "D110", .fromParent = "id_nota_fiscal,primeira"},
    {.code = "D130", .query = "Q_RegistroD130", .columns = 14, .parent = "D100", .gate = "TransporteModelo08",
     .fromParent = "id_nota_fiscal"},
    {.code = "D140", .query = "Q_RegistroD140", .columns = 14, .parent = "D100", .gate = "SemDados"},
    {.code = "D150", .query = "Q_RegistroD150", .columns = 11, .parent = "D100", .gate = "SemDados"},
    {.code = "D160", .query = "Q_RegistroD160", .columns = 8, .parent = "D100", .gate = "TransporteDeCarga",
     .fromParent = "id_nota_fiscal"},
    {.code = "D161", .query = "Q_RegistroD161", .columns = 8, .parent = "D160", .gate = "SemDados"},
    // The invoices each freight record carries, under its own D160.
    {.code = "D162", .query = "Q_RegistroD162", .columns = 10, .parent = "D160", .fromParent = "id_frete_ctrc"},
    {.code = "D170", .query = "Q_RegistroD170", .columns = 14, .parent = "D100", .gate = "SemDados"},
    {.code = "D180", .query = "Q_RegistroD180", .columns = 17, .parent = "D100", .gate = "SemDados"},
    {.code = "D190", .query = "Q_RegistroD190", .columns = 9, .parent = "D100", .gate = "TransporteAnalitico",
     .fromParent = "id_nota_fiscal"},
    {.code = "D195", .query = "Q_RegistroD195", .columns = 3, .parent = "D100", .fromParent = "id_nota_fiscal"},
    {.code = "D197", .query = "Q_RegistroD197", .columns = 8, .parent = "D195", .fromParent = "primeira",
     .hook = "AjusteDocumento", .beforeOpen = "Q_RegistroD197BeforeOpen"},
    {.code = "D300", .query = "Q_RegistroD300", .columns = 20, .gate = "SemDados"},
    {.code = "D301", .query = "Q_RegistroD301", .columns = 2, .parent = "D300"},
    {.code = "D310", .query = "Q_RegistroD310", .columns = 5, .parent = "D300"},
    {.code = "D350", .query = "Q_RegistroD350", .columns = 5, .gate = "SemDados"},
    {.code = "D355", .query = "Q_RegistroD355", .columns = 7, .parent = "D350"},
    {.code = "D360", .query = "Q_RegistroD360", .columns = 3, .parent = "D355"},
    {.code = "D365", .query = "Q_RegistroD365", .columns = 5, .parent = "D355"},
    {.code = "D370", .query = "Q_RegistroD370", .columns = 6, .parent = "D365"},
    {.code = "D390", .query = "Q_RegistroD390", .columns = 11, .parent = "D355"},
    {.code = "D400", .query = "Q_RegistroD400", .columns = 16, .gate = "SemDados"},
    {.code = "D410", .query = "Q_RegistroD410", .columns = 15, .parent = "D400"},
    {.code = "D411", .query = "Q_RegistroD411", .columns = 2, .parent = "D410"},
    {.code = "D420", .query = "Q_RegistroD420", .columns = 5, .parent = "D400"},
    // D500 counts also in a period without communication invoices.
    {.code = "D500", .query = "Q_RegistroD500", .columns = 24, .count = Count::Always},
    {.code = "D510", .query = "Q_RegistroD510", .columns = 20, .parent = "D500", .fromParent = "ID_NOTA_FISCAL",
     .count = Count::Always},
    {.code = "D530", .query = "Q_RegistroD530", .columns = 7, .parent = "D500", .gate = "SemDados"},
    {.code = "D590", .query = "Q_RegistroD590", .columns = 11, .parent = "D500", .fromParent = "ID_NOTA_FISCAL",
     .count = Count::Always},
});

// Kept apart from the nodes up to D590 because Arvore places ComunicacaoPorDia between the two.
// D695, D700 and D750 are the roots and carry the gate SemDados; their descendants have no gate of
// their own, since a child runs per row of its parent and a parent that never runs has no rows.
// D731, for instance, is stopped two levels up, at D700. The children name no fromParent either,
// so opening a root's gate also means stating which values of its row each child query needs.
// std::to_array counts the nodes, so adding one needs no size to be changed.
constexpr auto DeD695AteD761 = std::to_array<Node>({
    {.code = "D695", .query = "Q_RegistroD695", .columns = 9, .gate = "SemDados"},
    {.code = "D696", .query = "Q_RegistroD696", .columns = 11, .parent = "D695"},
    {.code = "D697", .query = "Q_RegistroD697", .columns = 4, .parent = "D696"},
    {.code = "D700", .query = "Q_RegistroD700", .columns = 31, .gate = "SemDados"},
    {.code = "D730", .query = "Q_RegistroD730", .columns = 9, .parent = "D700"},
    {.code = "D731", .query = "Q_RegistroD731", .columns = 2, .parent = "D730"},
    {.code = "D735", .query = "Q_RegistroD735", .columns = 3, .parent = "D700"},
    {.code = "D737", .query = "Q_RegistroD737", .columns = 8, .parent = "D735"},
    {.code = "D750", .query = "Q_RegistroD750", .columns = 16, .gate = "SemDados"},
    {.code = "D760", .query = "Q_RegistroD760", .columns = 9, .parent = "D750"},
    {.code = "D761", .query = "Q_RegistroD761", .columns = 2, .parent = "D760"},
});

// Block E after the own-ICMS settlement (IcmsProprio). The documents and additional information
// of an adjustment entry go under its own E111 line; IPI only for an industrial (or equivalent)
// informant. The ERP keeps no documents of E230, E240, E312, E313 and E531: they never run.
constexpr auto DeE200 = std::to_array<Node>({
    {.code = "E200", .query = "Q_RegistroE200", .columns = 4},
    {.code = "E210", .query = "Q_RegistroE210", .columns = 15, .parent = "E200", .fromParent = "id_apuracao_icms_st"},
    {.code = "E220", .query = "Q_RegistroE220", .columns = 4, .parent = "E210", .fromParent = "id_apuracao_icms_st"},
    {.code = "E230", .query = "Q_RegistroE230", .columns = 6, .parent = "E220", .gate = "SemDados"},
    {.code = "E240", .query = "Q_RegistroE240", .columns = 10, .parent = "E220", .gate = "SemDados"},
    {.code = "E250", .query = "Q_RegistroE250", .columns = 10, .parent = "E210", .fromParent = "id_apuracao_icms_st"},
    {.code = "E300", .query = "Q_RegistroE300", .columns = 4},
    {.code = "E310", .query = "Q_RegistroE310", .columns = 22, .parent = "E300", .fromParent = "uf"},
    {.code = "E311", .query = "Q_RegistroE311", .columns = 4, .parent = "E310", .fromParent = "uf"},
    {.code = "E312", .query = "Q_RegistroE312", .columns = 6, .parent = "E311", .gate = "SemDados"},
    {.code = "E313", .query = "Q_RegistroE313", .columns = 10, .parent = "E311", .gate = "SemDados"},
    {.code = "E316", .query = "Q_RegistroE316", .columns = 10, .parent = "E310", .fromParent = "uf"},
    {.code = "E500", .query = "Q_RegistroE500", .columns = 4, .gate = "IPI"},
    {.code = "E510", .columns = 6, .parent = "E500", .hook = "E510"},
    {.code = "E520", .query = "Q_RegistroE520", .columns = 8, .parent = "E500", .rows = Rows::First},
    {.code = "E530", .query = "Q_RegistroE530", .columns = 7, .parent = "E520"},
    {.code = "E531", .query = "Q_RegistroE531", .columns = 10, .parent = "E530", .gate = "SemDados"},
    // Block G: the G110 line is built from the CIAP row that opened the block, so the block
    // never has movement without it. The ERP keeps no other credits of CIAP goods (G126).
    {.code = "G110", .columns = 10, .hook = "G110"},
    {.code = "G125", .query = "Q_RegistroG125", .columns = 10, .parent = "G110"},
    {.code = "G126", .query = "Q_RegistroG126", .columns = 9, .parent = "G125", .gate = "SemDados"},
    {.code = "G130", .query = "Q_RegistroG130", .columns = 9, .parent = "G125",
     .fromParent = "tipo_mov,id_bem,vl_imob_icms_op,vl_imob_icms_st,vl_imob_icms_frt,vl_imob_icms_dif"},
    {.code = "G140", .query = "Q_RegistroG140", .columns = 9, .parent = "G130",
     .fromParent = "id_nota_fiscal,id_item_nota,id_bem,vl_imob_icms_op,vl_imob_icms_st,vl_imob_icms_frt,"
                   "vl_imob_icms_dif"},
    // Block H: the inventory. The ERP keeps no ICMS or ST data per inventory item (H020, H030).
    {.code = "H005", .columns = 4, .hook = "H005"},
    {.code = "H010", .query = "Q_RegistroH005_H010", .columns = 11, .parent = "H005"},
    {.code = "H020", .query = "Q_RegistroH020", .columns = 4, .parent = "H010", .gate = "SemDados"},
    {.code = "H030", .query = "Q_RegistroH030", .columns = 5, .parent = "H010", .gate = "SemDados"},
    // Block K. The simplified form (bloco_k_completo 2) carries what the orders produced, without
    // what they consumed; the stock-only form (1) carries the balances alone.
    {.code = "K010", .query = "Q_RegistroK010", .columns = 2},
    {.code = "K100", .query = "Q_RegistroK100", .columns = 3},
    {.code = "K200", .query = "Q_RegistroK200", .columns = 6, .parent = "K100"},
    {.code = "K210", .query = "Q_RegistroK210", .columns = 6, .parent = "K100", .gate = "SemDados"},
    {.code = "K215", .query = "Q_RegistroK215", .columns = 3, .parent = "K210"},
    {.code = "K220", .query = "Q_RegistroK220", .columns = 6, .parent = "K100", .gate = "BlocoKProducao"},
    {.code = "K230", .query = "Q_RegistroK230", .columns = 6, .parent = "K100", .gate = "BlocoKProducao",
     .sql = "Q_RegistroK230BeforeOpen"},
    {.code = "K235", .query = "Q_RegistroK235_DESOSSA", .columns = 5, .parent = "K230", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK230},
    {.code = "K235", .query = "Q_RegistroK235_TENDAL", .columns = 5, .parent = "K230", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK230SemPeso},
    {.code = "K235", .query = "Q_RegistroK235_MIUDOS", .columns = 5, .parent = "K230", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK230},
    {.code = "K235", .query = "Q_RegistroK235_Insumos", .columns = 5, .parent = "K230", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK230SemPeso},
    {.code = "K250", .query = "Q_RegistroK250", .columns = 4, .parent = "K100", .gate = "BlocoKProducao"},
    {.code = "K255", .query = "Q_RegistroK255", .columns = 5, .parent = "K250", .gate = "BlocoKCompleto",
     .fromParent = DoDiaK250},
    {.code = "K260", .query = "Q_RegistroK260", .columns = 7, .parent = "K100", .gate = "BlocoKProducao",
     .sql = "Q_RegistroK260BeforeOpen"},
    {.code = "K265", .query = "Q_RegistroK265_DESOSSA", .columns = 4, .parent = "K260", .gate = "BlocoKCompleto",
     .fromParent = DaOrdemK260},
    {.code = "K265", .query = "Q_RegistroK265_TENDAL", .columns = 4, .parent = "K260", .gate = "BlocoKCompleto",
     .fromParent = DaOrdemK260SemPeso},
    {.code = "K265", .query = "Q_RegistroK265_Insumos", .columns = 4, .parent = "K260", .gate = "BlocoKCompleto",
     .fromParent = DaOrdemK260SemPeso},
    {.code = "K270", .query = "Q_RegistroK270", .columns = 8, .parent = "K100", .gate = "SemDados"},
    {.code = "K275", .query = "Q_RegistroK275", .columns = 5, .parent = "K270"},
    {.code = "K280", .query = "Q_RegistroK280", .columns = 7, .parent = "K100", .gate = "SemDados"},
    {.code = "K290", .query = "Q_RegistroK290", .columns = 4, .parent = "K100", .gate = "BlocoKProducao",
     .sql = "Q_RegistroK290BeforeOpen"},
    {.code = "K291", .query = "Q_RegistroK291", .columns = 3, .parent = "K290", .fromParent = DoDocumentoK290,
     .sql = "Q_RegistroK291BeforeOpen"},
    {.code = "K292", .query = "Q_RegistroK292_DESOSSA", .columns = 3, .parent = "K290", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK290},
    {.code = "K292", .query = "Q_RegistroK292_TENDAL", .columns = 3, .parent = "K290", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK290},
    {.code = "K292", .query = "Q_RegistroK292_Insumos", .columns = 3, .parent = "K290", .gate = "BlocoKCompleto",
     .fromParent = DoGrupoK290},
    // The offal of each joint product, after the other consumption of the joint production.
    {.code = "K291Miudos", .query = "Q_RegistroK291", .parent = "K290", .gate = "BlocoKCompleto",
     .fromParent = DoDocumentoK290, .output = Output::None, .sql = "Q_RegistroK291BeforeOpen"},
    {.code = "K292", .query = "Q_RegistroK292_MIUDOS", .columns = 3, .parent = "K291Miudos", .fromParent = DoProdutoK291},
    {.code = "K300", .query = "Q_RegistroK300", .columns = 2, .parent = "K100", .gate = "BlocoKProducao"},
    {.code = "K301", .query = "Q_RegistroK301", .columns = 3, .parent = "K300",
     .fromParent = "data_producao=data_encerramento"},
    {.code = "K302", .query = "Q_RegistroK302", .columns = 3, .parent = "K300", .gate = "BlocoKCompleto",
     .fromParent = "data_consumo=data_encerramento"},
    // Block 1. The indicators of 1010 say which of its registers have rows. Registers whose
    // documents the ERP does not keep (the gate SemDados) never run.
    {.code = "Indicadores1010", .output = Output::None, .hook = "Indicadores1010", .block = '1'},
    {.code = "1010", .query = "Q_Registro1010", .columns = 14},
    {.code = "1100", .query = "Q_Registro1100", .columns = 12},
    {.code = "1105", .query = "Q_Registro1105", .columns = 7, .parent = "1100", .fromParent = "id_invoice"},
    {.code = "1110", .query = "Q_Registro1110", .columns = 10, .parent = "1105", .gate = "Exportacao1100",
     .beforeOpen = "Q_Registro1110BeforeOpen"},
    {.code = "1200", .query = "Q_Registro1200", .columns = 7, .gate = "SemDados"},
    {.code = "1210", .query = "Q_Registro1210", .columns = 5, .parent = "1200"},
    {.code = "1250", .query = "Q_Registro1250", .columns = 6, .gate = "SemDados"},
    {.code = "1255", .query = "Q_Registro1255", .columns = 7, .parent = "1250"},
    {.code = "1300", .query = "Q_Registro1300", .columns = 11, .gate = "SemDados"},
    {.code = "1310", .query = "Q_Registro1310", .columns = 10, .parent = "1300"},
    {.code = "1320", .query = "Q_Registro1320", .columns = 11, .parent = "1310"},
    {.code = "1350", .query = "Q_Registro1350", .columns = 5, .gate = "SemDados"},
    {.code = "1360", .query = "Q_Registro1360", .columns = 3, .parent = "1350"},
    {.code = "1370", .query = "Q_Registro1370", .columns = 4, .parent = "1350"},
    {.code = "1390", .query = "Q_Registro1390", .columns = 2, .gate = "SemDados"},
    {.code = "1391", .query = "Q_Registro1391", .columns = 23, .parent = "1390"},
    {.code = "1400", .query = "Q_Registro1400", .columns = 4, .params = "lista_unidade_medida=N"},
    {.code = "1500", .query = "Q_Registro1500", .columns = 27, .gate = "SemDados"},
    {.code = "1510", .query = "Q_Registro1510", .columns = 21, .parent = "1500"},
    {.code = "1601", .query = "Q_Registro1601", .columns = 6},
    {.code = "1700", .query = "Q_Registro1700", .columns = 8},
    {.code = "1710", .query = "Q_Registro1710", .columns = 3, .parent = "1700",
     .fromParent = "num_doc_ini=num_doc_inicio,num_doc_fim"},
    {.code = "1800", .query = "Q_Registro1800", .columns = 10, .gate = "SemDados"},
    {.code = "1900", .query = "Q_Registro1900", .columns = 3, .gate = "SemDados"},
    {.code = "1910", .query = "Q_Registro1910", .columns = 3, .parent = "1900"},
    {.code = "1920", .query = "Q_Registro1920", .columns = 13, .parent = "1910"},
    {.code = "1921", .query = "Q_Registro1921", .columns = 4, .parent = "1920"},
    {.code = "1922", .query = "Q_Registro1922", .columns = 6, .parent = "1921"},
    {.code = "1923", .query = "Q_Registro1923", .columns = 10, .parent = "1921"},
    {.code = "1925", .query = "Q_Registro1925", .columns = 4, .parent = "1920"},
    {.code = "1926", .query = "Q_Registro1926", .columns = 10, .parent = "1920"},
    {.code = "1960", .query = "Q_Registro1960", .columns = 13, .gate = "SemDados"},
    {.code = "1970", .query = "Q_Registro1970", .columns = 12, .gate = "SemDados"},
    {.code = "1975", .query = "Q_Registro1975", .columns = 5, .parent = "1970"},
    {.code = "1980", .query = "Q_Registro1980", .columns = 14, .gate = "SemDados"},
});

// The groups that older layouts also run live in layout_018_grupos.hpp.
constexpr auto Arvore = joinNodes(ValidaC400, ValidacoesDosAjustes, Exercicio, DoInventarioAteD590, ComunicacaoPorDia,
                                  DeD695AteD761, IcmsProprio, DeE200);

// The order of the tree matters as much as its contents. Checks come first, then Exercicio, then
// the gathering passes, which must stay ahead of 0150, 0190 and 0200 that list what they
// collected. Codes may repeat: K235 is four nodes with four queries, and the second C114 belongs
// to the C110 written for a coupon just before it. A change to the query, gate or parameters of a
// block K register usually needs the same change in its Passe node, or block 0 and block K would
// disagree on the items. Members not named here keep their defaults.
constexpr Layout Layout018{.code = "018", .blocks = Blocos, .tree = Arvore, .clearKeysAtStart = ChavesDoInicio,
                           .line = Line::Trimmed, .failure = FailurePolicy::ReportError, .sqlPrefix = SqlPrefix};

}

// The way out of this source: the tables and Layout018 sit in an unnamed namespace, so other code
// reaches them through this function. Its result is what executa() in layout_018_run.hpp takes as
// its layout argument. Since Layout018 is constexpr it is complete before any dynamic
// initialization, so the function can be called even from the initializer of a global elsewhere.
// Values that change from run to run do not belong in it; they go to the queries through the run's
// values.
const Layout& layout()
{
    // Returns a reference to the one constant object, not a copy. It has static storage, as do the
    // block, node and key arrays it was built from, so the reference stays valid until the program
    // ends and the caller has nothing to release. Repeated calls give the same address.
    return Layout018;
}

}
