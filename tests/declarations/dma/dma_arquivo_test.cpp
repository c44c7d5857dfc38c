// The DMA file of a Bahia company: every record at its width, the closing count, the
// contributor columns by the recipient's registration, the ST columns, zero sums and a failed
// run that leaves no file.

#include "tests/declarations/declaracoes_fixture.hpp"

#include "declarations/dma/exportacao_dma.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/transaction.hpp"
#include "shell/data_base.hpp"

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>

namespace declaracoestest {
namespace {

// Runs the DMA export for one Bahia company and March 2024 and checks the text file it leaves, by
// fixed character offsets. The constructor inserts the company, its settlement and three invoices;
// a test adds or alters rows, calls gera() and picks records out of the returned lines by their
// type. One path serves the whole test, so a second run writes over the first file, and a file put
// there beforehand shows what a failed run does to it. The carimbos count and the recusaCarimbo
// switch control the stamp that belongs to a run.
class ArquivoDMA : public Declaracao {
protected:
    ArquivoDMA()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome) VALUES ('BA', 'Bahia'), ('SP', 'São Paulo')");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge, codigo_gia)"
             " VALUES (1, 'Salvador', 'BA', 2927408, 1234)");
        exec("INSERT INTO telva_fin.cep (cep, id_cidade) VALUES ('40000000', 1)");
        // The registration has dots here, and the accountant's CPF below has dots and a dash; the
        // records carry the digits alone, so '12.345.678' is read back as 12345678.
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, cep)"
             " VALUES (1, 'COMERCIO BAHIA LTDA', '11222333000181', '12.345.678', 'BA', '40000000')");
        exec("INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio,"
             " data_final, contador_nome, contador_cpf, contador_crc, cep_escritorio_contabil,"
             " end_escritorio_contabil, fone_escritorio_contabil)"
             " VALUES (1, 1, '2024-01-01', '2024-12-31', 'JOSE CONTADOR', '123.456.789-01', 'BA1234',"
             " '40000000', 'RUA A, 10', '(71) 3333-4444')");
        // Entity 10 has a registration number and entity 11 the word ISENTO. Record 09 puts the
        // amounts of the first in the contributor column and those of the second in the other.
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
             " (10, 'CLIENTE CONTRIBUINTE', 'J', '22333444000155', '98765432', 'SP'),"
             " (11, 'CLIENTE SEM INSCRICAO', 'J', '33444555000166', 'ISENTO', 'BA')");
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
             " valor_saida, valor_entrada, total_debito, total_credito, imposto_recolher)"
             " VALUES (10, 1, '2024-03-01', '2024-03-31', 180, 50, 180, 50, 130)");
        // An exit to a contributor of another state with ST, one to an exempt recipient in Bahia,
        // an entry from Bahia.
        nota(1, 1, 10, "SP", "6102", 1000, 1000, 120, 55.5);
        nota(2, 1, 11, "BA", "5102", 300, 300, 54, 0);
        nota(3, 0, 10, "BA", "1102", 250, 250, 45, 0);
    }

    // The dates are SQL literals.
    void nota(int id, int tipo, int entidade, const char* uf, const char* cfop, double contabil, double base,
              double icms, double st, const std::string& emissao = "'2024-03-10'",
              const std::string& entrada = "'2024-03-10'")
    {
        // A tipo of 1 is an exit and 0 an entry. The dates are pasted in without added quotes,
        // which lets a caller pass NULL for a missing date.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
             " data_emissao, data_saida_entrada, id_entidade, uf, situacao_nfe, valor_total) VALUES (" +
             std::to_string(id) + ", 1, " + std::to_string(tipo) + ", '55', " + std::to_string(id) +
             ", " + emissao + ", " + entrada + ", " + std::to_string(entidade) + ", '" + uf + "', 'A', " +
             std::to_string(contabil) + ")");
        // The single item takes the invoice's id, so altering item 3 changes invoice 3. The ST
        // base is ten times the ST value, which keeps the two apart in the records: 55.50 of ST
        // goes with a base of 555.00.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, total_item,"
             " valor_contabil, base_calculo_icms, valor_icms, valor_icms_st, base_calculo_icms_st) VALUES (" +
             std::to_string(id) + ", " + std::to_string(id) + ", 1, '" + cfop + "', " + std::to_string(contabil) +
             ", " + std::to_string(contabil) + ", " + std::to_string(base) + ", " + std::to_string(icms) + ", " +
             std::to_string(st) + ", " + std::to_string(st * 10) + ")");
    }

    // An error of the run passes straight to the caller, before the file is read. The path goes in
    // with a space at each end but is read back without them, so the run has to trim it.
    std::vector<std::string> gera()
    {
        declaracoes::TF_ExportacaoDMA janela(nullptr, 1, 10, db::DateTime::fromDate(2024, 3, 1),
                                             db::DateTime::fromDate(2024, 3, 31), " " + caminho + " ");
        // A refused stamp throws before the count goes up, so carimbos holds only the stamps that
        // went through.
        janela.carimbo = [this] {
            if (recusaCarimbo)
                throw std::runtime_error("carimbo recusado");
            ++carimbos;
        };
        janela.GerarArquivo();
        return linhas(caminho);
    }

    QString caminho = pasta.filePath("dma.txt");
    // GoogleTest builds a new fixture object for each test, so the count starts at zero and the
    // switch at off every time.
    int carimbos = 0;
    bool recusaCarimbo = false;
};

// The table is checked both ways: a type it lacks stops the test at once, and a type the file
// lacks leaves vistos smaller than the table.
TEST_F(ArquivoDMA, EveryRecordHasItsWidthAndTheClosingCountsTheDeclarants)
{
    const auto arquivo = gera();
    const std::map<std::string, std::size_t> larguras = {{"00", 58}, {"01", 93}, {"08", 78}, {"09", 90}, {"10", 68},
                                                         {"11", 68}, {"13", 100}, {"14", 100}, {"15", 100},
                                                         {"16", 88}, {"17", 100}, {"21", 95}, {"22", 100},
                                                         {"99", 7}};
    std::map<std::string, int> vistos;
    for (const auto& linha : arquivo) {
        const std::string tipo = linha.substr(0, 2);
        // Has to come before at(), which throws for a type that is not in the table.
        ASSERT_TRUE(larguras.count(tipo)) << linha;
        EXPECT_EQ(linha.size(), larguras.at(tipo)) << linha;
        ++vistos[tipo];
    }
    EXPECT_EQ(vistos.size(), larguras.size());
    // The name is padded to 35 characters, from 19 to 53. The closing 2000 is what the record
    // carries while the company has no ano_layout_dma.
    EXPECT_EQ(arquivo.front(), "00DMA  O12345678901JOSE CONTADOR                      2000");
    EXPECT_EQ(arquivo.back(), "9900001");
    const std::string r01 = doTipo(arquivo, "01").at(0);
    // Record type, then the period as year and month, then the registration.
    EXPECT_EQ(r01.substr(0, 16), "01202403" "12345678");
    EXPECT_EQ(r01.substr(20, 8), "01032024");
    EXPECT_EQ(r01.substr(78, 5), "27408");  // IBGE code, characters 3 to 7
    // The first seven characters are what is written while cnae_dma is not set; with a value
    // there, that value takes their place.
    EXPECT_EQ(r01.substr(83, 10), "151130151N");
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processamento Concluído!")});
    EXPECT_FALSE(existe(caminho + ".parcial"));
}

// An entry belongs to the month of the later of its two dates, an exit to that of its issue, to
// the last second of the month's last day.
TEST_F(ArquivoDMA, DocumentsAtTheEdgesOfTheMonth)
{
    // Each extra invoice has its own amount, so a wrong total tells which one was misplaced:
    // 377.00 in record 08, for example, would mean that invoice 5 had slipped in.
    nota(4, 0, 10, "BA", "1102", 100, 0, 0, 0, "'2024-02-28'", "'2024-03-01 08:00:00'");
    // Issued on the last day of March but entered at the first instant of April. The later date
    // decides, so the 7 stays out.
    nota(5, 0, 10, "BA", "1102", 7, 0, 0, 0, "'2024-03-31'", "'2024-04-01 00:00:00'");
    // With no entry date the issue date decides alone, and one second before midnight is still
    // March.
    nota(6, 0, 10, "BA", "1102", 20, 0, 0, 0, "'2024-03-31 23:59:59'", "NULL");
    nota(7, 1, 11, "BA", "5102", 40, 0, 0, 0, "'2024-03-31 23:59:59'", "'2024-04-02'");
    nota(8, 1, 11, "BA", "5102", 9, 0, 0, 0, "'2024-04-01 00:00:00'", "'2024-04-01'");
    // The goods left in March, but the issue on 29 February decides for an exit, so the 3 stays
    // out.
    nota(9, 1, 11, "BA", "5102", 3, 0, 0, 0, "'2024-02-29 23:59:59'", "'2024-03-05'");
    const auto arquivo = gera();
    // 250 of the fixture and 100 + 20.
    EXPECT_EQ(doTipo(arquivo, "08").at(0).substr(16, 14), "BA000000037000");
    // 300 of the fixture and 40, to the recipient without registration.
    EXPECT_EQ(doTipo(arquivo, "09").at(0).substr(16, 14), "BA000000034000");
}

TEST_F(ArquivoDMA, ControlCharactersInCopiedTextsKeepEveryRecordOnOneLineAtItsWidth)
{
    // A run on the plain texts gives the number of lines and the widths that the second run has to
    // match.
    const auto limpo = gera();
    // The doubled backslashes reach PostgreSQL as single ones, and its E'' strings turn them into
    // real control characters in the stored text.
    exec("UPDATE telva_fis.configuracao_exercicio SET contador_nome = E'JOSE\\r\\nCON\\tTADOR\\x01',"
         " end_escritorio_contabil = E'RUA A,\\n10'");
    exec("UPDATE telva_fis.empresa SET razao_social = E'COMERCIO\\r\\nBAHIA\\tLTDA'");
    user->clear();
    const auto arquivo = gera();

    ASSERT_EQ(arquivo.size(), limpo.size());
    for (std::size_t i = 0; i < arquivo.size(); ++i) {
        EXPECT_EQ(arquivo[i].size(), limpo[i].size()) << arquivo[i];
        EXPECT_EQ(arquivo[i].find_first_of("\r\n\t\x01"), std::string::npos) << arquivo[i];
    }
    // Each control character becomes one space and none is dropped: CR LF gives two, the tab one,
    // and the final \x01 one more that runs into the padding. That is 15 characters of text and
    // three spaces.
    EXPECT_EQ(arquivo.front().substr(19, 18), "JOSE  CON TADOR   ");
}

TEST_F(ArquivoDMA, ContributorByRegistrationAndStColumnsCarryTheStValue)
{
    const auto saidas = doTipo(gera(), "09");
    ASSERT_EQ(saidas.size(), 2u);
    // Bahia, exempt recipient: non-contributor although the state is BA.
    EXPECT_EQ(saidas[0].substr(16, 2), "BA");
    // Twelve digits in cents for non-contributors, then twelve for contributors: 300.00 is
    // 000000030000.
    EXPECT_EQ(saidas[0].substr(18, 24), "000000030000" "000000000000");
    // São Paulo, registered recipient: contributor; ST is the ST value 55,50.
    EXPECT_EQ(saidas[1].substr(16, 2), "SP");
    EXPECT_EQ(saidas[1].substr(18, 24), "000000000000" "000000100000");
    // The ST base in this place would read 000000055500.
    EXPECT_EQ(saidas[1].substr(78, 12), "000000005550");
    // Reads the file that the run above wrote, without running the export again.
    const auto kinds = doTipo(linhas(caminho), "11");
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].substr(16, 4), "S001");
    EXPECT_EQ(kinds[1].substr(16, 4), "S101");
}

// Items of one invoice alike in everything the records group on are summed together, yet each
// counts as its own amount does: record 08's other amounts take only the item whose amount is
// above zero, record 16 only the ST above zero.
TEST_F(ArquivoDMA, ItemsSummedTogetherCountEachByItsOwnAmount)
{
    // An entry whose ST of 10 is set here and whose other amounts of 5 are set by the update
    // below, since nota() has no parameter for them.
    nota(4, 0, 10, "BA", "1949", 10, 0, 0, 10);
    exec("UPDATE telva_nfe.item_nota SET valor_icms_outras = 5 WHERE id_item_nota = 4");
    // Shares invoice, CFOP and valor_contabil with item 4 and differs in the two negative amounts.
    // Id 5 is free because this test creates no invoice 5.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, total_item, valor_contabil,"
         " valor_icms_outras, valor_icms_st) VALUES (5, 4, 2, '1949', 10, 10, -2, -4)");
    const auto arquivo = gera();
    const std::string entradas = doTipo(arquivo, "08").at(0);
    EXPECT_EQ(entradas.substr(16, 2), "BA");
    // 250 + 10 + 10; other amounts 5, not 5 - 2; ST 10 - 4.
    EXPECT_EQ(entradas.substr(18, 12), "000000027000");
    EXPECT_EQ(entradas.substr(42, 12), "000000000500");
    EXPECT_EQ(entradas.substr(66, 12), "000000000600");
    // Entries' ST above zero 10, not 10 - 4; exits' 55.50.
    EXPECT_EQ(doTipo(arquivo, "16").at(0).substr(16, 24), "000000001000" "000000005550");
}

// A run inside a transaction its caller holds leaves nothing that a second run there trips on.
TEST_F(ArquivoDMA, TwoRunsInTheCallersTransactionWriteTheSameFile)
{
    // The transaction has to be opened on the database the export itself uses, or the two runs
    // would not take place inside it.
    db::Database* base = db::Database::find(shell::DataBaseName);
    ASSERT_NE(base, nullptr);
    db::Transaction chamador(*base);
    const auto primeira = gera();
    const auto segunda = gera();
    EXPECT_EQ(segunda, primeira);
    EXPECT_EQ(carimbos, 2);
    chamador.commit();
    // to_regclass gives NULL for a name that does not exist, so "t" means that the session's
    // temporary table is gone after the commit.
    EXPECT_EQ(scalar("SELECT to_regclass('pg_temp.itens_declaracao') IS NULL"), "t");
}

TEST_F(ArquivoDMA, EmptySumsAndSettingsOfTheCompany)
{
    exec("UPDATE telva_fis.empresa SET cnae_dma = '4711302', inspetoria_dma = '07', ano_layout_dma = '2024'");
    exec("DELETE FROM telva_nfe.nota_fiscal");
    const auto arquivo = gera();
    // The last four characters of record 00, now taken from ano_layout_dma.
    EXPECT_EQ(arquivo.front().substr(54), "2024");
    EXPECT_EQ(doTipo(arquivo, "01").at(0).substr(83, 7), "4711302");
    // Records 08 and 16 are built from invoices and vanish with them. Record 14 draws on the
    // settlement, which is still there, so it is written all the same.
    EXPECT_TRUE(doTipo(arquivo, "08").empty());
    EXPECT_TRUE(doTipo(arquivo, "16").empty());
    // No adjustment items: the sum is zeros of the field's width, not an empty text.
    EXPECT_EQ(doTipo(arquivo, "14").at(0).substr(28, 12), "000000000000");
}

// A missing postal code is no error here: the run ends normally, and the five-digit count after
// the type goes from 00001 to 00000.
TEST_F(ArquivoDMA, WithoutPostalCodeTheHeaderGoesAndTheClosingCountsZero)
{
    exec("UPDATE telva_fis.empresa SET cep = NULL");
    const auto arquivo = gera();
    EXPECT_TRUE(doTipo(arquivo, "00").empty());
    EXPECT_TRUE(doTipo(arquivo, "01").empty());
    EXPECT_EQ(arquivo.back(), "9900000");
}

TEST_F(ArquivoDMA, FailedRunLeavesNoFileAtThePathAndNoSuccessMessage)
{
    {
        // The inner block closes the stream, so the text is on disk before the run begins.
        std::ofstream antigo(caminho.toStdString());
        antigo << "earlier file";
    }
    // An amount too wide for its field fails the run.
    exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 99999999999");
    EXPECT_THROW(gera(), db::DatabaseError);
    // The earlier file stays as it was; only the run's own partial file goes.
    EXPECT_EQ(conteudo(caminho), "earlier file");
    EXPECT_FALSE(existe(caminho + ".parcial"));
    EXPECT_TRUE(mensagens().isEmpty());
}


TEST_F(ArquivoDMA, ANumberOneDigitTooWideStopsTheRunNamingRecordAndField)
{
    // One refusal: dado puts the oversized value in, desfaz puts the fixture's value back, and
    // recusa is the part of the error text that must name the record and the field.
    struct Caso {
        const char* dado;
        const char* desfaz;
        const char* recusa;
    };
    // The amount fields hold 12 digits in cents, so 9999999999.99 still fits, while 10000000000
    // needs 13. Item 3 belongs to an entry and shows up in record 08; item 1 belongs to an exit to
    // a contributor and shows up in record 09.
    const Caso casos[] = {
        {"UPDATE telva_nfe.item_nota SET valor_contabil = 10000000000 WHERE id_item_nota = 3",
         "UPDATE telva_nfe.item_nota SET valor_contabil = 250 WHERE id_item_nota = 3", "Registro 08, campo VALOR_CONTABIL: o valor"},
        {"UPDATE telva_nfe.item_nota SET valor_contabil = 10000000000 WHERE id_item_nota = 1",
         "UPDATE telva_nfe.item_nota SET valor_contabil = 1000 WHERE id_item_nota = 1",
         "Registro 09, campo VALOR_CONTABIL_CONTR: o valor"},
        {"UPDATE telva_fis.apuracao_icms SET valor_saida = 10000000000", "UPDATE telva_fis.apuracao_icms SET valor_saida = 180",
         "Registro 14, campo TRIBUTADO_SAIDA: o valor"},
        {"UPDATE telva_fis.apuracao_icms SET deducao = 10000000000", "UPDATE telva_fis.apuracao_icms SET deducao = 0",
         "Registro 15, campo CC_DEDUCOES: o valor"},
        {"UPDATE telva_fis.configuracao_exercicio SET fone_escritorio_contabil = '71333344441234567'",
         "UPDATE telva_fis.configuracao_exercicio SET fone_escritorio_contabil = '(71) 3333-4444'",
         "Registro 22, campo TELEFONE_CONTABILISTA: o valor 71333344441234567"},
        {"UPDATE telva_fin.cidade SET codigo_gia = 123456", "UPDATE telva_fin.cidade SET codigo_gia = 1234",
         "Registro 22, campo ENDERECO_CONTABILISTA: o valor 123456"},
    };
    {
        std::ofstream antigo(caminho.toStdString(), std::ios::binary);
        antigo << "earlier file";
    }
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dado);
        exec(caso.dado);
        try {
            gera();
            // Records the failure without leaving the test, so that desfaz still runs and the
            // remaining cases get their turn.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& erro) {
            EXPECT_NE(std::string(erro.what()).find(caso.recusa), std::string::npos) << erro.what();
        }
        EXPECT_EQ(conteudo(caminho), "earlier file");
        EXPECT_FALSE(existe(caminho + ".parcial"));
        EXPECT_FALSE(existe(caminho + ".anterior"));
        // The count is never reset in the loop, so zero here also means that no earlier case
        // stamped.
        EXPECT_EQ(carimbos, 0);
        EXPECT_TRUE(mensagens().isEmpty());
        // Without this the next run could stop at the same field again and report the wrong
        // record.
        exec(caso.desfaz);
    }
    // A run that goes through shows that every change was undone, and it is the first one to
    // stamp.
    gera();
    EXPECT_EQ(carimbos, 1);
}

TEST_F(ArquivoDMA, AStampThatCannotBeSavedPutsTheEarlierFileBack)
{
    {
        std::ofstream antigo(caminho.toStdString(), std::ios::binary);
        antigo << "earlier file";
    }
    // The amounts all fit here, so the run gets as far as the stamp and fails there.
    recusaCarimbo = true;
    EXPECT_THROW(gera(), std::runtime_error);
    // The path must hold the old bytes again, and neither the .parcial nor the .anterior name may
    // be left beside it.
    EXPECT_EQ(conteudo(caminho), "earlier file");
    EXPECT_FALSE(existe(caminho + ".parcial"));
    EXPECT_FALSE(existe(caminho + ".anterior"));
    EXPECT_TRUE(mensagens().isEmpty());
}

}
}
