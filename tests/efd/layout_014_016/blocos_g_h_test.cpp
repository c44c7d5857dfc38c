// Blocks G and H of layouts 014 to 016 on a small month of company 1 (MS): the CIAP
// appropriation with goods of the balance, acquired and written off in the month; and the
// inventory of the system or the one stored by the editor, for the companies each layout
// reads. Every file is also read back against its guide.

#include "tests/efd/layout_014_016/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"

#include <QCheckBox>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
// Tests that seed a small month through SQL, set the options of an export window, generate the
// file and compare its registers with figures worked out by hand. The fixtures build on one
// another: one holds the master data, one adds goods and invoices for block G, one adds warehouses
// and stock for block H, and the last also drives the inventory editor and looks at its table
// directly. The window must be opened for a layout and its options set before the generation, and
// rows that matter must be in the database by then. The period is January of a year that depends
// on the layout, so dates are built from it.
const efdtest::RuleOptions Regras{};
}

namespace efdtest {
namespace {

class BlocosGH : public Run014_016 {
protected:
    // Rows go in parents first, because later ones point at earlier ids: city 9002 is used by
    // supplier 500, and item type, fiscal classification and family are used by the materials.
    BlocosGH()
    {
        // Only this insert tolerates a row that is already there; the ids used below must still be
        // free.
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35) ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES (9002, 'SAO PAULO', 'SP', 3550308)");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
             " id_cidade, endereco, numero, bairro) VALUES"
             " (500, 500, 'FORNECEDOR SP LTDA', 'J', '22333444000181', '110042490114', 'SP', 9002, 'RUA A', '1', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA'), ('UN', 'UNIDADE')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (4, 'PRODUTO ACABADO', '04'),"
             " (1, 'MATERIA PRIMA', '01'), (8, 'ATIVO', '08')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
        exec("INSERT INTO telva_mat.familia VALUES (1, 'ESTOQUE', 1)");
        // Two details drive the expected inventory lines. Material 501 has no product code, so the
        // file names it M501, and it alone has a market cost, 7.5, which becomes its unit value
        // when the stock row has no cost.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item, id_classificacao_fiscal, situacao, data_criacao, codigo_familia, custo_mercado) VALUES"
             " (601, 'BISCOITO', 'P', '601', 'CX', 4, 1, 'A', '2020-01-01', 1, NULL),"
             " (501, 'FARINHA', 'M', NULL, 'KG', 1, 1, 'A', '2020-01-01', 1, 7.5),"
             " (801, 'EMPACOTADORA', 'P', '801', 'UN', 8, 1, 'A', '2020-01-01', NULL, NULL)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao) VALUES"
             " ('601', 'BISCOITO CX 24', 601, 'CX', '2020-01-01'), ('801', 'EMPACOTADORA', 801, 'UN', '2020-01-01')");
    }

    // Puts the layout's own year in front of a month and day: "016" with "01-05" gives 2022-01-05,
    // and "014" gives 2020-01-05.
    std::string dia(const std::string& leiaute, const std::string& mesDia) const
    {
        return std::to_string(ano(leiaute)) + "-" + mesDia;
    }

    // An authorised NF-e of company 1 with one item of `material`.
    void nota(const std::string& leiaute, int id, int tipo, const std::string& material, const std::string& produto,
              const std::string& colunas, const std::string& valores)
    {
        const std::string data = dia(leiaute, "01-05");
        // The issuer flag is derived as 1 - tipo, so an entry (0) is stored with 1, the value G130
        // prints, and an exit (1) with 0.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, sequencial_nota,"
             " modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade, situacao_nfe,"
             " valor_total, registro_efd) VALUES (" + std::to_string(id) + ", 1, " + std::to_string(tipo) + ", "
             + std::to_string(1 - tipo) + ", " + std::to_string(id) + ", '55', '1', " + std::to_string(id) + ", NULL, '" + data + "', '" + data + "', 500, 'A', 1000, 'C100')");
        // The insert left the access key NULL, so this call comes after it; G130 is later compared
        // with chave(id).
        guardaChave(id);
        // The item id is the invoice id with a 1 appended, 9301 giving 93011, and the goods refer
        // to items by that number. `colunas` and `valores` are spliced into the statement as they
        // are, so they must pair up one to one and in the same order.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_item, codigo_material,"
             " codigo_produto, descricao, ncm, unidade_medida, quantidade, total_item, cfop, " + colunas + ") VALUES ("
             + std::to_string(id) + "1, " + std::to_string(id) + ", 1, " + std::to_string(id) + "1, " + material + ", '"
             + produto + "', 'ITEM', '19053100', 'UN', 1, 1000, '" + (tipo == 1 ? "5102" : "1551") + "', " + valores + ")");
    }
};

// Three goods: one of the balance, one bought in the month through an entry invoice, one
// written off in the month; and an exit invoice for the share of taxed exits.
class BlocoG : public BlocosGH {
protected:
    // Opens the window, seeds the month, runs the hook and generates, in that order. The hook
    // therefore finds the invoices, goods and instalments already stored and can alter them before
    // the file is written.
    void preenche(const std::string& leiaute, bool comSaida, const std::function<void()>& antesDeGerar = {})
    {
        abre(leiaute);
        nota(leiaute, 9301, 0, "801", "801", "valor_contabil", "300");
        // The taxed base is 800 of a value of 1000, which gives the exit share of 0,8000; the tax
        // is 17% of 800, that is 136.
        if (comSaida)
            nota(leiaute, 9401, 1, "601", "601", "valor_contabil, base_calculo_icms, aliquota_icms, valor_icms",
                 "1000, 800, 17, 136");
        exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
             " grupo_contas, ativa, data_criacao) VALUES (900, 1, '1231', '1.2.3.01', 'MAQUINAS', '01', 1, '2018-01-02')");
        exec("INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2018-01-02')");
        exec("INSERT INTO telva_fis.categoria_bem VALUES (1, 'MAQUINAS', 900)");
        // The three original values add up to the 1620,00 of G110, and each is 48 times its
        // monthly instalment: 1200 / 48 = 25, 300 / 48 = 6.25, 120 / 48 = 2.5. Only the second
        // good carries an entry item here, so only it gets G130 and G140.
        exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem, id_objeto_custo,"
             " localizacao, vida_util, data_aquisicao, data_baixa, valor_original_ciap, sequencial_item_entrada,"
             " id_item_nota) VALUES"
             " (1, 1, 'BEM001', 'FORNO', 1, 1, 'FABRICA', 10, '2019-03-01', NULL, 1200, NULL, NULL),"
             " (2, 1, 'BEM002', 'EMPACOTADORA', 1, 1, 'FABRICA', 10, '" + dia(leiaute, "01-05") + "', NULL, 300, 93011,"
             " 93011),"
             " (3, 1, 'BEM003', 'BALANCA', 1, 1, 'FABRICA', 10, '2018-06-01', '" + dia(leiaute, "01-20") + "', 120, NULL,"
             " NULL)");
        // The instalments add up to 33.75. Numbers 35 and 44 count the months from March 2019 and
        // June 2018 to January 2022, so they fit layout 016; the tests of the other layouts
        // compare no instalment number.
        exec("INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms,"
             " numero_parcela, ativo) VALUES"
             " (1, 1, '" + dia(leiaute, "01-31") + "', 25, 35, 1),"
             " (2, 2, '" + dia(leiaute, "01-31") + "', 6.25, 1, 1),"
             " (3, 3, '" + dia(leiaute, "01-31") + "', 2.5, 44, 1)");
        // The default argument is an empty std::function, and calling one throws
        // std::bad_function_call.
        if (antesDeGerar)
            antesDeGerar();
        geraDeNovo();
    }
};

TEST_F(BlocoG, AppropriationOfTheMonthWithGoodsOfTheBalanceBoughtAndWrittenOff)
{
    preenche("016", true);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    // G130 and G140 hang under the G125 of the good bought in the month, and the last three G125
    // lines all belong to the good written off.
    EXPECT_EQ(codigos('G'), "G001 G110 G125 G125 G130 G140 G125 G125 G125 G990");
    // Instalments 33,75 at the exit share 800 / 1000.
    EXPECT_EQ(linha("G110").fields, (Campos{"G110", "01012022", "31012022", "1620,00", "33,75", "800,00", "1000,00",
                                            "0,8000", "27,00", "0,00"}));
    // The balance good enters on the first day as SI and the bought one on its purchase date as
    // IM. The written-off good takes three lines: BA on the last day, OT on the write-off date and
    // SI on the first, and only SI carries value and instalment, so the last column still adds up
    // to 33,75.
    EXPECT_EQ(campos("G125"), (std::vector<Campos>{
                                  {"G125", "BEM001", "01012022", "SI", "1200,00", "0,00", "0,00", "0,00", "035", "25,00"},
                                  {"G125", "BEM002", "05012022", "IM", "300,00", "0,00", "0,00", "0,00", "001", "6,25"},
                                  {"G125", "BEM003", "31012022", "BA", "0,00", "0,00", "0,00", "0,00", "000", "0,00"},
                                  {"G125", "BEM003", "20012022", "OT", "0,00", "0,00", "0,00", "0,00", "000", "0,00"},
                                  {"G125", "BEM003", "01012022", "SI", "120,00", "0,00", "0,00", "0,00", "044", "2,50"}}));
    EXPECT_EQ(linha("G130").fields, (Campos{"G130", "1", "500", "55", "1", "9301", chave(9301),
                                            "05012022", ""}));
    EXPECT_EQ(linha("G140").fields, (Campos{"G140", "1", "801", "1,00000", "UN", "300,00", "0,00", "0,00", "0,00"}));
}

// The exit spread over two CFOPs: its total counts once in the share, as the one-line exit's.
TEST_F(BlocoG, AnExitOfTwoItemsCountsItsTotalOnce)
{
    preenche("014", true, [this] {
        // The exit of 1000 / 800 / 136 is split into 600 / 480 / 81.6 here and 400 / 320 / 54.4 in
        // the new item, so that the sums stay those of the single-item exit while the CFOPs
        // differ.
        exec("UPDATE telva_nfe.item_nota SET total_item = 600, valor_contabil = 600, base_calculo_icms = 480,"
             " valor_icms = 81.6 WHERE id_item_nota = 94011");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_item,"
             " codigo_material, codigo_produto, descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil,"
             " cfop, base_calculo_icms, aliquota_icms, valor_icms) VALUES (94012, 9401, 2, 94012, 601, '601', 'ITEM',"
             " '19053100', 'UN', 1, 400, 400, '5101', 320, 17, 54.4)");
    });

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    // 33,75 x 0,8000 = 27,00. Were the invoice's 1000 counted once per CFOP, the total would be
    // 2000, the share 0,4000 and the credit 13,50.
    EXPECT_EQ(linha("G110").fields, (Campos{"G110", "01012020", "31012020", "1620,00", "33,75", "800,00", "1000,00",
                                            "0,8000", "27,00", "0,00"}));
}

TEST_F(BlocoG, AGoodKnownByItsEntryItemAloneIsListedInBlock0AsG130AndG140NameIt)
{
    // The good of the balance came in through an entry of 2019 from a supplier no document of the
    // month names, of an item no document of the month names; the good keeps only its entry
    // item's sequence, and no supplier of its own.
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
         " id_cidade, endereco, numero, bairro) VALUES"
         " (502, 502, 'FORNECEDOR DO FORNO LTDA', 'J', '33444555000181', '110042490114', 'SP', 9002, 'RUA C', '3',"
         " 'CENTRO')");
    // The changes go through the hook because the good they update exists only once the seeding
    // has run.
    preenche("014", true, [&] {
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade,"
             " situacao_nfe, valor_total, registro_efd) VALUES (9201, 1, 0, 1, 9201, '55', '1', 9201, NULL,"
             " '2019-02-27', '2019-03-01', 502, 'A', 1200, 'C100')");
        guardaChave(9201);
        // The item has a material but no product code, which is why G140 and 0200 are expected to
        // name it M501.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_item,"
             " codigo_material, codigo_produto, descricao, ncm, unidade_medida, quantidade, total_item, cfop,"
             " valor_contabil) VALUES (92011, 9201, 1, 92011, 501, NULL, 'FORNO', '19053100', 'KG', 1, 1200, '1551',"
             " 1200)");
        // Only the sequence is set and id_item_nota stays NULL, unlike the good bought in the
        // month, which has both. The entry must therefore be found by the sequence alone.
        exec("UPDATE telva_fis.bem SET sequencial_item_entrada = 92011 WHERE id_bem = 1");
    });

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    std::vector<std::string> g130;
    // Campos is indexed from zero with the register code at 0, so c[2] is the third field, whereas
    // field() counts the code as 1. Here it is the participant, and in G140 the item.
    for (const Campos& c : campos("G130"))
        g130.push_back(c[2]);
    // The order follows the goods, the balance good first, while the 0150 list below comes in
    // order of code.
    EXPECT_EQ(g130, (std::vector<std::string>{"502", "500"}));
    std::vector<std::string> g140;
    for (const Campos& c : campos("G140"))
        g140.push_back(c[2]);
    EXPECT_EQ(g140, (std::vector<std::string>{"M501", "801"}));
    std::vector<std::string> participantes;
    for (const EfdLine& line : withCode(linhas(), "0150"))
        participantes.push_back(line.field(2));
    EXPECT_EQ(participantes, (std::vector<std::string>{"500", "502"}));
    std::vector<std::string> itens;
    for (const EfdLine& line : withCode(linhas(), "0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (std::vector<std::string>{"601", "801", "M501"}));
    std::vector<std::string> unidades;
    for (const EfdLine& line : withCode(linhas(), "0190"))
        unidades.push_back(line.field(2));
    // KG is the unit of material 501 alone; the month's items and the other materials use UN and
    // CX, so its presence shows that the old entry's unit was collected too.
    EXPECT_NE(std::find(unidades.begin(), unidades.end(), "KG"), unidades.end());
}

TEST_F(BlocoG, WithoutExitsTheShareIsZero)
{
    preenche("015", false);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    // With no exits both sums are zero, and the share must come out as zero rather than fail on a
    // division of 0 by 0. The instalments are still seeded, so the credit is zero because of the
    // share.
    const EfdLine g110 = linha("G110");
    EXPECT_EQ(g110.field(6), "0,00");
    EXPECT_EQ(g110.field(7), "0,00");
    EXPECT_EQ(g110.field(8), "0,0000");
    EXPECT_EQ(g110.field(9), "0,00");
}

// The stock: 601 in an own warehouse and in one held by a third party, 501 without cost of its
// own, and 601 in a warehouse of another company of the same CNPJ.
class BlocoH : public BlocosGH {
protected:
    BlocoH()
    {
        // Warehouse 1 is company 1's own, 2 is held by participant 500, and 3 belongs to company
        // 2, whose stock counts only in a layout that reads the branch.
        exec("INSERT INTO telva_mat.almoxarifado VALUES (1, 1, 'CENTRAL', 0, NULL), (2, 1, 'EM TERCEIRO', 1, 500),"
             " (3, 2, 'FILIAL', 0, NULL)");
    }

    // Quantities of 601 are 10 and 2 in company 1 and 5 in company 2, so a layout sees 12 or 17.
    // The ids are fixed, so a test that seeds more than once empties the table first.
    void estoque(const std::string& leiaute)
    {
        // The stock is dated 1 December of the year before the layout's, hence ahead of the
        // exported January.
        const std::string antes = "'" + std::to_string(ano(leiaute) - 1) + "-12-01'";
        exec("INSERT INTO telva_mat.estoque VALUES (1, 601, 1, " + antes + ", 10, 3.3333), (2, 601, 2, " + antes
             + ", 2, 3.90), (3, 501, 1, " + antes + ", 100, NULL), (4, 601, 3, " + antes + ", 5, 4)");
    }

    // Opens the window with block H switched on and a unit value chosen, but does not generate, so
    // that the caller can still set further options on the returned window.
    efd::TF_ExportacaoEFD30x& janelaComBlocoH(const std::string& leiaute)
    {
        efd::TF_ExportacaoEFD30x& window = abre(leiaute);
        window.CheckBox2->setChecked(true);
        window.cxRadioGroup2ValorUnitario->setItemIndex(3);  // the last entry
        return window;
    }
};

TEST_F(BlocoH, InventoryOfTheSystemForTheCompaniesOfEachLayout)
{
    struct Caso {
        const char* leiaute;
        const char* quantidade;
        const char* valor;
        const char* total;
    };
    // 016 counts the branch of the same CNPJ; 015 and 014 the company alone.
    for (const Caso& c : {Caso{"016", "17,000", "68,00", "818,00"}, Caso{"015", "12,000", "48,00", "798,00"},
                          Caso{"014", "12,000", "48,00", "798,00"}}) {
        SCOPED_TRACE(c.leiaute);
        // The passes share one database, and the stock dates depend on the layout's year, so the
        // rows are replaced each time.
        exec("DELETE FROM telva_mat.estoque");
        estoque(c.leiaute);
        janelaComBlocoH(c.leiaute);
        geraDeNovo();

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
        EXPECT_EQ(codigos('H'), "H001 H005 H010 H010 H990");
        EXPECT_EQ(linha("H001").field(2), "0");
        // The inventory is dated on the last day of the month. Its total is the sum of the items:
        // 17 x 4 + 100 x 7.5 = 818,00 with the branch, 12 x 4 + 750 = 798,00 without it.
        EXPECT_EQ(linha("H005").fields, (Campos{"H005", "3101" + std::to_string(ano(c.leiaute)), c.total, "01"}));
        // One line per item: the lowest ownership of its rows, no account given: 246.
        EXPECT_EQ(campos("H010"), (std::vector<Campos>{
                                      {"H010", "601", "CX", c.quantidade, "4,000000", c.valor, "0", "", "", "246", c.valor},
                                      {"H010", "M501", "KG", "100,000", "7,500000", "750,00", "0", "", "", "246",
                                       "750,00"}}));
        // Block 0 lists the inventory's items and their units.
        std::vector<std::string> itens;
        for (const EfdLine& line : withCode(linhas(), "0200"))
            itens.push_back(line.field(2));
        EXPECT_EQ(itens, (std::vector<std::string>{"601", "M501"}));
    }
}

TEST_F(BlocoH, WithoutBlockHOrWithoutValueTheBlockIsEmpty)
{
    estoque("016");
    // The first pass has stock but the block switched off, the second has the block on but no
    // stock. The order matters, since the second pass deletes the rows the first one relies on.
    for (const bool comBlocoH : {false, true}) {
        SCOPED_TRACE(comBlocoH);
        if (comBlocoH)
            exec("DELETE FROM telva_mat.estoque");
        efd::TF_ExportacaoEFD30x& window = abre("016");
        window.CheckBox2->setChecked(comBlocoH);
        geraDeNovo();

        expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
        EXPECT_EQ(codigos('H'), "H001 H990");
        EXPECT_EQ(linha("H001").field(2), "1");
        // The closing register counts itself and H001, hence 2.
        EXPECT_EQ(linha("H990").field(2), "2");
        EXPECT_FALSE(listadoNoBloco9("H005"));
        EXPECT_FALSE(listadoNoBloco9("H010"));
        // There are no invoices in this fixture, so without inventory nothing brings an item into
        // block 0.
        EXPECT_TRUE(withCode(linhas(), "0200").empty());
    }
}

TEST_F(BlocoH, LastProcessingReadsTheStoredInventoryOfItsBaseDate)
{
    // The system stock is seeded as well, so that values taken from it instead of the stored
    // inventory would show in H010.
    estoque("016");
    // Row 1 has no item value, so it must be worked out as 4 x 2.5 = 10,00; row 2 holds 3.999999,
    // which is written as 4,00. They are stored against the order of the item codes that H010
    // follows.
    exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item,"
         " descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part, codigo_almoxarifado) VALUES"
         " (1, '1', '2022-01-01', '2022-01-31', '2022-01-31', 'M501', 'FARINHA', 'KG', 4, 2.5, NULL, 0, NULL, NULL),"
         " (2, '1', '2022-01-01', '2022-01-31', '2022-01-31', '601', 'BISCOITO CX 24', 'CX', 3, 1.333333, 3.999999, 1,"
         " '500', '2')");
    efd::TF_ExportacaoEFD30x& window = janelaComBlocoH("016");
    window.chkRegistroH010->setChecked(true);
    window.cxRadioGroup3->setItemIndex(1);  // "Último Processamento"
    geraDeNovo();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    EXPECT_EQ(campos("H010"), (std::vector<Campos>{
                                  {"H010", "601", "CX", "3,000", "1,333333", "4,00", "1", "500", "", "246", "4,00"},
                                  {"H010", "M501", "KG", "4,000", "2,500000", "10,00", "0", "", "", "246", "10,00"}}));
    // The total adds the values as written, 4,00 + 10,00.
    EXPECT_EQ(linha("H005").field(3), "14,00");
    // The third party holding the stored stock is a participant of block 0.
    EXPECT_EQ(linha("0150").field(2), "500");

    // Nothing stored for another base date: an empty block, though the system has stock.
    exec("UPDATE telva_fis.inventario_efd SET data_base = '2022-01-30'");
    geraDeNovo();
    EXPECT_EQ(codigos('H'), "H001 H990");
}

}
}

namespace efdtest {
namespace {

// The inventory editor of the windows: a load replaces the stored inventory of the whole
// period with the stock of the companies the layout reads.
class Editor : public BlocoH {
protected:
    Editor()
    {
        estoque("016");
        // Both rows belong to the same period but to different base dates, the 15th and the 31st,
        // so a test can tell whether a load touches the whole period or one date.
        exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base,"
             " cod_item, qtd, vl_unit) VALUES (900001, '1', '2022-01-01', '2022-01-31', '2022-01-15', '601', 1, 1),"
             " (900002, '1', '2022-01-01', '2022-01-31', '2022-01-31', 'VELHO', 1, 1)");
    }

    // Presses the editor's load button with one of three sources: 0 takes the system's values, 1
    // keeps the last processing, 2 empties the store.
    efd::TF_ExportacaoEFD30x& carrega(const std::string& leiaute, int opcao)
    {
        efd::TF_ExportacaoEFD30x& window = janelaComBlocoH(leiaute);
        // A non-fatal check is needed here, because Google Test's ASSERT macros only work in
        // functions that return void.
        EXPECT_TRUE(window.chkRegistroH010->isChecked());
        window.cxRadioGroup3->setItemIndex(opcao);
        // The answer is queued before the click because the question is put while the click is
        // being handled.
        user->queueAnswer(ui::ModalResult::Yes);
        window.SpeedButton1Click();
        return window;
    }

    std::string guardados()
    {
        // Gives one text per row, such as 15:601:1.000:-, in a fixed order. COALESCE is needed
        // because a NULL participant would make the whole text NULL and string_agg would skip the
        // row. The sort uses the raw column, where PostgreSQL puts NULL last, so the third party's
        // 500 comes before own stock.
        return scalar("SELECT string_agg(to_char(data_base, 'DD') || ':' || cod_item || ':' || qtd || ':'"
                      " || COALESCE(cod_part, '-'), ' ' ORDER BY data_base, cod_item, cod_part) FROM telva_fis.inventario_efd");
    }
};

TEST_F(Editor, SystemValuesReplaceEveryBaseDateOfThePeriodWithTheLayoutsStock)
{
    // 016 adds the branch's 5 to the 10 of the own warehouse, giving 15; 015 leaves them out. The
    // 2 held by participant 500 stay a row of their own in both.
    for (const auto& [leiaute, esperado] :
         {std::pair{"016", "31:601:2.000:500 31:601:15.000:- 31:M501:100.000:-"},
          {"015", "31:601:2.000:500 31:601:10.000:- 31:M501:100.000:-"}}) {
        SCOPED_TRACE(leiaute);
        const std::string a = std::to_string(ano(leiaute));
        exec("DELETE FROM telva_mat.estoque");
        estoque(leiaute);
        // Moves the stored rows into the layout's year but keeps their day, so that they fall in
        // the period the load has to replace.
        exec("UPDATE telva_fis.inventario_efd SET data_inicial = '" + a + "-01-01', data_final = '" + a + "-01-31',"
             " data_base = CAST('" + a + "-01-' || to_char(data_base, 'DD') AS timestamp)");
        // After the first pass only rows of the 31st are left, so a row of the 15th is added again
        // to give the second pass an earlier base date to clear. The sequence supplies an id
        // because 900001 is still in use in the first pass.
        exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base,"
             " cod_item, qtd, vl_unit) VALUES (nextval('telva_fis.sq_inventario_efd'), '1', '" + a + "-01-01', '" + a
             + "-01-31', '" + a + "-01-15', '601', 1, 1)");
        carrega(leiaute, 0);
        // Own warehouses together, the one held by the third party apart.
        EXPECT_EQ(guardados(), esperado);
    }
}

TEST_F(Editor, LastProcessingKeepsTheStoredRowsAndARowWithoutOwnershipIsOwnStock)
{
    carrega("016", 1);
    // Both base dates survive, and the system stock seeded by the fixture has not been added.
    EXPECT_EQ(guardados(), "15:601:1.000:- 31:VELHO:1.000:-");
    // As the grid adds it: no ownership, participant or warehouse.
    exec("UPDATE telva_fis.inventario_efd SET cod_item = 'M501', descricao = 'FARINHA', unid = 'KG', ind_prop = NULL"
         " WHERE cod_item = 'VELHO'");

    geraDeNovo();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);
    // Only the row of the 31st, the period's base date, is written; the one of the 15th stays out.
    // The missing ownership becomes 0, and the missing item value is worked out as 1 x 1.
    EXPECT_EQ(linha("H010").fields, (Campos{"H010", "M501", "KG", "1,000", "1,000000", "1,00", "0", "", "", "246", "1,00"}));
}

TEST_F(Editor, EmptyOptionEmptiesTheStoreAndTheRunWritesNoInventory)
{
    efd::TF_ExportacaoEFD30x& window = carrega("016", 2);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.inventario_efd"), "0");
    // Switching back to the last processing makes the run read the table just emptied. The system
    // still has stock, so the empty block shows that the run does not fall back on it.
    window.cxRadioGroup3->setItemIndex(1);

    geraDeNovo();

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016, Regras);

    EXPECT_EQ(codigos('H'), "H001 H990");
    EXPECT_EQ(linha("H001").field(2), "1");
}

}
}
