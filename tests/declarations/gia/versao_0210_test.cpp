// The window of preference 0210: the company scope, the CFOP 5927 of Sao Paulo companies, one
// record 20 per code with the reimbursement rows of its own settlement kind, and the credit
// brought forward in record 05.

#include "gia_fixture.hpp"

#include <gmock/gmock.h>

namespace giatest {
namespace {

using testing::ElementsAre;

class Versao0210 : public GiaTest {
protected:
    Versao0210()
    {
        nota(101, 1, 1, 20, 1001, "2024-01-05", "6101", 1000, 1000, 120);
        nota(106, 2, 1, 23, 1006, "2024-01-06", "5927", 70, 0, 0, 0, 70);
        // Two entries of code 219 in the own settlement, one in an ST settlement of the same dates.
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
             " VALUES (11, 1, 'S', '2024-01-01', '2024-01-31')");
        exec("UPDATE telva_fis.apuracao_icms SET saldo_credor_periodo_anterior = 12.34 WHERE id_apuracao_icms = 10");
        ajuste(1, 10, 1, 100);
        ajuste(2, 10, 1, 20);
        ajuste(3, 11, 1, 5);
        ajuste(4, 10, 4, 9);  // not a GIA code
        exec("INSERT INTO telva_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item, tipo_tabela, ie, nota_fiscal,"
             " valor) VALUES (1, 1, 'Q25', '1', 11, 40), (2, 2, 'Q26', '2', 12, 20), (3, 3, 'Q25', '3', 13, 5)");
    }
};

TEST_F(Versao0210, CodesAreSummedAndEachKindKeepsItsOwnReimbursementRows)
{
    geraDireto(1, true);
    const auto todas = linhas();
    std::vector<std::string> codigos;
    for (const std::string& linha : todas)
        if (linha.substr(0, 2) >= "20" && linha.substr(0, 2) <= "28")
            codigos.push_back(linha.substr(0, 2) == "20" ? linha.substr(0, 23) + linha.substr(423) : linha);
    EXPECT_THAT(codigos, ElementsAre("20002190000000000120000" "0001000100000000",
                                     "25000000000001000011000000000004000",
                                     "26000000000002000012000000000002000",
                                     "20002190000000000005001" "0001000000000000",
                                     "25000000000003000013000000000000500"));
}

TEST_F(Versao0210, TheScopeCarriesTheOtherCompanyAndItsCfop5927)
{
    geraDireto(1, true);
    EXPECT_EQ(comCodigo("10").size(), 2u);
    EXPECT_EQ(comCodigo("10").at(0).substr(2, 6), "592700");
    // The credit brought forward of the settlements of the period, in cents.
    EXPECT_EQ(comCodigo("05").at(0).substr(53, 15), "000000000001234");

    geraDireto(1, false);
    EXPECT_EQ(comCodigo("10").size(), 1u);
    EXPECT_EQ(comCodigo("05").at(0).substr(53, 15), "000000000000000");
}

}
}
