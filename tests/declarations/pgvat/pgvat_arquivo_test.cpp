// The PGVAT file through its window: the registers and their counts in block 9, the closing
// lines, the blanking of cancelled documents, the registration chosen for a participant, the
// run's own staging, and a failed run that leaves nothing behind.

#include "tests/declarations/declaracoes_fixture.hpp"

#include "declarations/pgvat/exportacao_pgvat.hpp"
#include "declarations/common/fixed_width_lines.hpp"
#include "platform/db/errors.hpp"
#include "shell/data_base.hpp"
#include "shell/state_registration.hpp"

#include <QAbstractButton>
#include <QButtonGroup>

#include <gmock/gmock.h>

#include <map>
#include <tuple>
#include <sstream>

namespace declaracoestest {
namespace {

// Splits a register line at its bars and keeps the empty fields, so that an index always names the
// same field. "9900|0150|2" gives three fields.
std::vector<std::string> campos(const std::string& linha)
{
    std::vector<std::string> result;
    std::stringstream s(linha);
    for (std::string c; std::getline(s, c, '|');)
        result.push_back(c);
    // getline yields nothing after a closing bar, so the last empty field is added by hand: "a|"
    // gives "a" and "", where the loop alone would give just "a".
    if (!linha.empty() && linha.back() == '|')
        result.push_back("");
    return result;
}

// Seeds company 21, its settlement 10 of March 2024, two participants and three documents: an
// entry (1), an exit (2) and a cancelled exit (3). The tests alter these rows first, then call
// abre() and gera(), and read the file at caminho. The counts expected below start from this seed,
// so a row added here changes them.
class ArquivoPGVAT : public Declaracao {
protected:
    ArquivoPGVAT()
    {
        // This folder is held outside the fixture object, so the destructor has to reset it, or it
        // would still be set for the tests that follow.
        shell::DefinePastaBibliotecaInscricao(std::filesystem::path(INSCRICAO_DIR));
        // The registration check is off by default; the tests that need it switch it on again
        // before the run.
        exec("UPDATE telva.config_telva SET validar_inscricao_estadual = 0");
        exec("INSERT INTO telva_mat.estado (uf, nome) VALUES ('PE', 'Pernambuco')");
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES (1, 'Recife', 'PE', 2611606)");
        exec("INSERT INTO telva_fin.cep (cep, id_cidade) VALUES ('50000000', 1)");
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, cep)"
             " VALUES (21, 'PRODUTOR PERNAMBUCO LTDA', '55.666.777/0001-88', '0321418-40', 'PE', '50000000')");
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno,"
             " descricao_fundamentacao_legal) VALUES (1, 'CREDITO PRESUMIDO', 'C', 0, 'Decreto 1/2020')");
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final)"
             " VALUES (10, 21, '2024-03-01', '2024-03-31')");
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " valor) VALUES (1, 10, 1, 12.34)");
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade) VALUES (10, 100, 'FORNECEDOR PE', 'J', '22.333.444/0001-55', '1111111', 'PE', 1),"
             " (11, 110, 'CLIENTE PF', 'F', '123.456.789-01', NULL, 'PE', 1)");
        // Four decimals tell truncation from rounding: 10.1259 must come out as 10,12, where
        // rounding would give 10,13.
        nota(1, 0, 10, "00", "1101", "M123", 10.1259, 100);
        nota(2, 1, 11, "00", "5101", "P9", 3, 30);
        // The situation "03" marks the cancelled document. It gets an item row like the others, so
        // the missing 5440 of this document comes from the run and not from the seed.
        nota(3, 1, 11, "03", "5101", "P9", 1, 10);
    }

    ~ArquivoPGVAT() override { shell::DefinePastaBibliotecaInscricao(std::nullopt); }

    // Inserts one document with one item, both keyed by id, which is also the document number.
    // Dates are fixed at 10 March for issue and 11 March for entry or exit, and the tax is 18% of
    // valor: 20 gives 3.60. Since note and item share the id, tests can reach either by it.
    void nota(int id, int tipo, int entidade, const char* codSit, const char* cfop, const char* produto, double qtd,
              double valor)
    {
        const std::string i = std::to_string(id);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, serie,"
             " documento, data_emissao, data_saida_entrada, id_entidade, uf, situacao_nfe, cod_sit, valor_total)"
             " VALUES (" + i + ", 21, " + std::to_string(tipo) + ", '55', '1', " + i +
             ", '2024-03-10', '2024-03-11', " + std::to_string(entidade) + ", 'PE', 'A', '" + codSit + "', " +
             std::to_string(valor) + ")");
        // The texts need cleaning before they reach the file: register 0300 shows '1701.14 ' as
        // 170114, 'K G' as KG and 'AÇÚCAR CRISTAL' as ACUCAR CRISTAL.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, codigo_produto,"
             " descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil, base_calculo_icms,"
             " aliquota_icms, valor_icms) VALUES (" + i + ", " + i + ", 1, '" + cfop + "', '" + produto +
             "', 'AÇÚCAR CRISTAL', '1701.14 ', 'K G', " + std::to_string(qtd) + ", " + std::to_string(valor) + ", " +
             std::to_string(valor) + ", " + std::to_string(valor) + ", 18, " + std::to_string(valor * 0.18) + ")");
    }

    // Builds the window for company 21, settlement 10 and March 2024, replacing an earlier one. It
    // must come before gera(), which uses janela without testing it, and before a test sets the
    // window's radio button or its carimbo.
    declaracoes::TF_ExportacaoPGVAT& abre()
    {
        janela = std::make_unique<declaracoes::TF_ExportacaoPGVAT>(
            nullptr, 21, 10, db::DateTime::fromDate(2024, 3, 1), db::DateTime::fromDate(2024, 3, 31), caminho);
        return *janela;
    }
    // Calls the click handler directly, so an exception of the run reaches the test and
    // EXPECT_THROW can see it. It may be called again on the same window, which the failure tests
    // do to have an earlier file in place.
    void gera() { janela->B_ImprimeClick(nullptr); }

    QString caminho = pasta.filePath("pgvat.txt");
    std::unique_ptr<declaracoes::TF_ExportacaoPGVAT> janela;
};

// Checks the counters against the lines really present in the file rather than against fixed
// totals wherever the two can be compared.
TEST_F(ArquivoPGVAT, RegistersCountsAndClosingLines)
{
    // Button 1 gives "02" in the fourth field of register 0000; a run that leaves the group
    // untouched gives "01", as the test of the control characters shows.
    abre().cxRadioGroup1->button(1)->setChecked(true);
    gera();
    EXPECT_TRUE(janela->arquivoGerado);
    const auto arquivo = linhas(caminho);
    std::map<std::string, int> porRegistro;
    for (const auto& l : arquivo)
        ++porRegistro[l.substr(0, 4)];
    // CNPJ and state registration lose their punctuation: '0321418-40' becomes 032141840. The
    // period is written as month and year, 032024.
    EXPECT_EQ(arquivo.front(), "0000|PRODCRED|01|02|032024|PRODUTOR PERNAMBUCO LTDA|55666777000188|032141840");
    EXPECT_EQ(arquivo.at(1), "0001|0");
    // Block 0: 0000, 0001, two participants, two items; 0990 counts the lines before it alone.
    EXPECT_EQ(porRegistro["0150"], 2);
    EXPECT_EQ(porRegistro["0300"], 2);
    EXPECT_EQ(doTipo(arquivo, "0990").at(0), "0990|6");
    EXPECT_EQ(doTipo(arquivo, "5001").at(0), "5001|0");
    // Block 5: 5001, 5200 + 5220, two 5400 (one cancelled, without items) + one 5440, 5800.
    EXPECT_EQ(doTipo(arquivo, "5990").at(0), "5990|8");
    // The block 5 registers named above are seven lines, so the 8 of 5990 includes the 5990 line
    // itself, whereas 0990 leaves itself out.
    EXPECT_EQ(doTipo(arquivo, "5800").at(0), "5800|12,34|Decreto 1/2020");
    // Every 9900 count equals the lines of its register; the three fixed ones close the list.
    int listados = 0;
    for (const auto& l : doTipo(arquivo, "9900")) {
        const auto c = campos(l);
        // Fatal on purpose of the indexing below: c[1] and c[2] may be read once three fields are
        // certain.
        ASSERT_EQ(c.size(), 3u) << l;
        if (c[1] == "9900") {
            EXPECT_EQ(std::stoi(c[2]), porRegistro["9900"]);
        } else {
            // A register listed in 9900 but absent from the file gets 0 from the map, so the
            // comparison fails instead of passing unnoticed.
            EXPECT_EQ(std::stoi(c[2]), porRegistro[c[1]]) << l;
            ++listados;
        }
    }
    // listados leaves out the line that counts 9900 itself. The sum therefore holds just when
    // there is exactly one such line.
    EXPECT_EQ(listados + 1, porRegistro["9900"]);
    EXPECT_EQ(doTipo(arquivo, "9990").at(0), "9990|" + std::to_string(porRegistro["9900"] + 2));
    // The total in 9999 includes the 9999 line, since arquivo.size() counts it too.
    EXPECT_EQ(arquivo.back(), "9999|" + std::to_string(arquivo.size()));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processamento Concluído!")});
    // Nothing of the run's staging stays behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_nfe.temp_pgvat_0150"), "0");
}

// Compares whole lines, so the order of the fields, the padding of the series to three characters
// and the form of dates and amounts are all fixed here.
TEST_F(ArquivoPGVAT, DocumentFieldsCancelledBlanksAndQuantities)
{
    abre();
    gera();
    const auto arquivo = linhas(caminho);
    // The participant is written by id_entidade, 10, and not by codigo_entidade, 100. Register
    // 0150 uses the same key, which is what links the two.
    EXPECT_EQ(doTipo(arquivo, "5200").at(0), "5200|0|10032024|55|  1|1|10|11032024|100,00|100,00|18,00|");
    // The quantity 10,1259 is written with the two decimals of its field, truncated.
    EXPECT_EQ(doTipo(arquivo, "5220").at(0), "5220|1101|99123|10,12|100,00|100,00|18,00");
    const auto saidas = doTipo(arquivo, "5400");
    ASSERT_EQ(saidas.size(), 2u);
    // A cancelled document keeps its model, series and number; the other fields hold one blank
    // each, not an empty text.
    EXPECT_THAT(saidas, testing::Contains("5400| |55|  1|3| | | | | |"));
    // One line for two exits: the item of the cancelled document 3 is left out although its row
    // exists.
    EXPECT_EQ(doTipo(arquivo, "5440").size(), 1u);
    // The product M123 is written as 99123 here and in 5220, while P9 keeps its code. Both
    // registers must apply the same change, or the item lines would point to no entry of 0300.
    EXPECT_EQ(doTipo(arquivo, "0300").at(0), "0300|99123|170114|ACUCAR CRISTAL|KG");
    EXPECT_THAT(doTipo(arquivo, "0150"), testing::Contains(testing::StartsWith("0150|10|FORNECEDOR PE|01058|22333444000155|1111111|PE|")));
}

// A document without participant must neither be dropped nor bring an empty 0150 line with it.
TEST_F(ArquivoPGVAT, ConsumerInvoiceWithoutParticipantKeepsItsAmountsAndRegistersNoParticipant)
{
    nota(4, 1, 11, "00", "5102", "P9", 2, 20);
    // The helper takes the entity as an int and always writes model 55, so the null entity and
    // model 65 are set afterwards.
    exec("UPDATE telva_nfe.nota_fiscal SET modelo = '65', id_entidade = NULL WHERE id_nota_fiscal = 4");
    abre();
    gera();
    EXPECT_TRUE(janela->arquivoGerado);
    const auto arquivo = linhas(caminho);
    const auto participantes = doTipo(arquivo, "0150");
    EXPECT_EQ(participantes.size(), 2u);
    // A null entity carried into the participants would show as a line with an empty code,
    // "0150||".
    EXPECT_THAT(participantes, testing::Not(testing::Contains(testing::StartsWith("0150||"))));
    // The participant field is empty here, unlike the single blank of a cancelled document, and
    // the amounts stay: 20,00 at 18% gives 3,60.
    EXPECT_THAT(doTipo(arquivo, "5400"), testing::Contains("5400|10032024|65|  1|4||10032024|20,00|20,00|3,60|"));
    EXPECT_THAT(doTipo(arquivo, "5440"), testing::Contains("5440|5102|P9|2,00|20,00|20,00|18,00|3,60"));
    // Block 0 stays at six lines: no participant was added, and the product P9 was already listed
    // for document 2.
    EXPECT_EQ(doTipo(arquivo, "0990").at(0), "0990|6");
    EXPECT_THAT(doTipo(arquivo, "9900"), testing::Contains("9900|0150|2"));
}

// A registration that fails the check is reported but does not stop the run: the file is still
// written, with '123' in it.
TEST_F(ArquivoPGVAT, InvalidRegistrationIsReplacedByTheRegisteredOneAndReported)
{
    exec("UPDATE telva.config_telva SET validar_inscricao_estadual = 1");
    // The document carries a registration that fails the check; the registered one fails too.
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '123' WHERE id_entidade = 10");
    // The question comes up inside gera(), so its answer has to be queued before the run. No
    // declines the report, and the closing message still follows.
    user->queueAnswer(ui::ModalResult::No);
    abre();
    gera();
    EXPECT_THAT(doTipo(linhas(caminho), "0150"), testing::Contains(testing::StartsWith("0150|10|FORNECEDOR PE|01058|22333444000155|123|")));
    EXPECT_THAT(mensagens(), testing::ElementsAre(
                                 QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                                 QStringLiteral("Processamento Concluído!")));
}

// Same data as the test before, with origin 'FE' on the one document of participant 10. The
// registration '123' is written as it is, no row is stored under key 7 and the run asks nothing.
TEST_F(ArquivoPGVAT, ForeignOriginKeepsTheParticipantOutOfTheRegistrationCheck)
{
    exec("UPDATE telva.config_telva SET validar_inscricao_estadual = 1");
    exec("UPDATE telva_ven.entidade SET rg_inscricao = '123' WHERE id_entidade = 10");
    exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE' WHERE id_nota_fiscal = 1");
    abre();
    gera();
    EXPECT_THAT(doTipo(linhas(caminho), "0150"), testing::Contains(testing::StartsWith("0150|10|FORNECEDOR PE|01058|22333444000155|123|")));
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 7"), "0");
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processamento Concluído!")});
}

// Two documents of participant 10 disagree on the state, AL in document 4 and PB in document 1.
// Both carry the helper's fixed dates, so the first one is told by its lower id or number.
TEST_F(ArquivoPGVAT, ParticipantOfSeveralDocumentsTakesTheStateOfItsFirst)
{
    // The later document is written first and the first one rewritten after it, so that the
    // rows' own order does not give the answer.
    nota(4, 0, 10, "00", "1101", "M123", 1, 10);
    // PostgreSQL stores an updated row as a new version, so updating document 1 last tends to put
    // it behind document 4. A query without an order of its own would then be likely to answer AL.
    exec("UPDATE telva_nfe.nota_fiscal SET uf = 'AL' WHERE id_nota_fiscal = 4");
    exec("UPDATE telva_nfe.nota_fiscal SET uf = 'PB' WHERE id_nota_fiscal = 1");
    abre();
    gera();
    EXPECT_THAT(doTipo(linhas(caminho), "0150"),
                testing::Contains(testing::StartsWith("0150|10|FORNECEDOR PE|01058|22333444000155|1111111|PB|")));
}

// The first run succeeds and leaves a file to protect; the second fails on a table it can no
// longer find.
TEST_F(ArquivoPGVAT, FailedRunLeavesNoFileNoStagingAndSaysSo)
{
    abre();
    gera();
    const std::string anterior = conteudo(caminho);
    exec("ALTER TABLE telva_fis.historico_icms RENAME TO historico_icms_fora");
    // Drops the messages of the first run, so that the check below sees those of the failed one
    // alone.
    user->clear();
    EXPECT_THROW(gera(), db::DatabaseError);
    // The first run had set this flag to true, so the failed one must set it back to false.
    EXPECT_FALSE(janela->arquivoGerado);
    // The file of the earlier run stays as it was; only the run's own partial file goes.
    EXPECT_EQ(conteudo(caminho), anterior);
    EXPECT_FALSE(existe(caminho + ".parcial"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_nfe.temp_pgvat_0150"), "0");
}

TEST_F(ArquivoPGVAT, ControlCharactersOfTheTextsAreBlanks)
{
    // A TAB or another control character would move or split a field for the reader of the
    // file; CR and LF were blanks already.
    exec("UPDATE telva_fis.empresa SET razao_social = E'PRODUTOR\\tPERNAMBUCO\\x01LTDA' WHERE codigo_empresa = 21");
    // The doubled backslashes hand the escapes to PostgreSQL, which reads at most two hexadecimal
    // digits after \x. In a C++ literal "\x0bA" would take the A as a digit as well.
    exec("UPDATE telva_ven.entidade SET nome = E'FORNECEDOR\\tPE', endereco = E'RUA\\x0bA\\r\\n' WHERE id_entidade = 10");
    exec("UPDATE telva_fis.historico_icms SET descricao_fundamentacao_legal = E'Decreto\\t1/2020\\x1f'");
    abre();
    gera();
    const auto arquivo = linhas(caminho);
    EXPECT_EQ(arquivo.front(), "0000|PRODCRED|01|01|032024|PRODUTOR PERNAMBUCO LTDA|55666777000188|032141840");
    EXPECT_THAT(doTipo(arquivo, "0150"), testing::Contains(testing::StartsWith("0150|10|FORNECEDOR PE|")));
    // Each control character becomes one blank: the vertical tab gives the one between RUA and A,
    // CR and LF give the two at the end. Nothing is trimmed, so lengths stay as they were.
    EXPECT_THAT(doTipo(arquivo, "0150"), testing::Contains(testing::HasSubstr("|RUA A  |")));
    EXPECT_EQ(doTipo(arquivo, "5800").at(0), "5800|12,34|Decreto 1/2020 ");
    for (const auto& linha : arquivo)
        EXPECT_EQ(linha.find_first_of(std::string("\t\x01\x0b\x1f", 4)), std::string::npos) << linha;
}

// The amount is changed by an SQL literal because nota() takes a double, which at this size holds
// even integers alone and would turn ...567 into ...568.
TEST_F(ArquivoPGVAT, ValueTooWideStopsTheRunNamingRegisterFieldAndValue)
{
    abre();
    gera();
    const std::string anterior = conteudo(caminho);
    // 10^16 and more: sixteen integer digits of the amounts' form cannot hold it.
    exec("UPDATE telva_nfe.item_nota SET total_item = 12345678901234567.891 WHERE id_nota_fiscal = 1");
    user->clear();
    try {
        gera();
        // ADD_FAILURE does not leave the test, unlike FAIL, so the state of the file and of the
        // staging is still checked afterwards.
        ADD_FAILURE() << "the run went through";
    } catch (const std::runtime_error& erro) {
        // The message must lead the user to the row: register, document id, field, and the value
        // in the file's own form, with a comma and two decimals, so .891 shows as ,89.
        EXPECT_EQ(std::string(erro.what()),
                  "Registro 5220, nota ID_NOTA_FISCAL=1: o valor 12345678901234567,89 não cabe no campo VL_ENT");
    }
    EXPECT_FALSE(janela->arquivoGerado);
    EXPECT_EQ(conteudo(caminho), anterior);
    EXPECT_FALSE(existe(caminho + ".parcial"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_nfe.temp_pgvat_0150"), "0");
}

// Covers the last moment at which a run can fail, after its file has taken the final name: file
// and database must go back together.
TEST_F(ArquivoPGVAT, RefusedCommitPutsTheEarlierFileBack)
{
    abre();
    gera();
    const std::string anterior = conteudo(caminho);
    // The server refuses the commit: the new file was in place already and must go again.
    exec("CREATE FUNCTION telva_nfe.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'recusado no commit'; END $$");
    // Being deferred, the trigger lets the inserts into the staging table pass and raises its
    // error at the commit. An ordinary trigger would stop the run earlier, before the step under
    // test.
    exec("CREATE CONSTRAINT TRIGGER recusa_no_commit AFTER INSERT ON telva_nfe.temp_pgvat_0150"
         " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION telva_nfe.recusa_no_commit()");
    // Changes the document totals after the first run, so that the new file can differ from the
    // earlier one and the comparison below can tell which of them is in place.
    exec("UPDATE telva_nfe.nota_fiscal SET valor_total = valor_total + 1");
    user->clear();
    EXPECT_THROW(gera(), db::DatabaseError);
    EXPECT_FALSE(janela->arquivoGerado);
    EXPECT_EQ(conteudo(caminho), anterior);
    EXPECT_FALSE(existe(caminho + ".parcial"));
    // Neither working name may remain beside the restored file.
    EXPECT_FALSE(existe(caminho + ".anterior"));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_nfe.temp_pgvat_0150"), "0");
}

// An error thrown by the carimbo callback must undo the whole run: the file, the rows under key 2
// of clausula_in and what the callback itself had written.
TEST_F(ArquivoPGVAT, RefusedStampLeavesTheFileTheRunsRowsAndTheStampAsTheyWere)
{
    abre();
    gera();
    const std::string anterior = conteudo(caminho);
    // Joins the rows of key 2 into one text in a fixed order, so that before and after can be
    // compared as strings.
    const std::string linhasAntes = "SELECT string_agg(caracter || '=' || numero, ' ' ORDER BY caracter)"
                                    " FROM telva.clausula_in WHERE chave = 2";
    const std::string contagens = scalar(linhasAntes);
    // Without this check, two empty results would compare equal and prove nothing.
    ASSERT_NE(contagens, "");
    // A document more changes the counts; the settlement stores its stamp, then refuses it.
    nota(4, 1, 11, "00", "5101", "P9", 2, 20);
    // The callback writes first and throws afterwards, so there is an update to undo. It must be
    // set after abre(), which creates the window.
    janela->carimbo = [this] {
        exec("UPDATE telva_fis.apuracao_icms SET usuario_geracao_pgvat = 'CARIMBO RECUSADO' WHERE id_apuracao_icms = 10");
        throw std::runtime_error("carimbo recusado");
    };
    user->clear();
    EXPECT_THROW(gera(), std::runtime_error);
    EXPECT_FALSE(janela->arquivoGerado);
    EXPECT_EQ(conteudo(caminho), anterior);
    EXPECT_FALSE(existe(caminho + ".parcial"));
    EXPECT_FALSE(existe(caminho + ".anterior"));
    EXPECT_EQ(scalar(linhasAntes), contagens);
    // The update did run before the error; the empty value shows that it was rolled back with the
    // run.
    EXPECT_EQ(scalar("SELECT COALESCE(usuario_geracao_pgvat, '') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10"),
              "");
}

// Each rejected case differs from its accepted one in a single condition: asset 5 from 4 by its
// write-off, export 7 from 6 by the state of its order, export 8 from 6 by the date of its
// shipment.
TEST_F(ArquivoPGVAT, FixedAssetsAndExportsAddTheirParticipantsAndItems)
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, id_cidade)"
         " VALUES (12, 120, 'FORNECEDOR MAQUINA', 'F', '987.654.321-00', 'PE', 1),"
         " (13, 130, 'FORNECEDOR BAIXADO', 'J', '11.222.333/0001-81', 'PE', 1)");
    // (note, entity, direction, date, kind of document, CFOP, product)
    for (const auto& [id, entidade, tipo, data, registro, cfop, produto] :
         std::initializer_list<std::tuple<int, int, int, const char*, const char*, const char*, const char*>>{
             {4, 12, 0, "2023-10-05", "C100", "1551", "M777"},  // fixed asset with an instalment in March
             {5, 13, 0, "2023-11-05", "C100", "1551", "M888"},  // fixed asset written off in March
             {6, 11, 1, "2024-03-20", "C800", "7101", "P555"},  // export shipped in March
             {7, 11, 1, "2024-03-20", "C800", "7101", "P556"},  // order not invoiced
             {8, 11, 1, "2024-03-20", "C800", "7101", "P557"}}) {  // shipped in April
        const std::string i = std::to_string(id);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, serie,"
             " documento, data_emissao, data_saida_entrada, id_entidade, uf, situacao_nfe, valor_total, registro_efd)"
             " VALUES (" + i + ", 21, " + std::to_string(tipo) + ", '55', '1', " + i + ", '" + data + "', '" + data +
             "', " + std::to_string(entidade) + ", 'PE', 'A', 500, '" + registro + "')");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, codigo_produto,"
             " descricao, ncm, unidade_medida, quantidade, total_item, valor_contabil) VALUES (" + i + ", " + i +
             ", 1, '" + cfop + "', '" + produto + "', 'ITEM " + produto + "', '84221100', 'UN', 1, 500, 500)");
    }
    // id_item_nota can be given as 4 and 5 because the loop uses the note's number as the item's
    // id too.
    exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_item_nota, data_baixa) VALUES"
         " (1, 21, 'B1', 'EMPACOTADORA', 4, NULL), (2, 21, 'B2', 'PRENSA', 5, '2024-03-20')");
    // Both assets have a movement in March, so the write-off date of B2 is what keeps M888 and its
    // supplier out.
    exec("INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms)"
         " VALUES (1, 1, '2024-03-15', 10), (2, 2, '2024-03-15', 10)");
    exec("INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (1, 21, 'F'), (2, 21, 'A'),"
         " (3, 21, 'F')");
    // Start of the chain from note to shipment: note 6 leads to order 1, container 1 ties that
    // order to invoice 1, and its data_bl of 25 March lies in the period.
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido)"
         " VALUES (1, 6, 21, 1), (2, 7, 21, 2), (3, 8, 21, 3)");
    // Invoice 3 is dated 2 April, two days after the period ends. Its note 8 is dated 20 March, so
    // the date of the note alone does not bring P557 in.
    exec("INSERT INTO telva_ven.invoice (id_invoice, data_bl) VALUES (1, '2024-03-25'), (2, '2024-03-25'),"
         " (3, '2024-04-02')");
    exec("INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido) VALUES (1, 1, 1), (2, 2, 2),"
         " (3, 3, 3)");
    abre();
    gera();
    ASSERT_TRUE(janela->arquivoGerado);
    const auto arquivo = linhas(caminho);
    std::vector<std::string> itens;
    for (const auto& l : doTipo(arquivo, "0300"))
        itens.push_back(campos(l).at(1));
    // The list is compared in file order, which here is the text order of the written codes: 99777
    // stands for M777, and P555 comes before P9.
    EXPECT_EQ(itens, (std::vector<std::string>{"99123", "99777", "P555", "P9"}));
    // The fixed asset's supplier, a natural person: no registration.
    EXPECT_THAT(doTipo(arquivo, "0150"),
                testing::Contains(testing::StartsWith("0150|12|FORNECEDOR MAQUINA|01058|98765432100||PE|")));
    EXPECT_THAT(doTipo(arquivo, "0150"), testing::Not(testing::Contains(testing::HasSubstr("BAIXADO"))));
    // 0000 and 0001 are the 2 and the four items the 4; the participants are counted from the
    // file.
    EXPECT_EQ(doTipo(arquivo, "0990").at(0), "0990|" + std::to_string(2 + doTipo(arquivo, "0150").size() + 4));
}

// CFOP decides before the document: 2102 (PC) drops out, then document 4 (UN) wins over 5 (CX)
// within 1102.
TEST_F(ArquivoPGVAT, ItemCodeInSeveralUnitsTakesTheFirstDocumentOfItsLowestCfop)
{
    // Inserted out of order, so that the rows' own order does not give the answer.
    for (const auto& [id, cfop, unidade] : std::initializer_list<std::tuple<int, const char*, const char*>>{
             {6, "2102", "PC"}, {5, "1102", "CX"}, {4, "1102", "UN"}}) {
        nota(id, 0, 10, "00", cfop, "M321", 1, 10);
        // The helper gives each item the unit 'K G', so the three differing units are set after
        // the insert.
        exec("UPDATE telva_nfe.item_nota SET unidade_medida = '" + std::string(unidade) + "' WHERE id_nota_fiscal = " +
             std::to_string(id));
    }
    abre();
    gera();
    ASSERT_TRUE(janela->arquivoGerado);
    EXPECT_THAT(doTipo(linhas(caminho), "0300"), testing::Contains("0300|99321|170114|ACUCAR CRISTAL|UN"));
}

// The rows under keys 8, 9 and 12 of clausula_in are planted by hand in place of an EFD run. The
// PGVAT run must leave them alone, since the report reads them afterwards.
TEST_F(ArquivoPGVAT, ReportShowsWhatTheLastEfdRunOfTheSessionLeft)
{
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, efd_registro0200)"
         " VALUES (1, 'COMPRAS', 1)");
    exec("INSERT INTO telva_mat.material (codigo_material, nome) VALUES (77, 'CHAPA SEM NCM')");
    // Issued on 28 February but entered on 2 March; its item still appears in the report for
    // March.
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, serie, documento,"
         " data_emissao, data_saida_entrada, id_entidade, uf, situacao_nfe, valor_total, categoria) VALUES"
         " (7, 21, 0, '55', '1', 7, '2024-02-28', '2024-03-02', 10, 'PE', 'A', 10, 1)");
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, codigo_material, descricao,"
         " ncm, quantidade, total_item) VALUES (7, 7, 1, '1102', 55, 'PARAFUSO SEM NCM', NULL, 1, 10)");
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, id_nota_fiscal, codigo_empresa) VALUES (900, 2, 21)");
    // Key 8 holds the code of material 77, and key 12 the number 900 of the nota_saida row tied to
    // document 2.
    exec("INSERT INTO telva.clausula_in (chave, numero) VALUES (8, 77), (12, 900)");
    // Key 9 holds descriptions. 'PARAFUSO SEM NCM' meets the item of note 7 and is listed with its
    // material code 55; 'OUTRO ITEM' meets no item and gives no line.
    exec("INSERT INTO telva.clausula_in (chave, caracter) VALUES (9, 'PARAFUSO SEM NCM'), (9, 'OUTRO ITEM')");
    user->queueAnswer(ui::ModalResult::No);
    abre();
    gera();
    // No participant failed its check, yet the run asks: the report has the EFD sections.
    EXPECT_THAT(mensagens(), testing::ElementsAre(
                                 QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                                 QStringLiteral("Processamento Concluído!")));
    // Opens the report's query directly with the run's company and period, because the queued No
    // keeps the report itself from being shown.
    shell::ConsultaDataBase relatorio(declaracoes::textoSql("declarations/pgvat", "Q_Inscricao"));
    relatorio.paramByName("codigo_empresa").setAsInteger(21);
    relatorio.paramByName("data_inicial").setAsDateTime(db::DateTime::fromDate(2024, 3, 1));
    relatorio.paramByName("data_final").setAsDateTime(db::DateTime::fromDate(2024, 3, 31));
    relatorio.open();
    std::vector<std::string> secoes;
    for (relatorio.first(); !relatorio.eof(); relatorio.next())
        secoes.push_back(relatorio.fieldByName("relatorio").asString() + "|" +
                         relatorio.fieldByName("coluna_codigo").asString() + "|" +
                         relatorio.fieldByName("codigo").asString() + "|" + relatorio.fieldByName("nome").asString());
    // The sequence is part of the check: the two NCM lines by code, 55 before 77, then the exit
    // note with its number 2 and series 1.
    EXPECT_EQ(secoes, (std::vector<std::string>{
                          "Inconsistências NCM|Código|55|PARAFUSO SEM NCM",
                          "Inconsistências NCM|Código|77|CHAPA SEM NCM",
                          "Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF|"
                          "Número Nota Saída|2|1"}));
}

}
}
