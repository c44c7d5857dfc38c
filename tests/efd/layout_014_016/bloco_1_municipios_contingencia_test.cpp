// Block 1 of layouts 014 to 016: the values added per municipality (1400, with its units and
// items in block 0) and the documents issued in contingency with their cancelled and voided
// numbers (1700, 1710), on small months of company 1 (Campo Grande, MS) and its branch 2.

#include "tests/efd/layout_014_016/run_fixture.hpp"

#include "tests/efd/engine/efd_register_rules.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace efdtest {
namespace {

// Fills a test database with master data and invoices, runs the generator through
// janela->executaGeracao() and compares the lines it writes with expected ones. The constructor
// inserts the cities, parties, units and products that both derived fixtures build on, and nota()
// adds an invoice with its items. The preenche() of a derived fixture calls abre() for the layout
// first, inserts documents dated by dia() in that layout's year, and starts the generation last,
// so a row added later would not reach the file. The tests then read the result through
// doRegistro(), coluna() and indicadores(), which go back to the generated lines on each call.
class Bloco1Municipios : public Run014_016 {
protected:
    Bloco1Municipios()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35) ON CONFLICT DO NOTHING");
        // City 9001 is updated, not inserted, so its row has to exist before this constructor body
        // runs; an UPDATE that matches no row would pass without an error.
        exec("UPDATE telva_fin.cidade SET codigo_gia = 2704 WHERE id_cidade = 9001");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge, codigo_gia) VALUES"
             " (9003, 'DOURADOS', 'MS', 5003702, 3702), (9004, 'SAO PAULO', 'SP', 3550308, 100)");
        // The three natural persons differ in one respect each: 800 is a producer in MS, 801 is
        // the same but also gets a pecuarista row below, and 802 lives in SP. Only deliveries from
        // 800 are expected in 1400.
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf,"
             " id_cidade, endereco, numero, bairro) VALUES"
             " (500, 500, 'CLIENTE LTDA', 'J', '22333444000181', '283222336', 'MS', 9001, 'RUA A', '1', 'CENTRO'),"
             " (800, 800, 'PRODUTOR RURAL', 'F', '12345678909', NULL, 'MS', 9003, 'SITIO', '1', 'ZONA RURAL'),"
             " (801, 801, 'COMPRADOR DE GADO', 'F', '98765432100', NULL, 'MS', 9003, 'SITIO', '2', 'ZONA RURAL'),"
             " (802, 802, 'PRODUTOR PAULISTA', 'F', '11144477735', NULL, 'SP', 9004, 'SITIO', '3', 'ZONA RURAL')");
        exec("INSERT INTO telva_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa) VALUES (1, 801, 'A')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('SC', 'SACA')");
        exec("INSERT INTO telva_mat.tipo_item (codigo_tipo_item, descricao, codigo_tipo_efd) VALUES (1, 'MERCADORIA', '00')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1201.90.00')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " codigo_tipo_item, id_classificacao_fiscal, situacao, data_criacao) VALUES"
             " (601, 'SOJA', 'P', 'P1', 'KG', 1, 1, 'A', '2020-01-01'),"
             " (602, 'MILHO', 'P', 'P2', 'SC', 1, 1, 'A', '2020-01-01')");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, data_criacao) VALUES"
             " ('P1', 'SOJA', 601, 'KG', '2020-01-01'), ('P2', 'MILHO', 602, 'SC', '2020-01-01')");
    }

    // Takes the year from the layout, so the same month and day falls inside the period of
    // whichever layout the test opens.
    std::string dia(const std::string& leiaute, const std::string& mesDia) const
    {
        return std::to_string(ano(leiaute)) + "-" + mesDia;
    }

    // An NF-e of `empresa` with one item per entry of `itens` (product and total); `extra` sets
    // more columns of the invoice.
    void nota(int id, int empresa, int tipo, int documento, const std::string& data, int entidade,
              const std::vector<std::pair<std::string, int>>& itens, const std::string& extra = "")
    {
        // The header total is fixed at 100 whatever the items add up to, unless `extra` changes
        // it. The tests rely on that gap: invoice 10 keeps 100 while its items sum to 150, so the
        // result shows which of the two was read.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada, id_entidade,"
             " situacao_nfe, forma_pagamento, modalidade_frete, valor_total, total_produtos) VALUES ("
             + std::to_string(id) + ", " + std::to_string(empresa) + ", " + std::to_string(tipo) + ", 0, "
             + std::to_string(id) + ", '55', '1', " + std::to_string(documento) + ", NULL, '" + data + "', '" + data + "', " + std::to_string(entidade) + ", 'A', 0, 9, 100, 100)");
        // Runs after the insert and before guardaChave(), so the row already has its final model,
        // series and status when the key is stored. Columns set here override the defaults above,
        // such as series '1' or status 'A'.
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
        guardaChave(id);
        int numero = 0;
        for (const auto& [produto, total] : itens) {
            ++numero;
            // Item ids are the invoice id times ten plus the item number, so an invoice can have
            // at most ten items before ids clash: an eleventh item of invoice 20 would get 211,
            // the first id of invoice 21. A product other than P1 is written as material 602,
            // MILHO, in SC.
            exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
                 " codigo_produto, descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, cfop,"
                 " cst_icms) VALUES (" + std::to_string(id * 10 + numero) + ", " + std::to_string(id) + ", "
                 + std::to_string(numero) + ", " + (produto == "P1" ? "601" : "602") + ", '" + produto + "', '"
                 + (produto == "P1" ? "SOJA" : "MILHO") + "', '12019000', '" + (produto == "P1" ? "KG" : "SC")
                 + "', 1, " + std::to_string(total) + ", " + std::to_string(total) + ", '"
                 + (tipo == 0 ? "1101" : "5353") + "', '000')");
        }
    }

    // Drops the register code, so an expected row starts at field 2 of the line. The result is in
    // file order, which makes the comparisons check the order of the lines too.
    std::vector<Campos> doRegistro(const std::string& code) const
    {
        std::vector<Campos> out;
        for (const EfdLine& line : withCode(linhas(), code))
            out.emplace_back(line.fields.begin() + 1, line.fields.end());
        return out;
    }

    // `campo` counts from 1 with the register code as field 1, so the first value after the code
    // is field 2.
    std::vector<std::string> coluna(const std::string& code, std::size_t campo) const
    {
        std::vector<std::string> out;
        for (const EfdLine& line : withCode(linhas(), code))
            out.push_back(line.field(campo));
        return out;
    }

    // Joins four of the indicators of 1010 into one string, in the order given below: "NSNN" means
    // that only IND_VA is S.
    std::string indicadores() const
    {
        const EfdLine l = linha("1010");
        return l.field(2) + l.field(6) + l.field(8) + l.field(9);  // IND_EXP, IND_VA, IND_CART, IND_FORM
    }

    static bool contem(const std::vector<std::string>& lista, const std::string& valor)
    {
        return std::find(lista.begin(), lista.end(), valor) != lista.end();
    }
};

// Farmer deliveries and transport services of the month: a delivery of two units, one from the
// branch, one from a cattle buyer and one from another state; a CT-e of three items and a freight
// collected in Dourados.
class ValoresAgregados : public Bloco1Municipios {
protected:
    void preenche(const std::string& leiaute, int geraBloco1400)
    {
        abre(leiaute);
        // Switches the option on the existing settlement 10, so it has to come after abre() and
        // before the generation.
        exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_1400 = " + std::to_string(geraBloco1400)
             + " WHERE id_apuracao_icms = 10");
        // Codes exist for company 1 only, for entries of category 5 and exits of category 6.
        // Categories 7 and 8, used below, have no row, which is what sends those documents to
        // their product code instead.
        exec("INSERT INTO telva_fis.parametro_dipam VALUES (1, 'E', 5, 'MS-IPM-01'), (1, 'S', 6, 'MS-IPM-02')");
        nota(10, 1, 0, 11, dia(leiaute, "01-05"), 800, {{"P1", 100}, {"P2", 50}}, "origem = 'FE', categoria = 5");
        nota(11, 2, 0, 12, dia(leiaute, "01-06"), 800, {{"P1", 40}}, "origem = 'FE', categoria = 7");
        // This delivery and the next two must stay out of 1400: the seller is a pecuarista, the
        // seller is from SP, the invoice is cancelled. Their totals of 999, 888 and 777 are unlike
        // the others, so a wrong sum shows which one got in.
        nota(12, 1, 0, 13, dia(leiaute, "01-06"), 801, {{"P1", 999}}, "origem = 'FE', categoria = 5");
        nota(13, 1, 0, 14, dia(leiaute, "01-06"), 802, {{"P1", 888}}, "origem = 'FE', categoria = 5");
        nota(14, 1, 0, 15, dia(leiaute, "01-07"), 800, {{"P1", 777}}, "origem = 'FE', categoria = 5, situacao_nfe = 'C'");
        // The items add up to 60 and the document total is 300. The expected 300,00 therefore
        // proves that the document total is used once: summing items would give 60, and repeating
        // the total per item 900.
        nota(20, 1, 1, 21, dia(leiaute, "01-07"), 500, {{"P1", 10}, {"P1", 20}, {"P1", 30}},
             "registro_efd = 'D100', modelo = '57', categoria = 8, valor_total = 300");
        exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, numero, serie, data_emissao,"
             " id_cidade_inicio) VALUES (1, 1, 20, 21, '1', '" + dia(leiaute, "01-07") + "', 9001)");
        nota(21, 1, 1, 22, dia(leiaute, "01-08"), 500, {{"P2", 80}},
             "registro_efd = 'D100', modelo = '08', categoria = 6, valor_total = 80");
        // The client of this freight is in city 9001 but the collection is in 9003, and the
        // expected line carries 5003702. The place of collection decides the municipality, not the
        // client's address.
        exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete, numero_ctrc,"
             " data_emissao, id_cidade_coleta) VALUES (1, 1, 21, 22, '" + dia(leiaute, "01-08") + "', 9003)");
        janela->executaGeracao();
    }
};

TEST_F(ValoresAgregados, OneLinePerItemAndMunicipalityOfTheCompaniesOfTheFile)
{
    preenche("016", 1);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // The delivery of two units is one line; the branch's delivery has no DIPAM code and goes by
    // its product; the transport document counts once, not once per item.
    EXPECT_EQ(doRegistro("1400"), (std::vector<Campos>{{"MS-IPM-01", "5003702", "150,00"},
                                                       {"MS-IPM-02", "5003702", "80,00"},
                                                       {"P1", "5002704", "300,00"},
                                                       {"P1", "5003702", "40,00"}}));
    EXPECT_EQ(indicadores(), "NSNN");
    // 1400 names its items by the state's table: block 0 lists the items and units the entries'
    // C170 lines name, not the DIPAM codes.
    const std::vector<std::string> itens = coluna("0200", 2);
    EXPECT_TRUE(contem(itens, "P1"));
    for (const std::string item : {"MS-IPM-01", "MS-IPM-02"})
        EXPECT_FALSE(contem(itens, item)) << item;
    const std::vector<std::string> unidades = coluna("0190", 2);
    EXPECT_TRUE(contem(unidades, "SC"));
    EXPECT_TRUE(contem(unidades, "KG"));
}

TEST_F(ValoresAgregados, BeforeLayout016OnlyTheSettlementsCompany)
{
    preenche("015", 1);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // Same data as in layout 016 without the 40,00 of invoice 11, which belongs to company 2. The
    // other three values keep their order.
    EXPECT_EQ(coluna("1400", 4), (std::vector<std::string>{"150,00", "80,00", "300,00"}));
}

TEST_F(ValoresAgregados, WithoutTheSettlementsOptionNoLineAndIndicatorN)
{
    preenche("016", 0);

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // The deliveries and freights are still in the database, so the option alone keeps the lines
    // out and turns IND_VA to N.
    EXPECT_TRUE(doRegistro("1400").empty());
    EXPECT_EQ(indicadores(), "NNNN");
    EXPECT_FALSE(contem(coluna("0200", 2), "MS-IPM-01"));
}

// Series 1 of company 1: 101 to 104 in contingency, 102 and 104 cancelled; 110 alone; 105 normal.
// Series 2 of the branch: 201 in contingency. Voided: 150 to 151 (outside every range).
class Contingencia : public Bloco1Municipios {
protected:
    void preenche(const std::string& leiaute)
    {
        abre(leiaute);
        exec("INSERT INTO telva_nfe.param_nfe_contingencia VALUES (1, '20220110001')");
        // Shared by the documents of the contingency record 1 inserted above, whose number ends up
        // in the last field of their 1700 line.
        const std::string contingencia = "codigo_forma_emissao = 2, id_param_nfe_contingencia = 1";
        // Number 102 is inserted before 101 and has the lower id, so the range 101 to 104 comes
        // out right only if documents are put in order by number, not by id.
        nota(30, 1, 1, 102, dia(leiaute, "01-10"), 500, {{"P1", 10}}, contingencia + ", situacao_nfe = 'C'");
        nota(31, 1, 1, 101, dia(leiaute, "01-10"), 500, {{"P1", 10}}, contingencia);
        nota(32, 1, 1, 103, dia(leiaute, "01-10"), 500, {{"P1", 10}}, contingencia);
        nota(33, 1, 1, 104, dia(leiaute, "01-10"), 500, {{"P1", 10}}, contingencia + ", situacao_nfe = 'C'");
        // Number 105 follows 104 directly but has no contingency form of emission, so the run has
        // to stop at 104 although the numbering has no gap.
        nota(34, 1, 1, 105, dia(leiaute, "01-11"), 500, {{"P1", 10}});
        // Uses another form of emission and points to no contingency record: its 1700 line starts
        // with "01" instead of "02" and ends with "0" in place of a number.
        nota(35, 1, 1, 110, dia(leiaute, "01-11"), 500, {{"P1", 10}}, "codigo_forma_emissao = 5");
        nota(36, 2, 1, 201, dia(leiaute, "01-12"), 500, {{"P1", 10}}, contingencia + ", serie = '2'");
        // The voided numbers fall inside the month, so only their distance from the ranges keeps
        // 150 and 151 out of 1710.
        exec("INSERT INTO telva_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial,"
             " numero_final, data_criacao) VALUES (1, 1, '1', 150, 151, '" + dia(leiaute, "01-20") + "')");
        janela->executaGeracao();
    }
};

TEST_F(Contingencia, OneRangePerRunWithEachCancelledNumberOfIt)
{
    preenche("016");

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // Both 1710 lines sit directly under the first 1700, the range that holds 102 and 104. The
    // ranges of 110 and of the branch have no cancelled number and so no child line.
    EXPECT_EQ(codigos('1'), "1001 1010 1700 1710 1710 1700 1700 1990");
    EXPECT_EQ(indicadores(), "NNNS");
    EXPECT_EQ(doRegistro("1700"), (std::vector<Campos>{{"02", "55", "1", "", "101", "104", "20220110001"},
                                                       {"01", "55", "1", "", "110", "110", "0"},
                                                       {"02", "55", "2", "", "201", "201", "20220110001"}}));
    // A cancelled number is a range of its own: the documents after it in the run are valid.
    EXPECT_EQ(doRegistro("1710"), (std::vector<Campos>{{"102", "102"}, {"104", "104"}}));
}

TEST_F(Contingencia, BeforeLayout016TheBranchsDocumentsAreNotListed)
{
    preenche("014");

    expectFileFollowsTheRules(caminho(), EFD_GUIDE_DIR, Blocos014_016);
    // Field 4 of 1700 is the series. Two lines of series 1 remain, for 101 to 104 and for 110; the
    // line of series 2 came from the branch.
    EXPECT_EQ(coluna("1700", 4), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(coluna("1710", 2), (std::vector<std::string>{"102", "104"}));
}

}
}
