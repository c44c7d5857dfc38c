// The Mato Grosso do Sul text and the Mato Grosso XML, read back by their layouts.

#include "gia_fixture.hpp"

#include "platform/ui/abort.hpp"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

#include <gmock/gmock.h>

#include <map>

namespace giatest {
namespace {

using testing::HasSubstr;
using testing::Not;

class MatoGrossoDoSul : public GiaTest {
protected:
    MatoGrossoDoSul()
    {
        nota(301, 3, 1, 20, 3001, "2024-01-05", "6101", 1000, 1000, 120, 0, 0, 50);
        nota(302, 3, 1, 20, 3002, "2024-01-06", "6101", 500, 500, 60);
        nota(303, 3, 0, 22, 3003, "2024-01-07", "2556", 400, 0, 0, 0, 400);
        exec("UPDATE telva_nfe.item_nota SET base_calculo_icms_diferencial = 400, valor_icms_diferencial = 20,"
             " aliquota_icms_diferencial = 5 WHERE id_item_nota = 3030");
        // Items that cancel out within their CFOP, state and rate write no line.
        nota(304, 3, 1, 21, 3004, "2024-01-08", "6102", 100, 100, 12);
        nota(305, 3, 1, 21, 3005, "2024-01-09", "6102", -100, -100, -12);
        ajuste(31, 30, 3, 30);
    }

    // Runs the normal declaration; the amounts of the type 02 line in cents, and the type 51
    // lines without their prefix.
    std::pair<std::vector<long long>, std::vector<std::string>> apuracao()
    {
        auto& janela = this->janela(3);
        janela.show();
        janela.B_VisualizaClick(nullptr);
        std::vector<long long> campos;
        std::vector<std::string> tipo51;
        for (const std::string& linha : linhas()) {
            if (linha.substr(18, 2) == "02") {
                EXPECT_TRUE(campos.empty()) << "a second type 02 line";
                for (std::size_t i = 20; i < linha.size(); i += 15)
                    campos.push_back(std::stoll(linha.substr(i, 15)));
            }
            if (linha.substr(18, 2) == "51")
                tipo51.push_back(linha.substr(20));
        }
        return {campos, tipo51};
    }
};

const std::map<std::string, std::size_t> LargurasMS = {{"00", 38}, {"01", 136}, {"02", 260}, {"03", 155}, {"04", 90},
                                                       {"51", 37}};

TEST_F(MatoGrossoDoSul, NormalDeclarationHasItsHeaderAndEveryLineAtItsWidth)
{
    auto& janela = this->janela(3);
    janela.show();
    janela.B_VisualizaClick(nullptr);
    const auto todas = linhas();
    ASSERT_EQ(todas.size(), 7u);
    for (const std::string& linha : todas) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(linha.substr(0, 18), "28345678720240001" "1");
        EXPECT_EQ(linha.size(), LargurasMS.at(linha.substr(18, 2)));
    }
    // Type 1: no substitution data, but the delivery form all the same.
    EXPECT_EQ(todas[0].substr(18), "000" "    " "    " "01" "    " "  " "0");
    // Operations by CFOP, state and rate; the two notes of 6101 summed, those of 6102 cancel out.
    EXPECT_EQ(todas[1].substr(18, 13), "01" "2556" "01200" "MG");
    EXPECT_EQ(todas[2].substr(18, 13), "01" "6101" "01200" "RJ");
    EXPECT_EQ(todas[2].substr(31, 15), "000000000150000");
    EXPECT_EQ(todas[3].substr(18, 2), "02");
    EXPECT_EQ(todas[4].substr(18), "03" + std::string(135, '0'));
    EXPECT_EQ(todas[5].substr(18, 27), "04" "00500" "00000" "000000000040000");
    EXPECT_EQ(todas[6].substr(18), "51" "02" "000000000003000");
}

// Type 02 as the state's program checks it: every total the sum of the parts before it, the
// funds (paid apart) in no debit; type 51 one line per credit code, in the codes' order, adding
// up to the other credits of type 02.
TEST_F(MatoGrossoDoSul, SettlementAddsUpWithTheFundsLeftOutAndEveryCreditCodeInOrder)
{
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, codigo_subitem) VALUES"
         " (5, 'ESTORNO DE CREDITO', 'C', 1, '7'), (6, 'ESTORNO DE DEBITO', 'D', 1, '8'), (7, 'FEEF', 'D', 0, '9')");
    ajuste(32, 30, 1, 40);
    ajuste(33, 30, 4, 25);
    ajuste(34, 30, 5, 10);
    ajuste(35, 30, 6, 5);
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " origem) VALUES (36, 30, 7, 99, 'F')");
    const auto [campos, tipo51] = apuracao();
    ASSERT_EQ(campos.size(), 16u);
    // exits, other debits, 0, credit reversals, total debits, entries, credit brought forward,
    // other credits, debit reversals, total credits, debit balance, credit balance, deductions,
    // tax to pay, credit carried, credit transferred (in cents)
    EXPECT_EQ(campos, (std::vector<long long>{120000, 2500, 0, 1000, 123500, 70000, 0, 7000, 500, 77500, 46000, 0, 0,
                                              46000, 0, 0}));
    EXPECT_EQ(campos[4], campos[0] + campos[1] + campos[2] + campos[3]);
    EXPECT_EQ(campos[9], campos[5] + campos[6] + campos[7] + campos[8]);
    EXPECT_EQ(tipo51, (std::vector<std::string>{"02" "000000000003000", "21" "000000000004000"}));
}

// A credit balance: the balance and the credit carried are what the credits exceed the debits by.
TEST_F(MatoGrossoDoSul, CreditBalanceIsTheCreditsLessTheDebits)
{
    exec("UPDATE telva_fis.apuracao_icms SET valor_entrada = 1500, saldo_credor_periodo_anterior = 100"
         " WHERE id_apuracao_icms = 30");
    auto& janela = this->janela(3);
    janela.show();
    janela.B_VisualizaClick(nullptr);
    bool escrito = false;
    for (const std::string& linha : linhas()) {
        if (linha.substr(18, 2) != "02")
            continue;
        // debits 1200, credits 1500 + 100 + 30: a balance of 430 in fields 18 and 21
        EXPECT_EQ(linha.substr(20 + 10 * 15, 15), "000000000000000");
        EXPECT_EQ(linha.substr(20 + 11 * 15, 15), "000000000043000");
        EXPECT_EQ(linha.substr(20 + 13 * 15, 15), "000000000000000");
        EXPECT_EQ(linha.substr(20 + 14 * 15, 15), "000000000043000");
        escrito = true;
    }
    EXPECT_TRUE(escrito);
}

// Deductions above the debit balance: no tax to pay, and the excess carried as the settlement
// carries it; a negative entry lowers its sum in type 02 and in type 51 alike.
TEST_F(MatoGrossoDoSul, DeductionsAboveTheDebitBalanceAreCarriedAndNegativeEntriesCount)
{
    // debits 1200 + 100, credits 700 + 30 + 40 - 10: a debit balance of 540 and deductions of 600
    exec("UPDATE telva_fis.apuracao_icms SET deducao = 600 WHERE id_apuracao_icms = 30");
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, codigo_subitem) VALUES"
         " (5, 'OUTRO DEBITO GIA', 'D', 0, '6')");
    ajuste(32, 30, 1, 40);
    ajuste(33, 30, 1, -10);
    ajuste(34, 30, 5, 100);
    const auto [campos, tipo51] = apuracao();
    EXPECT_EQ(campos, (std::vector<long long>{120000, 10000, 0, 0, 130000, 70000, 0, 6000, 0, 76000, 54000, 0, 60000,
                                              0, 6000, 0}));
    EXPECT_EQ(tipo51, (std::vector<std::string>{"02" "000000000003000", "21" "000000000003000"}));
}

TEST_F(MatoGrossoDoSul, RectifyingDeclarationCarriesTheSubstitutedDeclaration)
{
    auto& janela = this->janela(3);
    janela.show();
    janela.ComboBox_tipo->setCurrentIndex(1);
    janela.edtAnoSubstituida->setText("2023");
    janela.cxSEMesISubstituida->setText("01");
    janela.cxSEMesFSubstituida->setText("12");
    janela.CB_Tipo_GIA_Substituida->setCurrentIndex(0);
    janela.CB_Forma_Entr_Subst->setCurrentIndex(1);
    janela.cxSEAnoMudanca->setText("2024");
    janela.cxSEMesMudanca->setText("03");
    janela.CB_Justif_Codigo->setCurrentIndex(2);
    janela.B_VisualizaClick(nullptr);
    const auto todas = linhas();
    ASSERT_FALSE(todas.empty());
    EXPECT_EQ(todas[0].substr(0, 18), "283456787202401013");
    EXPECT_EQ(todas[0].substr(18), "00" "1" "2023" "01" "12" "1" "2" "2024" "03" "3");
    for (const std::string& linha : todas)
        EXPECT_EQ(linha.substr(13, 2), "01") << linha;
}

class MatoGrosso : public GiaTest {
protected:
    MatoGrosso()
    {
        nota(401, 4, 1, 20, 4001, "2024-01-05", "6101", 1000, 1000, 120);
        nota(402, 4, 0, 22, 4002, "2024-01-06", "2101", 300, 300, 36);
        ajuste(41, 40, 3, 30);
    }
    std::string xmllint()
    {
        QProcess processo;
        processo.start("xmllint", {"--noout", arquivo});
        processo.waitForFinished();
        return processo.exitCode() == 0 ? "" : processo.readAllStandardError().toStdString() + "!";
    }
};

TEST_F(MatoGrosso, XmlIsWellFormedInItsDeclaredEncodingWithTheTextsEscaped)
{
    exec("UPDATE telva_fis.empresa SET razao_social = 'CUIABANA & CIA <AÇÚCAR> ‘LTDA’' WHERE codigo_empresa = 4");
    auto& janela = this->janela(4);
    janela.show();
    janela.CurrencyEdit_CaixaInicio->setText("1500,5");
    janela.B_VisualizaClick(nullptr);
    EXPECT_EQ(xmllint(), "");
    const std::string texto = bytes();
    EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!DOCTYPE GIA SYSTEM \"DTDGia.DTD\">\r\n<GIA>\r\n", 0), 0u);
    // Latin-1 bytes, and characters beyond it as "?".
    EXPECT_THAT(texto, HasSubstr("<razaosocial>CUIABANA &amp; CIA &lt;A\xC7\xDA" "CAR&gt; ?LTDA?</razaosocial>"));
    EXPECT_THAT(texto, HasSubstr("   <ie>131234567</ie>\r\n"));
    EXPECT_THAT(texto, HasSubstr("   <caixaInicio>1500.50</caixaInicio>\r\n   <caixaFinal>0.00</caixaFinal>"));
    EXPECT_THAT(texto, HasSubstr(" <APURACAO>\r\n  <mesReferencia>01</mesReferencia>"));
    EXPECT_THAT(texto, HasSubstr("  <codgCfop>6101</codgCfop>\r\n  <valrContabil>1000.00</valrContabil>"));
    EXPECT_THAT(texto, HasSubstr(" <ANEXOIII>\r\n  <ENTRADAS>\r\n   <codgUfExtendida>11</codgUfExtendida>"));
    EXPECT_THAT(texto, HasSubstr("  <codgEspecfOutrosCreditos>00299</codgEspecfOutrosCreditos>"));
    // A stock class without items is a number all the same.
    EXPECT_THAT(texto, HasSubstr("  <INICIAL>\r\n   <valrMateriaPrimaTributada>0.00</valrMateriaPrimaTributada>\r\n"));
    EXPECT_THAT(texto, Not(HasSubstr("></valr")));
    EXPECT_EQ(texto.substr(texto.size() - 8), "</GIA>\r\n");
}

TEST_F(MatoGrosso, ControlCharactersOfACopiedNameLeaveTheXmlWellFormed)
{
    exec("UPDATE telva_fis.empresa SET razao_social = E'CUIABANA\\x01\\x1F & CIA\\r\\nLTDA\\t' WHERE codigo_empresa = 4");
    auto& janela = this->janela(4);
    janela.show();
    janela.B_VisualizaClick(nullptr);
    EXPECT_EQ(xmllint(), "");
    EXPECT_THAT(bytes(), HasSubstr("<razaosocial>CUIABANA   &amp; CIA  LTDA </razaosocial>\r\n"));
}

TEST_F(MatoGrosso, RegistrationOfElevenDigitsStopsTheRunWithoutAFile)
{
    exec("UPDATE telva_fis.empresa SET inscricao_estadual = '12.345.678.901' WHERE codigo_empresa = 4");
    auto& janela = this->janela(4);
    janela.show();
    try {
        janela.B_VisualizaClick(nullptr);
        FAIL() << "the run went through";
    } catch (const std::exception& erro) {
        EXPECT_THAT(erro.what(), HasSubstr("Registro IDENTIFICACAO, campo ie: o valor 12345678901 não cabe no campo de 10 dígitos."));
    }
    EXPECT_FALSE(janela.arquivoGerado);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_FALSE(QFile::exists(arquivo + ".parcial"));
}

TEST_F(MatoGrosso, WithoutTheCompanysHeaderNothingIsWritten)
{
    exec("UPDATE telva_fis.empresa SET cep = NULL WHERE codigo_empresa = 4");
    auto& janela = this->janela(4);
    janela.show();
    try {
        janela.B_VisualizaClick(nullptr);
    } catch (const ui::Abort&) {
        // The silent end of the run after its message.
    }
    EXPECT_THAT(mensagens(), testing::ElementsAre("Cadastro da empresa incompleto para a GIA: verifique o CEP, a cidade e o exercício!"));
    EXPECT_FALSE(janela.arquivoGerado);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_FALSE(QFile::exists(arquivo + ".parcial"));
}

TEST_F(MatoGrosso, WithoutMovementInTheYearTheFileHasNoAnnexes)
{
    auto& janela = this->janela(4);
    janela.show();
    janela.RadioButton4->setChecked(true);
    janela.B_VisualizaClick(nullptr);
    EXPECT_EQ(xmllint(), "");
    EXPECT_THAT(bytes(), Not(HasSubstr("ANEXO")));
    EXPECT_THAT(bytes(), HasSubstr("<movimentacaoExercicio>N</movimentacaoExercicio>"));
}

}
}
