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

// The interstate CFOPs of the states 09, 11 and 26 stay out of record 10 as they stay out of
// record 14, but for an entry of a CT-e under a 6xxx code from 26, which counts in both: the
// records 14 of a CFOP add up to its record 10.
TEST_F(Versao0210, InterstateRecords14AddUpToTheirRecord10)
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_uf_gia, codigo_regiao_uf) VALUES"
         " ('SE', 'SERGIPE', 26, 'NE'), ('AC', 'ACRE', 9, 'NO')");
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
         " (24, 'TRANSPORTADORA SE', 'J', '77888999000100', '1', 'SE'),"
         " (25, 'TRANSPORTADORA AC', 'J', '88999000000110', '1', 'AC')");
    nota(111, 1, 0, 24, 1111, "2024-01-10", "6352", 100, 100, 12);     // CT-e from 26: in both
    nota(112, 1, 0, 24, 1112, "2024-01-11", "6352", 200, 200, 24);     // no CT-e, from 26: in neither
    nota(113, 1, 0, 25, 1113, "2024-01-12", "6352", 400, 400, 48);     // CT-e from 09: in neither
    nota(114, 1, 0, 22, 1114, "2024-01-13", "6352", 800, 800, 96);     // CT-e from 11: in neither
    nota(115, 1, 0, 20, 1115, "2024-01-14", "6352", 1600, 1600, 192);  // from RJ: in both
    nota(116, 1, 0, 22, 1116, "2024-01-15", "2102", 3200, 3200, 384);  // 2xxx from 11: in neither
    nota(117, 1, 1, 25, 1117, "2024-01-16", "6102", 6400, 6400, 768);  // exit to 09: in neither
    exec("UPDATE telva_nfe.nota_fiscal SET especie = 'CTE' WHERE id_nota_fiscal IN (111, 113, 114)");
    geraDireto(1, true);

    const auto todas = linhas();
    std::vector<std::string> codigos;
    for (std::size_t i = 0; i < todas.size(); ++i) {
        if (todas[i].substr(0, 2) != "10")
            continue;
        const std::string& r10 = todas[i];
        codigos.push_back(r10.substr(2, 6));
        // accounting value, base and tax of record 10 against the sums of its records 14
        long long soma[3] = {0, 0, 0};
        int q14 = 0;
        for (std::size_t j = i + 1; j < todas.size() && todas[j].substr(0, 2) == "14"; ++j, ++q14) {
            soma[0] += std::stoll(todas[j].substr(4, 15));
            soma[1] += std::stoll(todas[j].substr(19, 15));
            soma[2] += std::stoll(todas[j].substr(64, 15));
        }
        EXPECT_EQ(std::stoi(r10.substr(143, 4)), q14) << r10;
        if (r10[2] == '2' || r10[2] == '6') {
            EXPECT_EQ(std::stoll(r10.substr(8, 15)), soma[0]) << r10;
            EXPECT_EQ(std::stoll(r10.substr(23, 15)), soma[1]) << r10;
            EXPECT_EQ(std::stoll(r10.substr(38, 15)), soma[2]) << r10;
        }
        if (r10.substr(2, 6) == "635200") {
            EXPECT_EQ(r10.substr(8, 15), "000000000170000");
            EXPECT_EQ(q14, 2);
            EXPECT_EQ(todas.at(i + 1).substr(0, 4), "1419");
            EXPECT_EQ(todas.at(i + 2).substr(0, 4), "1426");
        }
    }
    EXPECT_THAT(codigos, ElementsAre("592700", "610100", "635200"));
}

}
}
