// Block 1 of layouts 005 to 007: its movement per layout (005 and 006 have no 1010), the values
// added in the municipalities of MT, the exports of the period and the voided CT-e ranges that
// layouts 005 and 006 read.

#include "tests/efd/layout_005_007/blocos_g_h_1_fixture.hpp"

#include "tests/efd/engine/valid_identifiers.hpp"

namespace efdtest {
namespace {

// Runs each test once per layout, on top of a city in MT and two farmers who differ in their
// state: 80 in MT, 81 in SP.
class Bloco1_005_007 : public BlocosGH1, public testing::WithParamInterface<const char*> {
protected:
    Bloco1_005_007() : BlocosGH1(GetParam())
    {
        // The conflict clause lets the state be there already.
        exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MT', 'MATO GROSSO', 51)"
             " ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
             " VALUES (9010, 'CUIABA', 'MT', 5103403)");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, endereco, numero, bairro) VALUES"
             " (80, 80, 'PRODUTOR DE CUIABA', 'F', '123.456.789-09', 'ISENTO', 'MT', 9010, 'FAZENDA A', '1', 'RURAL'),"
             " (81, 81, 'PRODUTOR PAULISTA', 'F', '529.982.247-25', 'ISENTO', 'SP', 9002, 'FAZENDA B', '2', 'RURAL')");
    }

    // Groups 005 and 006 where they behave alike. The test of the cancelled exit compares the
    // layout itself, because there 006 goes with 007.
    bool ate006() const { return leiaute != "007"; }

    // Farmers' entries of MT and of SP, an exit whose freight was collected in MT and one whose
    // CT-e starts there.
    void documentosDeMT()
    {
        nota(9501, 0, 80, dia(8), 300);
        item(9501, 1, "300");
        // The counterexample: the entry from SP, whose 400 must appear in no line of 1400.
        nota(9502, 0, 81, dia(8), 400);
        item(9502, 1, "400");
        exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE' WHERE id_nota_fiscal IN (9501, 9502)");
        nota(9601, 1, 70, dia(9), 500);
        // Two items under one freight: a join that repeated the exit for each item would give 1000
        // instead of its total of 500.
        item(9601, 1, "250");
        item(9601, 2, "250");
        nota(9602, 1, 71, dia(9), 700);
        item(9602, 1, "700");
        // The freight and the CT-e point to their exits by sequencial_nota, not by id, so the
        // column is set equal to the id for both to be found.
        exec("UPDATE telva_nfe.nota_fiscal SET sequencial_nota = id_nota_fiscal WHERE id_nota_fiscal IN (9601, 9602)");
        exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete, numero_ctrc,"
             " data_emissao, id_cidade_coleta, valor) VALUES (1, 1, 9601, 1, '" + dia(9) + "', 9010, 50)");
        exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, numero, serie, data_emissao,"
             " id_cidade_inicio) VALUES (1, 1, 9602, 1, '1', '" + dia(9) + "', 9010)");
    }

    // An export shipped in the period, of an order with its country, and one whose order has none.
    void exportacoes()
    {
        exec("INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex) VALUES (1, 'ESTADOS UNIDOS',"
             " '02496', '249')");
        exec("INSERT INTO telva_ven.ordem_venda (id_ordem_venda, pais_destino) VALUES (1, 1), (2, NULL)");
        exec("INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (1, 1, 'F'), (2, 1, 'F')");
        exec("INSERT INTO telva_ven.invoice (id_invoice, id_ordem_venda, numero_re, numero_bl, data_bl,"
             " data_averbacao_sd) VALUES (1, 1, 'RE-123', 'BL-1', '" + dia(10) + "', '" + dia(12) + "'),"
             " (2, 2, 'RE-124', 'BL-2', '" + dia(10) + "', '" + dia(12) + "')");
        // The container joins the two halves of the chain: invoice and order with its country on
        // one side, the pedido that the exit names on the other.
        exec("INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido) VALUES (1, 1, 1), (2, 2, 2)");
        nota(9701, 1, 70, dia(5), 1000);
        item(9701, 1, "1000");
        nota(9702, 1, 70, dia(5), 1000);
        item(9702, 1, "1000");
        // Exit 9701 gets pedido 1, whose order has a country, and 9702 gets pedido 2, whose order
        // has none.
        exec("UPDATE telva_nfe.nota_fiscal SET sequencial_pedido = id_nota_fiscal - 9700 WHERE id_nota_fiscal > 9700");
    }
};

TEST_P(Bloco1_005_007, AnEmptyPeriodHasMovementOnlyWhere1010IsWritten)
{
    gera();

    esperaRegras();
    if (ate006()) {
        EXPECT_EQ(codigosDoBloco('1'), "1001 1990");
        // In 1001 a "1" means a block without data and a "0" one with data. The total in 1990
        // counts the opening and closing lines too: 2 here, 3 once 1010 is written.
        EXPECT_EQ(linha("1001").field(2), "1");
        EXPECT_EQ(linha("1990").field(2), "2");
    } else {
        EXPECT_EQ(codigosDoBloco('1'), "1001 1010 1990");
        EXPECT_EQ(linha("1001").field(2), "0");
        EXPECT_EQ(linha("1010").fields, (Strings{"1010", "N", "N", "N", "N", "N", "N", "N", "N", "N"}));
        EXPECT_EQ(linha("1990").field(2), "3");
    }
}

TEST_P(Bloco1_005_007, OnlyDocumentsOfMTReachTheValuesAdded)
{
    documentosDeMT();

    gera();

    esperaRegras();
    // The farmer of MT at his item's total, the exit whose freight was collected in MT at its
    // total once; the CT-e starting in MT only in layout 007.
    const Strings municipios = ate006() ? Strings{"3550308", "5103403"} : Strings{"3550308", "4106902", "5103403"};
    // The lines follow the order of the municipality codes. The exits of 500 and 700 are listed
    // under their customers' cities in SP and PR, not under Cuiabá, where the freight began; the
    // farmer's 300 is under Cuiabá, 5103403.
    const Strings valores = ate006() ? Strings{"500,00", "300,00"} : Strings{"500,00", "700,00", "300,00"};
    EXPECT_EQ(campos("1400", 3), municipios);
    EXPECT_EQ(campos("1400", 4), valores);
    // All the items are of product 601, so each municipality has one line with that code.
    EXPECT_EQ(campos("1400", 2), Strings(municipios.size(), "601"));
    EXPECT_EQ(linha("1001").field(2), "0");
    if (!ate006()) {
        // The values added, and never a card register.
        EXPECT_EQ(linha("1010").field(6), "S");
        EXPECT_EQ(linha("1010").field(8), "N");
    }
}

TEST_P(Bloco1_005_007, AnExportShippedInThePeriodToACountryIsListedWithItsDocuments)
{
    exportacoes();

    gera();

    esperaRegras();
    // Dropping the first two characters of inicio() leaves month and year, so the prefix "10"
    // makes it the tenth day of the period.
    const std::string embarque = "10" + inicio().substr(2);
    // The number RE-123 loses its letters and hyphen while BL-1 is kept whole, and the country
    // goes out by its codigo_siscomex, 249, not by codigo_bacen.
    EXPECT_EQ(linha("1100").fields, (Strings{"1100", "0", "1", embarque, "0", "123", embarque, "BL-1", embarque,
                                             "12" + inicio().substr(2), "10", "249"}));
    EXPECT_EQ(linha("1105").field(4), "9701");
    EXPECT_EQ(linha("1105").field(7), "601");
    EXPECT_EQ(linha("1001").field(2), "0");
}

TEST_P(Bloco1_005_007, ACancelledExitKeepsTheExportOnlyInLayout005)
{
    exportacoes();
    // This is the exit of the order with a country, so cancelling it takes away the one document
    // that export has.
    exec("UPDATE telva_nfe.nota_fiscal SET situacao_nfe = 'C' WHERE id_nota_fiscal = 9701");

    gera();

    esperaRegras();
    EXPECT_EQ(withCode(linhas(), "1100").size(), leiaute == "005" ? 1u : 0u);
}

TEST_P(Bloco1_005_007, TheVoidedCteRangesComeFromTheMaterialsModuleUpTo006)
{
    // Own contingency NF-e 100 to 103 and CT-e numbers 101 and 102 voided in both modules' tables.
    for (int numero = 100; numero <= 103; ++numero) {
        // The ids run from 9900 to 9903, and the update below subtracts 9800 to number the
        // documents 100 to 103.
        nota(9800 + numero, 1, 70, dia(6), 100);
        item(9800 + numero, 1, "100");
    }
    exec("UPDATE telva_nfe.nota_fiscal SET documento = id_nota_fiscal - 9800, codigo_forma_emissao = 2, serie = '1'"
         " WHERE id_nota_fiscal > 9800");
    // Stored after the update because number, series and form of emission are all part of an NF-e
    // access key.
    for (int numero = 100; numero <= 103; ++numero)
        storeAccessKey(host, 9800 + numero);
    // The two tables disagree on purpose: 101 to 102 in this one, 103 alone in the other. The
    // range found in 1710 thus tells which table the layout read, and a single line shows that it
    // did not read both.
    exec("INSERT INTO telva_mat.inutilizacao_cte (id_inutilizacao_cte, codigo_empresa, numero_inicial, numero_final,"
         " data_criacao) VALUES (1, 1, 101, 102, '" + dia(7) + "')");
    exec("INSERT INTO telva_fis.inutilizacao_cte (id_inutilizacao_cte, codigo_empresa, data_criacao, serie, numero)"
         " VALUES (1, 1, '" + dia(7) + "', '1', '103')");

    gera();

    esperaRegras();
    ASSERT_EQ(withCode(linhas(), "1700").size(), 1u);
    EXPECT_EQ(linha("1700").field(6), "100");
    EXPECT_EQ(linha("1700").field(7), "103");
    const auto faixas = withCode(linhas(), "1710");
    // Stops the test before the first range is indexed if there is none.
    ASSERT_EQ(faixas.size(), 1u);
    EXPECT_EQ(faixas[0].field(2), ate006() ? "101" : "103");
    EXPECT_EQ(faixas[0].field(3), ate006() ? "102" : "103");
}

INSTANTIATE_TEST_SUITE_P(Layouts, Bloco1_005_007, testing::Values("005", "006", "007"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string("L") + info.param; });

}
}
