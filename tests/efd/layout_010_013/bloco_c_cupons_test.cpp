// Block C of layouts 010 to 013, the fiscal-printer coupons: the printers with sales of the
// period, their Z readings with the sales of each, the series check of key 12, and the opening
// line of a block that has coupons only.

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/efd/layout_010_013/bloco_c_fixture.hpp"

namespace efdtest {
namespace {

class CuponsC : public BlocoC {
protected:
    CuponsC()
    {
        exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (1, '2D', 'CUPOM FISCAL')");
        // Printer 1 by its series and with a model; printer 2 without model, named by exit records.
        exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,"
             " id_modelo_documento_efd) VALUES (1, 1, '001', 'E1', 'IMPRESSORA FISCAL MODELO MUITO LONGO X', "
             "'BE0123456789012345678999', 1), (2, 1, '2', 'E2', 'MP-4000', 'SERIE2', NULL)");
        exec("INSERT INTO telva_fis.tipo_totalizador_ecf VALUES (1, 'T1200', 'ICMS 12%', 1), (2, 'F1', 'SUBSTITUICAO', 0)");
    }

    std::string dia(int d) const { return "'" + std::to_string(anoDe(leiaute)) + "-01-" + std::to_string(d) + "'"; }

    void reducao(int id, int pdv, int d, int coo)
    {
        exec("INSERT INTO telva_fis.reducao_z VALUES (" + std::to_string(id) + ", 1, " + std::to_string(pdv) + ", "
             + dia(d) + ", '1', '" + std::to_string(100 + id) + "', " + std::to_string(coo) + ", 123456.789, 500.555)");
        exec("INSERT INTO telva_fis.reducao_z_item VALUES (" + std::to_string(id) + "1, " + std::to_string(id)
             + ", 1, 300.5), (" + std::to_string(id) + "2, " + std::to_string(id) + ", 2, 50), ("
             + std::to_string(id) + "3, " + std::to_string(id) + ", 1, 0.259)");
    }

    // A coupon of the series, numbered `numero`, on day `d`, with one item of 2 CX.
    void cupom(int id, const std::string& serie, int numero, int d, const std::string& set = "")
    {
        nota(id, 1, "registro_efd = 'C400', modelo = '2D', serie = '" + serie + "', documento = "
                        + std::to_string(numero) + ", data_emissao = " + dia(d) + ", valor_total = 100"
                        + (set.empty() ? "" : ", " + set));
        item(id, 1, "valor_pis = 0.659, valor_cofins = 3.039, cfop = '5102'");
    }
};

TEST_F(CuponsC, ReadingsOfEachPrinterWithTheirOwnSales)
{
    // Printer 1, day 10: two readings (COO 50 and 90); day 11: a reading without sales.
    reducao(11, 1, 10, 50);
    reducao(12, 1, 10, 90);
    reducao(13, 1, 11, 120);
    cupom(101, "E1", 40, 10);
    cupom(102, "E1", 60, 10, "situacao_nfe = 'C'");
    cupom(103, "E1", 70, 10, "cod_sit = '04'");
    cupom(104, "E1", 80, 10);
    item(104, 2, "quantidade = 0.0004, valor_contabil = 0.5, cfop = '5102'");

    gera();

    esperaGuia();
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(codigosEntre("C001", "C990"),
              (Strings{"C400", "C405", "C410", "C420", "C420", "C460", "C470", "C490",
                       "C405", "C410", "C420", "C420", "C460", "C460", "C470", "C490",
                       "C405", "C410", "C420", "C420"}));
    EXPECT_EQ(linha("C400").fields, (Strings{"C400", "2D", "IMPRESSORA FISCAL MO", "BE0123456789012345678", "001"}));
    const auto reducoes = withCode(linhas(), "C405");
    EXPECT_EQ(reducoes[0].fields,
              (Strings{"C405", "10012019", "1", "111", "50", "123456,78", "500,55"}));
    const auto totais = withCode(linhas(), "C410");
    EXPECT_EQ(totais[0].fields, (Strings{"C410", "0,65", "3,03"}));
    // Every situation counts here.
    EXPECT_EQ(totais[1].fields, (Strings{"C410", "1,97", "9,11"}));
    // The reading of day 11 has no sale.
    EXPECT_EQ(totais[2].fields, (Strings{"C410", "", ""}));
    EXPECT_EQ(withCode(linhas(), "C420")[0].fields, (Strings{"C420", "F1", "50,00", "", ""}));
    EXPECT_EQ(withCode(linhas(), "C420")[1].fields, (Strings{"C420", "T1200", "300,75", "1", "1 - ICMS 12%"}));
    const auto cupons = withCode(linhas(), "C460");
    ASSERT_EQ(cupons.size(), 3u);
    EXPECT_EQ(cupons[0].fields, (Strings{"C460", "2D", "00", "40", "10012019", "100,00", "0,65", "3,03", "", ""}));
    // Cancelled: its identification only, no item. A coupon of situation 04 has no C460: the guide
    // allows C460 situations 00 to 02 only.
    EXPECT_EQ(cupons[1].fields, (Strings{"C460", "2D", "02", "60", "", "", "", "", "", ""}));
    EXPECT_EQ(cupons[2].fields[3], "80");
    // The item of no quantity as written is no C470 line but counts in C490.
    const auto itens = withCode(linhas(), "C470");
    EXPECT_EQ(itens[1].fields,
              (Strings{"C470", "601", "2,000", "000", "CX", "100,00", "000", "5102", "12,00", "0,65", "3,03"}));
    EXPECT_EQ(withCode(linhas(), "C490")[1].fields,
              (Strings{"C490", "000", "5102", "12,00", "100,50", "200,00", "24,00", ""}));
}

TEST_F(CuponsC, APrinterNamedByItsSalesAndTheSeriesThatNoPrinterCarries)
{
    // Printer 2 is named by the exit record of a sale of series X9, which no printer carries; its
    // reading of that day takes the sale. Printer 1 has a sale of its series and one its exit
    // record names, but no reading.
    reducao(21, 2, 12, 10);
    cupom(201, "X9", 5, 12);
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv) VALUES (201, 1, 2)");
    cupom(202, "E1", 6, 12);
    cupom(203, "E1", 7, 13);
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv) VALUES (203, 1, 1)");

    gera();

    // The settlement counts printer 1's sales, which the file has no reading to list under: only
    // the printer's own reading can give their counters, so the run reports the sales instead,
    // and printer 1 has no C400 line without a reading under it.
    esperaGuia({"settlement"});
    EXPECT_EQ(findingsOf(caminho(), EFD_GUIDE_DIR, "settlement"),
              (Strings{"E110 field VL_TOT_DEBITOS: 36,00, the ICMS of the exits' analytical lines gives 12,00"}));
    EXPECT_EQ(scalar("SELECT string_agg(CAST(CAST(v.id_nota_fiscal AS integer) AS varchar) || '/'"
                     " || CAST(CAST(v.sequencial_pdv AS integer) AS varchar), ',' ORDER BY v.id_nota_fiscal)"
                     " FROM telva_fis.efd_vendas_sem_reducao_z(1, '" + leiaute + "', " + dia(1) + ", " + dia(31) + ") v"),
              "202/1,203/1");
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages()[0].text, "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(linha("C400").fields, (Strings{"C400", "2D", "MP-4000", "SERIE2", "2"}));
    EXPECT_EQ(linha("C460").field(4), "5");
    EXPECT_TRUE(withCode(linhas(), "C100").empty());
    EXPECT_EQ(scalar("SELECT string_agg(CAST(CAST(numero AS integer) AS varchar), ',') FROM telva.clausula_in WHERE chave = 12"), "201");
}

TEST_F(CuponsC, ThreeReadingsOfADayShareItsSalesWithoutRepeatingOne)
{
    reducao(31, 1, 15, 20);
    reducao(32, 1, 15, 40);
    reducao(33, 1, 15, 60);
    cupom(301, "E1", 10, 15);
    cupom(302, "E1", 30, 15);
    cupom(303, "E1", 50, 15);
    cupom(304, "E1", 70, 15);

    gera();
    esperaGuia();

    EXPECT_EQ(codigosEntre("C400", "C990"),
              (Strings{"C405", "C410", "C420", "C420", "C460", "C470", "C490",
                       "C405", "C410", "C420", "C420", "C460", "C470", "C490",
                       "C405", "C410", "C420", "C420", "C460", "C470", "C460", "C470", "C490"}));
    Strings numeros;
    for (const auto& line : withCode(linhas(), "C460"))
        numeros.push_back(line.field(4));
    EXPECT_EQ(numeros, (Strings{"10", "30", "50", "70"}));
}

}
}
