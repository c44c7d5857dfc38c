// Blocks D, E, G and 1 of layout 004 beyond D100, D190, E100 to E111, E500 and E520: the
// registers of each transport model, the communication invoices, one ICMS-ST group per state,
// the IPI by CFOP, the goods of CIAP in block 0 with their appropriation in block G, and the
// contingency ranges of block 1.

#include "tests/efd/layout_002_004/documentos_002_004_fixture.hpp"

#include "tests/efd/engine/efd_guide_check.hpp"
#include "tests/efd/registros.hpp"

#include <map>

namespace efdtest {
namespace {

// Registers the two parties that the transport tests refer to by id. Each test then inserts its
// own documents and settlements, has gera() write the file, and compares whole registers with
// values worked out by hand from those rows.
class BlocosDEG1002_004 : public Documentos002_004 {
protected:
    // Both parties live in city 9001, which the file writes as municipality 5002704. The
    // punctuation of the CNPJs and of the registration 28.111.222-3 is deliberate: D160 must carry
    // digits only, and the sender's 'ISENTO' must come out as an empty registration.
    BlocosDEG1002_004()
    {
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, cep, endereco, numero, bairro) VALUES"
             " (80, 80, 'TRANSPORTADORA LTDA', 'J', '22.333.444/0001-81', '28.111.222-3', 'MS', 9001, '79002000',"
             " 'RUA A', '1', 'CENTRO'),"
             " (81, 81, 'REMETENTE LTDA', 'J', '33.444.555/0001-81', 'ISENTO', 'MS', 9001, '79002000', 'RUA B', '2',"
             " 'CENTRO')");
    }
};

TEST_F(BlocosDEG1002_004, EachTransportModelWritesItsRegistersAVoidedCteItsIdentityAndCommunicationInvoicesTheirItems)
{
    // Each document's id is also the number the file shows, so 70, 80, 91, 92 and the voided 77
    // serve below as keys to find a document's registers.
    nota({.id = 70, .modelo = "07", .registro = "D100", .entidade = 80});
    nota({.id = 80, .modelo = "08", .registro = "D100", .entidade = 80});
    nota({.id = 99, .entidade = 80});  // the sales invoice that the model 08 document carries
    exec("UPDATE telva_nfe.item_nota SET cfop = '5353' WHERE id_nota_fiscal IN (70, 80)");
    // A freight row hangs from its transport document through sequencial_nota_saida_frete. The
    // plate ' ABC1234 ' is padded on purpose, since D120 must write it trimmed, and only the
    // second row names a carried invoice, 99, which becomes its D162.
    exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete,"
         " id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total, id_entidade_remetente,"
         " id_entidade_destinatario, sequencial_nota_saida) VALUES"
         " (1, 1, 70, 9001, 9001, ' ABC1234 ', 'MS', 0, 100, 81, 80, NULL),"
         " (2, 1, 80, 9001, 9001, 'XYZ9876', 'MS', 1, 100.55, 81, 80, 99)");
    // Communication invoices: an entry and, in a file of profile A, an exit with its items.
    nota({.id = 91, .tipo = 0, .emitente = 1, .modelo = "21", .registro = "D500", .entidade = 80});
    nota({.id = 92, .modelo = "22", .registro = "D500"});
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");
    // This number has no row in nota_fiscal: its D100 comes from the voiding table alone, with
    // series 1 and number 77.
    exec("INSERT INTO telva_fis.inutilizacao_cte VALUES (1, 1, '2011-03-20', '1', '77')");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // Child registers do not repeat the document number, so the loop remembers the number of the
    // last D100 or D500 and files every following line of the block under it.
    std::map<std::string, Strings> porDocumento;
    std::string atual;
    for (const EfdLine& line : linhas()) {
        if (line.code() == "D100" || line.code() == "D500")
            atual = line.field(9);
        // The opening and closing lines belong to no document. D001 comes before any number is
        // known and D990 would otherwise be filed under the last document.
        if (line.code()[0] == 'D' && line.code() != "D001" && line.code() != "D990")
            porDocumento[atual].push_back(line.code());
    }
    // The model decides the children: 07 gives the item and the municipalities (D110, D120), while
    // 08 gives D130, D160 and the carried invoice in D162. For the communication invoices only the
    // exit, 92, has item lines.
    EXPECT_EQ(porDocumento["70"], (Strings{"D100", "D110", "D120", "D190"}));
    EXPECT_EQ(porDocumento["80"], (Strings{"D100", "D130", "D160", "D162", "D190"}));
    EXPECT_EQ(porDocumento["91"], (Strings{"D500", "D590"}));
    EXPECT_EQ(porDocumento["92"], (Strings{"D500", "D510", "D590"}));
    EXPECT_EQ(porDocumento["77"], (Strings{"D100"}));
    const auto d100 = withCode(linhas(), "D100");
    // Stops the test here on a wrong count, because the next check indexes the list. The voided 77
    // stands second of the three.
    ASSERT_EQ(d100.size(), 3u);
    // A voided CT-e keeps only its identity: model 57, situation 05, series and number.
    // Participant, dates and values all stay empty.
    EXPECT_EQ(d100[1].fields, (Strings{"D100", "1", "0", "", "57", "05", "1", "", "77", "", "", "", "", "", "", "",
                                           "", "", "", "", "", "", ""}));
    EXPECT_EQ(linha("D110").fields, (Strings{"D110", "1", "601", "100,00", "0"}));
    EXPECT_EQ(linha("D120").fields, (Strings{"D120", "5002704", "5002704", "ABC1234", "MS"}));
    // The sender, entity 81, comes first with its empty registration, then the recipient, entity
    // 80, with 281112223. Both municipalities are the same because pickup and delivery are in city
    // 9001.
    EXPECT_EQ(linha("D160").fields,
              (Strings{"D160", "", "33444555000181", "", "5002704", "22333444000181", "281112223", "5002704"}));
    EXPECT_EQ(linha("D162").field(4), "99");
    const auto d500 = withCode(linhas(), "D500");
    EXPECT_EQ(d500[0].field(5), "21");
    EXPECT_EQ(d500[0].field(23), "");
    EXPECT_EQ(d500[0].field(24), "1");
}

// D110 is of exits only: entries of model 07, with an item register or without, write their D100
// without items, and block 0 lists neither their item, nor the transport service, nor a unit.
TEST_F(BlocosDEG1002_004, EntryTransportDocumentsWriteNoItemsAndBlock0ListsNone)
{
    nota({.id = 71, .tipo = 0, .emitente = 1, .modelo = "07", .registro = "D100", .entidade = 80});
    nota({.id = 73, .tipo = 0, .emitente = 1, .modelo = "07", .registro = "D100", .entidade = 80});
    // Without a WHERE clause this changes the items of both entries to material 501 in unit UN,
    // with no product. If an entry's item were counted, it would show up as a 0200 and a 0190
    // line.
    exec("UPDATE telva_nfe.item_nota SET codigo_material = 501, codigo_produto = NULL, unidade_medida = 'UN',"
         " cfop = '1353'");
    // Leaves 71 as the entry with an item register and makes 73 the one without, so both paths are
    // covered in one file.
    exec("UPDATE telva_nfe.item_nota SET geraregistroitem = 0 WHERE id_nota_fiscal = 73");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // Both documents must be in the file first; otherwise the empty lists below would hold merely
    // because nothing was exported.
    ASSERT_EQ(withCode(linhas(), "D100").size(), 2u);
    EXPECT_TRUE(withCode(linhas(), "D110").empty());
    EXPECT_TRUE(withCode(linhas(), "0200").empty());
    EXPECT_TRUE(withCode(linhas(), "0190").empty());
}

TEST_F(BlocosDEG1002_004, CommunicationInvoicesAloneGiveBlockDItsMovement)
{
    nota({.id = 91, .tipo = 0, .emitente = 1, .modelo = "21", .registro = "D500", .entidade = 80});

    gera();

    // D001 carries 0, block with data, although there is no D100: a D500 is enough to open the
    // block.
    EXPECT_EQ(codigos('D'), (Strings{"D001", "D500", "D590", "D990"}));
    EXPECT_EQ(linha("D001").field(2), "0");
}

TEST_F(BlocosDEG1002_004, EachStateWithSubstitutionHasItsGroupAndTheIpiGoesByCfop)
{
    // The order of the statements matters. The updates below have no WHERE clause and reach only
    // invoices 1 and 2, because the return, 3, is inserted after them. It therefore has no IPI,
    // and E510 stays with the single CFOP 5102.
    nota({.id = 1, .entidade = 70, .total = "200"});
    nota({.id = 2, .entidade = 70});
    exec("UPDATE telva_nfe.nota_fiscal SET uf = 'SP'");
    exec("UPDATE telva_nfe.item_nota SET base_calculo_icms_st = 120, valor_icms_st = 3.5, cst_ipi = '50',"
         " base_calculo_ipi = total_item, aliquota_ipi = 10, valor_ipi = total_item / 10");
    // A return from the state credits its ICMS-ST.
    nota({.id = 3, .tipo = 0, .emitente = 1, .entidade = 70, .total = "40"});
    exec("UPDATE telva_nfe.nota_fiscal SET uf = 'SP' WHERE id_nota_fiscal = 3");
    exec("UPDATE telva_nfe.item_nota SET cfop = '2411', valor_icms_st = 2.25 WHERE id_nota_fiscal = 3");
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
         " (1, 'OUTROS DEBITOS ST', 'D', 0), (2, 'OUTROS CREDITOS ST', 'C', 0)");
    // The settlement of type 'S' is the ICMS-ST one for a state. Its valor_saida of 7 matches the
    // two exits at 3.50 each.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, uf, data_inicial, data_final,"
         " valor_saida, saldo_devedor, imposto_recolher, data_vencimento_recolher, codigo_receita_efd) VALUES"
         " (5, 1, 'S', 'SP', '2011-03-01', '2011-03-31', 7, 7, 7, '2011-04-09', '100099')");
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)"
         " VALUES (1, 5, 1, 1.5), (2, 5, 2, 0.5)");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // E220 appears twice, once for each settlement item, inside the one E200 group of SP. A single
    // E510 shows that both exits fall under the same CFOP and IPI code.
    EXPECT_EQ(codigos('E'), (Strings{"E001", "E100", "E110", "E116", "E200", "E210", "E220", "E220", "E250", "E500",
                                     "E510", "E520", "E990"}));
    EXPECT_EQ(linha("E200").fields, (Strings{"E200", "SP", "01032011", "31032011"}));
    // The balance is computed, not copied from the stored 7: 7,00 withheld plus 1,50 of other
    // debits, less 2,25 from the return and 0,50 of other credits, gives 5,75 to pay.
    EXPECT_EQ(linha("E210").fields, (Strings{"E210", "1", "0,00", "2,25", "0,00", "0,50", "0,00", "7,00", "1,50", "0,00",
                                             "5,75", "0,00", "5,75", "0,00", "0,00"}));
    // The adjustment code starts with the state of the company, MS, and not with SP, the state the
    // group settles.
    EXPECT_EQ(withCode(linhas(), "E220")[0].fields, (Strings{"E220", "MS109999", "OUTROS DEBITOS ST", "1,50"}));
    EXPECT_EQ(linha("E510").field(2), "5102");
    EXPECT_EQ(linha("E510").field(3), "50");
}

// An invoice whose IPI items fall under two CFOPs counts under each pair only the accounting value
// of its items there; another invoice of the same total is not lost in the pair they share.
TEST_F(BlocosDEG1002_004, AnInvoiceOverTwoCfopsCountsUnderEachPairOnlyItsItems)
{
    // Each layout is paired with a date in its own year, so that the invoices fall within the
    // period the export covers when that layout is open.
    for (const auto& [leiaute, data] :
         {std::pair{"002", "2009-03-10"}, std::pair{"003", "2010-03-10"}, std::pair{"004", "2011-03-10"}}) {
        SCOPED_TRACE(leiaute);
        // Every pass inserts ids 1, 2 and 102 again, so the rows of the previous year must go
        // first, the items before their invoices. The settlements go too, so that none of an
        // earlier year remains.
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("DELETE FROM telva_fis.apuracao_ipi");
        exec("DELETE FROM telva_fis.apuracao_icms");
        nota({.id = 1, .data = data});
        nota({.id = 2, .data = data});
        // Splits invoice 1, whose total stays at 100, into 60 under CFOP 5102 and 40 under 5101.
        // The ICMS follows at 17%: 10.20 and 6.80.
        exec("UPDATE telva_nfe.item_nota SET total_item = 60, valor_contabil = 60, base_calculo_icms = 60,"
             " valor_icms = 10.2 WHERE id_nota_fiscal = 1");
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
             " codigo_produto, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms,"
             " base_calculo_icms, aliquota_icms, valor_icms) VALUES (102, 1, 2, 601, '601', 'CX', 1, 40, 40, '5101',"
             " '000', 40, 17, 6.8)");
        exec("UPDATE telva_nfe.item_nota SET cst_ipi = '50', base_calculo_ipi = total_item, aliquota_ipi = 10,"
             " valor_ipi = total_item / 10");
        abre(leiaute);

        gera();

        expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
        // 5101 has only the 40 of invoice 1's second item. 5102 has its 60 plus the 100 of invoice
        // 2, so 160 with 16 of IPI. Counting whole invoices would give 100 and 200, and dropping
        // equal totals would lose one of the two invoices of 100.
        EXPECT_EQ(linhasDoRegistro(linhas(), "E510"),
                  (std::vector<Strings>{{"E510", "5101", "50", "40", "40", "4"},
                                        {"E510", "5102", "50", "160", "160", "16"}}));
    }
}

// Layout 002 settles the ICMS-ST of each state of E200 apart, as the later layouts do: each
// state's E210 and E250 carry its own settlement, not the sum of every state's.
TEST_F(BlocosDEG1002_004, Layout002SettlesTheIcmsStOfEachStateApart)
{
    abre("002");
    nota({.id = 1, .data = "2009-03-10", .entidade = 70});
    nota({.id = 2, .data = "2009-03-10"});
    exec("UPDATE telva_nfe.nota_fiscal SET uf = CASE id_nota_fiscal WHEN 1 THEN 'SP' ELSE 'MS' END");
    // Gives each state 3.50 of ICMS-ST in its documents, a value different from both settlements
    // below, so the expected figures can only come from the settlements.
    exec("UPDATE telva_nfe.item_nota SET base_calculo_icms_st = 120, valor_icms_st = 3.5");
    // The amounts differ by state, 7 for SP and 3 for MS, so a mix-up shows at once: a sum over
    // the states would put 10,00 in both groups.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, uf, data_inicial, data_final,"
         " valor_saida, saldo_devedor, imposto_recolher, data_vencimento_recolher, codigo_receita_efd) VALUES"
         " (5, 1, 'S', 'SP', '2009-03-01', '2009-03-31', 7, 7, 7, '2009-04-09', '100099'),"
         " (6, 1, 'S', 'MS', '2009-03-01', '2009-03-31', 3, 3, 3, '2009-04-09', '100099')");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // Per state: VL_RETENCAO_ST and VL_ICMS_RECOL_ST of E210, VL_OR of E250.
    std::map<std::string, Strings> porEstado;
    // E210 and E250 do not name their state. It is kept from the E200 that opens the group, which
    // works because the groups are written one after the other.
    std::string estado;
    for (const EfdLine& line : linhas()) {
        if (line.code() == "E200")
            estado = line.field(2);
        else if (line.code() == "E210")
            porEstado[estado].insert(porEstado[estado].end(), {line.field(8), line.field(13)});
        else if (line.code() == "E250")
            porEstado[estado].push_back(line.field(3));
    }
    // Three values per state, in the order the lines are read: the two fields of E210, then the
    // one of E250.
    EXPECT_EQ(porEstado, (std::map<std::string, Strings>{{"MS", {"3,00", "3,00", "3,00"}},
                                                         {"SP", {"7,00", "7,00", "7,00"}}}));
}

// The IPI settlement's adjustment items are E530 lines that add up to the other debits and
// credits of E520: a debit or credit history that is no reversal, with the item's code, else its
// history's, else the guide's generic one, and the item's note, else the history's text.
TEST_F(BlocosDEG1002_004, TheIpiAdjustmentItemsAreTheE530LinesThatE520Sums)
{
    nota({.id = 1, .total = "200"});
    exec("UPDATE telva_nfe.item_nota SET cst_ipi = '50', base_calculo_ipi = total_item, aliquota_ipi = 10,"
         " valor_ipi = total_item / 10");
    // The four histories cover the cases: a debit with no code, a credit with its own code, a
    // reversal, and a credit with no code whose item brings one.
    exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno, codigo_ajuste) VALUES"
         " (1, 'OUTROS DEBITOS', 'D', 0, NULL), (2, 'CREDITO PRESUMIDO', 'C', 0, '010'),"
         " (3, 'ESTORNO', 'C', 1, NULL), (4, 'OUTROS CREDITOS', 'C', 0, NULL)");
    // The IPI settlement is inserted with no period of its own. It shares id 1 with this ICMS
    // settlement, which holds the dates.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
         " VALUES (1, 1, 'P', '2011-03-01', '2011-03-31')");
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) VALUES (1, 1)");
    // Item 3 belongs to the reversal history, and its 99 is large enough to be noticed if it
    // slipped into E520 or E530.
    exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi,"
         " codigo_ajuste, valor, observacao) VALUES (1, 1, 1, NULL, 12.5, NULL), (2, 1, 2, NULL, 4, 'PRESUMIDO'),"
         " (3, 1, 3, NULL, 99, NULL), (4, 1, 4, '011', 1.5, NULL)");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    // 10% of 200 gives 20,00 of debits. Adding 12,50 and taking off 5,50, which is 4,00 plus 1,50,
    // leaves 27,00.
    EXPECT_EQ(linha("E520").fields, (Strings{"E520", "0,00", "20,00", "0,00", "12,50", "5,50", "0,00", "27,00"}));
    const auto e530 = linhasDoRegistro(linhas(), "E530");
    // Each line shows one step of the fallback for the code: 199 is the generic one, 010 comes
    // from the history and 011 from the item. Only item 2 has a note, so the others take the
    // history's description.
    EXPECT_EQ(e530, (std::vector<Strings>{{"E530", "0", "12,50", "199", "9", "", "OUTROS DEBITOS"},
                                          {"E530", "1", "4,00", "010", "9", "", "PRESUMIDO"},
                                          {"E530", "1", "1,50", "011", "9", "", "OUTROS CREDITOS"}}));
}

// The settlements balance as the guide does it: their documents' totals and previous credit, the
// adjustment lines by the kind of their code, the special debits apart, and obligations that add
// up to the amount to pay and the special debits; a credit balance carries the deductions over.
TEST_F(BlocosDEG1002_004, TheSettlementsBalanceTheirAdjustmentLinesAndTheirObligationsAddUpToWhatIsDue)
{
    // At 17% this exit gives the 170,00 of debits in E110. The entry of 200 and the return of 40
    // together give the 40,80 of credits.
    nota({.id = 1, .total = "1000"});
    nota({.id = 2, .tipo = 0, .emitente = 1, .entidade = 70, .total = "200"});
    // A return from São Paulo with its ICMS-ST, which lists the state in E200.
    nota({.id = 3, .tipo = 0, .emitente = 1, .entidade = 70, .total = "40"});
    exec("UPDATE telva_nfe.nota_fiscal SET uf = 'SP' WHERE id_nota_fiscal = 3");
    exec("UPDATE telva_nfe.item_nota SET cfop = '2411', base_calculo_icms_st = 20, valor_icms_st = 2.25"
         " WHERE id_nota_fiscal = 3");
    // The type tells what is adjusted and estorno turns it round: the reversal of a credit (2)
    // adds to the debits, and the reversal of a debit (4) adds to the credits. Type 'E' is a
    // deduction, and extra_apuracao sets history 6 apart as a special debit.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao) VALUES"
         " (1, 'OUTROS DEBITOS', 'D', 0, 0), (2, 'ESTORNO DE CREDITO', 'C', 1, 0), (3, 'OUTROS CREDITOS', 'C', 0, 0),"
         " (4, 'ESTORNO DE DEBITO', 'D', 1, 0), (5, 'DEDUCOES', 'E', 0, 0), (6, 'FUNDO', 'D', 0, 1)");
    // The settlement's own balances are not the guide's: the file computes its own.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, uf, data_inicial, data_final,"
         " valor_saida, valor_entrada, estorno_credito, deducao, saldo_devedor, imposto_recolher,"
         " data_vencimento_recolher, codigo_receita_efd) VALUES"
         " (1, 1, 'P', NULL, '2011-03-01', '2011-03-31', 170, 40.80, 999, 999, 999, 999, '2011-04-10', '310'),"
         " (2, 1, 'S', 'SP', '2011-03-01', '2011-03-31', 7, 0, 0, 0, 999, 999, '2011-04-09', '100099')");
    // An information entry (origin I) is no adjustment of the settlement.
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor,"
         " data_vencimento, origem) VALUES (1, 1, 1, 10, NULL, NULL), (2, 1, 2, 20, NULL, 'M'), (3, 1, 3, 30, NULL, NULL),"
         " (4, 1, 4, 40, NULL, NULL), (5, 1, 5, 5, NULL, NULL), (6, 1, 6, 25, '2011-04-15', 'U'),"
         " (7, 2, 1, 1.5, NULL, NULL), (8, 2, 3, 0.5, NULL, NULL), (9, 1, 6, 900, NULL, 'I')");
    // Both cases use the same documents and adjustments; only the credit brought from the previous
    // period changes, and with it the balance and the list of obligations.
    struct Caso {
        const char* anterior;
        Strings e110;
        std::vector<Strings> e116;
    };
    const Strings especial{"E116", "090", "25,00", "15042011", "310", "", "", "", "FUNDO", "032011"};
    // 170 + 10 + 20 - 40,80 - 30 - 40 = 89,20, less 5 of deductions gives 84,20 to pay. With 200
    // of earlier credit the balance is -110,80; nothing is due, and the 5 of deductions raise the
    // credit carried over to 115,80.
    for (const Caso& caso :
         {Caso{"0",
               {"E110", "170,00", "0,00", "10,00", "20,00", "40,80", "0,00", "30,00", "40,00", "0,00", "89,20", "5,00",
                "84,20", "0,00", "25,00"},
               {{"E116", "000", "84,20", "10042011", "310", "", "", "", "", "032011"}, especial}},
          Caso{"200",
               {"E110", "170,00", "0,00", "10,00", "20,00", "40,80", "0,00", "30,00", "40,00", "200,00", "0,00",
                "5,00", "0,00", "115,80", "25,00"},
               {especial}}}) {
        SCOPED_TRACE(caso.anterior);
        exec(std::string("UPDATE telva_fis.apuracao_icms SET saldo_credor_periodo_anterior = ") + caso.anterior
             + " WHERE id_apuracao_icms = 1");

        gera();

        // Default options here, not the ones of the fixtures that the other tests pass.
        expectFile002_004FollowsTheRules(caminho(), {});
        EXPECT_EQ(linha("E110").fields, caso.e110);
        const auto e116 = linhasDoRegistro(linhas(), "E116");
        // The obligations add up to 109,20 in the first case, 84,20 plus 25,00. In the second only
        // the special debit remains, with no line for a zero balance.
        EXPECT_EQ(e116, caso.e116);
        Strings e111;
        for (const EfdLine& line : withCode(linhas(), "E111"))
            e111.push_back(line.field(2));
        // The fourth character follows the kind of adjustment, 0 to 5, in the order of histories 1
        // to 6. The third is 0 for the company's own ICMS and 1 for ICMS-ST, as in the E220 codes
        // below.
        EXPECT_EQ(e111, (Strings{"MS009999", "MS019999", "MS029999", "MS039999", "MS049999", "MS059999"}));
        EXPECT_EQ(linha("E210").fields, (Strings{"E210", "1", "0,00", "2,25", "0,00", "0,50", "0,00", "7,00", "1,50",
                                                 "0,00", "5,75", "0,00", "5,75", "0,00", "0,00"}));
        const auto e220 = withCode(linhas(), "E220");
        ASSERT_EQ(e220.size(), 2u);
        EXPECT_EQ(e220[0].fields, (Strings{"E220", "MS109999", "OUTROS DEBITOS", "1,50"}));
        EXPECT_EQ(e220[1].fields, (Strings{"E220", "MS129999", "OUTROS CREDITOS", "0,50"}));
        // The obligation takes the computed 5,75, not the 999 stored in the settlement, while the
        // due date and revenue code do come from the stored row.
        EXPECT_EQ(linha("E250").fields, (Strings{"E250", "999", "5,75", "09042011", "100099", "", "", "", "", "032011"}));
    }
}

TEST_F(BlocosDEG1002_004, TheGoodsOfCiapHaveTheirRegistersInBlockZeroAndTheirAppropriationInBlockG)
{
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " grupo_contas, ativa, data_criacao) VALUES (900, 1, '1231', '1.2.3.01', 'MAQUINAS', '01', 1, '2010-01-02')");
    exec("INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2010-01-02')");
    exec("INSERT INTO telva_fis.categoria_bem VALUES (1, 'MAQUINAS', 900)");
    // The entry that acquired the good within the period, and an exit of the period.
    nota({.id = 300, .tipo = 0, .emitente = 1, .entidade = 80, .total = "4800"});
    // This number ties the good to the invoice item that brought it in:
    // bem.sequencial_item_entrada of MAQ-1 holds the same 7300.
    exec("UPDATE telva_nfe.item_nota SET sequencial_item = 7300 WHERE id_nota_fiscal = 300");
    nota({.id = 301, .total = "1000"});
    exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_categoria_bem, id_objeto_custo,"
         " localizacao, vida_util, data_aquisicao, valor_original_ciap, sequencial_item_entrada) VALUES"
         " (1, 1, 'MAQ-1', 'MAQUINA NOVA', 1, 1, 'LINHA 1', 10, '2011-03-03', 480, 7300),"
         " (2, 1, 'MAQ-0', 'MAQUINA ANTIGA', 1, 1, 'LINHA 2', 10, '2010-01-10', 960, NULL)");
    // The instalments are a 48th of each good's credit: 480 / 48 = 10 for the new machine and 960
    // / 48 = 20 for the old one.
    exec("INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms,"
         " numero_parcela) VALUES (1, 1, '2011-03-31', 10, 1), (2, 2, '2011-03-31', 20, 15)");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    Strings bloco0;
    // The codes all have four digits, so comparing them as text keeps their numeric order. 0400
    // and 0450 lie in the range but have nothing to do with the goods.
    for (const EfdLine& line : linhas())
        if (line.code() >= "0300" && line.code() <= "0600" && line.code() != "0400" && line.code() != "0450")
            bloco0.push_back(line.code());
    // Each good has its own 0300 and 0305, but the account and the cost centre they share are
    // listed once.
    EXPECT_EQ(bloco0, (Strings{"0300", "0305", "0300", "0305", "0500", "0600"}));
    // The useful life of 10 is written in months, 10 x 12 = 120.
    EXPECT_EQ(withCode(linhas(), "0305")[0].fields, (Strings{"0305", "CC-1", "LINHA 1", "120"}));
    EXPECT_EQ(linha("0500").field(6), "1.2.3.01");
    // Two goods give two G125, but only one G130 and G140: the old machine has no entry item to
    // point to.
    EXPECT_EQ(codigos('G'), (Strings{"G001", "G110", "G125", "G125", "G130", "G140", "G990"}));
    EXPECT_EQ(linha("G001").field(2), "0");
    // The opening 960,00 is the old machine's credit alone, as the new one was acquired within the
    // period. The instalments add up to 30,00, and as the exits counted, 1000 of 1000, give a
    // ratio of 1,0000, all of it is appropriated.
    EXPECT_EQ(linha("G110").fields, (Strings{"G110", "01032011", "31032011", "960,00", "30,00", "1000,00", "1000,00",
                                             "1,0000", "30,00", "0,00"}));
    EXPECT_EQ(linha("G130").fields, (Strings{"G130", "1", "80", "55", "1", "300", "", "10032011"}));
}

TEST_F(BlocosDEG1002_004, AContingencyRangeListsItsCancelledAndVoidedNumbersAndLayout002HasNone)
{
    exec("INSERT INTO telva_nfe.param_nfe_contingencia VALUES (1, '12345')");
    for (const int id : {41, 42, 43})
        nota({.id = id});
    // Puts all three invoices under the same contingency form and parameter, which is what joins
    // them in one range.
    exec("UPDATE telva_nfe.nota_fiscal SET codigo_forma_emissao = 2, id_param_nfe_contingencia = 1");
    exec("UPDATE telva_nfe.nota_fiscal SET situacao_nfe = 'C' WHERE id_nota_fiscal = 42");

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("1001").field(2), "0");
    // The cancelled 42 does not split the range: 1700 runs from 41 to 43, and 1710 then singles
    // out 42 as a range of one number.
    EXPECT_EQ(linha("1700").fields, (Strings{"1700", "02", "55", "1", "", "41", "43", "12345"}));
    EXPECT_EQ(linha("1710").fields, (Strings{"1710", "42", "42"}));

    // Moves the same invoices from 2011 to 2009, into a period of layout 002, so that the
    // registers are missing because of the layout and not for want of invoices.
    exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = data_emissao - INTERVAL '2 years',"
         " data_saida_entrada = data_saida_entrada - INTERVAL '2 years'");
    abre("002");
    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(codigos('1'), (Strings{"1001", "1990"}));
}


TEST_F(BlocosDEG1002_004, AnExportListsTheInvoicesOfItsContainersWithTheItemsNamedAsBlockZeroNamesThem)
{
    // The item is the code expected in 1105: the plain 601 in layout 004, P601 in layout 003. The
    // last case repeats layout 004 with no settlement.
    struct Caso {
        const char* leiaute;
        const char* ano;
        const char* item;
        bool apuracao = true;
    };
    // A company without an ICMS settlement of the period still lists its exports, by their
    // bill-of-lading date.
    for (const Caso& caso : {Caso{"004", "2011", "601"}, Caso{"003", "2010", "P601"},
                             Caso{"004", "2011", "601", false}}) {
        SCOPED_TRACE(std::string(caso.leiaute) + (caso.apuracao ? "" : " without a settlement"));
        const std::string a = caso.ano;
        // Rows are removed from the dependent tables first. The country, sales order and order
        // rows stay from pass to pass, which is why their inserts ignore conflicts.
        exec("DELETE FROM telva_ven.container");
        exec("DELETE FROM telva_ven.invoice");
        exec("DELETE FROM telva_nfe.item_nota");
        exec("DELETE FROM telva_nfe.nota_fiscal");
        exec("DELETE FROM telva_fis.apuracao_icms");
        // In the last case the test takes the settlement upon itself and inserts none, so the
        // export runs without one.
        apuracaoDoTeste = !caso.apuracao;
        exec("INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex) VALUES (249, 'EUA', '2496', '249')"
             " ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_ven.ordem_venda (id_ordem_venda, pais_destino) VALUES (1, 249) ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_ven.invoice (id_invoice, id_ordem_venda, numero_re, numero_bl, data_bl, data_averbacao_sd)"
             " VALUES (1, 1, '11/0001234-001', 'BL-1', '" + a + "-03-12', '" + a + "-03-15')");
        exec("INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (10, 1, 'F')"
             " ON CONFLICT DO NOTHING");
        exec("INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido, exportacao_indireta) VALUES"
             " (1, 1, 10, 0)");
        // The text built for the date lives only until the end of this statement, so the pointer
        // must not be kept beyond the call.
        nota({.id = 1, .data = (a + "-03-08").c_str()});
        const std::string chave = chaveDeAcesso("50", a.substr(2) + "03", "11222333000181", 1, 1);
        // Order 10 is the link between the invoice and the export: the container names the same
        // order and the export invoice it belongs to.
        exec("UPDATE telva_nfe.nota_fiscal SET sequencial_pedido = 10, chave_acesso = '" + chave + "'");
        abre(caso.leiaute);

        gera();

        // Without a settlement E110 has zeros, which the rule finds short of the exit's ICMS.
        RuleOptions regras = regrasDosFixtures();
        // Left out of the general check only to be verified on its own just below, where the exact
        // finding is expected: none with a settlement, and one for the 17,00 of the exit without
        // it.
        regras.skip.insert("settlement");
        expectFile002_004FollowsTheRules(caminho(), regras);
        EXPECT_EQ(findingsOf(caminho(), "settlement"),
                  caso.apuracao ? Strings{}
                                : Strings{"E110 field VL_TOT_DEBITOS: 0,00, the ICMS of the exits' analytical lines gives "
                                          "17,00"});
        EXPECT_EQ(linha("1001").field(2), "0");
        // The export registration loses its punctuation, 11/0001234-001 becoming 110001234001. The
        // bill-of-lading date, the 12th, fills three of the date fields, and the country is
        // written as 249, not by its code 2496.
        EXPECT_EQ(linha("1100").fields, (Strings{"1100", "0", "1", "1203" + a, "0", "110001234001", "1203" + a, "BL-1",
                                                 "1203" + a, "1503" + a, "10", "249"}));
        EXPECT_EQ(linha("1105").fields, (Strings{"1105", "55", "1", "1", chave, "0803" + a, caso.item}));
    }
}

TEST_F(BlocosDEG1002_004, TheProducersOfMatoGrossoExemptFromRegistrationGiveTheirValuesPerMunicipality)
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MT', 'MATO GROSSO', 51) ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES (9005, 'CUIABA', 'MT', 5103403)");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " uf, id_cidade, endereco, numero, bairro) VALUES"
         " (90, 90, 'PRODUTOR RURAL', 'F', '987.654.321-00', 'ISENTO', 'MT', 9005, 'FAZENDA', 'SN', 'ZONA RURAL')");
    // Two entries from the same producer, with origin 'FE', so that the register has something to
    // add up.
    for (const int id : {51, 52}) {
        nota({.id = id, .tipo = 0, .emitente = 1, .entidade = 90});
        exec("UPDATE telva_nfe.nota_fiscal SET origem = 'FE' WHERE id_nota_fiscal = " + std::to_string(id));
    }
    // A producer of Mato Grosso with a registration gives none.
    nota({.id = 53, .tipo = 0, .emitente = 1, .entidade = 72});

    gera();

    expectFile002_004FollowsTheRules(caminho(), regrasDosFixtures());
    EXPECT_EQ(linha("1001").field(2), "0");
    // One line for the item and municipality: the two entries of 100 make 200,00, and the entry
    // from the registered producer adds nothing.
    EXPECT_EQ(linha("1400").fields, (Strings{"1400", "E601", "5103403", "200,00"}));
}

}
}
