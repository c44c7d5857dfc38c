// Blocks D and E of the layout 009 file: each transport model with the registers it calls for,
// the voided CT-e numbers, the communication invoices; the own-ICMS settlement with its
// adjustments and obligation, one ICMS-ST group per state, the IPI settlement of an industrial
// informant only. Every file read back against the guide.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"
#include "tests/efd/registros.hpp"

#include <algorithm>
#include <map>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

// Each test puts its rows in by SQL, writes the file with gera(), has it checked by esperaRegras()
// and then compares lines field by field as text. The constructor adds what the documents refer
// to, documento() builds a document on top of that, and codigos() reduces a block to its register
// codes. The tests about documents call fechaApuracao() before gera(); the settlement tests store
// their figures by hand and leave it out. Rows have to be in place before either call.
class BlocosDE009 : public Run009 {
protected:
    BlocosDE009()
    {
        // Entity 80 is the participant of the documents that documento() writes, and 81 is the
        // sender of the freights. Their tax numbers are stored with punctuation on purpose, since
        // the file must carry digits only.
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, cep, endereco, numero, bairro) VALUES"
             " (80, 80, 'TRANSPORTADORA LTDA', 'J', '22.333.444/0001-81', '28.111.222-3', 'MS', 9001, '79002000',"
             " 'RUA A', '1', 'CENTRO'),"
             " (81, 81, 'REMETENTE LTDA', 'J', '33.444.555/0001-81', 'ISENTO', 'MS', 9001, '79002000', 'RUA B', '2',"
             " 'CENTRO')");
        // The item that documento() inserts refers to unit UN, material 700 and product FRETE, so
        // these rows precede the first call.
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '0000.00.00')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " id_classificacao_fiscal) VALUES (700, 'FRETE', 'P', 'FRETE', 'UN', 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('FRETE', 'SERVICO DE FRETE', 700, 'UN')");
    }

    // A transport or communication document of company 1 with one item of 100, its ICMS 12% of
    // the base (none without base).
    void documento(int id, int tipo, const std::string& registro, const std::string& modelo,
                   const std::string& cst = "000", const std::string& base = "100", const std::string& icms = "")
    {
        // The id is also the document number, and the other keys derive from it: id 57 gives
        // sequencial_nota 5057 and item 5701. Tests use 5000 + id when they link a CT-e or a
        // freight by hand, so a change of this rule has to be carried into them.
        const std::string chave = std::to_string(id);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_entidade,"
             " sequencial_nota, registro_efd, modelo, serie, documento, data_emissao, data_saida_entrada, valor_total,"
             " modalidade_frete) VALUES (" + chave + ", 1, " + std::to_string(tipo) + ", " + (tipo == 1 ? "0" : "1")
             + ", 80, " + std::to_string(5000 + id) + ", '" + registro + "', '" + modelo + "', '1', " + chave
             + ", '2015-03-10', '2015-03-11', 100, 0)");
        // base and icms enter the statement as SQL text, so they need a dot as decimal sign. With
        // icms empty the database computes it, 100 * 0.12 = 12. A caller passes icms when the
        // product would not be the wanted amount, as with 8334.42 * 0.12 = 1000.1304 against
        // 1000.13. The item's total stays 100 whatever the base is.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto,"
             " unidade_medida,"
             " quantidade, total_item, valor_contabil, cst_icms, cfop, base_calculo_icms, aliquota_icms, valor_icms)"
             " VALUES (" + chave + "01, " + chave + ", 1, 700, 'FRETE', 'UN', 1, 100, 100, '" + cst + "', '"
             + (tipo == 1 ? "5353" : "1353") + "', " + base + ", CASE WHEN " + base + " > 0 THEN 12 ELSE 0 END, "
             + (icms.empty() ? base + " * 0.12" : icms) + ")");
    }

    Strings codigos(char bloco) const
    {
        // File order, repeats and the opening and closing registers are kept, so comparing the
        // result with a list also pins down the sequence and number of the block's lines.
        Strings out;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == bloco)
                out.push_back(line.code());
        return out;
    }
};

TEST_F(BlocosDE009, EachTransportModelWritesItsOwnRegisters)
{
    // An exempt CT-e: no base, no ICMS.
    documento(57, 1, "D100", "57", "140", "0");
    // 5057 is the sequencial_nota of document 57, whose D100 must then show this key in field 10.
    exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, chave_acesso) VALUES"
         " (1, 1, 5057, '50150311222333000181570010000000571000000573')");
    // The carriage return must not reach the file, where a line break ends a record; D195 below
    // expects a space in its place.
    exec("INSERT INTO telva_fis.observacao_livro VALUES (1000057, 57, 'FRETE' || chr(13) || 'INTERESTADUAL')");
    documento(70, 1, "D100", "07");
    documento(80, 1, "D100", "08");
    documento(99, 1, "C100", "55");  // the sales invoice that the model 08 document carries
    // Row 1 belongs to document 70 and row 2 to document 80, by 5000 + id. Only row 2 names a
    // carried invoice, 5099, which is document 99 and gives D162 its number. The blanks around
    // ABC1234 check the trimming, and 100.55 differs from the invoice's 100 so that D130 shows it
    // takes the freight's own value.
    exec("INSERT INTO telva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida_frete,"
         " id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total, id_entidade_remetente,"
         " id_entidade_destinatario, sequencial_nota_saida) VALUES"
         " (1, 1, 5070, 9001, 9001, ' ABC1234 ', 'MS', 0, 100, 81, 80, NULL),"
         " (2, 1, 5080, 9001, 9001, 'XYZ9876', 'MS', 1, 100.55, 81, 80, 5099)");
    // Number 77 has no row in nota_fiscal, so its D100 can only come from this table.
    exec("INSERT INTO telva_fis.inutilizacao_cte VALUES (1, 1, '2015-03-20', '1', '77')");

    fechaApuracao();
    gera();

    esperaRegras();
    // Groups the D lines under the number of the D100 that precedes them, which keeps the checks
    // independent of the order of the documents. field() counts from 1 with the register code as
    // field 1, so the document number, field(9), is fields[8].
    std::map<std::string, Strings> porDocumento;
    std::string atual;
    for (const EfdLine& line : linhas()) {
        if (line.code() == "D100")
            atual = line.field(9);
        if (line.code()[0] == 'D' && line.code() != "D001" && line.code() != "D990")
            porDocumento[atual].push_back(line.code());
    }
    // operator[] yields an empty list for a number that is not in the map, so a missing document
    // fails here as an ordinary difference.
    EXPECT_EQ(porDocumento["57"], (Strings{"D100", "D190", "D195"}));
    EXPECT_EQ(porDocumento["70"], (Strings{"D100", "D110", "D120", "D190"}));
    EXPECT_EQ(porDocumento["80"], (Strings{"D100", "D130", "D160", "D162", "D190"}));
    EXPECT_EQ(porDocumento["77"], (Strings{"D100"}));
    EXPECT_EQ(linha("D001").field(2), "0");

    const auto d100 = withCode(linhas(), "D100");
    const auto& cte = *std::find_if(d100.begin(), d100.end(), [](const EfdLine& l) { return l.field(9) == "57"; });
    EXPECT_EQ(cte.field(10), "50150311222333000181570010000000571000000573");
    EXPECT_EQ(cte.field(12), "11032015");  // exits: the exit date
    EXPECT_EQ(cte.field(13), "0");
    EXPECT_EQ(cte.field(17), "1");
    const auto& inutilizado =
        *std::find_if(d100.begin(), d100.end(), [](const EfdLine& l) { return l.field(9) == "77"; });
    // A voided number has situation 05 and only what identifies it: direction, issuer, model,
    // series and number. Participant, key, dates and values are empty, not zero.
    EXPECT_EQ(inutilizado.fields, (Strings{"D100", "1", "0", "", "57", "05", "1", "", "77", "", "", "", "", "", "", "",
                                           "", "", "", "", "", "", ""}));
    // CST 140 counts under origin 0.
    const auto d190 = withCode(linhas(), "D190");
    // The zero base makes the rate 0,00 too, while the operation value stays at the item's 100,00.
    EXPECT_EQ(std::find_if(d190.begin(), d190.end(), [](const EfdLine& l) { return l.field(2) == "040"; })->fields,
              (Strings{"D190", "040", "5353", "0,00", "100,00", "0,00", "0,00", "0,00", ""}));
    EXPECT_EQ(linha("D195").fields, (Strings{"D195", "000057", "FRETE INTERESTADUAL"}));
    EXPECT_EQ(linha("D110").fields, (Strings{"D110", "1", "FRETE", "100,00", "0"}));
    EXPECT_EQ(linha("D120").fields, (Strings{"D120", "5002704", "5002704", "ABC1234", "MS"}));
    EXPECT_EQ(linha("D130").fields, (Strings{"D130", "", "", "2", "5002704", "5002704", "XYZ9876", "100,55", "0,00",
                                             "0,00", "0,00", "0,00", "100,55", "MS"}));
    // Sender 81 comes first, with its ISENTO registration written as an empty field, then
    // recipient 80, whose 28.111.222-3 becomes 281112223.
    EXPECT_EQ(linha("D160").fields,
              (Strings{"D160", "", "33444555000181", "", "5002704", "22333444000181", "281112223", "5002704"}));
    EXPECT_EQ(linha("D162").field(4), "99");
}

TEST_F(BlocosDE009, CommunicationEntriesHaveNoItemLines)
{
    // Type 0 makes documento() write an entry with CFOP 1353. The document does have an item row,
    // which must feed D590 without producing a line of its own between D500 and D590.
    documento(21, 0, "D500", "21");

    fechaApuracao();
    gera();

    esperaRegras();
    EXPECT_EQ(codigos('D'), (Strings{"D001", "D500", "D590", "D990"}));
    // This is data_saida_entrada; the document was issued a day earlier, on the 10th.
    EXPECT_EQ(linha("D500").field(11), "11032015");
    EXPECT_EQ(linha("D500").field(24), "1");
    EXPECT_EQ(linha("D590").fields,
              (Strings{"D590", "000", "1353", "12,00", "100,00", "100,00", "12,00", "0,00", "0,00", "0,00", ""}));
}

TEST_F(BlocosDE009, TheSettlementWritesItsAdjustmentsObligationAndOneGroupPerState)
{
    // The documents the settlement's debits and credits come from.
    documento(71, 1, "D100", "07", "000", "8334.42", "1000.13");
    documento(72, 0, "D100", "07", "000", "3333.33", "400");
    exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS A RECOLHER')");
    // Without a WHERE this changes the settlement row that is already there, number 10 in the
    // items below. The figures agree with those items: 1000.13 + 50.5 + 5 - 400 - 20 = 635.63. The
    // third decimal of 1000.129 checks that E110 rounds it to 1000,13.
    exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 1000.129, valor_entrada = 400, estorno_credito = 5, saldo_devedor = 635.63,"
         " imposto_recolher = 635.63, data_vencimento_recolher = '2015-04-10', codigo_receita_efd = '046-2',"
         " id_tabela_obrigacao_icms = 1");
    // estorno reverses the effect of tipo: history 3 is a credit with estorno 1, so its amount is
    // a credit taken back and raises the tax due.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
         " (1, ' OUTROS DEBITOS ', 'D', 0), (2, 'OUTROS CREDITOS', 'C', 0), (3, 'ESTORNO DE CREDITO', 'C', 1)");
    // The item with id 1 is expected as the last of the three E111 lines, so the file does not
    // follow the item ids.
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
         " codigo_ajuste, valor) VALUES (1, 10, 3, 'MS010001', 5), (2, 10, 1, 'MS000001', 50.5), (3, 10, 2, 'MS020001', 20)");
    // SP is inserted first but written after PR. SP closes at 300 + 7 + 10 = 317; PR closes at its
    // 200 and has no items, hence no E220.
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, estorno_credito,"
         " saldo_devedor, imposto_recolher, id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher)"
         " VALUES (1, 10, 'SP', 300, 10, 317, 317, 1, '100099', '2015-04-09'),"
         " (2, 10, 'PR', 200, 0, 200, 200, 1, '100102', '2015-04-09')");
    // The credit reversals of SP are the item of their history, as the settlement adds them up.
    exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st, id_apuracao_icms,"
         " id_historico_icms, codigo_ajuste, valor) VALUES (1, 1, 10, 1, 'SP100001', 7), (2, 1, 10, 3, 'SP110001', 10)");

    gera();

    esperaRegras();
    // Each E200 is followed by its own E210, E220 and E250 lines before the next state begins.
    // E500 and E520 appear although the test inserts no IPI settlement, and E520 is then all
    // zeros.
    EXPECT_EQ(codigos('E'), (Strings{"E001", "E100", "E110", "E111", "E111", "E111", "E116", "E200", "E210", "E250",
                                     "E200", "E210", "E220", "E220", "E250", "E500", "E520", "E990"}));
    EXPECT_EQ(linha("E110").fields, (Strings{"E110", "1000,13", "0,00", "50,50", "5,00", "400,00", "0,00", "20,00", "0,00",
                                             "0,00", "635,63", "0,00", "635,63", "0,00", "0,00"}));
    const auto ajustes = withCode(linhas(), "E111");
    // The description loses its outer blanks, and the value is written without padding, 50,5,
    // where E110 has 50,50.
    EXPECT_EQ(ajustes[0].fields, (Strings{"E111", "MS000001", "OUTROS DEBITOS", "50,5"}));
    EXPECT_EQ(ajustes[2].fields, (Strings{"E111", "MS010001", "ESTORNO DE CREDITO", "5"}));
    EXPECT_EQ(linha("E116").fields,
              (Strings{"E116", "000", "635,63", "10042015", "046-2", "", "", "", "", "032015"}));
    EXPECT_EQ(withCode(linhas(), "E200")[0].field(2), "PR");
    const auto st = withCode(linhas(), "E210");
    EXPECT_EQ(st[1].field(8), "300,00");
    EXPECT_EQ(st[1].field(9), "17,00");  // ST debit adjustments plus the credit reversals
    EXPECT_EQ(withCode(linhas(), "E220")[0].fields, (Strings{"E220", "SP100001", "OUTROS DEBITOS", "7"}));
    EXPECT_EQ(withCode(linhas(), "E250")[1].fields,
              (Strings{"E250", "000", "317", "09042015", "100099", "", "", "", "", "032015"}));
    EXPECT_EQ(linha("E520").fields, (Strings{"E520", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
}

// E110 takes the adjustments by the kind their codes give, as the validator adds them up: a
// special debit is DEB_ESP with its own obligation, an information entry is no adjustment.
TEST_F(BlocosDE009, TheOwnSettlementAddsUpByTheCodesOfItsAdjustments)
{
    documento(71, 1, "D100", "07", "000", "8333.34", "1000");
    documento(72, 0, "D100", "07", "000", "3333.33", "400");
    exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS A RECOLHER')");
    // The balance is 1000 + 10 - 400 - 100 brought forward = 510, and less the deduction of 10 it
    // leaves 500 to pay. The special debit of 12.5 and the information entry of 99 are in neither
    // figure.
    exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 1000, valor_entrada = 400, saldo_credor_periodo_anterior = 100,"
         " saldo_devedor = 510, deducao = 10, imposto_recolher = 500, data_vencimento_recolher = '2015-04-10',"
         " codigo_receita_efd = '046-2', id_tabela_obrigacao_icms = 1");
    // Histories 1, 3 and 4 are all plain debits, so a sum by history would give 10 + 12.5 + 99 =
    // 121.5 of debit adjustments where E110 must show 10,00.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
         " (1, 'OUTROS DEBITOS', 'D', 0), (2, 'DEDUCOES', 'E', 0), (3, 'FEEF', 'D', 0), (4, 'FUNDO INFORMATIVO', 'D', 0)");
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
         " codigo_ajuste, valor, origem, data_vencimento) VALUES (1, 10, 1, 'MS000001', 10, 'M', NULL),"
         " (2, 10, 2, 'MS040001', 10, 'M', NULL), (3, 10, 3, 'MS050001', 12.5, 'F', '2015-04-05'),"
         " (4, 10, 4, 'MS40000029', 99, 'I', NULL)");

    gera();

    esperaRegras();
    EXPECT_EQ(linha("E110").fields, (Strings{"E110", "1000,00", "0,00", "10,00", "0,00", "400,00", "0,00", "0,00", "0,00",
                                             "100,00", "510,00", "10,00", "500,00", "0,00", "12,50"}));
    EXPECT_EQ(withCode(linhas(), "E111").size(), 3u);
    const auto obrigacoes = withCode(linhas(), "E116");
    ASSERT_EQ(obrigacoes.size(), 2u);
    EXPECT_EQ(obrigacoes[0].field(3), "500");
    // The special debit takes its amount and due date from the item and the text in field 9 from
    // the history, while 046-2 is the revenue code of the settlement row.
    EXPECT_EQ(obrigacoes[1].fields, (Strings{"E116", "090", "12,5", "05042015", "046-2", "", "", "", "FEEF", "032015"}));
}

// The IPI adjustments of an industrial informant are E530 lines that add up to the other debits
// and credits of E520, the reversals the settlement row keeps on the side its closing counts them.
TEST_F(BlocosDE009, TheIpiAdjustmentsAreTheE530LinesThatE520Sums)
{
    // History 3 is a debit with estorno 1, so its amount counts as a credit. Histories 2 and 3
    // have no codigo_ajuste, and their E530 lines show 099.
    exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno, codigo_ajuste) VALUES"
         " (1, 'OUTROS DEBITOS', 'D', 0, '101'), (2, 'OUTROS CREDITOS', 'C', 0, NULL), (3, 'ESTORNO', 'D', 1, NULL)");
    // The reversal of 1 stands both in this row and in item 3 below, and must count once: 7.25 -
    // (2 + 1) = 4.25.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, estorno_debito, saldo_devedor,"
         " imposto_recolher) VALUES (10, 1, 1, 4.25, 4.25)");
    exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi, valor,"
         " observacao) VALUES (1, 10, 1, 7.25, 'DEBITO' || chr(13) || chr(10) || 'DO MES'), (2, 10, 2, 2, NULL),"
         " (3, 10, 3, 1, NULL)");

    gera();

    esperaRegras();
    EXPECT_EQ(linha("E520").fields, (Strings{"E520", "0,00", "0,00", "0,00", "7,25", "3,00", "0,00", "4,25"}));
    const auto e530 = linhasDoRegistro(linhas(), "E530");
    // The text is the item's observacao, with carriage return and line feed each replaced by a
    // space, hence the double blank. Without one, OUTROS CREDITOS comes from the history, but the
    // reversal has a fixed wording instead of the history's ESTORNO.
    EXPECT_EQ(e530, (std::vector<Strings>{{"E530", "0", "7,25", "101", "9", "", "DEBITO  DO MES"},
                                          {"E530", "1", "2,00", "099", "9", "", "OUTROS CREDITOS"},
                                          {"E530", "1", "1,00", "099", "9", "", "ESTORNO DE DEBITOS"}}));
}

TEST_F(BlocosDE009, AnInformantOfOtherActivitiesHasNoIpiSettlement)
{
    // The activity alone must remove E500 and E520: the first settlement test has no IPI row
    // either and still gets both.
    exec("UPDATE telva_fis.apuracao_icms SET atividade_preponderante = 1");

    gera();

    esperaRegras();
    EXPECT_EQ(codigos('E'), (Strings{"E001", "E100", "E110", "E990"}));
    EXPECT_EQ(linha("E110").field(2), "0,00");
}

}
}
