// The DIME file of a Santa Catarina company through its window: the answers of record 21, the
// item lines above zero, the typed tables kept with the settlement, the 98/99 counts, the
// window's checks and a failed run that leaves no file.

#include "tests/declarations/declaracoes_fixture.hpp"

#include "declarations/dime/exportacao_dime.hpp"
#include "platform/db/errors.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QProgressBar>
#include <QTabWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace declaracoestest {
namespace {

// Seeds a small database for company 20 and settlement 10 (March 2024), then drives the real
// export window and compares the written text line by line. A test calls abre first, since janela
// is null until then and both digita and gera go through it. It then ticks controls or types rows,
// runs gera and reads the result back from caminho. Typed rows live in the window until a run
// passes its checks, and from then on they are also in telva_fis.dime_quadro. The expected numbers
// are worked out from the three seeded invoices and the settlement row, so a change to the seeds
// moves the totals in several tests.
class ArquivoDIME : public Declaracao {
public:
    ArquivoDIME()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome) VALUES ('SC', 'Santa Catarina'), ('PR', 'Paraná')");
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf)"
             " VALUES (20, 'INDUSTRIA CATARINENSE LTDA', '44555666000177', '251.234.567', 'SC')");
        // The accountant has no name and a punctuated CPF on purpose: record 20 must pad the
        // missing name with blanks and keep just the digits, 11122233344.
        exec("INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio,"
             " data_final, contador_nome, contador_cpf) VALUES (1, 20, '2024-01-01', '2024-12-31', NULL, '111.222.333-44')");
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno)"
             " VALUES (1, 'OUTROS DEBITOS', 'D', 0)");
        // Record 30 is checked against these totals and not against the invoices: the exit below
        // carries 136 of tax, yet the expected debit is 100.
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, ano, mes,"
             " valor_saida, valor_entrada, total_debito, total_credito, imposto_recolher, saldo_credor_transportar)"
             " VALUES (10, 20, '2024-03-01', '2024-03-31', 2024, 3, 100, 30, 100, 30, 70, 0)");
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
             " (10, 'FORNECEDOR PR', 'J', '22333444000155', '1234567890', 'PR'),"
             " (11, 'CONSUMIDOR', 'F', '12345678901', NULL, 'SC')");
        // Entries add up to 540 (500 from PR and 40 from SC) and the single exit to 800. Tests
        // that add invoices build their sums on these figures.
        nota(1, 0, 10, "PR", "2102", 500, 500, 60);
        nota(2, 0, 10, "SC", "1602", 40, 0, 0);
        nota(3, 1, 11, "SC", "5102", 800, 800, 136);
    }

    // The dates are SQL literals.
    void nota(int id, int tipo, int entidade, const char* uf, const char* cfop, int contabil, int base, int icms,
              const std::string& emissao = "'2024-03-10'", const std::string& entrada = "'2024-03-12'")
    {
        // The same number serves as invoice key, document number and item key. A test that inserts
        // a further item by hand must therefore pick an id that no call of nota uses.
        const std::string i = std::to_string(id);
        // The date arguments go into the statement as they are, so the caller brings the quotes
        // and can pass NULL for a missing date.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
             " data_emissao, data_saida_entrada, id_entidade, uf, situacao_nfe, valor_total) VALUES (" + i +
             ", 20, " + std::to_string(tipo) + ", '55', " + i + ", " + emissao + ", " + entrada + ", " +
             std::to_string(entidade) + ", '" + uf + "', 'A', " + std::to_string(contabil) + ")");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, total_item,"
             " valor_contabil, base_calculo_icms, valor_icms) VALUES (" + i + ", " + i + ", 1, '" + cfop + "', " +
             std::to_string(contabil) + ", " + std::to_string(contabil) + ", " + std::to_string(base) + ", " +
             std::to_string(icms) + ")");
    }

    declaracoes::TF_ExportacaoDIME& abre()
    {
        // The new window is built before the assignment destroys the old one. A test that must
        // prove rows come from the database resets janela first. The blanks around the path are
        // deliberate: the file is later looked for under the bare name, so the window has to trim
        // it.
        janela = std::make_unique<declaracoes::TF_ExportacaoDIME>(nullptr, 20, 10, db::DateTime::fromDate(2024, 3, 1),
                                                                   db::DateTime::fromDate(2024, 3, 31),
                                                                   " " + caminho + " ");
        return *janela;
    }
    // Appends one typed row to quadro `numero`.
    void digita(const char* numero, const std::map<std::string, db::Variant>& valores)
    {
        // Fields are set in alphabetical order of their names, because the map sorts its keys:
        // CONTEUDO goes in before ITEM whatever order the test lists them in.
        db::Query& q = janela->quadro(numero);
        q.append();
        for (const auto& [campo, valor] : valores)
            q.fieldByName(campo).setValue(valor);
        q.post();
    }
    // Calling the click handler directly keeps the run inside the test's own call, so an exception
    // from it reaches EXPECT_THROW or the catch block.
    void gera() { janela->B_VisualizaClick(nullptr); }

    QString caminho = pasta.filePath("dime.txt");
    std::unique_ptr<declaracoes::TF_ExportacaoDIME> janela;
};

// An entry belongs to the month of the later of its two dates, an exit to that of its issue, to
// the last second of the month's last day.
TEST_F(ArquivoDIME, DocumentsAtTheEdgesOfTheMonth)
{
    // Issued in February but entered on 1 March, so the later date brings its 100 into the month.
    nota(4, 0, 10, "SC", "1102", 100, 0, 0, "'2024-02-28'", "'2024-03-01 08:00:00'");
    // Midnight of 1 April is already outside: the 7 must not show up in the total.
    nota(5, 0, 10, "SC", "1102", 7, 0, 0, "'2024-03-31'", "'2024-04-01 00:00:00'");
    // Without an entry date the issue date decides alone, and the last second of 31 March still
    // counts.
    nota(6, 0, 10, "SC", "1102", 20, 0, 0, "'2024-03-31 23:59:59'", "NULL");
    // An exit looks at its issue only, so leaving on 2 April does not take this 40 out of March.
    nota(7, 1, 11, "SC", "5102", 40, 0, 0, "'2024-03-31 23:59:59'", "'2024-04-02'");
    nota(8, 1, 11, "SC", "5102", 9, 0, 0, "'2024-04-01 00:00:00'", "'2024-04-01'");
    // The counterpart of the entry rule: a later date in March does not pull in an exit issued in
    // February, so the 3 stays out.
    nota(9, 1, 11, "SC", "5102", 3, 0, 0, "'2024-02-29 23:59:59'", "'2024-03-05'");
    abre();
    gera();
    const auto totais = doTipo(linhas(caminho), "24");
    // 500 + 40 of the fixture and 100 + 20; 800 and 40.
    EXPECT_THAT(totais, testing::Contains("2403010" + std::string(12, '0') + "66000"));
    // Amounts are written in cents over 17 digits: 840.00 becomes twelve zeros and 84000. The 9
    // and the 3 of the excluded exits would change the last digits.
    EXPECT_THAT(totais, testing::Contains("2403060" + std::string(12, '0') + "84000"));
}

// Items of one invoice alike in everything the records group on are summed together, yet each
// counts as its own amount does: the tax and base rounded to the cent item by item (records 22
// and 49), the other amounts only where above zero (records 24 and 49).
TEST_F(ArquivoDIME, ItemsSummedTogetherCountEachByItsOwnAmount)
{
    // A state of its own gives this invoice a separate line in record 49, unmixed with the PR and
    // SC amounts of the fixture.
    exec("INSERT INTO telva_mat.estado (uf, nome) VALUES ('RS', 'Rio Grande do Sul')");
    nota(4, 0, 10, "RS", "2949", 10, 0, 0);
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, total_item, valor_contabil)"
         " VALUES (5, 4, 2, '2949', 10, 10)");
    // Half a cent in two items tells the two ways of rounding apart: rounded one by one they give
    // 0.01 + 0.01 = 0.02, summed first they give 0.01. The pair 5 and -2 does the same for the
    // other amounts: 3 when netted, 5 when only those above zero count.
    exec("UPDATE telva_nfe.item_nota SET base_calculo_icms = 0.005, valor_icms = 0.005,"
         " valor_icms_outras = CASE id_item_nota WHEN 4 THEN 5 ELSE -2 END WHERE id_nota_fiscal = 4");
    abre();
    gera();
    const auto arquivo = linhas(caminho);
    // Contábil 20, base 0.01 (the sum), tax 0.02 (0.01 an item), exempt 0, other 5 - 2.
    EXPECT_THAT(doTipo(arquivo, "22"),
                testing::Contains("220102949" + std::string(13, '0') + "2000" + std::string(16, '0') + "1" +
                                  std::string(16, '0') + "2" + std::string(17, '0') + std::string(14, '0') + "300"));
    // The entries' other amounts: 5 of this invoice, none in the fixture's.
    EXPECT_THAT(doTipo(arquivo, "24"), testing::Contains("2403050" + std::string(14, '0') + "500"));
    // Rio Grande do Sul: base 0.02, other 5.
    EXPECT_THAT(doTipo(arquivo, "49"),
                testing::Contains("4949RS" + std::string(13, '0') + "2000" + std::string(16, '0') + "2" +
                                  std::string(14, '0') + "500" + std::string(34, '0')));
}

TEST_F(ArquivoDIME, DefaultAnswersWidthsItemLinesAndClosingCounts)
{
    abre();
    // The two rows come to 15.50, which must appear both as the closing line of quadro 46 and as
    // item 075 of record 30.
    digita("46", {{"IDENT_COD_REG", db::Variant(7)}, {"VALOR", db::Variant(10.0)}, {"ORIGEM", db::Variant(1)}});
    digita("46", {{"IDENT_COD_REG", db::Variant(8)}, {"VALOR", db::Variant(5.5)}, {"ORIGEM", db::Variant(1)}});
    gera();
    EXPECT_TRUE(janela->arquivoGerado);
    const auto arquivo = linhas(caminho);
    // Doubles as the list of record types allowed in this run: a line of a type not named here
    // fails the test.
    const std::map<std::string, std::size_t> larguras = {{"20", 65}, {"21", 85}, {"22", 94}, {"23", 94}, {"24", 24},
                                                         {"25", 24}, {"26", 24}, {"30", 24}, {"32", 24}, {"46", 41},
                                                         {"49", 91}, {"50", 108}, {"98", 9}, {"99", 14}};
    for (const auto& linha : arquivo) {
        const std::string tipo = linha.substr(0, 2);
        // Stops the test on an unknown type, since at() below would throw without showing the
        // line.
        ASSERT_TRUE(larguras.count(tipo)) << linha;
        EXPECT_EQ(linha.size(), larguras.at(tipo)) << linha;
    }
    // Record 20 without a name keeps its width; record 21 carries the default answers.
    EXPECT_EQ(arquivo.at(0), "20  11122233344" + std::string(50, ' '));
    // The fixed positions hold only while the record is 85 wide: the answers start at 69 and fill
    // the remaining 16 characters.
    const std::string r21 = doTipo(arquivo, "21").at(0);
    EXPECT_EQ(r21.substr(4, 9), "251234567");
    EXPECT_EQ(r21.substr(63, 6), "032024");
    EXPECT_EQ(r21.substr(69), "1231112331100001");
    // Record 23 leaves CFOP 1602 out; record 22 lists the entries by CFOP.
    EXPECT_EQ(doTipo(arquivo, "22").size(), 2u);
    EXPECT_EQ(doTipo(arquivo, "23").size(), 1u);
    // Record 30 with the DCIP of 15.50: 120 and 999 of 100 - 15.50 - 30; no 140, 190, 998.
    EXPECT_EQ(doTipo(arquivo, "30"),
              (std::vector<std::string>{"3009010" + std::string(12, '0') + "10000", "3009040" + std::string(12, '0') + "10000",
                                        "3009075" + std::string(13, '0') + "1550", "3009050" + std::string(13, '0') + "3000",
                                        "3009080" + std::string(13, '0') + "4550", "3009120" + std::string(13, '0') + "5450",
                                        "3009999" + std::string(13, '0') + "5450"}));
    // After 4646 come a three-digit sequence, the code over 15 digits, the value in cents over 17
    // and the origin over two: 10.00 with origin 1 ends in 1000 and 01. The sum line takes
    // sequence 990 with code and origin zero.
    EXPECT_EQ(doTipo(arquivo, "46"),
              (std::vector<std::string>{"4646001000000000000007" + std::string(13, '0') + "100001",
                                        "4646002000000000000008" + std::string(14, '0') + "55001",
                                        "4646990" + std::string(15, '0') + std::string(13, '0') + "155000"}));
    // Quadro 49: two states in order and the totals line.
    const auto q49 = doTipo(arquivo, "49");
    ASSERT_EQ(q49.size(), 3u);
    EXPECT_EQ(q49[0].substr(4, 2), "PR");
    EXPECT_EQ(q49[1].substr(4, 2), "SC");
    EXPECT_EQ(q49[2].substr(4, 2), "TT");
    // The totals line adds the entries of both states, 500 + 40 = 540.00.
    EXPECT_EQ(q49[2].substr(6, 17), std::string(12, '0') + "54000");
    // The index of record 98 equals the number of lines before it, which is the count that record
    // carries. Record 99 counts the whole file, itself and record 98 included: with 98 at index 28
    // the two read 28 and 30. The three literal zeros fit only while both counts have two digits.
    const std::size_t declaracao = arquivo.size() - 2;
    EXPECT_EQ(arquivo[declaracao], "98  " + std::string(3, '0') + std::to_string(declaracao));
    EXPECT_EQ(arquivo.back(), "99  000" + std::to_string(declaracao + 2) + "00001");
    EXPECT_THAT(mensagens(), testing::ElementsAre(QStringLiteral("Processamento Concluído!")));
}

TEST_F(ArquivoDIME, NotASubstituteLeavesRecord32OutAndAnOriginOfZeroKeepsItsPosition)
{
    abre();
    janela->rgSubstitutoTributario->button(2)->setChecked(true);
    // Rows typed in quadro 12 leave as record 33. The origin is the digit after 3312, so dropping
    // a zero there would shift the revenue code, the date and what follows.
    digita("12", {{"ORIGEM", db::Variant(0)}, {"CODIGO_RECEITA", db::Variant(1015)}, {"DATA", db::Variant("10/04/2024")},
                  {"VALOR", db::Variant(70.0)}, {"CLASSE", db::Variant(1)}, {"ACORDO", db::Variant(0)}});
    gera();
    const auto arquivo = linhas(caminho);
    EXPECT_TRUE(doTipo(arquivo, "32").empty());
    EXPECT_EQ(doTipo(arquivo, "33"),
              std::vector<std::string>{"33120101510042024" + std::string(13, '0') + "7000" + "00001" + std::string(15, '0')});
}

TEST_F(ArquivoDIME, TypedTablesAreKeptWithTheSettlement)
{
    abre();
    digita("47", {{"COD_MUNICIPIO", db::Variant(8105)}, {"VALOR_COMPRA", db::Variant(250.0)}});
    gera();
    // With the old window gone, the row found next can only have been read from the database.
    janela.reset();
    abre();
    EXPECT_EQ(janela->quadro("47").recordCount(), 1);
    gera();
    // The second run reads the stored row and must not double it: a repeated row would add a line
    // and raise the 99999 total to 500.00.
    EXPECT_EQ(doTipo(linhas(caminho), "47"),
              (std::vector<std::string>{"474708105" + std::string(12, '0') + "25000",
                                        "474799999" + std::string(12, '0') + "25000"}));
}

TEST_F(ArquivoDIME, ChecksStopBeforeAnyFileWithTheirMessages)
{
    struct Caso {
        const char* nome;
        std::function<void(ArquivoDIME&)> prepara;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"annual complement ticked, nothing typed", [](ArquivoDIME& t) { t.janela->CheckBox2->setChecked(true); },
         QStringLiteral("Por favor Preencher a Declaração Complementar Anual")},
        {"annual rows typed, complement not ticked",
         [](ArquivoDIME& t) { t.digita("80", {{"ITEM", db::Variant(10)}, {"CONTEUDO", db::Variant(1.0)}}); },
         QStringLiteral("Por favor selecionar a Declaração Complementar Anual e Excluir os Lançamentos \r"
                        "Realizados Caso Não Queira Entregar a Declaração Anual.")},
        {"impossible due date",
         [](ArquivoDIME& t) { t.digita("12", {{"DATA", db::Variant("31/02/2024")}, {"VALOR", db::Variant(1.0)}}); },
         QStringLiteral("Por favor verifique a data de vencimento informada nos registros do quadro 12!")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Cleared before the window opens, so a case starts without stored rows, and the new
        // window starts with its box unticked again.
        exec("DELETE FROM telva_fis.dime_quadro");
        user->clear();
        abre();
        caso.prepara(*this);
        gera();
        EXPECT_EQ(mensagens(), QStringList{caso.mensagem});
        EXPECT_FALSE(janela->arquivoGerado);
        EXPECT_FALSE(existe(caminho));
        // The rows typed by two of the cases were posted to the grid, yet a run stopped by a check
        // must not save them.
        EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.dime_quadro"), "0");
    }
}

TEST_F(ArquivoDIME, AnnualComplementLinesFollowTheDeclaration)
{
    abre();
    janela->CheckBox2->setChecked(true);
    digita("80", {{"ITEM", db::Variant(10)}, {"CONTEUDO", db::Variant(1234.56)}});
    // A typed zero is still a line: item 499 is expected with 17 zeros, unlike the zero items that
    // record 30 leaves out.
    digita("84", {{"ITEM", db::Variant(499)}, {"CONTEUDO", db::Variant(0.0)}});
    gera();
    const auto arquivo = linhas(caminho);
    EXPECT_EQ(doTipo(arquivo, "80"), std::vector<std::string>{"8080010" + std::string(11, '0') + "123456"});
    EXPECT_EQ(doTipo(arquivo, "84"), std::vector<std::string>{"8484499" + std::string(17, '0')});
}

TEST_F(ArquivoDIME, AnnualComplementGridsDescribeEachItemAndTheTabListsItsItems)
{
    abre();
    janela->CheckBox2->setChecked(true);
    // Query1 holds the items of the tab in front, so the same walk gives another list once the tab
    // changes.
    auto listadas = [&] {
        std::vector<int> ids;
        for (janela->Query1.first(); !janela->Query1.eof(); janela->Query1.next())
            ids.push_back(janela->Query1.fieldByName("id").asInteger());
        return ids;
    };
    EXPECT_EQ(listadas(), (std::vector<int>{10, 20, 30}));
    janela->PageControl3->setCurrentIndex(4);
    const std::vector<int> itens84 = listadas();
    // Guards the indexing below, which would read past the end of a shorter list.
    ASSERT_EQ(itens84.size(), 16u);
    EXPECT_EQ(itens84[2], 431) << "the tab's own order";
    EXPECT_EQ(itens84.back(), 499);

    struct Caso {
        const char* quadro;
        // Quadro 80 keeps its description in a field called ds, the other three in descricao.
        const char* campo;
        int item;
        const char* descricao;
    };
    for (const Caso& c : {Caso{"80", "ds", 20, "Estoque no fim do exercicio "},
                          Caso{"81", "descricao", 111, "(+) Disponibilidades"},
                          Caso{"84", "descricao", 431, "(+) Combustíveis e Lubrificantes"},
                          Caso{"83", "descricao", 999, ""}}) {
        SCOPED_TRACE(c.quadro);
        digita(c.quadro, {{"ITEM", db::Variant(c.item)}, {"CONTEUDO", db::Variant(1.0)}});
        EXPECT_EQ(janela->quadro(c.quadro).fieldByName(c.campo).asString(), c.descricao);
    }
    // A changed item takes the description of the new one.
    db::Query& q81 = janela->quadro("81");
    // The cursor is still on the row typed in the loop, so this turns item 111 into 199. The
    // reference belongs to the present window and dies when abre replaces it further down.
    q81.edit();
    q81.fieldByName("ITEM").setValue(db::Variant(199));
    q81.post();
    EXPECT_EQ(q81.fieldByName("descricao").asString(), "(=) Total Geral do Ativo");

    // The progress bar follows the rows of the queries and is back at 0 at the end.
    int maior = 0;
    // The highest value is kept because the bar is back at 0 when the run returns; looking at it
    // afterwards alone could not tell whether it had moved.
    QObject::connect(janela->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { maior = std::max(maior, v); });
    gera();
    ASSERT_TRUE(janela->arquivoGerado);
    EXPECT_GT(maior, 0);
    EXPECT_EQ(janela->ProgressBar1->value(), 0);

    // Stored rows show their description when the window opens again.
    abre();
    EXPECT_EQ(janela->quadro("84").fieldByName("descricao").asString(), "(+) Combustíveis e Lubrificantes");
    // The stored row is the edited one, item 199, and not the 111 it was first typed with.
    EXPECT_EQ(janela->quadro("81").fieldByName("descricao").asString(), "(=) Total Geral do Ativo");
}

TEST_F(ArquivoDIME, FailureShowsItsMessageLeavesNoFileAndIsRaised)
{
    {
        // The inner block closes the stream, so the text is on disk before the run starts.
        std::ofstream antigo(caminho.toStdString());
        antigo << "earlier file";
    }
    abre();
    digita("47", {{"COD_MUNICIPIO", db::Variant(8105)}, {"VALOR_COMPRA", db::Variant(250.0)}});
    // Quadro 51 fails after the lines before it were written.
    exec("ALTER TABLE telva_mat.tributacao_entrada RENAME TO tributacao_entrada_fora");
    // The window both shows its message and passes the exception on; the caller must be ready for
    // it.
    EXPECT_THROW(gera(), db::DatabaseError);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Erro no  Processo !")});
    EXPECT_FALSE(janela->arquivoGerado);
    // The earlier file stays as it was; only the run's own partial file goes.
    EXPECT_EQ(conteudo(caminho), "earlier file");
    // Lines are written to a file with this suffix beside the target, which is why a failure
    // halfway cannot damage the earlier one.
    EXPECT_FALSE(existe(caminho + ".parcial"));
    // The typed table is the user's work: it stays saved and opens again with the settlement.
    exec("ALTER TABLE telva_mat.tributacao_entrada_fora RENAME TO tributacao_entrada");
    janela.reset();
    abre();
    // In contrast to a run stopped by a check, one that fails while writing has already saved the
    // typed rows, and they survive the error.
    EXPECT_EQ(janela->quadro("47").recordCount(), 1);
}


TEST_F(ArquivoDIME, ANumberOneDigitTooWideStopsTheRunNamingRecordAndField)
{
    struct Caso {
        const char* dado;
        // Puts the stored value back, otherwise the oversized amount would still be there and
        // could stop the next case with the wrong message.
        const char* desfaz;
        const char* quadro;  // a typed row instead of a stored value
        const char* recusa;
    };
    // The value fields take 17 digits in cents. 1000000000000000 is 10^15, or 10^17 cents, which
    // needs 18 digits, exactly one too many. Item 1 belongs to an entry and so fails in record 22,
    // item 3 to an exit and fails in record 23.
    const Caso casos[] = {
        {"UPDATE telva_nfe.item_nota SET valor_contabil = 1000000000000000 WHERE id_item_nota = 1",
         "UPDATE telva_nfe.item_nota SET valor_contabil = 500 WHERE id_item_nota = 1", nullptr,
         "Registro 22, campo VALOR_CONTABIL: o valor"},
        {"UPDATE telva_nfe.item_nota SET valor_icms = 1000000000000000 WHERE id_item_nota = 3",
         "UPDATE telva_nfe.item_nota SET valor_icms = 136 WHERE id_item_nota = 3", nullptr,
         "Registro 23, campo IMPOSTO_DEBITADO: o valor"},
        // A typed amount below zero: the field has no place for its sign.
        {nullptr, nullptr, "46", "Registro 46, campo VALOR: o valor -10"},
    };
    {
        std::ofstream antigo(caminho.toStdString(), std::ios::binary);
        antigo << "earlier file";
    }
    int carimbos = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.recusa);
        if (caso.dado)
            exec(caso.dado);
        abre();
        // Set again in each round because abre builds a new window. The counter runs across the
        // cases and must stay at 0, as a refused run may not reach this callback.
        janela->carimbo = [&] { ++carimbos; };
        if (caso.quadro)
            digita(caso.quadro, {{"IDENT_COD_REG", db::Variant(7)}, {"VALOR", db::Variant(-10.0)}, {"ORIGEM", db::Variant(1)}});
        // A plain try is used because the text of the error matters: it has to name the record and
        // the field. ADD_FAILURE does not leave the loop, so the clean-up below still runs.
        try {
            gera();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& erro) {
            EXPECT_NE(std::string(erro.what()).find(caso.recusa), std::string::npos) << erro.what();
        }
        EXPECT_FALSE(janela->arquivoGerado);
        EXPECT_EQ(conteudo(caminho), "earlier file");
        EXPECT_FALSE(existe(caminho + ".parcial"));
        // No set-aside copy of the earlier file may remain either.
        EXPECT_FALSE(existe(caminho + ".anterior"));
        EXPECT_EQ(carimbos, 0);
        if (caso.desfaz)
            exec(caso.desfaz);
        // A run that fails while writing keeps its typed rows, so without this a negative amount
        // would be loaded again by a case added after it.
        exec("DELETE FROM telva_fis.dime_quadro");
        user->clear();
    }
}

}
}
