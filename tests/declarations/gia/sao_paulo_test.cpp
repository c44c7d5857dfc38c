// The Sao Paulo GIA file: read back by its layout - the width of every record, the counts of
// record 05 and of records 10, 14 and 20 against the lines that follow, the reimbursement
// details, Windows-1252 and CR LF - and the run's refusals and failures.

#include "gia_fixture.hpp"

#include "settlement/escritores_arquivo.hpp"
#include "shell/module_error.hpp"

#include <gmock/gmock.h>

#include <QFile>

#include <map>

namespace giatest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaoPaulo : public GiaTest {
protected:
    SaoPaulo()
    {
        nota(101, 1, 1, 20, 1001, "2024-01-05", "6101", 1000, 1000, 120, 0, 0, 50);
        nota(102, 1, 1, 21, 1002, "2024-01-06", "6109", 500, 0, 0, 500);
        nota(103, 1, 0, 22, 1003, "2024-01-07", "2101", 300, 300, 36);
        nota(104, 1, 1, 23, 1004, "2024-01-08", "5101", 200, 200, 36);
        nota(105, 1, 1, 23, 1005, "2024-01-09", "5101", 900, 900, 162, 0, 0, 0, "C");
        ajuste(1, 10, 1, 100);
        ajuste(2, 10, 2, 50);
        ajuste(3, 10, 3, 30);
        exec("INSERT INTO telva_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item, tipo_tabela, ie, nota_fiscal,"
             " codigo_autorizacao, valor) VALUES"
             " (1, 1, 'Q25', '110.042.490.114', 123, NULL, 40), (2, 1, 'Q25', '0012345', 124, NULL, 30),"
             " (3, 1, 'Q26', '2222', 125, NULL, 30), (4, 2, 'Q28', NULL, NULL, 'AUT123', 50)");
    }
};

// Width of each record of the file by its code.
const std::map<std::string, std::size_t> Larguras = {{"01", 30}, {"05", 165}, {"10", 147}, {"14", 144}, {"18", 50},
                                                    {"20", 439}, {"25", 35}, {"26", 35}, {"27", 35}, {"28", 29},
                                                    {"30", 24}, {"31", 17}};

TEST_F(SaoPaulo, FileOfACompanyNotShownHasEveryRecordAtItsWidthAndItsCountsMatchTheLines)
{
    geraDireto(1);
    EXPECT_THAT(mensagens(), ElementsAre("Processamento Concluído!"));
    EXPECT_TRUE(gia->arquivoGerado);
    EXPECT_TRUE(user->modalRuns().empty());
    const auto todas = linhas();
    ASSERT_FALSE(todas.empty());
    for (const std::string& linha : todas) {
        SCOPED_TRACE(linha);
        ASSERT_TRUE(Larguras.count(linha.substr(0, 2)));
        EXPECT_EQ(linha.size(), Larguras.at(linha.substr(0, 2)));
    }
    // Record 05 counts records 07, 10, 20, 30 and 31.
    const std::string r05 = comCodigo("05").at(0);
    EXPECT_EQ(r05.substr(145, 4), "0000");
    EXPECT_EQ(std::stoul(r05.substr(149, 4)), comCodigo("10").size());
    EXPECT_EQ(std::stoul(r05.substr(153, 4)), comCodigo("20").size());
    EXPECT_EQ(std::stoul(r05.substr(157, 4)), comCodigo("30").size());
    EXPECT_EQ(std::stoul(r05.substr(161, 4)), comCodigo("31").size());
    EXPECT_EQ(r05.substr(2, 12), "110042490114");
    EXPECT_EQ(r05.substr(14, 14), "11222333000181");

    // Each record 10 counts its records 14, each record 14 of exits its records 18, and each
    // record 20 the reimbursement rows of each table that follow it.
    for (std::size_t i = 0; i < todas.size(); ++i) {
        const std::string& linha = todas[i];
        std::map<std::string, int> seguintes;
        for (std::size_t j = i + 1; j < todas.size() && todas[j].substr(0, 2) > linha.substr(0, 2); ++j) {
            if (linha.substr(0, 2) == "14" && todas[j].substr(0, 2) != "18")
                break;
            if (linha.substr(0, 2) == "20" && todas[j].substr(0, 2) >= "30")
                break;
            ++seguintes[todas[j].substr(0, 2)];
        }
        if (linha.substr(0, 2) == "10") {
            EXPECT_EQ(std::stoi(linha.substr(143, 4)), seguintes["14"]) << linha;
        } else if (linha.substr(0, 2) == "14") {
            EXPECT_EQ(std::stoi(linha.substr(140, 4)), seguintes["18"]) << linha;
        } else if (linha.substr(0, 2) == "20") {
            EXPECT_EQ(std::stoi(linha.substr(423, 4)), seguintes["25"]) << linha;
            EXPECT_EQ(std::stoi(linha.substr(427, 4)), seguintes["26"]) << linha;
            EXPECT_EQ(std::stoi(linha.substr(431, 4)), seguintes["27"]) << linha;
            EXPECT_EQ(std::stoi(linha.substr(435, 4)), seguintes["28"]) << linha;
        }
    }
}

TEST_F(SaoPaulo, LegalBasisTypedOnTwoLinesKeepsRecord20OnOneLine)
{
    exec("UPDATE telva_fis.historico_icms SET descricao = E'AJUSTE\\tDE\\r\\nCREDITO',"
         " descricao_fundamentacao_legal = E'ART. 1\\r\\nPARAGRAFO\\x01 UNICO\\n' WHERE id_historico_icms = 3");
    geraDireto(1);
    const auto todas = linhas();
    for (const std::string& linha : todas) {
        SCOPED_TRACE(linha);
        ASSERT_TRUE(Larguras.count(linha.substr(0, 2)));
        EXPECT_EQ(linha.size(), Larguras.at(linha.substr(0, 2)));
        EXPECT_EQ(linha.find_first_of("\r\n\t\x01"), std::string::npos);
    }
    std::string registros20;
    for (const std::string& linha : comCodigo("20"))
        registros20 += linha;
    EXPECT_THAT(registros20, HasSubstr("AJUSTE DE  CREDITO"));
    EXPECT_THAT(registros20, HasSubstr("ART. 1  PARAGRAFO  UNICO"));
}

// A number wider than its field, or a negative amount in a field without sign, stops the run
// naming the record, the field and the value; no file (the server's mask would have written
// "######", a leading "-" would have made the record one character wider).
TEST_F(SaoPaulo, NumberThatDoesNotFitItsFieldStopsTheRunWithoutAFile)
{
    struct Caso {
        const char* rotulo;
        const char* sql;
        const char* desfaz;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"record 18", "UPDATE telva_nfe.nota_fiscal SET documento = 1234567 WHERE id_nota_fiscal = 102",
         "UPDATE telva_nfe.nota_fiscal SET documento = 1002 WHERE id_nota_fiscal = 102",
         "Registro 18, campo NF: o valor 1234567 não cabe no campo de 6 dígitos."},
        {"record 25", "UPDATE telva_fis.ressarcimento SET nota_fiscal = 7654321 WHERE id_ressarcimento = 1",
         "UPDATE telva_fis.ressarcimento SET nota_fiscal = 123 WHERE id_ressarcimento = 1",
         "Registro 25, campo NOTAFISCAL: o valor 7654321 não cabe no campo de 6 dígitos."},
        {"a registration of thirteen digits", "UPDATE telva_fis.ressarcimento SET ie = '1.234.567.890.123'"
                                              " WHERE id_ressarcimento = 2",
         "UPDATE telva_fis.ressarcimento SET ie = '0012345' WHERE id_ressarcimento = 2",
         "Registro 25, campo IE: o valor 1234567890123 não cabe no campo de 12 dígitos."},
        {"a negative amount", "UPDATE telva_fis.ressarcimento SET valor = -30 WHERE id_ressarcimento = 3",
         "UPDATE telva_fis.ressarcimento SET valor = 30 WHERE id_ressarcimento = 3",
         "Registro 26, campo VALOR: o valor -30.00 é negativo e o campo não tem sinal."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.rotulo);
        exec(caso.sql);
        try {
            geraDireto(1);
            FAIL() << "the run went through";
        } catch (const std::exception& erro) {
            EXPECT_THAT(erro.what(), HasSubstr(caso.mensagem));
        }
        EXPECT_FALSE(gia->arquivoGerado);
        EXPECT_FALSE(existe());
        EXPECT_FALSE(QFile::exists(arquivo + ".parcial"));
        exec(caso.desfaz);
    }
}

TEST_F(SaoPaulo, CompanyWithoutCnpjKeepsRecord05AtItsWidth)
{
    exec("UPDATE telva_fis.empresa SET cnpj = NULL WHERE codigo_empresa = 1");
    geraDireto(1);
    const std::string r05 = comCodigo("05").at(0);
    EXPECT_EQ(r05.size(), Larguras.at("05"));
    EXPECT_EQ(r05.substr(14, 14), std::string(14, '0'));
    EXPECT_EQ(r05.substr(83, 14), std::string(14, '0'));
}

TEST_F(SaoPaulo, RecordsCarryTheDocumentsAndAdjustmentsOfThePeriod)
{
    geraDireto(1);
    // Cancelled notes count nowhere; CFOPs in code order.
    const auto r10 = comCodigo("10");
    ASSERT_EQ(r10.size(), 4u);
    EXPECT_EQ(r10[0].substr(2, 6), "210100");
    EXPECT_EQ(r10[1].substr(2, 21), "510100000000000020000");
    EXPECT_EQ(r10[2].substr(0, 23), "10610100000000000100000");
    // ST of exits in field 9; the CFOP 6101 to RJ has one record 14, exits flagged "BENEF".
    EXPECT_EQ(r10[2].substr(98, 15), "000000000005000");
    EXPECT_EQ(r10[0].substr(143, 4), "0000");  // MG (GIA code 11) is no interstate detail
    const auto r14 = comCodigo("14");
    ASSERT_EQ(r14.size(), 2u);
    EXPECT_EQ(r14[0].substr(0, 4), "1419");
    EXPECT_EQ(r14[0].substr(137, 7), "0000000");
    // The exempt exit to Manaus: benefit flag 1 and its record 18.
    EXPECT_EQ(r14[1].substr(0, 4), "1403");
    EXPECT_EQ(r14[1].substr(139, 5), "10001");
    const auto r18 = comCodigo("18");
    ASSERT_EQ(r18.size(), 1u);
    EXPECT_EQ(r18[0], "18001002202401060000000000500005566677700018000255");

    const auto r20 = comCodigo("20");
    ASSERT_EQ(r20.size(), 3u);
    // Code 2.99 ends in 99: its description and legal ground, padded to 100 and 300.
    EXPECT_EQ(r20[0].substr(0, 23), "2000219000000000010000" "0");
    EXPECT_EQ(r20[0].substr(23, 400), std::string(400, ' '));
    EXPECT_EQ(r20[0].substr(423, 16), "0002000100000000");
    EXPECT_EQ(r20[1].substr(2, 5), "00299");
    EXPECT_EQ(r20[1].substr(23, 100), "OUTRO CREDITO COM DESCRICAO" + std::string(73, ' '));
    EXPECT_EQ(r20[1].substr(123, 300), "Fundamento legal do credito" + std::string(273, ' '));
    EXPECT_EQ(r20[2].substr(2, 5), "00740");
    EXPECT_EQ(r20[2].substr(423, 16), "0000000000000001");
    // Records 25 hold registration, invoice and value; record 28 the authorization code.
    EXPECT_THAT(comCodigo("25"), ElementsAre("25000000012345000124000000000003000", "25110042490114000123000000000004000"));
    EXPECT_THAT(comCodigo("26"), ElementsAre("26000000002222000125000000000003000"));
    EXPECT_THAT(comCodigo("28"), ElementsAre("28AUT123      000000000005000"));
}

}
}
