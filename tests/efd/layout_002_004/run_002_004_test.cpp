// The runs of layouts 002 to 004: a complete frame that follows the guide of each layout, block 0's
// identification registers, block 9's counts, the checks of the window's inputs that stop the run
// before anything is written, the stop of the exercise check, a second run.

#include "tests/efd/layout_002_004/run_002_004_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "efd/layout_002_004/layout_002_004_run.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/db/errors.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <QPlainTextEdit>

#include <filesystem>
#include <set>

namespace efdtest {
namespace {

// The three runs write to the same path, so each file must be checked before the next abre and
// gera.
TEST_F(Run002_004, EachLayoutWritesACompleteFrameThatFollowsItsGuide)
{
    // dtIni is the period's first day as ddmmyyyy; the last day is derived from it.
    struct Caso {
        const char* leiaute;
        const char* blocos;
        const char* dtIni;
    };
    for (const Caso& caso : {Caso{"004", Blocos004, "01032011"}, Caso{"003", Blocos002_003, "01032010"},
                             Caso{"002", Blocos002_003, "01032009"}}) {
        SCOPED_TRACE(caso.leiaute);
        // Sets leiaute too, so the gera that follows stores the settlement of that layout's year
        // and keeps this window.
        abre(caso.leiaute);
        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        // Replacing the first two characters turns 01032011 into 31032011. The registration
        // numbers are the seeded ones without their punctuation, and the city code 5002704 is
        // reached from the company's postal code 79002000.
        EXPECT_EQ(linha("0000").fields,
                  (std::vector<std::string>{"0000", caso.leiaute, "0", caso.dtIni, std::string(caso.dtIni).replace(0, 2, "31"),
                                            "COMERCIO TESTE LTDA", "11222333000181", "", "MS", "283456787",
                                            "5002704", "12345", "", "B", "0"}));
        EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
        EXPECT_TRUE(janela->arquivoGerado);
    }
}

// The purpose 1 shows that the radio group's index reaches the file; no window is open yet, so
// gera opens the one of layout 004.
TEST_F(Run002_004, BlockZeroDescribesTheCompanyAndTheAccountantOfTheFiscalYear)
{
    gera(1);

    // field counts from 1, with the register's code as the first, so field(3) is the element at
    // index 2 of fields.
    EXPECT_EQ(linha("0000").field(3), "1");
    EXPECT_EQ(linha("0001").fields, (std::vector<std::string>{"0001", "0"}));
    // The seeded name has two spaces and comes out with one, and the phone keeps only its digits.
    // Fields the seed leaves without a value stay empty between their separators.
    EXPECT_EQ(linha("0005").fields, (std::vector<std::string>{"0005", "COMERCIO TESTE", "79002000", "RUA DAS FLORES",
                                                              "100", "", "CENTRO", "6733214455", "", ""}));
    // The seed gives the office no city, only the postal code 79004000, which belongs to the city
    // with code 5002704. The CRC loses its hyphen and slash: MS-001234/O becomes MS001234O.
    EXPECT_EQ(linha("0100").fields,
              (std::vector<std::string>{"0100", "JOSE CONTADOR", "12345678909", "MS001234O", "44555666000181",
                                        "79004000", "RUA DO CONTADOR", "50", "", "CENTRO", "6733330000", "",
                                        "contato@escritorio.com.br", "5002704"}));
}

// Company 1 keeps its own 2011 configuration with JOSE CONTADOR, so finding the other name shows
// that the head company's row wins, not that it merely fills a gap.
TEST_F(Run002_004, TheAccountantIsTheHeadCompanysWhenAFileCompanyIsABranch)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, uf, cep) VALUES"
         " (2, 'MATRIZ LTDA', '11.222.333/0002-62', 'MS', '79002000')");
    // Company 2 is the head and company 1, the file's company, its branch; swapping the two codes
    // would leave JOSE in place.
    exec("INSERT INTO telva_fis.filial (id_filial, codigo_empresa, codigo_empresa_filial, coligada) VALUES (1, 2, 1, 0)");
    // Only the name is given, as it is the one field compared, and the id 20 does not collide with
    // the seeded ids 2009 to 2011.
    exec("INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio,"
         " data_final, contador_nome) VALUES (20, 2, '2011-01-01', '2011-12-31', 'MARIA DA MATRIZ')");

    gera();

    EXPECT_EQ(linha("0100").field(2), "MARIA DA MATRIZ");
}

// The company has no documents and block H is off, so the list is the bare frame plus the
// settlement lines that come from the rows apura creates.
TEST_F(Run002_004, BlockNineListsTheCountsInTextOrderOfTheCodes)
{
    gera();

    const auto lines = linhas();
    std::vector<std::string> listados;
    // 9900 repeats, so its lines are gathered with withCode, in file order, where the other
    // registers here are read as single lines.
    for (const EfdLine& line : withCode(lines, "9900"))
        listados.push_back(line.field(2));
    // Digits sort before letters, so 1001 and 9001 come ahead of C001. The last three codes, 9900,
    // 9990 and 9999, stand outside that order at the end.
    const std::vector<std::string> esperados{"0000", "0001", "0005", "0100", "0990", "1001", "1990", "9001",
                                             "C001", "C990", "D001", "D990", "E001", "E100", "E110", "E500",
                                             "E520", "E990", "G001", "G990", "H001", "H990", "9900", "9990",
                                             "9999"};
    EXPECT_EQ(listados, esperados);
    // Index 22 is the line that counts the 9900 lines themselves: 25 codes are listed, one line
    // each, this one included.
    EXPECT_EQ(withCode(lines, "9900")[22].field(3), "25");
    EXPECT_EQ(linha("9990").field(2), "28");
    // The file's total includes the 9999 line itself.
    EXPECT_EQ(linha("9999").field(2), std::to_string(lines.size()));
}

// The cases sit on the edges of each layout's range, one day inside or outside. Accepted periods
// are checked by their end message only, since apura stores March whatever dates the window shows.
TEST_F(Run002_004, PeriodsOutsideTheLayoutAreRefusedBeforeAnythingIsWritten)
{
    struct Caso {
        const char* leiaute;
        db::DateTime inicio;
        db::DateTime fim;
        const char* mensagem;  // empty: accepted
    };
    // The messages are compared whole, so a change of wording or of the version named in the
    // window has to be made here too.
    const char* ate2010 = "Período não permitido nesta versão. Para datas até 31/12/2010 utilizar a versão anterior";
    const char* depois2011 =
        "Período não permitido nesta versão. Para datas maiores de 31/12/2011 utilizar a versão anterior (2.0.3)";
    const char* desde2011 = "Período não permitido nesta versão. Para datas a partir de 01/01/2011 utilizar a nova versão";
    // For 004 a start of 31/12/2010 is a day too early and an end of 01/01/2012 a day too late.
    // For 003 December 2010 still passes, and an end one day later is refused.
    const Caso casos[] = {
        {"004", db::DateTime::fromDate(2011, 1, 1), db::DateTime::fromDate(2011, 12, 31), ""},
        {"004", db::DateTime::fromDate(2010, 12, 31), db::DateTime::fromDate(2011, 1, 31), ate2010},
        {"004", db::DateTime::fromDate(2011, 12, 1), db::DateTime::fromDate(2012, 1, 1), depois2011},
        {"003", db::DateTime::fromDate(2010, 12, 1), db::DateTime::fromDate(2010, 12, 31), ""},
        {"003", db::DateTime::fromDate(2010, 12, 1), db::DateTime::fromDate(2011, 1, 1), desde2011},
        // Layout 002 serves any period.
        {"002", db::DateTime::fromDate(2011, 3, 1), db::DateTime::fromDate(2011, 3, 31), ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.leiaute) + " " + caso.mensagem);
        // An accepted case leaves a file at this path, which would make the next refused case look
        // as if it had written one. Removing a file that does not exist is no error.
        std::filesystem::remove(caminho());
        // abre fills in March, so the dates of the case must be set after it.
        abre(caso.leiaute);
        janela->Edit_Data_Inicial->setData(caso.inicio);
        janela->Edit_Data_Final->setData(caso.fim);
        // An empty text has the terminating zero as its first character, which marks the accepted
        // cases.
        if (*caso.mensagem) {
            // The run shows its message and then stops by this exception, which reaches the test
            // because gera calls the generation directly.
            EXPECT_THROW(gera(), db::SilentAbort);
            EXPECT_EQ(user->lastMessage().text.toStdString(), caso.mensagem);
            EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Warning);
            EXPECT_FALSE(std::filesystem::exists(caminho()));
        } else {
            gera();
            EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
        }
    }
}

// An unknown company, one denied to the user and a text that is no number get the same message
// with the text typed; only the empty memo has its own.
TEST_F(Run002_004, TheCompaniesOfTheMemoMustBeCompaniesTheUserMayUse)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (3, 'OUTRA LTDA', 'MS')");
    // Company 3 exists but is denied to the database user of this session, so the refusal comes
    // from the permission and not from a missing row.
    exec("INSERT INTO telva.empresa_usuario_negada (usuario, codigo_empresa) SELECT session_user, 3");
    struct Caso {
        const char* memo;
        const char* mensagem;
    };
    // The memo has one company per line, and a valid 1 on the first line does not save the run
    // when the second line is refused.
    const Caso casos[] = {
        {"", "É necessário informar a empresa!"},
        {"1\n77", "Empresa (77) não cadastrada!"},
        {"1\n3", "Empresa (3) não cadastrada!"},
        {"x1", "Empresa (x1) não cadastrada!"},
    };
    // One window serves the four cases: a refused run leaves it usable, and only the memo changes
    // between them.
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.memo);
        std::filesystem::remove(caminho());
        janela->MemoEmpresa->setPlainText(caso.memo);
        EXPECT_THROW(gera(), db::SilentAbort);
        EXPECT_EQ(user->lastMessage().text.toStdString(), caso.mensagem);
        // A refused company is an error, where a refused period is only a warning.
        EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Error);
        EXPECT_FALSE(std::filesystem::exists(caminho()));
    }
}

// Blank lines and lines of spaces between the companies are passed over rather than refused as
// unknown companies.
TEST_F(Run002_004, ACompanyTypedTwiceIsOneCompanyOfTheFile)
{
    abre();
    janela->MemoEmpresa->setPlainText("1\n\n  \n1");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // Two rows, as many as the memo's non-blank lines: the repeat is still in the table, so
    // queries must not let it double the file's lines.
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva.clausula_in WHERE chave = 1"), "2");
}

// Spaces and a line break are not an empty memo, so the demand for a company does not apply; with
// no company to look up, the run stops later, when no fiscal-year configuration is found.
TEST_F(Run002_004, AMemoOfBlankLinesStopsAtTheExerciseCheck)
{
    abre();
    janela->MemoEmpresa->setPlainText("  \n ");

    EXPECT_THROW(gera(), db::SilentAbort);

    EXPECT_EQ(user->lastMessage().text,
              "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    // A failed run leaves no file, not an empty one.
    EXPECT_FALSE(std::filesystem::exists(caminho()));
    // The flag must agree with the disk, where the failed run leaves nothing.
    EXPECT_FALSE(janela->arquivoGerado);
}

// Layout 002 goes on where 004 stops for want of a configuration, and simply omits the
// accountant's register.
TEST_F(Run002_004, Layout002WithoutAFiscalYearConfigurationWritesItsFileWithoutTheAccountant)
{
    // The rows of the three years go, so no other year's accountant could be taken instead.
    exec("DELETE FROM telva_fis.configuracao_exercicio");
    abre("002");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_TRUE(withCode(linhas(), "0100").empty());
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

// Spaces alone count as no path. The notice is of the information kind, unlike the warning for
// periods and the error for companies.
TEST_F(Run002_004, AnEmptyPathIsRefused)
{
    abre();
    janela->Edit1->setText("   ");

    EXPECT_THROW(gera(), db::SilentAbort);

    EXPECT_EQ(user->lastMessage().text, "Por favor especifique o arquivo antes de continuar.");
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Information);
}

TEST_F(Run002_004, WithoutAFiscalYearConfigurationTheRunStopsAndLeavesNoFile)
{
    // The id is the year. The configurations of 2009 and 2010 stay, which shows that one of
    // another year is not accepted for March 2011.
    exec("DELETE FROM telva_fis.configuracao_exercicio WHERE id_configuracao_exercicio = 2011");

    // No window is open, so gera opens the 004 one; the settlement is stored before the run stops,
    // and only the file is missing.
    EXPECT_THROW(gera(), db::SilentAbort);

    // The stop is the last word: no completion message after a failed run.
    EXPECT_EQ(user->lastMessage().text,
              "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    EXPECT_FALSE(std::filesystem::exists(caminho()));
    EXPECT_FALSE(janela->arquivoGerado);
}

// An ECF sale whose printer is not registered counts as an inconsistency in layout 004, which asks
// whether to show the list; layout 002 ends without asking.
TEST_F(Run002_004, ECFSalesWithoutAFiscalPrinterAreOfferedBeforeTheEndMessageButNotInLayout002)
{
    struct Caso {
        const char* leiaute;
        const char* data;
        bool pergunta;
    };
    for (const Caso& caso : {Caso{"004", "2011-03-10", true}, Caso{"002", "2009-03-10", false}}) {
        SCOPED_TRACE(caso.leiaute);
        // The second pass inserts the same id 900, so the first pass's document has to go before
        // it.
        exec("DELETE FROM telva_nfe.nota_fiscal");
        // The fixture registers no fiscal printer, so this document refers to one that does not
        // exist. Its date lies in March of the layout's year, inside the period abre sets.
        exec(std::string("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento,"
                         " sequencial_nota, registro_efd, modelo, serie, documento, data_emissao) VALUES"
                         " (900, 1, 1, 9001, 'C400', '2D', 'E9', 4711, '")
             + caso.data + "')");
        // The counts below are of this pass's messages, so those of the previous pass are dropped
        // before the window opens.
        user->clear();
        // The answer has to be queued before the run, since the question is answered from the
        // queue while gera is still running.
        if (caso.pergunta)
            user->queueAnswer(ui::ModalResult::No);
        abre(caso.leiaute);

        gera();

        const auto& mensagens = user->messages();
        ASSERT_FALSE(mensagens.empty());
        EXPECT_EQ(mensagens.back().text, "Processamento Concluído!");
        if (caso.pergunta) {
            // The size is asserted before the last but one message is read, as an index below zero
            // would wrap around.
            ASSERT_GE(mensagens.size(), 2u);
            EXPECT_EQ(mensagens[mensagens.size() - 2].text,
                      "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
        } else {
            EXPECT_EQ(mensagens.size(), 1u);
        }
        // An answer left over would mean that the question was not asked.
        EXPECT_EQ(user->pendingAnswers(), 0u);
    }
}

// Two companies' settlements go into one set of E registers. The balances of the stored rows add
// up with their items: 1000,55 + 10 + 20 - 400 = 630,55 for company 1 and 100 - 10 - 30 - 40 = 20
// for company 2.
TEST_F(Run002_004, BlockEAddsUpTheSettlementsOfTheMemosCompaniesWithTheirAdjustments)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (2, 'FILIAL', 'MS')");
    // Each row as its closing stored it, with the reversals and deductions of its items below.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
         " valor_saida, valor_entrada, estorno_credito, estorno_debito, deducao, saldo_devedor, imposto_recolher,"
         " data_vencimento_recolher, codigo_receita_efd)"
         " VALUES (1, 1, 'P', '2011-03-01', '2011-03-31', 1000.55, 400, 20, 0, 5, 630.55, 625.55, '2011-04-10', '310'),"
         " (2, 2, 'P', '2011-03-01', '2011-03-31', 100, 10, 0, 40, 0, 20, 20, NULL, NULL),"
         // Another month and the ICMS-ST settlement stay out.
         " (3, 1, 'P', '2011-04-01', '2011-04-30', 7, 7, 0, 0, 0, 7, 7, NULL, NULL),"
         " (4, 1, 'S', '2011-03-01', '2011-03-31', 9, 9, 0, 0, 0, 9, 9, NULL, NULL)");
    // Type and reversal flag together give the kind: D with 0 is a debit, D with 1 a debit
    // reversal, C likewise for credits, and E a deduction. The spaces around the first description
    // must not reach E111.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
         " (1, ' OUTROS DEBITOS ', 'D', 0), (2, 'ESTORNO DE CREDITO', 'C', 1), (3, 'OUTROS CREDITOS', 'C', 0),"
         " (4, 'ESTORNO DE DEBITO', 'D', 1), (5, 'DEDUCOES', 'E', 0)");
    // One item of each kind, with amounts that differ, so a value in the wrong field of E110 shows
    // at once. Items 3 and 4 belong to company 2's settlement.
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)"
         " VALUES (1, 1, 1, 10), (2, 1, 2, 20), (3, 2, 3, 30), (4, 2, 4, 40), (5, 1, 5, 5)");
    // The IPI row shares the id 1 of company 1's ICMS row, the link by which its period is known.
    // To pay: 80 - 30 - 5 = 45.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida, valor_entrada,"
         " estorno_debito, imposto_recolher) VALUES (1, 1, 80, 30, 5, 45)");
    abre();
    janela->MemoEmpresa->setPlainText("1\n2");
    // Settlements without documents, whose totals show the sum: the settlement rules cannot hold.
    apuracaoDoTeste = true;

    // apuracaoDoTeste is set, so apura returns at once and the amounts above stay; otherwise the
    // totals would be rewritten as zero for want of documents.
    gera();

    RuleOptions regras = regrasDosFixtures();
    // Only this family is left out of the general check; the expectation that follows pins its
    // findings to exactly these four, so a fifth difference would still fail.
    regras.skip.insert("settlement");
    expectFile002_004FollowsTheRules(caminho(), regras);
    EXPECT_EQ(findingsOf(caminho(), "settlement"),
              (std::vector<std::string>{
                  "E110 field VL_TOT_DEBITOS: 1100,55, the ICMS of the exits' analytical lines gives 0,00",
                  "E110 field VL_TOT_CREDITOS: 410,00, the ICMS of the entries' analytical lines gives 0,00",
                  "E520 field VL_DEB_IPI: 80,00, the IPI of the E510 exits gives 0,00",
                  "E520 field VL_CRED_IPI: 30,00, the IPI of the E510 entries gives 0,00"}));
    EXPECT_EQ(linha("E001").field(2), "0");
    EXPECT_EQ(linha("E100").fields, (std::vector<std::string>{"E100", "01032011", "31032011"}));
    // Each amount is the sum of both companies: debits 1000,55 + 100, credits 400 + 10. The
    // balance is 1100,55 + 10 + 20 - (410 + 30 + 40) = 650,55, and less the deduction of 5 it
    // leaves 645,55 to pay.
    EXPECT_EQ(linha("E110").fields,
              (std::vector<std::string>{"E110", "1100,55", "0,00", "10,00", "20,00", "410,00", "0,00", "30,00", "40,00",
                                        "0,00", "650,55", "5,00", "645,55", "0,00", "0,00"}));
    // One obligation for the whole 645,55, with the due date and revenue code of company 1's row;
    // company 2's row has neither and adds its 20 to the amount.
    EXPECT_EQ(linha("E116").fields,
              (std::vector<std::string>{"E116", "000", "645,55", "10042011", "310", "", "", "", "", "032011"}));
    std::vector<std::string> codigos;
    for (const EfdLine& line : withCode(linhas(), "E111"))
        codigos.push_back(line.field(2) + " " + line.field(3) + " " + line.field(4));
    // The digit after MS0 follows the kind: 0 debit, 1 credit reversal, 2 credit, 3 debit
    // reversal, 4 deduction.
    EXPECT_EQ(codigos, (std::vector<std::string>{"MS009999 OUTROS DEBITOS 10,00", "MS019999 ESTORNO DE CREDITO 20,00",
                                                 "MS029999 OUTROS CREDITOS 30,00", "MS039999 ESTORNO DE DEBITO 40,00",
                                                 "MS049999 DEDUCOES 5,00"}));
    // The debit reversal of 5 stands among the other credits, so 80 - (30 + 5) leaves 45.
    EXPECT_EQ(linha("E520").fields,
              (std::vector<std::string>{"E520", "0,00", "80,00", "30,00", "0,00", "5,00", "0,00", "45,00"}));
    // The report names the IPI the E510 lines of the documents give otherwise, as it does E110's.
    std::set<std::string> ipi;
    // The section may report other registers too, so only E520 is kept, and the set makes the
    // comparison independent of line order. In these lines detalhe holds the stored amount and uf
    // the amount the documents give.
    for (const LinhaSecao& l : linhasSecao(efd::layout002_004::consultas("004").text("Q_Inscricao"), 1,
                                           db::DateTime::fromDate(2011, 3, 1), db::DateTime::fromDate(2011, 3, 31),
                                           SecaoApuracaoGravada, "004"))
        if (l.codigo == "E520")
            ipi.insert(l.nome + " " + l.detalhe + " " + l.uf);
    EXPECT_EQ(ipi, (std::set<std::string>{"VL_CRED_IPI 30,00 0,00", "VL_DEB_IPI 80,00 0,00"}));
    // The settlement's debit reversals, which E520 counts among the other credits as the closing does.
    EXPECT_EQ(linha("E530").fields,
              (std::vector<std::string>{"E530", "1", "5,00", "099", "9", "", "ESTORNO DE DEBITOS"}));
}

// H010 names the account 246 in layout 004, and 0500 lists it: as the company's chart has it,
// or as the stock's analytical asset account when the chart has none numbered 246.
TEST_F(Run002_004, TheAccount246ThatH010NamesIsListedIn0500WithOrWithoutTheChartsAccount)
{
    // The unit and the material come before the inventory row that names them: type M and code 502
    // make the item code M502.
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida) VALUES"
         " (502, 'PECA', 'M', 'UN')");
    // 3 units at 2,5 make 7,5. The base date is the last day of the period that abre sets, so the
    // run finds this inventory.
    exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item,"
         " descricao, unid, qtd, vl_unit, vl_item, ind_prop) VALUES"
         " (1, '1', '2011-03-01', '2011-03-31', '2011-03-31', 'M502', 'PECA', 'UN', 3, 2.5, 7.5, 0)");
    using Linha = std::vector<std::string>;
    // With the chart's account the line has its creation date, 02012008, and level 4. Without it
    // the date is the period's first day, 01032011, and the level 1. The seeded double space in
    // the description comes out as one.
    for (const Linha& esperada : {Linha{"0500", "02012008", "01", "A", "4", "246", "ESTOQUE DE MERCADORIAS"},
                                  Linha{"0500", "01032011", "01", "A", "1", "246", "ESTOQUE DE MERCADORIAS"}}) {
        SCOPED_TRACE(esperada[1]);
        // The account is not put back, so the case without it must be the last.
        if (esperada[1] == "01032011")
            exec("DELETE FROM telva_fis.conta_contabil");
        // A new window for each pass starts with its boxes as the window sets them, so the clicks
        // below have the same effect both times.
        abre();
        // Block H is switched on first and its events are handled before the H010 box is ticked,
        // as a user would do it.
        janela->CheckBox2->setChecked(true);
        processa();
        janela->chkRegistroH010->setChecked(true);
        processa();
        janela->cxRadioGroup3->setItemIndex(1);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        EXPECT_EQ(linha("H010").fields.back(), "246");
        EXPECT_EQ(linha("0500").fields, esperada);
    }
}

// The inventory row alone brings the item and its unit into block 0: there is no document that
// names them.
TEST_F(Run002_004, BlockHCarriesTheStoredInventoryWithItsTotalAndBlockZeroItsItemsAndUnits)
{
    exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE')");
    exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida) VALUES"
         " (502, 'PECA', 'M', 'UN')");
    exec("INSERT INTO telva_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item,"
         " descricao, unid, qtd, vl_unit, vl_item, ind_prop) VALUES"
         " (1, '1', '2011-03-01', '2011-03-31', '2011-03-31', 'M502', 'PECA', 'UN', 3, 2.5, 7.5, 0)");
    abre();
    // The order is that of a user: block H on, then H010, with the events handled after each, and
    // the source of the inventory last.
    janela->CheckBox2->setChecked(true);
    processa();
    janela->chkRegistroH010->setChecked(true);
    processa();
    // "Último Processamento": the inventory stored for the base date.
    janela->cxRadioGroup3->setItemIndex(1);

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("H001").field(2), "0");
    // The date is the end of the period, and the total is the single item's 7,50.
    EXPECT_EQ(linha("H005").fields, (std::vector<std::string>{"H005", "31032011", "7,50"}));
    // Quantity has three decimals, unit value six and item value two; the account 246 closes the
    // line.
    EXPECT_EQ(linha("H010").fields,
              (std::vector<std::string>{"H010", "M502", "UN", "3,000", "2,500000", "7,50", "0", "", "", "246"}));
    // H001, H005, H010 and H990 itself make four lines.
    EXPECT_EQ(linha("H990").field(2), "4");
    EXPECT_EQ(linha("0190").field(2), "UN");
    EXPECT_EQ(linha("0200").field(2), "M502");
    // The edited inventory is written once: loading it again enables the button.
    EXPECT_FALSE(janela->B_Imprime->isEnabled());
}

// Covers both ways to an empty block in one window: first with the box off, then with it on but
// with no inventory to write.
TEST_F(Run002_004, WithBlockHOffOrAnInventoryWithoutValueBlockHIsEmpty)
{
    abre();
    gera();

    // The second field of an opening register is 1 when the block has no content and 0 when it
    // has; H001 and H990 are then its only two lines.
    EXPECT_EQ(linha("H001").field(2), "1");
    EXPECT_EQ(linha("H990").field(2), "2");
    // With block H off the run leaves no rows under these two keys.
    EXPECT_EQ(testsupport::scalar(host, "SELECT count(*) FROM telva.clausula_in WHERE chave IN (10, 11)"), "0");

    // Block H on, nothing stored and no stock.
    janela->CheckBox2->setChecked(true);
    processa();
    // Runs again in the same window, so the box just ticked is the only change and the file is
    // rewritten at the same path.
    gera();

    EXPECT_EQ(linha("H001").field(2), "1");
    EXPECT_TRUE(withCode(linhas(), "H005").empty());
}

// The second run uses the same window, so counters kept from the first would show in the block and
// file totals.
TEST_F(Run002_004, ASecondRunRewritesTheFileFromZeroedCounters)
{
    gera();
    // The bytes are copied before the second run writes over the file.
    const std::string primeiro = readBytes(caminho());
    gera(1);

    const std::string segundo = readBytes(caminho());
    EXPECT_EQ(linha("0000").field(3), "1");
    // Only the purpose changes, from 0 to 1, which is one character either way. Appended lines or
    // longer counts would change the size.
    EXPECT_EQ(primeiro.size(), segundo.size());
    // Had the line counter gone on from the first run, 9999 would exceed the number of lines
    // actually in the file.
    EXPECT_EQ(linha("9999").field(2), std::to_string(linhas().size()));
}

}
}
