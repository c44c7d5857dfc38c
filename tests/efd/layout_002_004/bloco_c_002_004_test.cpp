// Block C of layout 004 beyond C100, C170 and C190: the registers under an invoice, the voided
// numbers, the consumer sales notes of model 02 by profile, the fiscal printers and the utility
// invoices; and what layouts 002 and 003 leave out of it.

#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"

#include "efd/layout_002_004/layout_002_004_run.hpp"
#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/engine/inconsistency_section.hpp"

namespace efdtest {
namespace {

using BlocoC002_004 = Documentos002_004;

// The tests of this block store invoices with nota(), complete them with SQL, call gera() and
// check the file against the guide's rules before looking at single records. codigos('C') gives
// the sequence of records in the block, which shows what hangs under which invoice and what is
// left out. Here an entry, an own invoice that returns it, an own invoice that refers to a coupon
// and two voided numbers share one file.
TEST_F(BlocoC002_004, AnInvoiceCarriesItsObservationReferencesAndCouponAndAVoidedNumberOnlyItsIdentity)
{
    nota({.id = 1, .tipo = 0, .emitente = 1, .entidade = 70});
    nota({.id = 2});
    nota({.id = 3});
    exec("UPDATE telva_nfe.nota_fiscal SET observacoes = 'DEVOLUCAO DA NOTA 1' WHERE id_nota_fiscal = 2");
    // Invoice 2 returns goods of invoice 1: the C113 under invoice 2 then describes invoice 1.
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 2, 1)");
    // An invoice that refers to a fiscal coupon.
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (5, 1, '001', 'E1', 'MP-2100', 'BE0987654321')");
    // sequencial_nota is the id of the invoice, 3, and sequencial_pdv leads to the printer, whose
    // model code, serial number and till go into C114 with the coupon's number and date.
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
         " data_emissao_cupom_fiscal) VALUES (3, 1, 5, '4711', '2011-03-09')");
    exec("UPDATE telva_nfe.nota_fiscal SET cod_sit = '08', observacoes = 'CUPOM 4711' WHERE id_nota_fiscal = 3");
    // The range 40 to 41 lies in March and yields one C100 per number. The range of number 50 was
    // voided on 1 April, outside the period, and must not appear.
    exec("INSERT INTO telva_mat.inutilizacao_nfe VALUES (1, 1, '1', 40, 41, '2011-03-20'), (2, 1, '1', 50, 50,"
         " '2011-04-01')");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    const auto c100 = withCode(linhas(), "C100");
    // Three invoices and the voided numbers 40 and 41.
    ASSERT_EQ(c100.size(), 5u);
    EXPECT_EQ(c100[2].field(6), "08");
    EXPECT_EQ(c100[2].field(12), "100,00");
    // A voided number has situation 05 and nothing beyond model, series and number. In the
    // sequence below it has no C190 either.
    EXPECT_EQ(c100[3].fields, (Strings{"C100", "1", "0", "", "55", "05", "1", "40", "", "", "", "", "", "", "", "", "",
                                       "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(c100[4].field(8), "41");
    EXPECT_EQ(withCode(linhas(), "C110")[0].fields, (Strings{"C110", "000002", "DEVOLUCAO DA NOTA 1"}));
    // The direction, issuer, participant, number and date are those of invoice 1, the one referred
    // to, not those of the invoice that carries the record.
    EXPECT_EQ(linha("C113").fields, (Strings{"C113", "0", "1", "70", "55", "1", "", "1", "10032011"}));
    EXPECT_EQ(linha("C114").fields, (Strings{"C114", "2D", "BE0987654321", "001", "4711", "09032011"}));
    // The references and the coupon follow the observation of their invoice.
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C100", "C170", "C190", "C100", "C110", "C113", "C190", "C100", "C110",
                                     "C114", "C190", "C100", "C100", "C990"}));
}

// A coupon whose exit record keeps no number or date takes those of the document the record
// refers to; one without either is left out of the file (an empty C114 would be refused) and its
// invoice goes to the inconsistency report.
TEST_F(BlocoC002_004, ACouponReferredWithoutNumberOrDateTakesThoseOfItsDocumentOrIsLeftOutAndReported)
{
    nota({.id = 3});
    nota({.id = 4});
    // The coupon document of February that invoice 3 stands for: outside the file's period.
    nota({.id = 9, .modelo = "2D", .registro = "C400", .data = "2011-02-27"});
    // Gives the February document the coupon's number; C114 must show 4711 and 27022011, both
    // taken from here.
    exec("UPDATE telva_nfe.nota_fiscal SET documento = 4711 WHERE id_nota_fiscal = 9");
    exec("UPDATE telva_nfe.nota_fiscal SET observacoes = 'REFERENTE AO CUPOM' WHERE id_nota_fiscal IN (3, 4)");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (5, 1, '001', 'E1', 'MP-2100', 'BE0987654321')");
    // Neither exit record has a coupon number or date. Invoice 3 can fall back on document 9,
    // while invoice 4 has no reference and nothing to fall back on.
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, id_nota_fiscal_referencia)"
         " VALUES (3, 1, 5, 9), (4, 1, 5, NULL)");
    user->queueAnswer(ui::ModalResult::No);

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("C114").fields, (Strings{"C114", "2D", "BE0987654321", "001", "4711", "27022011"}));
    // Invoice 4 keeps its C110 and C190 and loses only the C114. Document 9 has no record of its
    // own, being dated before the period.
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C100", "C110", "C114", "C190", "C100", "C110", "C190", "C990"}));
    // Key 13 collects the ids of the invoices to report, here invoice 4 alone.
    EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(CAST(CAST(numero AS integer) AS varchar), ',')"
                                        " FROM telva.clausula_in WHERE chave = 13"),
              "4");
    // Runs the report's query for company 1 and the same month as the file. The row names the
    // invoice and the point of sale, and its last column stays blank for want of a number and a
    // date.
    EXPECT_EQ(linhasSecao(efd::layout002_004::consultas("004").text("Q_Inscricao"), 1, db::DateTime::fromDate(2011, 3, 1),
                          db::DateTime::fromDate(2011, 3, 31),
                          "Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data", "004"),
              (std::vector<LinhaSecao>{{"4", "1", "PDV 001", " "}}));
    const auto& mensagens = user->messages();
    // Guards the index below, which looks at the message before the last one.
    ASSERT_GE(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[mensagens.size() - 2].text,
              "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    EXPECT_EQ(user->pendingAnswers(), 0u);
}

// An invoice that refers to a coupon without an observation of its own keeps its C114 under a C110
// of its own, whose text 0450 lists; one whose coupon has no number or date has that C110 alone
// and goes to the inconsistency report.
TEST_F(BlocoC002_004, ACouponReferredByAnInvoiceWithoutObservationKeepsItsC114UnderAC110OfItsOwn)
{
    nota({.id = 3});
    nota({.id = 4});
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (5, 1, '001', 'E1', 'MP-2100', 'BE0987654321')");
    // Neither invoice has an observation. The coupon of invoice 3 is complete, that of invoice 4
    // lacks both number and date.
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
         " data_emissao_cupom_fiscal) VALUES (3, 1, 5, '4711', '2011-03-09'), (4, 1, 5, NULL, NULL)");
    user->queueAnswer(ui::ModalResult::No);

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C100", "C110", "C114", "C190", "C100", "C110", "C190", "C990"}));
    // The code is again the invoice's id in six digits, with a fixed text in place of the missing
    // observation.
    EXPECT_EQ(withCode(linhas(), "C110")[0].fields, (Strings{"C110", "000003", "CUPOM FISCAL REFERENCIADO"}));
    EXPECT_EQ(linha("C114").fields, (Strings{"C114", "2D", "BE0987654321", "001", "4711", "09032011"}));
    const auto textos = withCode(linhas(), "0450");
    // One text for each invoice: invoice 4 also has a C110, although no C114 follows it, and the
    // code it cites must be listed in 0450.
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].fields, (Strings{"0450", "000003", "CUPOM FISCAL REFERENCIADO"}));
    EXPECT_EQ(testsupport::scalar(host, "SELECT string_agg(CAST(CAST(numero AS integer) AS varchar), ',')"
                                        " FROM telva.clausula_in WHERE chave = 13"),
              "4");
    EXPECT_EQ(linhasSecao(efd::layout002_004::consultas("004").text("Q_Inscricao"), 1, db::DateTime::fromDate(2011, 3, 1),
                          db::DateTime::fromDate(2011, 3, 31),
                          "Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data", "004"),
              (std::vector<LinhaSecao>{{"4", "1", "PDV 001", " "}}));
    EXPECT_EQ(user->pendingAnswers(), 0u);
}

// An exit of a point of sale that stands for an NFC-e names no C113: these layouts' guides know no
// model 65.
TEST_F(BlocoC002_004, AnExitThatStandsForAnNfceNamesNoReferredDocument)
{
    exec("INSERT INTO telva_fis.modelo_documento_efd VALUES (2, '65', 'NFC-E')");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, id_modelo_documento_efd)"
         " VALUES (2, 1, '002', '5', 2)");
    // Dated in February so that the NFC-e itself stays out of the March file and block C shows
    // invoice 21 alone.
    nota({.id = 20, .modelo = "65", .data = "2011-02-27"});
    nota({.id = 21});
    // The observation gives invoice 21 a C110, the record that a C113 would follow; the sequence
    // expected below ends that group without one.
    exec("UPDATE telva_nfe.nota_fiscal SET observacoes = 'NFC-E VINCULADA' WHERE id_nota_fiscal = 21");
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, origem, sequencial_pdv,"
         " id_nota_fiscal_referencia) VALUES (21, 1, 'M', 2, 20)");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C100", "C110", "C190", "C990"}));
}

// A rural producer's purchase for industrialisation carries its ICMS also where the company keeps
// that tax out of its books: the closing counts its credit, and E110 with it.
TEST_F(BlocoC002_004, ARuralProducersPurchaseCarriesTheIcmsWhoseCreditTheClosingCounts)
{
    nota({.id = 7, .tipo = 0, .emitente = 1, .entidade = 70});
    // Origin FE and CFOP 2101 together make the entry a rural producer's purchase for
    // industrialisation.
    exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE'");
    exec("UPDATE telva_nfe.item_nota SET cfop = '2101'");
    // The expected values are the same with the tax printed in the books and without it; the
    // second pass, with 0, is the one that tests the exception.
    for (const char* imprime : {"1", "0"}) {
        SCOPED_TRACE(imprime);
        // Company 1 has a row after the first pass, so the second insert becomes an update of the
        // flag instead of failing on the key.
        exec(std::string("INSERT INTO telva_pec.parametros (codigo_empresa, imprime_imposto_livros) VALUES (1, ")
             + imprime + ") ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_imposto_livros = EXCLUDED.imprime_imposto_livros");

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        // 17 per cent of 100. The same 17,00 must stand in C100, in C190 and among the credits of
        // E110, or the file would contradict its own settlement.
        EXPECT_EQ(linha("C100").field(22), "17,00");
        EXPECT_EQ(linha("C190").fields, (Strings{"C190", "000", "2101", "17,00", "100,00", "100,00", "17,00", "0,00",
                                                 "0,00", "0,00", "0,00", ""}));
        EXPECT_EQ(linha("E110").field(6), "17,00");
    }
}

TEST_F(BlocoC002_004, AnItemOfAPaperInvoiceOfModel01HasItsIssqnLine)
{
    nota({.id = 5, .modelo = "01"});
    // The second item has no ICMS rate, while the first one has. That makes two groups for the
    // analytical records, hence the two C190 expected.
    exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
         " unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms) VALUES"
         " (502, 5, 2, 601, '601', 'CX', 1, 10, 10, '5102', '000')");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // The volumes carried come before the items, one analytical record per rate.
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C100", "C160", "C170", "C172", "C170", "C172", "C190", "C190", "C990"}));
    EXPECT_EQ(linha("C100").field(5), "01");
    // An item without ISSQN still has its C172, filled with zeros.
    EXPECT_EQ(withCode(linhas(), "C172")[1].fields, (Strings{"C172", "0", "0", "0"}));
}

// Nor do they list the NF-e numbers voided in the period: only layout 004's C100 has them.
TEST_F(BlocoC002_004, LayoutsBefore004HaveNoVoidedNumbersNorObservationsOfTheirOwnInvoices)
{
    // Both layouts get the same data, moved to their own year, and must give the same sequence of
    // records.
    for (const char* leiaute : {"002", "003"}) {
        SCOPED_TRACE(leiaute);
        const std::string ano = leiaute == std::string("002") ? "2009" : "2010";
        // The rows are stored again under the same ids in the second pass, so the tables are
        // emptied first.
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("DELETE FROM telva_mat.nota_saida");
        exec("DELETE FROM telva_fin.pdv");
        exec("DELETE FROM telva_mat.inutilizacao_nfe");
        // The date is passed as a pointer into a temporary string, which lives until the end of
        // this statement: long enough for the call, but the pointer must not be kept.
        nota({.id = 3, .data = (ano + "-03-10").c_str()});
        exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
             " VALUES (5, 1, '001', 'E1', 'MP-2100', 'BE0987654321')");
        exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
             " data_emissao_cupom_fiscal) VALUES (3, 1, 5, '4711', '" + ano + "-03-09')");
        exec("UPDATE telva_nfe.nota_fiscal SET cod_sit = '08', observacoes = 'CUPOM 4711'");
        // The range lies within the file's own month, so its absence is due to the layout and not
        // to the date.
        exec("INSERT INTO telva_mat.inutilizacao_nfe VALUES (1, 1, '1', 40, 41, '" + ano + "-03-20')");
        abre(leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        // Nor does an invoice of their own issue cite its observation: its coupon stands under a
        // C110 of its own.
        EXPECT_EQ(codigos('C'), (Strings{"C001", "C100", "C110", "C114", "C190", "C990"}));
        EXPECT_EQ(linha("C110").field(3), "CUPOM FISCAL REFERENCIADO");
    }
}

// The same three notes are generated twice, first summed by day and then, after the change to
// profile A, one by one. Note 12 is cancelled and counts in neither total.
TEST_F(BlocoC002_004, ConsumerSalesNotesAreSummedPerDayInProfileBAndListedOtherwise)
{
    nota({.id = 11, .modelo = "02"});
    nota({.id = 12, .modelo = "02"});
    nota({.id = 13, .modelo = "02", .total = "50"});
    exec("UPDATE telva_nfe.nota_fiscal SET situacao_nfe = 'C' WHERE id_nota_fiscal = 12");
    exec("UPDATE telva_nfe.item_nota SET aliquota_reducao_icms = 10");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C300", "C310", "C320", "C321", "C990"}));
    // The range runs from 11 to 13 with the cancelled 12 inside it; the 150,00 is 100 plus 50, and
    // C310 names the number that was cancelled.
    EXPECT_EQ(linha("C300").fields,
              (Strings{"C300", "02", "1", "", "11", "13", "10032011", "150,00", "0,00", "0,00", ""}));
    EXPECT_EQ(linha("C310").fields, (Strings{"C310", "12"}));
    // 17 per cent of 150 is 25,50, and the reduction of 10 per cent gives 15,00.
    EXPECT_EQ(linha("C320").fields,
              (Strings{"C320", "000", "5102", "17,00", "150,00", "150,00", "25,50", "15,00", ""}));
    // The item of both valid notes is one line: 2,000 each make 4,000.
    EXPECT_EQ(linha("C321").fields,
              (Strings{"C321", "601", "4,000", "CX", "150,00", "0,00", "150,00", "25,50", "0,00", "0,00"}));

    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");
    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // One group for each valid note. The cancelled one has no C350, and nothing replaces C310 to
    // name it.
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C350", "C370", "C390", "C350", "C370", "C390", "C990"}));
    EXPECT_EQ(withCode(linhas(), "C350")[1].fields,
              (Strings{"C350", "1", "", "13", "10032011", "12345678909", "50,00", "50,00", "0,00", "0,00", "0,00", ""}));
    EXPECT_EQ(withCode(linhas(), "C370")[1].fields, (Strings{"C370", "1", "601", "2,000", "CX", "50,00", "0,00"}));
    // The figures of note 13 alone: 17 per cent of 50 is 8,50 and 10 per cent is 5,00.
    EXPECT_EQ(withCode(linhas(), "C390")[1].fields,
              (Strings{"C390", "000", "5102", "17,00", "50,00", "50,00", "8,50", "5,00", ""}));
}

TEST_F(BlocoC002_004, AFiscalPrinterListsItsZReadingsAndSales)
{
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (5, 1, '001', 'E1', 'MP-2100', 'BE0987654321')");
    // Both readings hold a grand total of 98765.439, which C405 writes as 98765,43: cut after two
    // decimals, not rounded to 98765,44.
    exec("INSERT INTO telva_fis.reducao_z (id_reducao_z, codigo_empresa, sequencial_pdv, data, contador_reinicio,"
         " contador_reducao_z, numero_coo, valor_grande_total, valor_venda_bruta) VALUES"
         " (1, 1, 5, '2011-03-10', '1', '120', 3400, 98765.439, 150),"
         // A reading without sales still has its C410.
         " (2, 1, 5, '2011-03-11', '1', '121', 3401, 98765.439, 0)");
    exec("INSERT INTO telva_fis.tipo_totalizador_ecf VALUES (1, 'T17,00', 'TRIBUTADO 17%', 1)");
    // Ties 150 of sales to reading 1 and the 17 per cent totaliser; reading 2 gets no such row and
    // so has no C420.
    exec("INSERT INTO telva_fis.reducao_z_item VALUES (1, 1, 1, 150)");
    nota({.id = 21, .modelo = "2D", .registro = "C400"});
    nota({.id = 22, .modelo = "2D", .registro = "C400", .total = "50"});
    // The coupons take the series E1 of the point of sale, the one value they share with the
    // printer that issued them.
    exec("UPDATE telva_nfe.nota_fiscal SET serie = 'E1'");
    exec("UPDATE telva_nfe.nota_fiscal SET situacao_nfe = 'C' WHERE id_nota_fiscal = 22");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // Under the first reading stand both coupons, but only the valid one has its item in C470. The
    // second reading consists of C405 and C410.
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C400", "C405", "C410", "C420", "C460", "C470", "C460", "C490", "C405",
                                     "C410", "C990"}));
    EXPECT_EQ(linha("C400").fields, (Strings{"C400", "2D", "MP-2100", "BE0987654321", "001"}));
    EXPECT_EQ(withCode(linhas(), "C405")[0].fields,
              (Strings{"C405", "10032011", "1", "120", "3400", "98765,43", "150,00"}));
    EXPECT_EQ(withCode(linhas(), "C410")[1].fields, (Strings{"C410", "", ""}));
    const auto c460 = withCode(linhas(), "C460");
    // The cancelled coupon keeps its model, situation 02 and number; the date, the values and the
    // customer are empty.
    EXPECT_EQ(c460[1].fields, (Strings{"C460", "2D", "02", "22", "", "", "", "", "", ""}));
    // Sums the valid coupon of 100 only. The reading's gross sales of 150,00 include the cancelled
    // 50, so the two figures differ.
    EXPECT_EQ(linha("C490").fields, (Strings{"C490", "000", "5102", "17,00", "100,00", "100,00", "17,00", ""}));
}

TEST_F(BlocoC002_004, UtilityInvoicesListTheItemsOfExitsOnly)
{
    nota({.id = 31, .tipo = 0, .emitente = 1, .modelo = "06", .registro = "C500", .entidade = 70});
    nota({.id = 32, .modelo = "06", .registro = "C500"});
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // In profile A the entry and the exit each have a C500 with its C590; the C510 stands under
    // the exit alone.
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C500", "C590", "C500", "C510", "C590", "C990"}));
    EXPECT_EQ(withCode(linhas(), "C500")[0].field(5), "06");
    EXPECT_EQ(linha("C510").field(3), "601");

    // Profile B lists the entries one by one and sums the exits per day.
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'B'");
    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // The exit moves to C600, C610 and C690, while the entry keeps the records it had in profile
    // A.
    EXPECT_EQ(codigos('C'), (Strings{"C001", "C500", "C590", "C600", "C610", "C690", "C990"}));
}

}
}
