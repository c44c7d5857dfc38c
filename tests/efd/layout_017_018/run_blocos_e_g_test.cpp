// Blocks E and G of layout 018 on small fixtures of the January 2024 settlement (company 1, MS):
// the own-ICMS settlement with its entries, documents and obligations, ICMS-ST, DIFAL and FCP,
// IPI, and the CIAP appropriation with its movements.

#include "efd/layout_017_018/layout_018_hooks_e_g.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/efd/engine/efd_settlement.hpp"
#include "tests/efd/engine/stored_settlement.hpp"
#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "efd/engine/sql_source.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using Campos = std::vector<std::string>;

// A prefix test: with position 0, rfind can match only at the start of the text, so a long block
// listing is not searched further. An empty inicio matches any text.
bool comeca(const std::string& texto, const std::string& inicio)
{
    return texto.rfind(inicio, 0) == 0;
}

// Shared fixture of the block E and G tests. The constructor stores the master rows, the helpers
// add entries, invoices and items to them, and after gera() the readers pick lines out of the
// generated file. The tests update settlement 10 and do not insert it, so that row must already
// exist when their bodies start.
class BlocosEG : public Run018 {
protected:
    BlocosEG()
    {
        // nota() refers to these two ids directly: 500 is the party of entries and 501 the party
        // of exits. Changing an id here breaks every invoice a test stores.
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
             " (500, 'FORNECEDOR SP LTDA', 'J', '22333444000181', '110042490114', 'SP'),"
             " (501, 'CLIENTE MS LTDA', 'J', '44555666000181', '283222336', 'MS')");
        exec("INSERT INTO telva_mat.unidade_medida (unidade_medida, descricao) VALUES ('KG', 'QUILO'),"
             " ('UN', 'UNIDADE'), ('PC', 'PECA')");
        // The file is expected to name these materials M77, M78 and M79, as the assertions on
        // 0200, E113, C197 and G140 show. Their codes are consecutive, which the Fundersul test
        // uses to give each item another material.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, unidade_medida) VALUES"
             " (77, 'FARINHA', 'M', 'KG'), (78, 'EMPACOTADORA', 'M', 'UN'), (79, 'FURGAO', 'M', 'PC')");
        // The settlement rows refer to the id while the file shows the code, and the two differ:
        // id 6 comes out as 999 in E250, and id 3 as 003 in E116.
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms (id_tabela_obrigacao_icms, codigo_obrigacao, descricao)"
             " VALUES (1, '000', 'ICMS a recolher'), (3, '003', 'DIFAL'), (6, '999', 'ST')");
        // An entry's effect follows from its kind: tipo 'D' adds to the debits and 'C' to the
        // credits, while extra_apuracao = 1 keeps kind 8 out of the balance. The description
        // becomes the text of E111 for kinds 1 and 3.
        exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao,"
             " efd_gia, codigo_ajuste) VALUES"
             " (1, 'OUTROS DEBITOS', 'D', 0, 0, 1, 'MS000099'), (3, 'OUTROS CREDITOS', 'C', 0, 0, 1, 'MS020099'),"
             " (8, 'FEEF', 'D', 0, 1, 1, 'MS050001')");
    }

    // Books an entry into settlement 10. The value is SQL literal text, and the observation
    // carries the entry's own id, so a test can recognise which entry a line came from.
    void entrada(int id, int historico, const std::string& codigo, const std::string& valor,
                 const std::string& extra = "")
    {
        exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
             " codigo_ajuste, valor, observacao, origem, automatico) VALUES (" + std::to_string(id) + ", 10, " +
             std::to_string(historico) + ", '" + codigo + "', " + valor + ", 'OBSERVACAO " + std::to_string(id) +
             "', 'M', 0)");
        // extra is a raw SET list applied after the insert, so it can also override the defaults
        // above, as "automatico = 1" or "origem = 'F'" do.
        if (!extra.empty())
            exec("UPDATE telva_fis.apuracao_icms_item SET " + extra + " WHERE id_apuracao_icms_item = " +
                 std::to_string(id));
    }

    // An NF-e of company 1 (tipo 0 entry from 500, 1 exit to 501) on the day, authorised.
    void nota(int id, int tipo, const std::string& dia, const std::string& total, const std::string& extra = "")
    {
        // emitente is stored as 1 - tipo, so an entry gets 1 and an exit 0. The access key is the
        // id padded with fives to 44 characters, which keeps it different for each invoice, and
        // one date serves as issue and as movement date.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada,"
             " id_entidade, situacao_nfe, forma_pagamento, modalidade_frete, valor_total, total_produtos)"
             " VALUES (" + std::to_string(id) + ", 1, " + std::to_string(tipo) + ", " + std::to_string(1 - tipo) +
             ", " + std::to_string(id) + ", '55', '1', " + std::to_string(id) + ", lpad('" + std::to_string(id) +
             "', 44, '5'), '" + dia + "', '" + dia + "', " + (tipo == 0 ? "500" : "501") + ", 'A', 1, 0, " + total +
             ", " + total + ")");
        // Applied after the insert, so a test can change a default, such as the situation 'A' to
        // 'C' for a cancelled invoice.
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
    }

    // Item `numero` of the invoice (id nota*10+numero, item key the same): material 77 by default.
    void item(int nota, int numero, const std::string& cfop, const std::string& colunas, const std::string& valores)
    {
        // Item 1 of invoice 9301 becomes 93011, and the block G fixture refers to its items by
        // such ids. The scheme holds for item numbers up to 9; a tenth item would take an id of
        // the next invoice's range.
        const std::string id = std::to_string(nota * 10 + numero);
        // colunas follows a comma in the column list, so it must name at least one column, and
        // valores must give its values in the same order. The fixed cst_ipi '50' is the one the
        // E510 lines are expected to show.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_item,"
             " codigo_material, descricao, unidade_medida, quantidade, total_item, cfop, cst_icms, cst_ipi, cst_pis,"
             " cst_cofins, " + colunas + ") VALUES (" + id + ", " + std::to_string(nota) + ", " +
             std::to_string(numero) + ", " + id + ", 77, 'ITEM', 'KG', 1, 100, '" + cfop + "', '000', '50', '01', '01', " +
             valores + ")");
    }

    // Keeps the order of the file, which the sequence checks depend on. front() needs a non-empty
    // register code on each line.
    std::vector<EfdLine> bloco(char letra) const
    {
        std::vector<EfdLine> out;
        for (const EfdLine& line : linhas())
            if (line.code().front() == letra)
                out.push_back(line);
        return out;
    }

    // Joins the register codes with single spaces, so one string comparison covers both the
    // presence and the order of the lines. A block without lines gives an empty string.
    std::string codigos(char letra) const
    {
        std::string text;
        for (const EfdLine& line : bloco(letra))
            text += (text.empty() ? "" : " ") + line.code();
        return text;
    }

    // The inner index is one below the field number of field(): fields[0] is the register code, so
    // c197[6] here is the same value as field(7).
    std::vector<Campos> campos(const std::string& code) const
    {
        std::vector<Campos> out;
        for (const EfdLine& line : withCode(linhas(), code))
            out.push_back(line.fields);
        return out;
    }

    // The guide's arithmetic of the settlement registers over the file (the other families
    // of the check belong to the tests of their blocks).
    void expectSettlementFollowsTheGuide() const
    {
        RuleOptions options;
        options.skip = {"references", "unique", "documents", "identifiers"};
        // Each problem is added as a failure of its own and the loop goes on, so one run shows
        // them all.
        for (const std::string& problem : registerRuleProblems(linhas(), loadGuide(EFD_GUIDE_DIR, "018"), options))
            ADD_FAILURE() << problem;
    }
};

// The report's section of the stored settlement the documents contradict, for the run's month.
std::vector<LinhaSecao> diferencasDaApuracao()
{
    // Each row gives the register (followed by the state for E210 and E310), the field, the stored
    // value and the computed value. Company and month are fixed to those of the fixture, so a test
    // on another period could not use this function.
    return linhasSecao(efd::engine::SqlSource::resources(efd::layout018::SqlPrefix).text("Q_Inscricao"), 1,
                       db::DateTime::fromDate(2024, 1, 1), db::DateTime::fromDate(2024, 1, 31), SecaoApuracaoGravada,
                       "018");
}

// Totals stored without a document behind them: the file carries them, the report names each.
TEST_F(BlocosEG, SettlementWithoutEntriesGivesItsTotalsAndOnlyItsObligationToPay)
{
    // The stored figures agree with each other, 1000.55 - 400 = 600.55, yet no invoice is stored
    // to support them. The differences below therefore come from the documents and not from the
    // arithmetic of the row.
    exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 1000.55, valor_entrada = 400, saldo_devedor = 600.55,"
         " imposto_recolher = 600.55, saldo_credor_periodo_anterior = 0, id_tabela_obrigacao_icms = 1,"
         " codigo_receita_efd = '1015', data_vencimento_recolher = '2024-02-10' WHERE id_apuracao_icms = 10");
    // Set before the run because this test expects rows in the report; tests whose stored
    // settlement agrees with its documents leave it alone.
    apuracaoDivergente = true;

    gera();

    // With no invoices the computed side is 0,00 throughout. The comparison is also one of order:
    // within a register the rows are expected by field name.
    EXPECT_EQ(diferencasDaApuracao(), (std::vector<LinhaSecao>{{"E110", "VL_ICMS_RECOLHER", "600,55", "0,00"},
                                                               {"E110", "VL_SLD_APURADO", "600,55", "0,00"},
                                                               {"E110", "VL_TOT_CREDITOS", "400,00", "0,00"},
                                                               {"E110", "VL_TOT_DEBITOS", "1000,55", "0,00"}}));

    expectValidFrame(linhas(), Blocos018);
    EXPECT_EQ(codigos('E'), "E001 E100 E110 E116 E300 E310 E500 E520 E990");
    EXPECT_EQ(linha("E100").fields, (Campos{"E100", "01012024", "31012024"}));
    // The balance in field 11 is the debits less the credits, 1000,55 - 400,00 = 600,55, and
    // without deductions the same amount reaches field 13 as the tax to pay.
    EXPECT_EQ(linha("E110").fields, (Campos{"E110", "1000,55", "0,00", "0,00", "0,00", "400,00", "0,00", "0,00", "0,00",
                                            "0,00", "600,55", "0,00", "600,55", "0,00", "0,00"}));
    // Obligation id 1 appears as its code 000, the due date as ddmmyyyy, and the last field is the
    // month of the settlement.
    EXPECT_EQ(linha("E116").fields,
              (Campos{"E116", "000", "600,55", "10022024", "1015", "", "", "", "", "012024"}));
    // Without DIFAL rows: the own state with the empty-movement line.
    EXPECT_EQ(linha("E300").field(2), "MS");
    // The size is asserted first because index 21 is read below, and reading past a shorter vector
    // would be undefined. Positions are checked one by one, since this line mixes amounts written
    // "0,00" with bare zeros.
    const Campos e310 = linha("E310").fields;
    ASSERT_EQ(e310.size(), 22u);
    EXPECT_EQ(e310[1], "0");
    EXPECT_EQ(e310[10], "0,00");
    EXPECT_EQ(e310[11], "0");
    EXPECT_EQ(e310[21], "0");
    EXPECT_EQ(linha("E520").fields, (Campos{"E520", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    // The closing line counts itself: the nine codes of the sequence above include E001 and E990.
    EXPECT_EQ(linha("E990").field(2), "9");
}

// The three entries offset each other, a debit of 50 against credits of 20 and 30, so nothing is
// left to pay and E300 follows the last E111 without an E116 between them.
TEST_F(BlocosEG, EachEntryTakesItsDocumentsAndInformationUnderItsOwnE111)
{
    // A document refers to the model by id, and E113 must show the code: id 1 is the electronic
    // model 55 and id 2 the paper model 01.
    exec("INSERT INTO telva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES"
         " (1, '55', 'NF-E'), (2, '01', 'NOTA FISCAL')");
    entrada(101, 1, "MS000099", "50");
    entrada(102, 3, "MS020099", "20");
    // Automatic, of a kind listed one by one and also an exit credit the options list: once.
    entrada(103, 3, "MS020099", "30", "automatico = 1, tipo_ajuste = 'DI'");
    exec("UPDATE telva_fis.apuracao_icms SET saida_registro_e111 = 1 WHERE id_apuracao_icms = 10");
    exec("INSERT INTO telva_fis.historico_icms_inf_adicionais (id_hist_icms_adicionais, id_apuracao_icms_item,"
         " numero_processo, origem_processo, descricao) VALUES (1, 101, '123/2024', 0, 'PROCESSO')");
    // Both documents are stored with subseries 2, so the expected E113 lines prove the rule: it is
    // blank for model 55 and kept for model 01. The key of the first is 43 threes followed by 1.
    exec("INSERT INTO telva_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item, numero_documento,"
         " id_entidade_emitente, modelo, serie, subserie, emissao, chave_acesso) VALUES"
         " (1, 101, 4501, 500, 1, '1', '2', '2024-01-05', lpad('1', 44, '3')),"
         " (2, 102, 77, 500, 2, 'A', '2', '2024-01-06', NULL)");
    // The item values add up to their entry: 30 + 20 for entry 101 and 20 for entry 102. The
    // document with two items needs two E113 lines that repeat its header fields.
    exec("INSERT INTO telva_fis.historico_icms_doc_itens (id_doc_item, id_historico_icms_doc, codigo_material,"
         " valor_ajuste) VALUES (1, 1, 77, 30), (2, 1, 78, 20), (3, 2, 77, 20)");

    gera();

    // The order matters as much as the content, because a child line belongs to the nearest E111
    // above it. Entry 103 has no documents, so its E111 stands alone.
    EXPECT_TRUE(comeca(codigos('E'), "E001 E100 E110 E111 E112 E113 E113 E111 E113 E111 E300")) << codigos('E');
    EXPECT_EQ(campos("E111"), (std::vector<Campos>{{"E111", "MS000099", "OUTROS DEBITOS", "50,00"},
                                                   {"E111", "MS020099", "OUTROS CREDITOS", "20,00"},
                                                   {"E111", "MS020099", "OUTROS CREDITOS", "30,00"}}));
    EXPECT_EQ(linha("E112").fields, (Campos{"E112", "", "123/2024", "0", "PROCESSO", ""}));
    // Subseries only without an electronic key's model; the item and participant as block 0 lists them.
    EXPECT_EQ(campos("E113"), (std::vector<Campos>{
                                  {"E113", "500", "55", "1", "", "4501", "05012024", "M77", "30,00",
                                   std::string(43, '3') + "1"},
                                  {"E113", "500", "55", "1", "", "4501", "05012024", "M78", "20,00",
                                   std::string(43, '3') + "1"},
                                  {"E113", "500", "01", "A", "2", "77", "06012024", "M77", "20,00", ""}}));
    const EfdLine e110 = linha("E110");
    EXPECT_EQ(e110.field(4), "50,00");  // VL_TOT_AJ_DEBITOS
    EXPECT_EQ(e110.field(8), "50,00");  // VL_TOT_AJ_CREDITOS
    // Block 0 lists what E113 names.
    std::vector<std::string> itens;
    for (const auto& line : withCode(linhas(), "0200"))
        itens.push_back(line.field(2));
    // This test stores no invoices, so the two items and the single participant are here because
    // E113 names them. M77 occurs in two documents and is still listed once.
    EXPECT_EQ(itens, (std::vector<std::string>{"M77", "M78"}));
    EXPECT_EQ(withCode(linhas(), "0150").size(), 1u);
}

// One state's expectation: registro is the register that must carry the entry with the fields in
// campos, outro the one that must be absent, and debitosEspeciais the text of field 15 of E110.
struct Feef {
    const char* uf;
    const char* registro;
    const char* outro;
    Campos campos;
    const char* debitosEspeciais;
};

class FeefManual : public BlocosEG, public testing::WithParamInterface<Feef> {};

// A manual FEEF debit is an adjustment where the state asks no information values, else one;
// as information it is neither a special debit of E110 nor an obligation of E116.
TEST_P(FeefManual, IsAnAdjustmentOrInformationByTheState)
{
    // The company's state is changed before the run and the entry is the same for both cases, so
    // the state alone decides between E111 and E115.
    exec(std::string("UPDATE telva_fis.empresa SET uf = '") + GetParam().uf + "' WHERE codigo_empresa = 1");
    entrada(201, 8, "MS050001", "64", "origem = 'F'");

    gera();

    EXPECT_EQ(campos(GetParam().registro), (std::vector<Campos>{GetParam().campos}));
    EXPECT_TRUE(withCode(linhas(), GetParam().outro).empty());
    // In SP the 64,00 must appear here as a special debit; in MT the field must stay at 0,00,
    // although the kind of the entry is the same.
    EXPECT_EQ(linha("E110").field(15), GetParam().debitosEspeciais);  // DEB_ESP
    expectSettlementFollowsTheGuide();
}

// The two registers order their fields differently: E111 has the text before the value and E115
// the value before the text. The state serves as the test's name suffix, so each state can be
// listed once.
INSTANTIATE_TEST_SUITE_P(
    Estados, FeefManual,
    testing::Values(Feef{"SP", "E111", "E115", {"E111", "MS050001", "OBSERVACAO 201", "64,00"}, "64,00"},
                    Feef{"MT", "E115", "E111", {"E115", "MS050001", "64,00", "OBSERVACAO 201"}, "0,00"}),
    [](const testing::TestParamInfo<Feef>& info) { return std::string(info.param.uf); });

// The rate differential of a purchase for use and consumption is own ICMS: the settlement books
// no DIFAL row for it, and block E reports it once, in E110 and its obligation: a line of its own
// where the company pays it apart, else with the settlement's amount to pay (nothing to pay here:
// the line takes the differential's defaults), so that E116 always adds up to E110.
TEST_F(BlocosEG, RateDifferentialOfPurchasesIsOwnIcmsReportedOnce)
{
    // apart is pasted into the UPDATE as SQL text, and e116 is the one obligation line expected
    // under that setting.
    struct Caso {
        const char* apart;
        Campos e116;
    };
    // Supplies what the obligation line needs: id 3 is written as code 003, with the revenue code
    // 100102.
    exec("INSERT INTO telva_fis.parametro_livros (codigo_empresa, id_tabela_obrigacao_difal, codigo_receita_difal)"
         " VALUES (1, 3, '100102')");
    // The invoice below is put in category 2, through which its C197 gets the adjustment code
    // MS70000001.
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,"
         " codigo_ajuste_dif_aliquota) VALUES (2, 'USO E CONSUMO', 1, 'MS70000001')");
    nota(9101, 0, "2024-01-12", "1000", "categoria = 2, uf = 'SP'");
    // The third decimal shows how cents are taken: 100.456 is expected as 100,45 throughout, so
    // the value is cut. Rounding would give 100,46 and would no longer agree with the observation
    // stored below.
    item(9101, 1, "2556", "diferencial_aliquota_icms, valor_icms_diferencial", "10, 100.456");
    // The book observation the invoice's rate differential gives, under which C197 carries it.
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)"
         " VALUES (1, 9101, 'Dif. Aliquota no vr de R$ 100,45')");
    // Runs once, after the invoice and its item are stored, since it works on settlement 10 as it
    // finds the documents. The cases below then generate the file twice from the same result.
    testsupport::exec(host, "SELECT pkg_apuracao_difal.apurar_difal(10)");
    // The two expected lines differ in the description alone: paid apart, the line says what it
    // is; otherwise that field is empty while code, amount, due date and revenue code stay the
    // same.
    for (const Caso& caso : {Caso{"1", {"E116", "003", "100,45", "10022024", "100102", "", "", "",
                                        "Diferencial de Aliquota", "012024"}},
                             Caso{"0", {"E116", "003", "100,45", "10022024", "100102", "", "", "", "", "012024"}}}) {
        SCOPED_TRACE(caso.apart);
        // The second pass overwrites the setting of the first, so nothing has to be undone between
        // the cases.
        exec(std::string("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, gera_registro_e116_difal = ")
             + caso.apart + " WHERE codigo_empresa = 1");

        gera();

        EXPECT_EQ(linha("C197").field(2), "MS70000001");
        // Together these show that no DIFAL row was booked: there is no E316, and the one E300 and
        // E310 pair is the line without movement of the company's own state.
        EXPECT_EQ(codigos('E').find("E316"), std::string::npos);
        EXPECT_EQ(linha("E300").field(2), "MS");
        EXPECT_EQ(linha("E310").field(2), "0");
        EXPECT_EQ(linha("E110").field(15), "100,45");  // DEB_ESP
        EXPECT_EQ(campos("E116"), (std::vector<Campos>{caso.e116}));
        expectSettlementFollowsTheGuide();
    }
}

// Routed to "other values", the rate differential is no ICMS of the documents: neither a
// special debit nor an obligation of the own settlement, nor a credit that unbalances E110.
TEST_F(BlocosEG, RateDifferentialInOtherValuesLeavesTheSettlementAsItIs)
{
    // Same purchase and same parameters as in the previous test, with the value 'O' as the setting
    // that sends the differential to the other values.
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1, gera_registro_e116_difal = 1,"
         " cons_dif_aliquota_c197 = 'O' WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_fis.parametro_livros (codigo_empresa, id_tabela_obrigacao_difal, codigo_receita_difal)"
         " VALUES (1, 3, '100102')");
    exec("INSERT INTO telva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,"
         " codigo_ajuste_dif_aliquota) VALUES (2, 'USO E CONSUMO', 1, 'MS70000001')");
    nota(9101, 0, "2024-01-12", "1000", "categoria = 2, uf = 'SP'");
    item(9101, 1, "2556", "diferencial_aliquota_icms, valor_icms_diferencial", "10, 100.456");
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)"
         " VALUES (1, 9101, 'Dif. Aliquota no vr de R$ 100,45')");
    // The stored debit of 300 is what exit 9102 below gives, 1000 at 30 per cent. Any trace of the
    // differential's 100,45 in E110 would thus be visible as a departure from 300,00.
    exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 300, saldo_devedor = 300, imposto_recolher = 300,"
         " id_tabela_obrigacao_icms = 1, codigo_receita_efd = '1015', data_vencimento_recolher = '2024-02-10'"
         " WHERE id_apuracao_icms = 10");
    nota(9102, 1, "2024-01-15", "1000");
    item(9102, 1, "5101", "base_calculo_icms, aliquota_icms, valor_icms", "1000, 30, 300");

    gera();

    const EfdLine c197 = linha("C197");
    // The amount moves from field 7 to field 8 of the same C197 line. It is still reported, but no
    // longer as ICMS.
    EXPECT_EQ(c197.field(7), "0,00");    // VL_ICMS
    EXPECT_EQ(c197.field(8), "100,45");  // VL_OUTROS
    EXPECT_EQ(linha("E110").fields, (Campos{"E110", "300,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                            "0,00", "300,00", "0,00", "300,00", "0,00", "0,00"}));
    // One line only: the 300,00 of the settlement. A second one with code 003 would mean that the
    // differential had been taken as an obligation after all.
    EXPECT_EQ(campos("E116"), (std::vector<Campos>{{"E116", "000", "300,00", "10022024", "1015", "", "", "", "",
                                                    "012024"}}));
    expectSettlementFollowsTheGuide();
}

// The Fundersul of an invoice is its items' contribution rounded once: items of 0,3333 each
// (every one below its cent) come to 1,00 on the invoice, not three times 0,33, and items of
// 0,335 to 1,01. The C197 lines of each invoice share its cents out over its items, and the
// settlement owes the sum of the invoices, so the special debits of the documents, E110 and
// the Fundersul obligation of E116 are one figure (the month's items rounded once would be 2,00).
TEST_F(BlocosEG, FundersulOfAnInvoiceIsRoundedOnceAndTheSettlementPaysWhatItsLinesAddUpTo)
{
    exec("UPDATE telva_fis.empresa SET gerar_registro_c197 = 1 WHERE codigo_empresa = 1");
    parametrosFundersul();
    struct Nota {
        int id;
        const char* fundersul;
    };
    // The loop variable ends in an underscore because a variable called nota would hide the method
    // nota() that the body calls.
    for (const Nota nota_ : {Nota{9201, "0.3333"}, Nota{9202, "0.335"}}) {
        nota(nota_.id, 1, "2024-01-15", "300");
        // item() stores material 77 for each line, so the update moves items 1 to 3 to materials
        // 77 to 79. With three different codes the expected C197 lines can be told apart and put
        // in order.
        for (const int numero : {1, 2, 3}) {
            item(nota_.id, numero, "5101", "valor_fundersul", nota_.fundersul);
            exec("UPDATE telva_nfe.item_nota SET codigo_material = " + std::to_string(76 + numero) +
                 " WHERE id_item_nota = " + std::to_string(nota_.id * 10 + numero));
        }
        exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES (" +
             std::to_string(nota_.id) + ", " + std::to_string(nota_.id) +
             ", 'Recolhimento da contribuição destinada ao FUNDERSUL')");
    }
    // Has to follow the loop, because it settles the Fundersul of settlement 10 from the invoices
    // and items stored there.
    testsupport::exec(host, "SELECT pkg_apuracao_icms.apurar_fundersul(1, '2024-01-01', '2024-01-31', 10, 0, 1)");

    gera();

    std::vector<std::string> valores;
    // Index 3 is the item code and index 6 the ICMS amount of the C197 line.
    for (const Campos& c197 : campos("C197"))
        valores.push_back(c197[3] + " " + c197[6]);
    // By item code: M77, M78, M79 of the first invoice, then of the second.
    EXPECT_EQ(valores, (std::vector<std::string>{"M77 0,33", "M78 0,34", "M79 0,33", "M77 0,34", "M78 0,33",
                                                 "M79 0,34"}));
    // 1,00 of the first invoice and 1,01 of the second. The six shares above give the same: 0,33 +
    // 0,34 + 0,33 and 0,34 + 0,33 + 0,34. They match the steps of a rounded running total, for
    // instance 0.3333, 0.6666 and 0.9999 rounding to 0,33, 0,67 and 1,00.
    EXPECT_EQ(linha("E110").field(15), "2,01");  // DEB_ESP
    // (the file's text in Windows-1252)
    EXPECT_EQ(campos("E116"), (std::vector<Campos>{{"E116", "090", "2,01", "10022024", "910", "", "", "",
                                                    "Recolhimento da contribui\xE7\xE3o destinada ao FUNDERSUL",
                                                    "012024"}}));
    expectSettlementFollowsTheGuide();
}

// The settlement row as closing left it, with an entry of each kind, the automatic presumed
// credit of an exit that its C197 line carries (not listed as E111), and a special debit paid
// outside the settlement: E110 follows the guide's arithmetic and pays what the settlement pays.
TEST_F(BlocosEG, E110BalancesFromItsEntriesAndTheDocumentsAdjustments)
{
    // Completes the set of kinds, so that each one reaches another field of E110: tipo together
    // with estorno separates adjustments from reversals, 'E' is a deduction, and extra_apuracao =
    // 1 a debit paid outside the balance.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao,"
         " efd_gia, codigo_ajuste) VALUES (2, 'ESTORNO DE CREDITOS', 'C', 1, 0, 1, 'MS010099'),"
         " (4, 'ESTORNO DE DEBITOS', 'D', 1, 0, 1, 'MS030099'), (5, 'DEDUCOES', 'E', 0, 0, 1, 'MS040099'),"
         " (6, 'CREDITO PRESUMIDO', 'C', 0, 0, 1, 'MS020001'), (20, 'ANTECIPADO', 'D', 0, 1, 1, 'MS050099')");
    // The totals can be followed by hand. Debits are 170 + 40 + 5 = 215, credits 50 + 30 + 20 + 3
    // + 10 = 113, the balance is 102, and the deduction of 12 leaves 90 to pay. Changing any
    // amount below means changing this row as well.
    exec("UPDATE telva_fis.apuracao_icms SET gera_registro_c197 = 1, valor_saida = 170, valor_entrada = 50,"
         " estorno_credito = 5, estorno_debito = 3, saldo_credor_periodo_anterior = 10, total_debito = 215,"
         " total_credito = 113, saldo_devedor = 102, deducao = 12, imposto_recolher = 90,"
         " saldo_credor_transportar = 0, id_tabela_obrigacao_icms = 1, codigo_receita_efd = '1015',"
         " data_vencimento_recolher = '2024-02-10' WHERE id_apuracao_icms = 10");
    nota(9501, 1, "2024-01-10", "1000");
    // The exit debits 170, which is 17 per cent of 1000, and earns a presumed credit of 30, which
    // is 3 per cent of the same base.
    item(9501, 1, "5101",
         "base_calculo_icms, aliquota_icms, valor_icms, base_credito_presumido, aliquota_credito_presumido,"
         " valor_credito_presumido, cod_ajuste_credito_presumido",
         "1000, 17, 170, 1000, 3, 30, 'MS10000001'");
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)"
         " VALUES (1, 9501, 'Credito presumido de 3%')");
    nota(9502, 0, "2024-01-11", "500");
    item(9502, 1, "1101", "base_calculo_icms, aliquota_icms, valor_icms", "500, 10, 50");
    entrada(301, 1, "MS000099", "40");
    entrada(302, 2, "MS010099", "5");
    entrada(303, 3, "MS020099", "20");
    entrada(304, 4, "MS030099", "3");
    entrada(305, 5, "MS040099", "12");
    // The same 30 as the presumed credit of invoice 9501, booked automatically. If the file also
    // listed it as E111, the credits would come to 143 instead of 113 and E110 would not balance.
    entrada(306, 6, "MS020001", "30", "automatico = 1");
    // Has a due date of its own, which its E116 line must show instead of the settlement's date in
    // February.
    entrada(307, 20, "MS050099", "7", "data_vencimento = '2024-01-31'");

    gera();

    EXPECT_EQ(linha("C197").field(7), "30,00");
    // The presumed credit is a credit of the document (VL_AJ_CREDITOS), not an entry of E111.
    EXPECT_EQ(linha("E110").fields, (Campos{"E110", "170,00", "0,00", "40,00", "5,00", "50,00", "30,00", "20,00",
                                            "3,00", "10,00", "102,00", "12,00", "90,00", "0,00", "7,00"}));
    // Seven entries are booked and six are listed; the missing one is the automatic credit 306.
    // The special debit 307 is listed although it does not enter the balance.
    EXPECT_EQ(withCode(linhas(), "E111").size(), 6u);
    // The two obligations add up to what E110 says is owed: 90,00 in field 13 and 7,00 in field
    // 15.
    EXPECT_EQ(campos("E116"), (std::vector<Campos>{
                                  {"E116", "000", "90,00", "10022024", "1015", "", "", "", "", "012024"},
                                  {"E116", "090", "7,00", "31012024", "1015", "", "", "", "ANTECIPADO", "012024"}}));
    expectSettlementFollowsTheGuide();
}

// More deductions than balance: nothing to pay, the rest carried over as credit.
TEST_F(BlocosEG, DeductionsOverTheBalanceAreCarriedOver)
{
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao,"
         " efd_gia, codigo_ajuste) VALUES (5, 'DEDUCOES', 'E', 0, 0, 1, 'MS040099')");
    // 100 of debit less 130 of deductions gives -30. The amount to pay stops at zero and the 30
    // goes to the balance carried over, so neither field becomes negative.
    exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 100, valor_entrada = 0, saldo_devedor = 100,"
         " deducao = 130, imposto_recolher = 0, saldo_credor_transportar = 30 WHERE id_apuracao_icms = 10");
    nota(9501, 1, "2024-01-10", "1000");
    item(9501, 1, "5101", "base_calculo_icms, aliquota_icms, valor_icms", "1000, 10, 100");
    entrada(305, 5, "MS040099", "130");

    gera();

    // Field 12 keeps the full 130,00 although only 100,00 of it could be used; the unused 30,00
    // appears in field 14.
    EXPECT_EQ(linha("E110").fields, (Campos{"E110", "100,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                            "0,00", "100,00", "130,00", "0,00", "30,00", "0,00"}));
    EXPECT_TRUE(withCode(linhas(), "E116").empty());
    expectSettlementFollowsTheGuide();
}

// Runs the shared cases of a stored settlement against layout 018, on the master rows of the block
// E fixture.
class ApuracaoGravada018 : public BlocosEG, public testing::WithParamInterface<CasoApuracaoGravada> {};

TEST_P(ApuracaoGravada018, TheFileCarriesTheStoredSettlementAndTheReportWhatTheEntriesContradict)
{
    apuracaoDoTeste = true;
    // A settlement recalculated after its entries agrees with them, so a difference is expected
    // just in the cases that were not recalculated.
    apuracaoDivergente = !GetParam().recalculada;
    // Storing the settlement is handed over as a callback, so the shared helper decides when it
    // happens in relation to the case's entries.
    lancaEApura(host, 10, GetParam(), [&] { storeOwnSettlement(host, OwnSettlement{}); });

    gera();

    verificaApuracaoGravada(GetParam(), linhas(),
                            efd::engine::SqlSource::resources(efd::layout018::SqlPrefix).text("Q_Inscricao"), "018");
}

// The case's nome becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ApuracaoGravada018, testing::ValuesIn(casosApuracaoGravada()),
                         [](const testing::TestParamInfo<CasoApuracaoGravada>& info) { return info.param.nome; });

// Documents changed after the closing: an exit's ICMS raised, and ST, DIFAL and IPI rows whose
// stored balance their own fields do not give (the IPI row also debits what no E510 line holds).
// Each line carries what was stored; the report names every such field, by register and state,
// with the stored and the computed value.
TEST_F(BlocosEG, StoredTotalsTheDocumentsContradictAreWrittenAndReported)
{
    nota(9501, 1, "2024-01-10", "1000");
    item(9501, 1, "5101", "base_calculo_icms, aliquota_icms, valor_icms", "1000, 15, 150");
    // Must stand between the item and the update below: the settlement is stored while the ICMS is
    // still 150. Stored after the change it would hold 170, and the E110 differences would vanish.
    storeOwnSettlement(host, OwnSettlement{});
    exec("UPDATE telva_nfe.item_nota SET valor_icms = 170, aliquota_icms = 17 WHERE id_nota_fiscal = 9501");
    // The row contradicts itself: an output of 100 with nothing against it cannot leave a balance
    // of 90. The DIFAL row below does the same with 30 and 20.
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida,"
         " saldo_devedor, imposto_recolher, id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher)"
         " VALUES (1, 10, 'SP', 100, 90, 90, 6, '100099', '2024-02-09')");
    exec("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal,"
         " valor_saida_fcp, saldo_devedor, imposto_recolher, codigo_receita_efd, data_vencimento_recolher) VALUES"
         " (1, 10, 'RJ', 'D', 30, 0, 20, 20, '100102', '2024-02-10')");
    // Two differences in one row: 50 of debit against a balance of 40, and no item with IPI that
    // would give an E510 line for the 50.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida, imposto_recolher)"
         " VALUES (10, 1, 50, 40)");
    apuracaoDivergente = true;

    gera();

    const EfdLine e110 = linha("E110");
    EXPECT_EQ(e110.field(2), "150,00");   // VL_TOT_DEBITOS
    EXPECT_EQ(e110.field(11), "150,00");  // VL_SLD_APURADO
    EXPECT_EQ(e110.field(13), "150,00");  // VL_ICMS_RECOLHER
    EXPECT_EQ(linha("E116").field(3), "150,00");
    EXPECT_EQ(linha("E210").field(13), "90,00");  // VL_ICMS_RECOL_ST
    EXPECT_EQ(linha("E250").field(3), "90,00");
    EXPECT_EQ(linha("E310").field(10), "20,00");  // VL_RECOL_DIFAL
    EXPECT_EQ(linha("E520").field(8), "40,00");   // VL_SD_IPI
    // The two E520 rows are measured differently. The debit is compared with the E510 lines, which
    // give 0,00, while the balance is recomputed from the stored debit and so gives 50,00.
    EXPECT_EQ(diferencasDaApuracao(), (std::vector<LinhaSecao>{
                                          {"E110", "VL_ICMS_RECOLHER", "150,00", "170,00"},
                                          {"E110", "VL_SLD_APURADO", "150,00", "170,00"},
                                          {"E110", "VL_TOT_DEBITOS", "150,00", "170,00"},
                                          {"E210 SP", "VL_ICMS_RECOL_ST", "90,00", "100,00"},
                                          {"E210 SP", "VL_SLD_DEV_ANT_ST", "90,00", "100,00"},
                                          {"E310 RJ", "VL_RECOL_DIFAL", "20,00", "30,00"},
                                          {"E310 RJ", "VL_SLD_DEV_ANT_DIFAL", "20,00", "30,00"},
                                          {"E520", "VL_DEB_IPI", "50,00", "0,00"},
                                          {"E520", "VL_SD_IPI", "40,00", "50,00"}}));
    // Asserted before the first message is read, since indexing an empty list would be undefined.
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages()[0].text, "O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
}

TEST(AjusteDocumento, TheCodeNamesTheFieldOfE110)
{
    using efd::layout018::destinoAjusteDocumento;
    struct Caso {
        const char* codigo;
        const char* destino;
    };
    // In these codes the digit after the state picks the field: 1 and 2 credits, 4 and 5 debits, 6
    // deductions, 7 special debits. The next digit must be 0, so MS61000001 gives no field
    // although MS60000001 does. A code too short to hold both digits, or an empty one, gives null
    // too.
    for (const Caso& c : {Caso{"MS10000001", efd::layout018::AjustesCreditos},
                          Caso{"MS20030001", efd::layout018::AjustesCreditos},
                          Caso{"MS50000001", efd::layout018::AjustesDebitos},
                          Caso{"MS40080001", efd::layout018::AjustesDebitos},
                          Caso{"MS60000001", efd::layout018::AjustesDeducoes},
                          Caso{"MS70000002", efd::layout018::AjustesDebitosEspeciais},
                          Caso{"MS11000001", nullptr},  // ST
                          Caso{"MS52000001", nullptr},  // DIFAL
                          Caso{"MS90000001", nullptr},  // information
                          Caso{"MS61000001", nullptr}, Caso{"MS7", nullptr}, Caso{"", nullptr}}) {
        SCOPED_TRACE(c.codigo);
        const char* destino = destinoAjusteDocumento(c.codigo);
        // Converted to strings because comparing two const char* would compare addresses. Null is
        // mapped to an empty text on both sides, which also avoids building a string from a null
        // pointer.
        EXPECT_EQ(destino ? std::string(destino) : "", c.destino ? std::string(c.destino) : "");
    }
}

TEST_F(BlocosEG, StatesWithoutStMovementHaveNoObligation)
{
    // SP has 100 of output and, with the entry of 10 below, 110 to pay. PR has a row of zeros that
    // still names an obligation and a revenue code, so its missing E250 must come from the
    // amounts.
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida,"
         " saldo_devedor, imposto_recolher, id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher)"
         " VALUES (1, 10, 'SP', 100, 110, 110, 6, '100099', '2024-02-09'), (2, 10, 'PR', 0, 0, 0, 6, '100099', NULL)");
    exec("INSERT INTO telva_fis.apuracao_icms_st_item (id_apuracao_icms_st_item, id_apuracao_icms_st,"
         " id_apuracao_icms, id_historico_icms, codigo_ajuste, valor) VALUES (1, 1, 10, 1, 'MS100099', 10)");

    gera();

    // PR comes first although its row has the higher id, so the states are written in alphabetical
    // order. The E220 and E250 lines follow the second E210 and thus belong to SP.
    EXPECT_TRUE(comeca(codigos('E'), "E001 E100 E110 E200 E210 E200 E210 E220 E250 E300")) << codigos('E');
    const auto e210 = campos("E210");
    ASSERT_EQ(e210.size(), 2u);
    EXPECT_EQ(e210[0][1], "0");  // PR: no ST operations, no obligation
    EXPECT_EQ(e210[1][1], "1");
    EXPECT_EQ(e210[1][8], "10,00");  // VL_OUT_DEB_ST
    EXPECT_EQ(linha("E250").fields,
              (Campos{"E250", "999", "110,00", "09022024", "100099", "", "", "", "", "012024"}));
    expectSettlementFollowsTheGuide();
}

TEST_F(BlocosEG, DifalAndFcpOfOneStateShareTheirLines)
{
    // Two rows for one state: origem 'D' holds the DIFAL and 'F' the FCP. Each balance is its
    // output plus its entry below, 120 + 5 = 125 and 40 + 2.5 = 42.5.
    exec("INSERT INTO telva_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal,"
         " valor_saida_fcp, saldo_devedor, imposto_recolher, codigo_receita_efd, data_vencimento_recolher) VALUES"
         " (1, 10, 'RJ', 'D', 120, 0, 125, 125, '100102', '2024-02-10'),"
         " (2, 10, 'RJ', 'F', 0, 40, 42.5, 42.5, '100102', '2024-02-10')");
    exec("INSERT INTO telva_fis.apuracao_difal_item (id_apuracao_difal_item, id_apuracao_difal, id_historico_icms,"
         " codigo_ajuste, valor) VALUES (1, 1, 1, 'RJ200099', 5), (2, 2, 1, 'RJ300099', 2.5)");

    gera();

    // The two rows give a single E300 and E310, with both entries below it as E311, and a single
    // E316.
    EXPECT_TRUE(comeca(codigos('E'), "E001 E100 E110 E300 E310 E311 E311 E316 E500")) << codigos('E');
    EXPECT_EQ(linha("E300").field(2), "RJ");
    const EfdLine e310 = linha("E310");
    EXPECT_EQ(e310.field(2), "1");
    EXPECT_EQ(e310.field(4), "120,00");  // VL_TOT_DEBITOS_DIFAL
    EXPECT_EQ(e310.field(5), "5,00");    // VL_OUT_DEB_DIFAL
    EXPECT_EQ(e310.field(10), "125,00"); // VL_RECOL_DIFAL
    EXPECT_EQ(e310.field(14), "40,00");  // VL_TOT_DEB_FCP
    EXPECT_EQ(e310.field(15), "2,50");   // VL_OUT_DEB_FCP
    EXPECT_EQ(e310.field(20), "42,50");  // VL_RECOL_FCP
    EXPECT_EQ(campos("E311"), (std::vector<Campos>{{"E311", "RJ200099", "OUTROS DEBITOS", "5,00"},
                                                   {"E311", "RJ300099", "OUTROS DEBITOS", "2,50"}}));
    // The one obligation covers both amounts, 125,00 + 42,50. The two rows have the same revenue
    // code and due date.
    EXPECT_EQ(linha("E316").field(3), "167,50");
}

TEST_F(BlocosEG, IpiAdjustmentsAddUpToTheirE520Totals)
{
    // The indicator of E530 depends on tipo and estorno together: a reversal of credits counts as
    // a debit and a reversal of debits as a credit. The deduction is counted among the credits.
    exec("INSERT INTO telva_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno, codigo_ajuste) VALUES"
         " (1, 'OD', 'D', 0, '001'), (2, 'EC', 'C', 1, '002'), (3, 'OC', 'C', 0, '101'), (4, 'ED', 'D', 1, '102'),"
         " (5, 'DED', 'E', 0, '103')");
    // A partial settlement of the month with its own IPI row, stored with its link at once.
    exec("BEGIN; INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final)"
         " VALUES (11, 1, '2024-01-01', '2024-01-15');"
         " INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (1, 10, 11); COMMIT");
    // The stored balance of 305 is off on purpose: 500 - 200 + 15 - 16 gives the 299,00 the report
    // computes, using the stored debit and credit and the adjustments of both settlements.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, valor_saida, valor_entrada,"
         " imposto_recolher) VALUES (10, 1, 500, 200, 305), (11, 1, 0, 0, 0)");
    // Item 6 belongs to the partial settlement 11 and must still appear in the month's file. The
    // line break and the accent in the observations test the cleaning of text.
    exec("INSERT INTO telva_fis.apuracao_ipi_item (id_apuracao_ipi_item, id_apuracao_ipi, id_historico_ipi,"
         " codigo_ajuste, valor, observacao) VALUES (1, 10, 1, '001', 10, E'linha\\r\\num'), (2, 10, 2, '002', 5, NULL),"
         " (3, 10, 3, '101', 7, 'crédito'), (4, 10, 4, '102', 3, NULL), (5, 10, 5, '103', 2, NULL),"
         " (6, 11, 3, '101', 4, NULL)");
    apuracaoDivergente = true;

    gera();

    // The IPI row was stored without the invoices behind it.
    EXPECT_EQ(diferencasDaApuracao(), (std::vector<LinhaSecao>{{"E520", "VL_CRED_IPI", "200,00", "0,00"},
                                                               {"E520", "VL_DEB_IPI", "500,00", "0,00"},
                                                               {"E520", "VL_SD_IPI", "305,00", "299,00"}}));

    long debitos = 0;
    long creditos = 0;
    for (const auto& line : withCode(linhas(), "E530")) {
        // Adds in whole cents, so no binary fraction can disturb the comparison: "10,00" becomes
        // 10 x 100 + 0 = 1000. It relies on amounts that are not negative and have exactly two
        // decimals after a comma.
        const long centavos = std::stol(line.field(3).substr(0, line.field(3).find(','))) * 100 +
                              std::stol(line.field(3).substr(line.field(3).find(',') + 1));
        (line.field(2) == "0" ? debitos : creditos) += centavos;
    }
    EXPECT_EQ(withCode(linhas(), "E530").size(), 6u);
    // In cents: the debits are 10 + 5 = 15,00, and the credits 7 + 3 + 2 + 4 = 16,00, the 4 coming
    // from the partial settlement.
    EXPECT_EQ(debitos, 1500);
    EXPECT_EQ(creditos, 1600);
    // The adjustment totals 15,00 and 16,00 equal the sums of the E530 lines, while the last field
    // keeps the stored 305,00 and not the computed 299,00.
    EXPECT_EQ(linha("E520").fields, (Campos{"E520", "0,00", "500,00", "200,00", "15,00", "16,00", "0,00", "305,00"}));
    // The carriage return and line feed are removed without a space in their place, since a line
    // break inside a field would split the record. The accent of the other text is dropped as
    // well.
    EXPECT_EQ(withCode(linhas(), "E530").front().field(7), "linhaum");
    EXPECT_EQ(withCode(linhas(), "E530")[2].field(7), "credito");
}

TEST_F(BlocosEG, E510CountsEachInvoiceOncePerCfopWithItsOwnShare)
{
    // Two invoices with equal totals, and one with items under two CFOPs; a cancelled one.
    for (const int id : {9201, 9202, 9203, 9204})
        nota(id, 1, "2024-01-20", "110", id == 9204 ? "situacao_nfe = 'C'" : "");
    const std::string colunas = "valor_contabil, base_calculo_ipi, aliquota_ipi, valor_ipi";
    // Invoices 9201 and 9202 are alike in every amount. A query that removed duplicates by value
    // would count them as one and give 165,00 instead of 275,00 for CFOP 5101.
    item(9201, 1, "5101", colunas, "110, 100, 10, 10");
    item(9202, 1, "5101", colunas, "110, 100, 10, 10");
    item(9203, 1, "5101", colunas, "55, 50, 10, 5");
    item(9203, 2, "6101", colunas, "55, 50, 10, 5");
    item(9204, 1, "5101", colunas, "110, 100, 10, 10");

    gera();

    // For 5101 the value is 110 + 110 + 55, the base 100 + 100 + 50 and the tax 10 + 10 + 5.
    // Invoice 9203 adds only its matching item to each CFOP, and the cancelled 9204 adds nothing.
    EXPECT_EQ(campos("E510"), (std::vector<Campos>{{"E510", "5101", "50", "275,00", "250,00", "25,00"},
                                                   {"E510", "6101", "50", "55,00", "50,00", "5,00"}}));
}

TEST_F(BlocosEG, OtherPreponderantActivityHasNoIpiRegisters)
{
    exec("UPDATE telva_fis.apuracao_icms SET atividade_preponderante = 2 WHERE id_apuracao_icms = 10");

    gera();

    expectValidFrame(linhas(), Blocos018);
    // A search for "E5" in the joined codes is enough, because the letter occurs only at the start
    // of a code.
    EXPECT_EQ(codigos('E').find("E5"), std::string::npos);
    // The 9900 lines count the registers of the file, so an IPI register left out of block E must
    // not be listed there either.
    for (const auto& line : withCode(linhas(), "9900"))
        EXPECT_NE(line.field(2).substr(0, 2), "E5") << line.field(2);
}

// Adds three goods with one instalment each in January: one bought in the month, one bought
// earlier and one sold during the month. Together they give the kinds of movement the G125 lines
// are checked for.
class BlocoG : public BlocosEG {
protected:
    BlocoG()
    {
        // Inserted without a column list, so the values depend on the order of the table's
        // columns.
        exec("INSERT INTO telva_ger.objeto_custo VALUES (1, 'CC-1', 'PRODUCAO', 1, '2020-01-02')");
        // The acquisitions: one in the period, two earlier.
        nota(9301, 0, "2024-01-05", "1000");
        item(9301, 1, "1551", "valor_contabil", "1000");
        nota(9302, 0, "2022-05-10", "2000");
        item(9302, 1, "2551", "valor_contabil", "2000");
        // item() stores material 77 in KG. The updates turn the two purchases into the assets,
        // each with a material and unit of its own, so that block 0 can be checked for exactly
        // what block G names.
        exec("UPDATE telva_nfe.item_nota SET codigo_material = 78, unidade_medida = 'UN' WHERE id_item_nota = 93011");
        exec("UPDATE telva_nfe.item_nota SET codigo_material = 79, unidade_medida = 'PC', quantidade = 2.5"
             " WHERE id_item_nota = 93021");
        // Goods 2 and 3 refer to the same purchase item, 93021. The original values are 48 times
        // the monthly instalments below: 480, 960 and 1440 against 10, 20 and 30.
        exec("INSERT INTO telva_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, id_objeto_custo, vida_util,"
             " data_aquisicao, data_baixa, valor_original_ciap, sequencial_item_entrada) VALUES"
             " (1, 1, 'NOVO', 'EMPACOTADORA', 1, 10, '2024-01-05', NULL, 480, 93011),"
             " (2, 1, 'VELHO', 'FURGAO', 1, 5, '2022-05-12', NULL, 960, 93021),"
             " (3, 1, 'VENDIDO', 'FURGAO VENDIDO', 1, 5, '2022-05-12', '2024-01-20', 1440, 93021)");
        // The 20.009 tests the cents: its G125 line is expected with 20,00, so the third decimal
        // is cut and the instalments add up to 60,00.
        exec("INSERT INTO telva_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_movimento, valor_icms,"
             " numero_parcela, ativo) VALUES (1, 1, '2024-01-31', 10, 1, 1), (2, 2, '2024-01-31', 20.009, 20, 1),"
             " (3, 3, '2024-01-31', 30, 20, 1)");
    }
};

TEST_F(BlocoG, WithoutInstalmentsInThePeriodTheBlockIsEmpty)
{
    // The goods themselves remain stored, which shows that the instalments of the period, and not
    // the existence of goods, open the block.
    exec("DELETE FROM telva_fis.conta_corrente_ciap");

    gera();

    EXPECT_EQ(codigos('G'), "G001 G990");
    // Indicator 1 marks a block without data, and the 2 below counts the opening and the closing
    // line.
    EXPECT_EQ(linha("G001").field(2), "1");
    EXPECT_EQ(linha("G990").field(2), "2");
    for (const char* code : {"0300", "0305", "0600"})
        EXPECT_TRUE(withCode(linhas(), code).empty()) << code;
}

TEST_F(BlocoG, MovementsOfTheGoodsAndTheirAppropriation)
{
    // Exits: a taxed sale (base 800 of 1000) and an export of 500; VL_TRIB_EXP 1300 of 1500.
    nota(9401, 1, "2024-01-25", "1000");
    // Only the 800 of the base counts as taxed, while the export below counts with its full 500
    // despite a base of zero. That gives 1300 of 1500, or 0,8667 rounded to four decimals.
    item(9401, 1, "5101", "base_calculo_icms, aliquota_icms, valor_icms", "800, 17, 136");
    nota(9402, 1, "2024-01-26", "500", "sub_operacao_categoria = 'exp'");
    item(9402, 1, "7101", "base_calculo_icms, valor_icms", "0, 0");

    gera();

    expectValidFrame(linhas(), Blocos018);
    // The third G125 has no G130 or G140 after it: it is the 'BA' line of the sold item. The four
    // others each carry their document and item.
    EXPECT_EQ(codigos('G'), "G001 G110 G125 G130 G140 G125 G130 G140 G125 G125 G130 G140 G125 G130 G140 G990");
    EXPECT_EQ(linha("G001").field(2), "0");
    std::vector<std::string> movimentos;
    for (const auto& line : withCode(linhas(), "G125"))
        movimentos.push_back(line.field(2) + " " + line.field(3) + " " + line.field(4) + " " + line.field(5) + " " +
                             line.field(9) + " " + line.field(10));
    // The good bought in the month enters on its purchase date, and the earlier ones on the first
    // day. The sold one gives three lines, a 'BA' on the last day, an 'OT' on the day of the sale
    // and its opening 'SI', and only the last has amounts, so its value is counted once.
    EXPECT_EQ(movimentos, (std::vector<std::string>{"NOVO 05012024 IM 480,00 001 10,00",
                                                    "VELHO 01012024 SI 960,00 020 20,00",
                                                    "VENDIDO 31012024 BA 0,00 000 0,00",
                                                    "VENDIDO 20012024 OT 0,00 000 0,00",
                                                    "VENDIDO 01012024 SI 1440,00 020 30,00"}));
    // SALDO_IN_ICMS and SOM_PARC are the totals of the G125 lines; ICMS_APROP = SOM_PARC x IND_PER_SAI.
    EXPECT_EQ(linha("G110").fields, (Campos{"G110", "01012024", "31012024", "2880,00", "60,00", "1300,00", "1500,00",
                                            "0,8667", "52,00", "0,00"}));
    const auto g140 = campos("G140");
    // The size is asserted because single elements are read below.
    ASSERT_EQ(g140.size(), 4u);  // 'BA' has no acquisition document
    EXPECT_EQ(g140[0], (Campos{"G140", "1", "M78", "1,00000", "UN", "480,00", "0,00", "0,00", "0,00"}));
    // The quantity comes from the purchase of 2022, so an acquisition outside the period is still
    // read for its document.
    EXPECT_EQ(g140[1][3], "2,50000");  // QTD of the earlier purchase
    // Block 0 lists the goods and what G130 and G140 name, the earlier acquisitions included.
    EXPECT_EQ(withCode(linhas(), "0300").size(), 3u);
    EXPECT_EQ(withCode(linhas(), "0305").size(), 3u);
    std::vector<std::string> itens;
    for (const auto& line : withCode(linhas(), "0200"))
        itens.push_back(line.field(2));
    // (the exit of material 77, without a product, writes its C170 without an item code)
    EXPECT_EQ(itens, (std::vector<std::string>{"M78", "M79"}));
    std::vector<std::string> unidades;
    for (const auto& line : withCode(linhas(), "0190"))
        unidades.push_back(line.field(2));
    // Looks for the unit instead of comparing the whole list, since the exits also bring the units
    // they use.
    EXPECT_NE(std::find(unidades.begin(), unidades.end(), "PC"), unidades.end());
    std::vector<std::string> participantes;
    for (const auto& line : withCode(linhas(), "0150"))
        participantes.push_back(line.field(2));
    EXPECT_NE(std::find(participantes.begin(), participantes.end(), "500"), participantes.end());
}

// No exit is stored, so the share would be zero divided by zero. The line must show 0,0000, with
// nothing appropriated, and the closing message shows that the run got to its end.
TEST_F(BlocoG, WithoutExitsTheShareIsZeroAndTheRunEnds)
{
    gera();

    const EfdLine g110 = linha("G110");
    EXPECT_EQ(g110.field(6), "0,00");
    EXPECT_EQ(g110.field(7), "0,00");
    EXPECT_EQ(g110.field(8), "0,0000");
    EXPECT_EQ(g110.field(9), "0,00");
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
}

TEST(IcmsApropriado, RoundsTheExactProductOnceToTheCent)
{
    struct Caso {
        const char* parcelas;
        const char* indice;
        const char* esperado;
    };
    // The second and third cases catch rounding in two steps. 0.99 x 0.4999 is 0.494901 and gives
    // 0.49, but through three decimals it would become 0.50. 0.01 x 0.4950 is 0.00495 and gives
    // 0.00, but through four decimals it would become 0.01. The last case checks that a large
    // amount passes through unchanged.
    for (const Caso& c : {Caso{"60.00", "0.8667", "52.0000"}, Caso{"0.99", "0.4999", "0.4900"},
                          Caso{"0.01", "0.4950", "0.0000"}, Caso{"175.00", "0", "0.0000"},
                          Caso{"99999999.99", "1", "99999999.9900"}}) {
        SCOPED_TRACE(std::string(c.parcelas) + " x " + c.indice);
        EXPECT_EQ(efd::layout018::icmsApropriado(db::Currency::parse(c.parcelas), db::Currency::parse(c.indice)),
                  db::Currency::parse(c.esperado));
    }
}

}
}
