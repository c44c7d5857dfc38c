// Block C of layout 018 on small fixtures of the January 2024 settlement: the invoices by
// situation, their items, analytical records, observations and adjustments, the codes of the
// complementary texts, the Z readings of a fiscal printer and the sales no reading takes, and
// the exit utility bills of a company of profile B.

#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "efd/engine/sql_source.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "tests/efd/engine/edit_during_run.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/efd/engine/efd_settlement.hpp"
#include "tests/efd/engine/inconsistency_section.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using Campos = std::vector<std::string>;

// Each test stores a few documents of January 2024, runs the writer and checks the block C lines
// it gives, above all which child records follow a document and in what order. `nota` must come
// before `item`, because an item hangs on the invoice id, and both before the run. `daNota` then
// gives the C100 of a document number with its children, `doRegistro` the lines of one record in
// the whole file, and `codigos` turns a list of lines into a string of codes to compare. The later
// tests also look at the inconsistency report, at the settlement totals and at edits made during a
// run.
class BlocoC : public Run018 {
protected:
    BlocoC()
    {
        // 500 is the participant `nota` gives by default. 501 has no document of its own, so a
        // file that shows it has taken a change of participant.
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
             " (500, 'CLIENTE MS LTDA', 'J', '44555666000181', '283222336', 'MS'),"
             " (501, 'CLIENTE SP LTDA', 'J', '22333444000181', '110042490114', 'SP')");
    }

    // An NF-e of company 1 issued (and entered) on the day, by default own and authorised.
    void nota(int id, int tipo, int documento, const std::string& extra = "")
    {
        // Invoice id and `sequencial_nota` are one number, which lets rows of `nota_saida` and
        // others refer to the invoice directly. Both dates are 10 January at midnight, so tests
        // about the edges of the period have to override them.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada,"
             " id_entidade, situacao_nfe, forma_pagamento, modalidade_frete, valor_total, total_produtos)"
             " VALUES (" + std::to_string(id) + ", 1, " + std::to_string(tipo) + ", 0, " + std::to_string(id) +
             ", '55', '1', " + std::to_string(documento) + ", lpad('" + std::to_string(id) + "', 44, '5'),"
             " '2024-01-10', '2024-01-10', 500, 'A', 1, 0, 100, 100)");
        // A later UPDATE, so it can replace what was just inserted, even with NULL for the
        // participant or the key.
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
    }

    // An item of 100,00 with ICMS at the rate (CST and CFOP as given); `extra` sets more columns.
    void item(int nota, int numero, const std::string& cst, const std::string& cfop, const std::string& aliquota,
              const std::string& extra = "")
    {
        // Ten times the invoice id plus the item number, so items of different invoices stay apart
        // up to ten items each.
        const std::string id = std::to_string(nota * 10 + numero);
        // The rate is also stored as the ICMS amount, which is right because the base is 100: at
        // 17 the tax is 17. A test that changes the base through `extra` has to give the matching
        // amount itself, since nothing is recomputed.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
             " codigo_produto, descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms,"
             " base_calculo_icms, aliquota_icms, valor_icms, cst_ipi, cst_pis, cst_cofins) VALUES (" + id + ", " +
             std::to_string(nota) + ", " + std::to_string(numero) + ", 77, 'P77', 'Produto setenta e sete', 'UN', 2,"
             " 100, 100, '" + cfop + "', '" + cst + "', 100, " + aliquota + ", " + aliquota + ", '50', '01', '01')");
        if (!extra.empty())
            exec("UPDATE telva_nfe.item_nota SET " + extra + " WHERE id_item_nota = " + id);
    }

    // Keeps whole lines: `fields[0]` is the record code and `field(n)` counts from 1, so
    // `field(3)` equals `fields[2]`.
    std::vector<EfdLine> doRegistro(const std::string& code) const { return withCode(linhas(), code); }

    // Joins the codes with blanks, so that one comparison checks both which records there are and
    // their order.
    static std::string codigos(const std::vector<EfdLine>& lines)
    {
        std::string text;
        for (const EfdLine& line : lines)
            text += (text.empty() ? "" : " ") + line.code();
        return text;
    }
};

// One case of the test below: what to change in the invoice, and what the C100 must then show.
struct Situacao {
    // Becomes part of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* label;
    const char* ajuste;   // columns of the invoice
    const char* codSit;
    bool chave;           // CHV_NFE written
    bool valores;         // DT_DOC on written, items and analytical records listed
};

// Joins the block C fixture to a parameter; the test body runs once per case, each time on newly
// seeded rows.
class SituacaoDaNota : public BlocoC, public testing::WithParamInterface<Situacao> {};

TEST_P(SituacaoDaNota, DecidesTheFieldsAndChildrenOfC100)
{
    // The invoice and its item are made alike in all cases, so a missing C170 or C190 comes from
    // the situation and not from missing data.
    nota(9001, 1, 321, GetParam().ajuste);
    item(9001, 1, "000", "5102", "17");

    gera();

    const auto nota = daNota("321");
    // Stops here when the document is absent, as `front()` of an empty list is undefined.
    ASSERT_FALSE(nota.empty());
    const EfdLine& c100 = nota.front();
    // A cancelled or voided invoice still has all 29 fields, the unused ones blank; dropping them
    // would shift the line.
    EXPECT_EQ(c100.fields.size(), 29u);
    EXPECT_EQ(c100.field(6), GetParam().codSit);
    EXPECT_EQ(c100.field(9).empty(), !GetParam().chave);
    EXPECT_EQ(c100.field(4).empty(), !GetParam().valores);  // COD_PART
    // Fields 4, 10 and 29 stand for the participant, the start and the end of the part that a
    // document without values leaves blank.
    EXPECT_EQ(c100.field(10).empty(), !GetParam().valores);
    EXPECT_EQ(c100.field(29).empty(), !GetParam().valores);
    EXPECT_EQ(codigos(nota), GetParam().valores ? "C100 C170 C190" : "C100");
    if (GetParam().valores) {
        EXPECT_EQ(c100.field(12), "100,00");
        EXPECT_EQ(c100.field(22), "17,00");
    }
}

// The voided number is the only case without a key and has no participant in the database either.
// Cancelled and denied invoices keep the key and lose the values; a complementary one differs from
// a regular one in its code alone.
INSTANTIATE_TEST_SUITE_P(
    Situacoes, SituacaoDaNota,
    testing::Values(Situacao{"Regular", "", "00", true, true},
                    Situacao{"Cancelled", "situacao_nfe = 'C'", "02", true, false},
                    Situacao{"Denied", "situacao_nfe = 'G'", "04", true, false},
                    Situacao{"VoidedNumbering", "situacao_nfe = 'I', id_entidade = NULL", "05", false, false},
                    Situacao{"Complementary", "nota_complemento = 1", "06", true, true}),
    [](const testing::TestParamInfo<Situacao>& info) { return std::string(info.param.label); });

TEST_F(BlocoC, OneInvoiceGivesOneC100AndItsRecordsGroupByCstCfopAndRate)
{
    nota(9002, 1, 400, "observacoes = 'Pedido 77'");
    item(9002, 1, "000", "5102", "17");
    item(9002, 2, "000", "5102", "17", "valor_contabil = 50.555, base_calculo_icms_st = 10, valor_icms_st = 1.5");
    item(9002, 3, "020", "5102", "12", "valor_reducao_base_calculo = 20");

    gera();

    const auto nota = daNota("400");
    EXPECT_EQ(codigos(nota), "C100 C110 C170 C170 C170 C190 C190");
    EXPECT_EQ(doRegistro("C100").size(), 1u);
    std::vector<Campos> analiticos;
    for (const EfdLine& line : nota)
        if (line.code() == "C190")
            analiticos.push_back(line.fields);
    // Items 1 and 2 share CST, CFOP and rate and become one line: 100 + 50.555 = 150.555, written
    // 150,56, with a base of 200 and a tax of 34. Item 3 differs in CST and rate and keeps a line
    // of its own, which alone carries the base reduction of 20.
    EXPECT_EQ(analiticos, (std::vector<Campos>{
                              {"C190", "000", "5102", "17,00", "150,56", "200,00", "34,00", "10,00", "1,50", "0,00",
                               "0,00", ""},
                              {"C190", "020", "5102", "12,00", "100,00", "100,00", "12,00", "0,00", "0,00", "20,00",
                               "0,00", ""}}));
}

TEST_F(BlocoC, ItemsOfAnOwnNfeFollowItsEmission)
{
    exec("INSERT INTO telva_mat.material (codigo_material, nome) VALUES (77, 'MATERIAL 77'), (78, 'MATERIAL 78')");
    // P77 is the principal product of material 77, while material 78 has only a product that is
    // not principal. Material 79, used further down, has no row at all.
    exec("INSERT INTO telva_ven.produto (codigo_produto, codigo_material, descricao, principal) VALUES"
         " ('P77', 77, 'Pão de mel', 1), ('P78A', 78, 'SEM PRINCIPAL', 0)");
    nota(9003, 1, 500);
    item(9003, 1, "000", "5102", "17",
         "quantidade = 1.5, valor_frete = 10, valor_desconto = 2.345, aliquota_pis = 1.65, base_calculo_pis = 100,"
         " valor_pis = 1.65, cod_cta_item = '3.1.01'");
    item(9003, 2, "000", "5102", "17", "quantidade = 0.0004");
    item(9003, 3, "000", "5102", "17", "codigo_material = 78, codigo_produto = 'P78A'");
    // Flagged to have no item record, yet it still counts in the analytical ones: its CST 040 is
    // the second C190 of document 500.
    item(9003, 4, "040", "5102", "0", "geraregistroitem = 0");
    nota(9004, 1, 501, "modelo = '65', id_entidade = NULL");
    item(9004, 1, "060", "5405", "0");
    nota(9005, 0, 502, "emitente = 1");
    item(9005, 1, "000", "1102", "17", "codigo_material = 79, codigo_produto = NULL, descricao = 'Insumo'");

    gera();

    const auto propria = daNota("500");
    // Of the four items only the first has a C170. The others are held back by the quantity of
    // 0.0004, by the lack of a principal product and by the flag.
    EXPECT_EQ(codigos(propria), "C100 C170 C190 C190");
    // The item value is 100 plus the freight of 10, giving 110,00, and the discount of 2.345 is
    // rounded to 2,35. The description is the product's, not the item's, and loses its accent.
    EXPECT_EQ(propria[1].fields,
              (Campos{"C170", "1", "P77", "Pao de mel", "1,50000", "UN", "110,00", "2,35", "0", "000", "5102", "5102",
                      "100,00", "17,00", "17,00", "0,00", "0,00", "0,00", "0", "50", "", "0,00", "0,00", "0,00", "01",
                      "100,00", "1,6500", "", "", "1,65", "01", "0,00", "0,0000", "", "", "0,00", "3.1.01", "0,00"}));
    // A consumer invoice (model 65) lists no items, only their analytical record.
    EXPECT_EQ(codigos(daNota("501")), "C100 C190");
    // The freight field says 9, no freight, although the row holds a 0.
    EXPECT_EQ(daNota("501").front().field(17), "9");
    const auto entrada = daNota("502");
    ASSERT_EQ(codigos(entrada), "C100 C170 C190");
    // Without a product code the item is named M followed by its material, 79, and takes the
    // description of the invoice item.
    EXPECT_EQ(entrada[1].field(3), "M79");
    EXPECT_EQ(entrada[1].field(4), "Insumo");
    expectFileFollowsTheCheck();
}

TEST_F(BlocoC, EachC191BelongsToItsOwnC190)
{
    nota(9006, 1, 600);
    item(9006, 1, "060", "5405", "0", "valor_fcp_uf_destino = 2.5");
    item(9006, 2, "060", "5405", "0", "valor_fcp_uf_destino = 1");
    item(9006, 3, "000", "5102", "17");
    item(9006, 4, "070", "5401", "17", "valor_fcp_uf_destino = 4");

    gera();

    // The C190 lines are sorted by CST, so item 3 (000) comes first although it was entered third.
    // It has no fund amount and so no C191; those of 060 and 070 each follow their own line.
    // Listed after all the C190, they could not be told apart.
    EXPECT_EQ(codigos(daNota("600")), "C100 C170 C170 C170 C170 C190 C190 C191 C190 C191");
    const auto fundos = doRegistro("C191");
    ASSERT_EQ(fundos.size(), 2u);
    // The two items of CST 060 add up to 2.5 + 1 = 3,50 and go to the third amount; the 4 of CST
    // 070 goes to the first two. The CST decides the column.
    EXPECT_EQ(fundos[0].fields, (Campos{"C191", "0,00", "0,00", "3,50"}));
    EXPECT_EQ(fundos[1].fields, (Campos{"C191", "4,00", "4,00", "0,00"}));
}

TEST_F(BlocoC, AdjustmentsFollowTheFirstObservationAndEachCat66OneOfASettlement)
{
    // 'O' sends the rate differential to the last amount of C197; with 'I', used in later tests,
    // it goes to the ICMS amount.
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'O' WHERE codigo_empresa = 1");
    exec("UPDATE telva_fis.apuracao_icms SET gera_registro_c197 = 0 WHERE id_apuracao_icms = 10");
    nota(9007, 0, 700, "emitente = 1");
    item(9007, 1, "090", "2556", "0",
         "diferencial_aliquota_icms = 10, base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 10,"
         " valor_icms_diferencial = 10, cod_ajuste_difal = 'MS70000001', base_credito_presumido = 100,"
         " aliquota_credito_presumido = 3, valor_credito_presumido = 3");
    nota(9008, 1, 701);
    item(9008, 1, "000", "5102", "17");
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (1, 9007, 'Dif. Aliquota no vr de 10,00'), (2, 9007, 'Outra observacao'),"
         " (3, 9008, 'Mercadoria conferida'), (4, 9008, 'Ajuste CAT 66'), (5, 9008, 'Ajuste CAT 66 sem apuracao')");
    // Two adjustments alike in kind but for the settlement: the first belongs to settlement 10,
    // the second to none, and only the first may appear in the file.
    exec("INSERT INTO telva_nfe.nota_fiscal_ajuste (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro,"
         " tipo_ajuste, cod_ajuste, decricao, base_calculo_icms, aliquota_icms, valor_icms, outros_valores,"
         " id_apuracao_icms) VALUES (1, 9008, 4, 'PC', 'MS50000001', 'CAT 66', 100, 17, 17, 0, 10),"
         " (2, 9008, 5, 'PC', 'MS50000002', 'CAT 66 B', 50, 17, 8.5, 0, NULL)");

    gera();

    const auto difal = daNota("700");
    // The item's adjustment hangs on the first observation alone; repeated under the second, it
    // would count the 10,00 twice.
    EXPECT_EQ(codigos(difal), "C100 C170 C190 C195 C197 C195");
    EXPECT_EQ(difal[3].field(3), "Dif. Aliquota no vr de 10,00");
    // The presumed credit is left out with the settlement option off; 'O' puts the DIFAL in VL_OUTROS.
    EXPECT_EQ(difal[4].fields, (Campos{"C197", "MS70000001", "", "P77", "100,00", "10,00", "0,00", "10,00"}));
    const auto cat66 = daNota("701");
    // The first observation has no adjustment, as the item of this sale brings none. The C197
    // stands under the observation its own row names, the second of the three, and the third stays
    // bare because its adjustment has no settlement.
    EXPECT_EQ(codigos(cat66), "C100 C170 C190 C195 C195 C197 C195");
    EXPECT_EQ(cat66[4].field(3), "Ajuste CAT 66");
    EXPECT_EQ(cat66[5].fields, (Campos{"C197", "MS50000001", "CAT 66", "", "100,00", "17,00", "17,00", "0,00"}));
}

// Two equal items of one invoice are two adjustments: the Fundersul and the rate differential
// of each summed on the line of their code and item, none lost to a line that equals another.
TEST_F(BlocoC, EqualItemsOfAnInvoiceAreTwoAmountsOnTheLineOfTheirCode)
{
    parametrosFundersul();
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'I' WHERE codigo_empresa = 1");
    // The settlement pays the rate differential that C197 debits apart through E116.
    exec("UPDATE telva_fis.empresa SET gera_registro_e116_difal = 1 WHERE codigo_empresa = 1");
    nota(9014, 0, 720, "emitente = 1");
    nota(9015, 1, 721);
    // Both items of an invoice are alike in everything but id and number, so a step that drops
    // duplicate rows would halve the sums.
    for (const int numero : {1, 2}) {
        item(9014, numero, "090", "2556", "0",
             "diferencial_aliquota_icms = 10, base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 10,"
             " valor_icms_diferencial = 10, cod_ajuste_difal = 'MS70000001'");
        item(9015, numero, "000", "5102", "17", "valor_fundersul = 1.5");
    }
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (9014, 9014, 'Dif. Aliquota no vr de 20,00'),"
         " (9015, 9015, 'Recolhimento da contribuição destinada ao FUNDERSUL')");

    gera();

    const auto difal = daNota("720");
    ASSERT_EQ(codigos(difal), "C100 C170 C170 C190 C195 C197");
    // Base 100 + 100 = 200,00 and tax 10 + 10 = 20,00, while the rate stays 10,00 and is not added
    // up. With 'I' the amount is in the ICMS field and the last one is zero.
    EXPECT_EQ(difal[5].fields, (Campos{"C197", "MS70000001", "", "P77", "200,00", "10,00", "20,00", "0,00"}));
    const auto fundersul = daNota("721");
    ASSERT_EQ(codigos(fundersul), "C100 C170 C170 C190 C195 C197");
    // 1.5 + 1.5 = 3,00 for the Fundersul, with neither base nor rate.
    EXPECT_EQ(fundersul[5].fields, (Campos{"C197", "MS70000002", "", "P77", "0,00", "0,00", "3,00", "0,00"}));
}

// The book observations of several invoices come in one query: the first observation of each
// invoice, not only of the first, carries the invoice's adjustments.
TEST_F(BlocoC, EveryInvoiceOfTheSameFetchGetsItsAdjustmentsUnderItsFirstObservation)
{
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'I' WHERE codigo_empresa = 1");
    // The settlement pays the rate differential that C197 debits apart through E116.
    exec("UPDATE telva_fis.empresa SET gera_registro_e116_difal = 1 WHERE codigo_empresa = 1");
    // Documents 710 to 712 get amounts of 11, 12 and 13, so that an adjustment written under the
    // wrong invoice shows. The second observation has the id plus 100, which sorts it after the
    // first observations of all three invoices.
    for (const int id : {9011, 9012, 9013}) {
        nota(id, 0, id - 9011 + 710, "emitente = 1");
        item(id, 1, "090", "2556", "0",
             "diferencial_aliquota_icms = 10, base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 10,"
             " valor_icms_diferencial = " + std::to_string(id - 9000) + ", cod_ajuste_difal = 'MS70000001'");
        exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES (" +
             std::to_string(id) + ", " + std::to_string(id) + ", 'Dif. Aliquota no vr de " +
             std::to_string(id - 9000) + ",00'), (" + std::to_string(id + 100) + ", " + std::to_string(id) +
             ", 'Outra observacao')");
    }

    gera();

    for (const char* documento : {"710", "711", "712"}) {
        const auto nota = daNota(documento);
        ASSERT_EQ(codigos(nota), "C100 C170 C190 C195 C197 C195") << documento;
        // 710 - 699 = 11, the amount given to that invoice above.
        EXPECT_EQ(nota[4].field(7), std::to_string(std::stoi(documento) - 699) + ",00") << documento;
    }
}

TEST_F(BlocoC, DifferentTextsNeverShareACodeAndOneTextHasOne)
{
    // Ids with the same last six digits, and two invoices with one text.
    nota(1000123, 1, 801, "observacoes = 'Texto A'");
    item(1000123, 1, "000", "5102", "17");
    nota(2000123, 1, 802, "observacoes = 'Texto B'");
    item(2000123, 1, "000", "5102", "17");
    nota(9010, 1, 803, "observacoes = 'Texto A'");
    item(9010, 1, "000", "5102", "17");
    // 1000007 and 2000007 also agree in their last six digits, so a six-digit code cut from the id
    // would clash here as well.
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (1000007, 1000123, 'Livro A'), (2000007, 2000123, 'Livro B'), (7, 9010, 'Livro A')");

    gera();

    std::vector<Campos> textos;
    for (const char* code : {"0450", "0460"})
        for (const EfdLine& line : doRegistro(code))
            textos.push_back(line.fields);
    // Codes are numbered by distinct text, starting at 000001 in 0450 and again in 0460. The text
    // of document 803 equals that of 801 and adds no line.
    EXPECT_EQ(textos, (std::vector<Campos>{{"0450", "000001", "Texto A"}, {"0450", "000002", "Texto B"},
                                           {"0460", "000001", "Livro A"}, {"0460", "000002", "Livro B"}}));
    std::vector<std::string> citados;
    for (const EfdLine& line : linhas())
        if (line.code() == "C110" || line.code() == "C195")
            citados.push_back(line.code() + " " + line.field(2) + " " + line.field(3));
    // Reading the text together with the code shows that a citation points at the right entry:
    // document 803 cites 000001 in both records, as 801 does.
    EXPECT_EQ(citados, (std::vector<std::string>{"C110 000001 Texto A", "C195 000001 Livro A", "C110 000002 Texto B",
                                                 "C195 000002 Livro B", "C110 000001 Texto A", "C195 000001 Livro A"}));
}

// The last day of the period counts whole: an invoice entered and one issued in the afternoon of
// 31/01 keep the texts their C110 and C195 cite.
TEST_F(BlocoC, InvoicesOfTheLastAfternoonKeepTheirTexts)
{
    // An entry at 15:30 and an exit one second before midnight. Compared with the plain date
    // 31/01, which means midnight at the start of that day, both would fall out of the period.
    nota(9020, 0, 810, "observacoes = 'Texto da entrada', data_emissao = '2024-01-31 09:00',"
                       " data_saida_entrada = '2024-01-31 15:30', emitente = 1");
    item(9020, 1, "000", "1102", "17");
    nota(9021, 1, 811, "observacoes = 'Texto da saida', data_emissao = '2024-01-31 23:59:59',"
                       " data_saida_entrada = '2024-01-31 23:59:59'");
    item(9021, 1, "000", "5102", "17");
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (20, 9020, 'Livro da entrada'), (21, 9021, 'Livro da saida')");

    gera();

    std::vector<Campos> textos;
    for (const char* code : {"0450", "0460"})
        for (const EfdLine& line : doRegistro(code))
            textos.push_back(line.fields);
    EXPECT_EQ(textos, (std::vector<Campos>{{"0450", "000001", "Texto da entrada"}, {"0450", "000002", "Texto da saida"},
                                           {"0460", "000001", "Livro da entrada"}, {"0460", "000002", "Livro da saida"}}));
    std::vector<std::string> citados;
    for (const EfdLine& line : linhas())
        if (line.code() == "C110" || line.code() == "C195")
            citados.push_back(line.code() + " " + line.field(2));
    EXPECT_EQ(citados, (std::vector<std::string>{"C110 000001", "C195 000001", "C110 000002", "C195 000002"}));
}

TEST_F(BlocoC, ReferencedDocumentsComeOnceUnderTheObservation)
{
    nota(9011, 1, 900);
    item(9011, 1, "000", "5102", "17");
    nota(9012, 0, 901, "observacoes = 'Devolucao da NF 900', emitente = 1");
    item(9012, 1, "000", "1202", "17");
    // The return has two items, so a query joined through the items would find the referenced
    // invoice twice.
    item(9012, 2, "000", "1202", "17");
    // By position: the returning invoice 9012 comes before the returned 9011.
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 9012, 9011)");

    gera();

    const auto devolucao = daNota("901");
    // One C113, placed under the C110 and before the items. Its parent is the observation text of
    // the return.
    EXPECT_EQ(codigos(devolucao), "C100 C110 C113 C170 C170 C190");
    EXPECT_EQ(devolucao[2].fields,
              (Campos{"C113", "1", "0", "500", "55", "1", "", "900", "10012024", chaveDe(9011)}));
}

// The guide lists C114 under C110 only: an exit that refers to a fiscal printer's coupon without
// an observation of its own (none, or line breaks alone) keeps its coupon under a C110 of its own,
// whose text 0450 lists once; a cancelled exit has none, and an exit with an observation keeps
// its coupon under that one.
TEST_F(BlocoC, AnExitWithoutObservationKeepsItsCouponUnderAC110OfItsOwn)
{
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL')");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, numero_serie,"
         " id_modelo_documento_efd) VALUES (1, 1, '001', 'E1', 'BE0123456789', 1)");
    // The document number is the id less 9000, so 9030 is document 30. The four cases are no text,
    // line breaks alone, a text, and a cancelled exit.
    const struct {
        int id;
        const char* nota;
    } saidas[] = {{9030, ""}, {9031, "observacoes = E'\\r\\n'"}, {9032, "observacoes = 'Pedido 5'"},
                  {9033, "situacao_nfe = 'C'"}};
    for (const auto& saida : saidas) {
        nota(saida.id, 1, saida.id - 9000, saida.nota);
        item(saida.id, 1, "000", "5102", "17");
        // This row ties the exit to printer 1 and its coupon. The coupon has the number of the
        // exit but the date of the day before, so a C114 dated from the invoice would be noticed.
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
             " data_emissao_cupom_fiscal) VALUES (" + std::to_string(saida.id) + ", 1, 1, '" +
             std::to_string(saida.id - 9000) + "', '2024-01-09')");
    }

    for (const std::string leiaute : {"018", "017"}) {
        SCOPED_TRACE(leiaute);
        geraLeiaute(leiaute);

        const auto textos = doRegistro("0450");
        const auto cupom = std::find_if(textos.begin(), textos.end(), [](const EfdLine& line) {
            return line.field(3) == "CUPOM FISCAL REFERENCIADO";
        });
        ASSERT_NE(cupom, textos.end());
        // Two exits need the standing text and the list holds it once; a second entry would give
        // one text two codes.
        EXPECT_EQ(std::count_if(textos.begin(), textos.end(), [](const EfdLine& line) {
                      return line.field(3) == "CUPOM FISCAL REFERENCIADO";
                  }), 1);
        for (const char* documento : {"30", "31"}) {
            SCOPED_TRACE(documento);
            const auto lines = daNota(documento);
            EXPECT_EQ(codigos(lines), "C100 C110 C114 C170 C190");
            ASSERT_GE(lines.size(), 3u);
            // The code is taken from the 0450 entry found above, as its number depends on the
            // other texts of the file.
            EXPECT_EQ(lines[1].fields, (Campos{"C110", cupom->field(2), "CUPOM FISCAL REFERENCIADO"}));
            EXPECT_EQ(lines[2].fields,
                      (Campos{"C114", "2D", "BE0123456789", "001", documento, "09012024"}));
        }
        const auto comObservacao = daNota("32");
        EXPECT_EQ(codigos(comObservacao), "C100 C110 C114 C170 C190");
        ASSERT_GE(comObservacao.size(), 2u);
        EXPECT_EQ(comObservacao[1].field(3), "Pedido 5");
        // The coupon row exists for the cancelled exit too; it is the situation that keeps C110
        // and C114 out.
        EXPECT_EQ(codigos(daNota("33")), "C100");
        expectFileFollowsTheCheck();
    }
}

// A coupon the exit record neither numbers nor dates takes the number and date of the coupon
// document the record refers to; one that gets neither is no C114 line (the guide requires both)
// and the report names its exit. A CF-e equipment's exit is no printer's coupon.
TEST_F(BlocoC, ACouponWithoutNumberOrDateTakesThemFromItsDocumentOrIsReported)
{
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL'), (2, '59', 'CF-E SAT')");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, numero_serie,"
         " id_modelo_documento_efd) VALUES (1, 1, '001', 'E1', 'BE0123456789', 1), (2, 1, '002', 'S1', 'SAT1', 2)");
    // Both coupon documents are of December, outside the period, so they serve as sources for the
    // exits and bring no sale of their own.
    nota(9050, 1, 4567, "modelo = '2D', registro_efd = 'C400', data_emissao = '2023-12-28', data_saida_entrada = '2023-12-28'");
    nota(9051, 1, 1234567,
         "modelo = '2D', registro_efd = 'C400', data_emissao = '2023-12-28', data_saida_entrada = '2023-12-28'");
    // The values are pasted into the SQL as they stand, which is why text and dates carry their
    // quotes and NULL does not. 9041 has a document to take both from, 9042 lacks the date, 9043
    // the number, 9044 both, and 9045 is complete but belongs to the CF-e equipment.
    const struct {
        int id;
        int pdv;
        const char* numero;
        const char* data;
        const char* referencia;
    } saidas[] = {{9041, 1, "NULL", "NULL", "9050"}, {9042, 1, "'000046'", "NULL", "NULL"},
                  {9043, 1, "NULL", "'2024-01-09'", "9051"}, {9044, 1, "NULL", "NULL", "NULL"},
                  {9045, 2, "'000047'", "'2024-01-09'", "NULL"}};
    for (const auto& saida : saidas) {
        // A text of its own gives each exit a C110, so a missing C114 is due to the coupon and not
        // to a missing parent.
        nota(saida.id, 1, saida.id - 9000, "observacoes = 'Pedido 5'");
        item(saida.id, 1, "000", "5102", "17");
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
             " data_emissao_cupom_fiscal, id_nota_fiscal_referencia) VALUES (" + std::to_string(saida.id) + ", 1, "
             + std::to_string(saida.pdv) + ", " + saida.numero + ", " + saida.data + ", " + saida.referencia + ")");
    }

    for (const std::string leiaute : {"018", "017"}) {
        SCOPED_TRACE(leiaute);
        geraLeiaute(leiaute);

        const auto cupons = doRegistro("C114");
        ASSERT_EQ(cupons.size(), 1u);
        // Number and date are those of document 9050, 4567 of 28 December. They are not limited to
        // the period.
        EXPECT_EQ(cupons[0].fields, (Campos{"C114", "2D", "BE0123456789", "001", "4567", "28122023"}));
        EXPECT_EQ(codigos(daNota("45")), "C100 C110 C170 C190");
        // Exit 43 refers to a document too, but the seven-digit number 1234567 is not taken, so it
        // is listed with its date alone. Exit 42 shows its number alone and 44 only the printer.
        // Exit 45 is neither written nor reported.
        EXPECT_EQ(linhasSecao(efd::engine::SqlSource::resources(efd::layout018::SqlPrefix).text("Q_Inscricao"), 1,
                              data(1, 1, 2024), data(31, 1, 2024),
                              "Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data", leiaute),
                  (std::vector<LinhaSecao>{{"42", "1", "PDV 001 Nº 000046", " "},
                                           {"43", "1", "PDV 001 09/01/2024", " "},
                                           {"44", "1", "PDV 001", " "}}));
        expectFileFollowsTheCheck();
    }
}

TEST_F(BlocoC, EachEcfSaleBelongsToExactlyOneZReading)
{
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (1, 1, '001', 'ECF', 'MODELO X', 'FAB123')");
    // Three readings on the 10th close at coupons 100, 250 and 400, and one on the 11th at 500. A
    // day can thus have several readings, and the counter decides between them.
    exec("INSERT INTO telva_fis.reducao_z (id_reducao_z, codigo_empresa, sequencial_pdv, data, contador_reinicio,"
         " contador_reducao_z, numero_coo, valor_grande_total, valor_venda_bruta) VALUES"
         " (1, 1, 1, '2024-01-10 10:00', '1', '10', 100, 1000, 10), (2, 1, 1, '2024-01-10 15:00', '1', '11', 250, 1000, 10),"
         " (3, 1, 1, '2024-01-10 20:00', '1', '12', 400, 1000, 10), (4, 1, 1, '2024-01-11 20:00', '1', '13', 500, 1000, 0)");
    for (int documento : {50, 120, 260, 450}) {
        const int id = 9100 + documento;
        nota(id, 1, documento, "registro_efd = 'C400', modelo = '2D', serie = 'ECF', id_entidade = NULL");
        item(id, 1, "060", "5405", "0");
    }

    gera();

    std::vector<std::string> leituras;
    std::string coo;
    // C410 and C460 follow the reading they belong to, so the counter of the last C405 seen names
    // the parent of the lines after it.
    for (const EfdLine& line : linhas()) {
        if (line.code() == "C405")
            coo = line.field(5);
        else if (line.code() == "C460")
            leituras.push_back(coo + ":" + line.field(4));
        else if (line.code() == "C410")
            leituras.push_back(coo + ":" + line.field(2) + "/" + line.field(3));
    }
    // A coupon goes to the first reading of its day whose counter reaches it: 50 to 100, 120 to
    // 250, 260 to 400. Coupon 450 is above them all and goes to the last reading of the 10th, not
    // to the 500 of the next day. That one has no sales and keeps a C410 with blank amounts.
    EXPECT_EQ(leituras, (std::vector<std::string>{"100:0,00/0,00", "100:50", "250:0,00/0,00", "250:120",
                                                  "400:0,00/0,00", "400:260", "400:450", "500:/"}));
    EXPECT_EQ(linha("C400").fields, (Campos{"C400", "2D", "MODELO X", "FAB123", "001"}));
}


// A cancelled CF-e counts in the range of its equipment's day and adds nothing to its values; a
// CF-e whose coupon names no equipment takes the serial its access key holds.
TEST_F(BlocoC, CfeOfProfileBAreSummarisedPerEquipmentAndDay)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'B' WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, sat_numero_serie_equipamento) VALUES"
         " (1, 1, '001', '900000001'), (2, 1, '002', '900000002')");
    // Coupons 1, 2 and 4 are of the first equipment and 3 of the second. An invoice reaches its
    // equipment through the coupon its `nota_saida` row names.
    exec("INSERT INTO telva_pdv.cupom (id_cupom, sequencial_pdv) VALUES (1, 1), (2, 1), (3, 2), (4, 1)");
    nota(9214, 1, 14, "registro_efd = 'C800', modelo = '59', id_entidade = NULL, situacao_nfe = 'C'");
    item(9214, 1, "060", "5405", "0");
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, id_cupom) VALUES (9214, 1, 4)");
    // This one has no `nota_saida` row, so the key is the only source: after state, month, CNPJ
    // and model, 22 digits in all, it holds the nine-digit serial 900000003.
    nota(9215, 1, 15, "registro_efd = 'C800', modelo = '59', id_entidade = NULL,"
                      " chave_acesso = '50240111222333000181599000000030000151234560'");
    item(9215, 1, "060", "5405", "0");
    int cupom = 1;
    // Documents 11, 12 and 13 take coupons 1, 2 and 3 in turn, so 13 is on the second equipment.
    for (int documento : {11, 12, 13}) {
        const int id = 9200 + documento;
        nota(id, 1, documento, "registro_efd = 'C800', modelo = '59', id_entidade = NULL");
        item(id, 1, "060", "5405", "0");
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, id_cupom) VALUES (" +
             std::to_string(id) + ", 1, " + std::to_string(cupom++) + ")");
    }
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (1, 9211, 'Venda a consumidor'), (2, 9213, 'Venda a consumidor')");

    gera();

    std::vector<Campos> resumo;
    for (const EfdLine& line : linhas())
        if (line.code() >= "C800" && line.code() < "C990")
            resumo.push_back(line.fields);
    const Campos analitico1{"C890", "060", "5405", "0,00", "200,00", "200,00", "0,00", ""};
    const Campos analitico2{"C890", "060", "5405", "0,00", "100,00", "100,00", "0,00", ""};
    const Campos observacao{"C895", "000001", "Venda a consumidor"};
    // The first range is 11 to 14 because the cancelled 14 ends it, yet the value is that of 11
    // and 12 alone, 200,00. Number 13 lies inside the range but is counted on its own equipment.
    EXPECT_EQ(resumo, (std::vector<Campos>{{"C860", "59", "900000001", "10012024", "11", "14"}, analitico1, observacao,
                                           {"C860", "59", "900000002", "10012024", "13", "13"}, analitico2, observacao,
                                           {"C860", "59", "900000003", "10012024", "15", "15"}, analitico2,
                                           observacao}));
}

// A CF-e the SAT annulled is a cancelled one whatever situation the document states: its
// identification, equipment and key only, and no C850 (the settlement does not count it).
TEST_F(BlocoC, CfeAnnulledByTheSatIsWrittenAsCancelled)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A' WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, sat_numero_serie_equipamento) VALUES"
         " (1, 1, '001', '900000001')");
    exec("INSERT INTO telva_pdv.cupom (id_cupom, sequencial_pdv) VALUES (1, 1), (2, 1)");
    nota(9221, 1, 21, "registro_efd = 'C800', modelo = '59', id_entidade = NULL,"
                      " chave_acesso = '50240111222333000181599000000010000211234560'");
    // The two columns disagree on purpose: `situacao_nfe` says cancelled and `cod_sit` says
    // regular. The first has to win.
    nota(9222, 1, 22, "registro_efd = 'C800', modelo = '59', id_entidade = NULL, situacao_nfe = 'C', cod_sit = '00',"
                      " chave_acesso = '50240111222333000181599000000010000221234563'");
    for (int id : {9221, 9222}) {
        item(id, 1, "060", "5405", "0");
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, id_cupom) VALUES (" +
             std::to_string(id) + ", 1, " + std::to_string(id - 9220) + ")");
    }

    gera();

    std::vector<std::string> codigos;
    for (const EfdLine& line : linhas())
        if (line.code() >= "C800" && line.code() < "C990")
            codigos.push_back(line.code() + " " + line.field(3));
    EXPECT_EQ(codigos, (std::vector<std::string>{"C800 00", "C850 5405", "C800 02"}));
    // `at` throws when the second C800 is missing, where an index would read past the end.
    const EfdLine anulado = withCode(linhas(), "C800").at(1);
    for (std::size_t campo = 5; campo <= 17; ++campo)
        if (campo != 10 && campo != 11)  // NR_SAT and CHV_CFE
            EXPECT_EQ(anulado.field(campo), "") << campo;
    EXPECT_EQ(anulado.field(10), "900000001");
}

// The company's exit bills of models 06, 28 and 29 as a profile-B company gives them: C500 leaves
// them out and C600 consolidates them per day, model, municipality and series; the file's E110
// then counts what its registers carry, against the settlement its closing stores.
TEST_F(BlocoC, ExitBillsOfProfileBAreConsolidatedPerDayAndCountInTheSettlement)
{
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'B', nome_fantasia = 'TESTE', endereco = 'RUA DAS FLORES',"
         " numero = '10', bairro = 'CENTRO' WHERE codigo_empresa = 1");
    exec("UPDATE telva_ven.entidade SET id_cidade = 9001, endereco = 'RUA A', numero = '1', bairro = 'CENTRO'"
         " WHERE id_entidade = 500");
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade, e_mail) VALUES"
         " (900, 'ESCRITORIO CONTABIL', 'J', '44555666000181', 'MS', 9001, 'escritorio@exemplo.com.br')");
    exec("UPDATE telva_fis.apuracao_icms SET id_entidade_escritorio = 900 WHERE id_apuracao_icms = 10");
    // Shared by the four bills of model 06, which have no access key; the bill of model 66 below
    // keeps the one `nota` gave it.
    const std::string conta = "registro_efd = 'C500', modelo = '06', chave_acesso = NULL";
    nota(9301, 1, 301, conta);
    item(9301, 1, "000", "5253", "17");
    nota(9302, 1, 302, conta);
    item(9302, 1, "000", "5253", "17");
    // Cancelled: counted and numbered, of no value; denied: no bill at all.
    nota(9303, 1, 303, conta + ", situacao_nfe = 'C'");
    item(9303, 1, "000", "5253", "17");
    nota(9304, 1, 304, conta + ", situacao_nfe = 'G'");
    item(9304, 1, "000", "5253", "17");
    // A water bill of the next day forms a group of its own; an electronic energy bill (66) stays
    // in C500, with its key.
    nota(9305, 1, 305, "registro_efd = 'C500', modelo = '29', chave_acesso = NULL, data_emissao = '2024-01-11'");
    item(9305, 1, "000", "5253", "12");
    nota(9306, 1, 306, "registro_efd = 'C500', modelo = '66'");
    item(9306, 1, "000", "5253", "17");
    // Stored after all the bills, since the stored settlement has to count them, and before the
    // run, whose E110 is compared with it. The query takes the companies that share CNPJ and
    // registration with company 1; trimming keeps padding blanks from hiding a match.
    storeOwnSettlement(host, OwnSettlement{
        .companies = "SELECT e.codigo_empresa FROM telva_fis.empresa e JOIN telva_fis.empresa c"
                     " ON trim(c.cgc) = trim(e.cgc) AND trim(c.inscricao_estadual) = trim(e.inscricao_estadual)"
                     " WHERE c.codigo_empresa = 1"});

    gera();

    // The fixture's participants carry no valid identifiers.
    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos018, RuleOptions{{"identifiers"}});
    EXPECT_EQ(linha("C001").field(2), "0");
    std::string registros;
    for (const EfdLine& line : linhas())
        if (line.code() >= "C500" && line.code() < "C990")
            registros += (registros.empty() ? "" : " ") + line.code();
    // The single bill of C500 comes first with its children, then the two groups. Only the first
    // group has a C601, for its cancelled number.
    EXPECT_EQ(registros, "C500 C510 C590 C600 C601 C610 C690 C600 C610 C690");
    EXPECT_EQ(linha("C500").field(10), "306");
    const auto grupos = doRegistro("C600");
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0].fields,
              (Campos{"C600", "06", "5002704", "1", "", "", "2", "1", "10012024", "200,00", "0,00", "", "200,00", "0", "0",
                      "0,00", "200,00", "34,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(grupos[1].field(2), "29");
    EXPECT_EQ(grupos[1].field(9), "11012024");
    EXPECT_EQ(linha("C601").fields, (Campos{"C601", "303"}));
    EXPECT_EQ(doRegistro("C610")[0].fields,
              (Campos{"C610", "", "P77", "4,000", "UN", "200,00", "0,00", "000", "5253", "17,00", "200,00", "34,00",
                      "0,00", "0,00", "0,00", "0,00", ""}));
    EXPECT_EQ(doRegistro("C690")[0].fields,
              (Campos{"C690", "000", "5253", "17,00", "200,00", "200,00", "34,00", "0,00", "0,00", "0,00", ""}));
    // The two groups and the bill of C500.
    EXPECT_EQ(linha("E110").field(2), "63,00");
}

// A printer's sales on a day it has no Z reading: the file has no reading to list them under, so
// the run reports them, by the printer's series as by the exit record that names the printer.
TEST_F(BlocoC, EcfSalesOfADayWithoutAZReadingAreReportedNotWritten)
{
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (1, 1, '001', 'ECF', 'MODELO X', 'FAB123')");
    exec("INSERT INTO telva_fis.reducao_z (id_reducao_z, codigo_empresa, sequencial_pdv, data, contador_reinicio,"
         " contador_reducao_z, numero_coo, valor_grande_total, valor_venda_bruta) VALUES"
         " (1, 1, 1, '2024-01-10 20:00', '1', '10', 100, 1000, 10)");
    const std::string cupom = "registro_efd = 'C400', modelo = '2D', serie = 'ECF', id_entidade = NULL";
    nota(9401, 1, 41, cupom);
    item(9401, 1, "000", "5102", "17");
    nota(9402, 1, 42, cupom + ", data_emissao = '2024-01-12'");
    item(9402, 1, "000", "5102", "17");
    // The series X9 is not that of printer 1, so the sale can be traced to it only by the
    // `nota_saida` row below, unlike 9402, which has the printer's series.
    nota(9403, 1, 43, "registro_efd = 'C400', modelo = '2D', serie = 'X9', id_entidade = NULL,"
                      " data_emissao = '2024-01-13'");
    item(9403, 1, "000", "5102", "17");
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv) VALUES (9403, 1, 1)");
    // Printer 2, named by an exit record only, has no reading at all: no C400 line either.
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (2, 1, '002', 'EC2', 'MODELO X', 'FAB124')");
    nota(9404, 1, 44, "registro_efd = 'C400', modelo = '2D', serie = 'X9', id_entidade = NULL,"
                      " data_emissao = '2024-01-14'");
    item(9404, 1, "000", "5102", "17");
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv) VALUES (9404, 1, 2)");

    // The settlement counts the sales the file leaves out and the report names.
    lacunas = {" E110 field VL_TOT_DEBITOS: "};
    gera();

    std::string registros;
    for (const EfdLine& line : linhas())
        if (line.code() >= "C400" && line.code() < "C500")
            registros += (registros.empty() ? "" : " ") + line.code();
    // One printer with one reading, that of the 10th. The sales of the 12th, 13th and 14th bring
    // no C405, and printer 2 no C400.
    EXPECT_EQ(registros, "C400 C405 C410 C460 C470 C490");
    EXPECT_EQ(linha("C460").field(4), "41");
    // 42 is found by series and 43 and 44 by the exit record, the last on a printer without a
    // single reading, so a report that started from the readings would miss it.
    EXPECT_EQ(secao(efd::engine::SqlSource::resources(efd::layout018::SqlPrefix).text("Q_Inscricao"), 1,
                    data(1, 1, 2024), data(31, 1, 2024), "Cupons Fiscais de ECF em Dia sem Redução Z (fora do Bloco C)",
                    "018"),
              (std::vector<std::string>{"42", "43", "44"}));
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages()[0].text, "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
}

// Another user edits the month while the file is written: an invoice cancelled, another moved
// to another participant with its amounts raised, a participant and a product renamed,
// committed while the run waits for them. The file is that of the state at the run's start.
TEST_F(BlocoC, FileIsOfTheStateAtTheRunsStartWhileAnotherUserEdits)
{
    // The unit may be there already from the shared rows, hence the insert that gives way to an
    // existing one.
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE') ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida)"
         " VALUES (77, 'PRODUTO SETENTA E SETE', 'P', 'P77', 'UN')");
    nota(9501, 1, 51);
    item(9501, 1, "000", "5102", "17");
    nota(9502, 0, 52, "emitente = 1");
    item(9502, 1, "000", "1102", "17");
    // Not cancelled or moved itself, but it uses participant 500 and product P77, both renamed by
    // the other user, so it too must keep the old names.
    nota(9503, 0, 53, "emitente = 1");
    item(9503, 1, "000", "1102", "17");
    // The window is opened here because the run is started inside the comparison below, with the
    // edit under way, and not through `gera`.
    efd::TF_ExportacaoEFD316& window = abre();
    window.cxRadioGroup1->setItemIndex(0);

    // Names what the other user does: cancel 9501, move 9502 to participant 501, rename
    // participant 500 and material 77. The table given next is the one where the run meets the
    // edit. The function receives the run as a callable, so it can prepare the edit before
    // starting it.
    expectFileOfTheRunsStart(database,
                             changesOf({.cancelled = 9501, .changed = 9502, .other = 501, .renamed = 500, .material = "77"}),
                             "telva_nfe.nota_fiscal", [&window] { efd::layout018::executa(window); }, caminho(),
                             EFD_GUIDE_DIR);
}
}
}
