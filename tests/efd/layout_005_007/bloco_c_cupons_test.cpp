// Block C of layouts 005 to 007, the coupons and the utility bills, written with or without goods
// documents, since the settlement counts their tax; the printers and readings of 005 and 006 by
// the coupons' series and day (the exit record only for a series no printer carries), each
// reading of a day with the coupons up to its own COO.

#include "tests/efd/layout_005_007/bloco_c_fixture.hpp"

#include <algorithm>

namespace efdtest {
namespace {

std::string codigo(const testing::TestParamInfo<std::string>& info)
{
    return "L" + info.param;
}

class CuponsEContasC : public BlocoC005_007, public testing::WithParamInterface<std::string> {
protected:
    CuponsEContasC() : BlocoC005_007(GetParam()) {}

    bool soNotas() const { return leiaute != "007"; }

    void conta(int id)
    {
        nota(id, 0, "registro_efd = 'C500', modelo = '06', codigo_tipo_ligacao = 2, codigo_grupo_tensao = 3,"
                    " observacoes = 'CONTA DE ENERGIA'");
        item(id, 1, "cfop = '1253', valor_pis = 0.65, valor_cofins = 3");
    }

    long contagem(const std::string& code) const
    {
        for (const auto& line : withCode(linhas(), "9900"))
            if (line.field(2) == code)
                return std::stol(line.field(3));
        return 0;
    }
};

TEST_P(CuponsEContasC, CouponsAndBillsOfAPeriodWithoutGoodsDocuments)
{
    impressoras();
    reducao(11, 1, 10, 50);
    cupom(101, "E1", 40, 10);
    conta(501);

    gera();

    esperaRegras();
    // The bill the company received lists no items: C510 is of exits only.
    const Strings familias{"C400", "C405", "C410", "C420", "C420", "C420", "C460", "C470", "C490", "C500", "C590"};
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(codigosEntre("C001", "C990"), familias);
    EXPECT_EQ(linha("C990").field(2), "13");
    EXPECT_EQ(contagem("C400"), 1);
    EXPECT_EQ(contagem("C500"), 1);

    // With a goods document they follow its lines in every layout; none writes the bill's
    // connection type or voltage group.
    nota(1001, 1);
    item(1001, 1);
    gera();

    esperaRegras();
    Strings esperados{"C100", "C170", "C190"};
    esperados.insert(esperados.end(), familias.begin(), familias.end());
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(codigosEntre("C001", "C990"), esperados);
    const EfdLine c500 = linha("C500");
    // The bill cites its observation by the code 0450 lists it under.
    const auto textos = withCode(linhas(), "0450");
    EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [&](const EfdLine& texto) {
        return texto.field(2) == c500.field(23) && texto.field(3) == "CONTA DE ENERGIA";
    })) << c500.field(23);
    EXPECT_EQ(c500.field(26), "");
    EXPECT_EQ(c500.field(27), "");
}

TEST_P(CuponsEContasC, ThePrintersAndTheirReadingsByLayout)
{
    nota(1001, 1);
    item(1001, 1);
    impressoras();
    // Printer 1 has two readings on day 10, a coupon below the first COO and one above it.
    reducao(11, 1, 10, 50);
    reducao(12, 1, 10, 90);
    cupom(101, "E1", 40, 10);
    cupom(102, "E1", 80, 10);
    // A coupon of a series that no printer carries, whose exit record names printer 2 (which has
    // a reading that day).
    reducao(21, 2, 10, 10);
    cupom(201, "X9", 5, 10);
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv) VALUES (201, 1, 2)");

    gera();

    esperaRegras();
    const Strings totais{"C410", "C420", "C420", "C420"};
    const auto leitura = [&](const Strings& cupons) {
        Strings out{"C405"};
        out.insert(out.end(), totais.begin(), totais.end());
        out.insert(out.end(), cupons.begin(), cupons.end());
        out.push_back("C490");
        return out;
    };
    Strings esperados{"C400"};
    // Each reading of the day takes the coupons up to its own COO; the coupon of no printer's
    // series goes under the printer its exit record names, in every layout.
    const Strings umCupom{"C460", "C470"};
    for (int reducao = 0; reducao < 2; ++reducao) {
        const Strings l = leitura(umCupom);
        esperados.insert(esperados.end(), l.begin(), l.end());
    }
    esperados.push_back("C400");
    const Strings l = leitura(umCupom);
    esperados.insert(esperados.end(), l.begin(), l.end());
    EXPECT_EQ(codigosEntre("C190", "C990"), esperados);

    EXPECT_EQ(withCode(linhas(), "C400")[0].fields,
              (Strings{"C400", "2D", "MP-2100", soNotas() ? "BE012345678901234567" : "BE0123456789012345678", "001"}));
    EXPECT_EQ(withCode(linhas(), "C410")[0].fields, (Strings{"C410", "0,65", "3,03"}));
    // The taxed totalizer T1200 under two descriptions: 005 and 006 number it by the count.
    const auto parciais = withCode(linhas(), "C420");
    EXPECT_EQ(parciais[0].fields, (Strings{"C420", "F1", "50,00", "", ""}));
    EXPECT_EQ(parciais[1].fields,
              (soNotas() ? Strings{"C420", "T1200", "300,50", "2", "2 - ICMS 12%"}
                         : Strings{"C420", "T1200", "300,50", "1", "1 - ICMS 12%"}));
    EXPECT_EQ(parciais[2].fields,
              (soNotas() ? Strings{"C420", "T1200", "0,25", "2", "2 - ICMS 12% SERVICOS"}
                         : Strings{"C420", "T1200", "0,25", "1", "1 - ICMS 12% SERVICOS"}));
    // The item's total in 005 and 006, its accounting value in 007.
    EXPECT_EQ(withCode(linhas(), "C470")[0].fields,
              (Strings{"C470", "601", "2,000", "000", "CX", soNotas() ? "100,00" : "90,56", "000", "5102", "12,00", "0,65",
                       "3,03"}));
    EXPECT_EQ(withCode(linhas(), "C490")[0].fields,
              (Strings{"C490", "000", "5102", "12,00", "90,56", "100,00", "12,00", ""}));
    // The series check still lists the coupon of no printer's series in every layout.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(CAST(numero AS integer) AS varchar), ',') FROM telva.clausula_in"
                     " WHERE chave = 12"),
              "201");
}

INSTANTIATE_TEST_SUITE_P(Layouts, CuponsEContasC, testing::Values("005", "006", "007"), codigo);

}
}
