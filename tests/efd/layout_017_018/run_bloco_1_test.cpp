// Block 1 of layout 018 on small fixtures of the January 2024 settlement: the register of
// obligations, exports with their indirect purchases, the values added per municipality, card
// sales and the numbering of documents issued in contingency.

#include "tests/efd/layout_017_018/run_fixture.hpp"


#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using Campos = std::vector<std::string>;

// Each test seeds a small January 2024 in the database, runs the layout writer and compares the
// block 1 lines read back from the file with literal expected lines. The constructor gives the
// master rows the tests share, `nota` adds invoices with their items, and the test switches
// options on company 1 or on settlement 10. All of this must be stored before `gera` or
// `geraLeiaute`, since the expectations read the file of the last run through `doRegistro`,
// `codigos` and `indicadores`. A test that runs twice changes an option between the runs and keeps
// the seeded documents.
class Bloco1 : public Run018 {
protected:
    Bloco1()
    {
        // Inserted by position, without a column list, so the order of the columns in the table
        // matters here.
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA')");
        // The products the invoices sell, each of its material.
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " situacao, data_criacao) VALUES (1, 'PRODUTO UM', 'P', 'P1', 'KG', 'A', '2020-01-01'),"
             " (2, 'PRODUTO DOIS', 'P', 'P2', 'KG', 'A', '2020-01-01')");
        // Product and material point at each other (P1 with 1, P2 with 2), and the items of `nota`
        // use both keys of the first pair, so the two inserts must stay in step.
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal,"
             " data_criacao) VALUES ('P1', 'PRODUTO UM', 1, 'KG', 1, '2020-01-01'),"
             " ('P2', 'PRODUTO DOIS', 2, 'KG', 1, '2020-01-01')");
        // Only city 9002 carries the municipality code 5003702 that the 1400 expectations look
        // for; a value credited to the city of another participant, such as 9001 of entity 500,
        // would show as a different code.
        exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge, codigo_gia)"
             " VALUES (9002, 'DOURADOS', 'MS', 5003702, 3702)");
        // The ids come back as participant codes in the expected lines (700 in 1110, 900 and 901
        // in 1601). The CNPJ of 901 is stored with punctuation while the coupons give
        // 55666777000181, so finding 901 depends on comparing the digits alone.
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, id_cidade)"
             " VALUES (500, 'TRADING EXPORTADORA LTDA', 'J', '44555666000181', '283222336', 'MS', 9001),"
             " (700, 'FORNECEDOR DA EXPORTACAO LTDA', 'J', '22333444000181', '283333448', 'MS', 9001),"
             " (800, 'PRODUTOR RURAL', 'F', '12345678909', NULL, 'MS', 9002),"
             " (801, 'COMPRADOR DE GADO', 'F', '98765432100', NULL, 'MS', 9002),"
             " (900, 'OPERADORA DE CARTAO SA', 'J', '33444555000181', NULL, 'SP', NULL),"
             " (901, 'INTERMEDIADOR LTDA', 'J', '55.666.777/0001-81', NULL, 'SP', NULL)");
        // This row is what makes 801 a cattle buyer and not a farmer like 800; without it the
        // delivery of 999,00 from 801 would have nothing to set it apart in the 1400 test.
        exec("INSERT INTO telva_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa) VALUES (1, 801, 'A')");
    }

    // An NF-e of company 1 on the day with one item of `quantidade` x 1,00 of product P1 per
    // entry of `itens`; `extra` sets more columns of the invoice.
    void nota(int id, int tipo, int documento, const std::string& dia, int entidade, const std::vector<int>& itens,
              const std::string& extra = "")
    {
        // The id serves as `sequencial_nota` too, so rows of other tables can name the invoice by
        // the same number. The access key is the id padded on the left with fives to 44 digits,
        // which keeps it unique per invoice. The total is 100 whatever the items add up to.
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada,"
             " id_entidade, situacao_nfe, forma_pagamento, modalidade_frete, valor_total, total_produtos)"
             " VALUES (" + std::to_string(id) + ", 1, " + std::to_string(tipo) + ", 0, " + std::to_string(id) +
             ", '55', '1', " + std::to_string(documento) + ", lpad('" + std::to_string(id) + "', 44, '5'), '" + dia +
             "', '" + dia + "', " + std::to_string(entidade) + ", 'A', 1, 0, 100, 100)");
        // Applied as an UPDATE after the insert, so `extra` can override a default given above,
        // the company and the dates included. It is spliced in as raw SQL: text values need their
        // own quotes.
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + std::to_string(id));
        int numero = 0;
        for (const int quantidade : itens) {
            ++numero;
            // The item id is ten times the invoice id plus the item number: invoice 10 has items
            // 101 and 102. An invoice can have ten items before ids collide, as an eleventh of
            // invoice 1 would be 21, the first item of invoice 2. The CFOP follows the direction,
            // 1101 for an entry and 7101 for an exit.
            exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
                 " codigo_produto, descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms,"
                 " cst_ipi, cst_pis, cst_cofins) VALUES (" + std::to_string(id * 10 + numero) + ", " + std::to_string(id) + ", " +
                 std::to_string(numero) + ", 1, 'P1', 'PRODUTO UM', 'KG', " + std::to_string(quantidade) + ", " +
                 std::to_string(quantidade) + ", " + std::to_string(quantidade) + ", '" +
                 (tipo == 0 ? "1101" : "7101") + "', '041', '53', '08', '08')");
        }
    }

    // Drops the record code, so index 0 of a result is field 2 of the line: `c[2]` below is field
    // 4.
    std::vector<Campos> doRegistro(const std::string& code) const
    {
        std::vector<Campos> result;
        for (const EfdLine& line : withCode(linhas(), code))
            result.push_back(Campos(line.fields.begin() + 1, line.fields.end()));
        return result;
    }

    std::vector<std::string> codigos() const
    {
        std::vector<std::string> result;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == '1')
                result.push_back(line.code());
        return result;
    }

    // Picks four of the thirteen indicators of 1010, in the order exports (1100), values added
    // (1400), card and bank receipts (1601) and contingency numbers (1700). "NSNN" therefore means
    // that 1400 alone is announced.
    std::string indicadores() const
    {
        const EfdLine l = linha("1010");
        return l.field(2) + l.field(6) + l.field(8) + l.field(9);
    }
};

TEST_F(Bloco1, EmptyPeriodWritesTheRegisterOfObligationsWithEveryIndicatorN)
{
    gera();

    EXPECT_EQ(codigos(), (std::vector<std::string>{"1001", "1010", "1990"}));
    // The block opens as one with data even in an empty month, because 1010 is written regardless.
    EXPECT_EQ(linha("1001").field(2), "0");
    EXPECT_EQ(doRegistro("1010"), (std::vector<Campos>{Campos(13, "N")}));
    // The closing line counts itself: 1001, 1010 and 1990 make 3.
    EXPECT_EQ(linha("1990").field(2), "3");
}

// Adds two shipments to the shared rows. An invoice reaches its fiscal documents through container
// and order: container 1 has order 10, which document 501 carries. Shipment 1 lies wholly in
// January, while shipment 2 was declared and shipped in December and only cleared on 5 January, so
// the date the settlement goes by decides whether it counts.
class Exportacoes : public Bloco1 {
protected:
    Exportacoes()
    {
        // The id and `codigo_siscomex` are both 249 and `codigo_bacen` is 2496, so the 249 that
        // ends the expected 1100 rules out the last one only.
        exec("INSERT INTO telva_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex) VALUES (249, 'EUA', '2496', '249')");
        exec("INSERT INTO telva_ven.ordem_venda (id_ordem_venda, pais_destino) VALUES (1, 249)");
        exec("INSERT INTO telva_ven.invoice (id_invoice, id_ordem_venda, numero_re, numero_declaracao_exp,"
             " tipo_declaracao_exp, data_declaracao_exp, numero_bl, data_bl, data_averbacao_sd) VALUES"
             " (1, 1, NULL, '24BR0000001234', 1, '2024-01-10', 'BL-1', '2024-01-12', '2024-01-15'),"
             " (2, 1, '24/0012345-001', '2400123450', 0, '2023-12-20', 'BL-2', '2023-12-28', '2024-01-05')");
        exec("INSERT INTO telva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES"
             " (10, 1, 'F'), (11, 1, 'F'), (12, 1, 'F')");
        // Invoice 1 ships a direct container and one of goods bought for export from 700.
        exec("INSERT INTO telva_ven.container (id_container, id_invoice, sequencial_pedido, exportacao_indireta,"
             " codigo_fornecedor_ind) VALUES (1, 1, 10, 0, NULL), (2, 1, 11, 1, 700), (3, 2, 12, 0, NULL)");
        nota(1, 1, 501, "2024-01-08", 500, {10}, "sequencial_pedido = 10");
        nota(2, 1, 502, "2024-01-09", 500, {5}, "sequencial_pedido = 11");
        nota(3, 1, 503, "2023-12-20", 500, {7}, "sequencial_pedido = 12");
        nota(4, 0, 9001, "2024-01-03", 700, {5});
        // Ties the indirect container 2 to purchase invoice 4; the 1110 line takes its supplier,
        // document and quantity from that invoice.
        exec("INSERT INTO telva_ven.container_export_indireta VALUES (2, 4)");
    }
};

TEST_F(Exportacoes, EachExportWithItsDocumentsAndThePurchasesOfTheIndirectOnes)
{
    gera();

    // The 1110 must stand right after the second 1105, that of document 502 in the indirect
    // container; document 501 was shipped directly and has none. Shipment 2 is absent, since both
    // its declaration and its shipment are of December.
    EXPECT_EQ(codigos(), (std::vector<std::string>{"1001", "1010", "1100", "1105", "1105", "1110", "1990"}));
    EXPECT_EQ(indicadores(), "SNNN");
    EXPECT_EQ(doRegistro("1100"), (std::vector<Campos>{{"1", "24BR0000001234", "10012024", "1", "", "", "BL-1",
                                                        "12012024", "15012024", "10", "249"}}));
    EXPECT_EQ(doRegistro("1105"), (std::vector<Campos>{{"55", "1", "501", chaveDe(1), "08012024", "P1"},
                                                       {"55", "1", "502", chaveDe(2), "09012024", "P1"}}));
    EXPECT_EQ(doRegistro("1110"),
              (std::vector<Campos>{{"700", "55", "1", "9001", "03012024", chaveDe(4), "", "5,000", "KG"}}));
    // The supplier of the indirect export is a participant; the exported item is listed.
    bool fornecedor = false;
    for (const EfdLine& line : withCode(linhas(), "0150"))
        fornecedor = fornecedor || line.field(2) == "700";
    EXPECT_TRUE(fornecedor);
    expectValidFrame(linhas(), Blocos018);
}

TEST_F(Exportacoes, ByClearanceDateAShipmentOfTheMonthBeforeCounts)
{
    // With this option the clearance date decides: 15 January for shipment 1 and 5 January for
    // shipment 2, so both are in the period.
    exec("UPDATE telva_fis.apuracao_icms SET utiliza_data_averbacao_1100 = '1' WHERE id_apuracao_icms = 10");

    gera();

    const auto exportacoes = doRegistro("1100");
    ASSERT_EQ(exportacoes.size(), 2u);
    // The declaration of the old system gives its RE (digits, first 12) and the shipment date.
    EXPECT_EQ(exportacoes[1], (Campos{"0", "2400123450", "20122023", "0", "240012345001", "28122023", "BL-2",
                                     "28122023", "05012024", "10", "249"}));
}

TEST_F(Exportacoes, CancelledDocumentsOfAnExportCountOnlyWhenTheSettlementTakesThem)
{
    // A second document of the direct container, cancelled, of another product.
    nota(5, 1, 504, "2024-01-09", 500, {3}, "sequencial_pedido = 10, situacao_nfe = 'C'");
    // Product P2 is sold by this invoice alone, which makes its presence in 0200 depend on the
    // cancelled document.
    exec("UPDATE telva_nfe.item_nota SET codigo_material = 2, codigo_produto = 'P2' WHERE id_nota_fiscal = 5");
    for (const int considera : {0, 1}) {
        SCOPED_TRACE(considera);
        exec("UPDATE telva_fis.apuracao_icms SET considera_nota_cancelada_1100 = " + std::to_string(considera) +
             " WHERE id_apuracao_icms = 10");
        gera();
        std::vector<std::string> documentos;
        for (const Campos& c : doRegistro("1105"))
            documentos.push_back(c[2] + "/" + c[5]);
        std::vector<std::string> itens;
        for (const Campos& c : doRegistro("0200"))
            itens.push_back(c[0]);
        if (considera == 1) {
            // Document 504 comes after 502 although it shares its container with 501: the 1105
            // lines do not follow the containers.
            EXPECT_EQ(documentos, (std::vector<std::string>{"501/P1", "502/P1", "504/P2"}));
            // The cancelled document is no item of the period's documents: 0200 lists it for 1105.
            EXPECT_EQ(itens, (std::vector<std::string>{"P1", "P2"}));
        } else {
            EXPECT_EQ(documentos, (std::vector<std::string>{"501/P1", "502/P1"}));
            EXPECT_EQ(itens, (std::vector<std::string>{"P1"}));
        }
    }
}

TEST_F(Bloco1, ValuesAddedPerMunicipalityCountEachTransportDocumentOnce)
{
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_1400 = 1 WHERE id_apuracao_icms = 10");
    // Category 6 has a row without a code, so its transports are credited under the product code
    // P1. That differs from a category with no row at all, which layout 018 leaves out.
    exec("INSERT INTO telva_fis.parametro_dipam VALUES (1, 'E', 5, 'MS-IPM-01'), (1, 'S', 6, NULL)");
    // Two farmer deliveries of one category (one from a cattle buyer, who does not count) and a
    // transport service of three items whose document is worth 300,00.
    nota(10, 0, 11, "2024-01-05", 800, {100, 50}, "origem = 'FE', categoria = 5");
    nota(11, 0, 12, "2024-01-06", 801, {999}, "origem = 'FE', categoria = 5");
    nota(20, 1, 21, "2024-01-07", 500, {10, 20, 30}, "registro_efd = 'D100', categoria = 6, valor_total = 300");
    exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, numero, serie, data_emissao,"
         " id_cidade_inicio) VALUES (1, 1, 20, 21, '1', '2024-01-07', 9002)");

    gera();

    // The farmer gives 100 + 50 = 150,00, the 999 of the cattle buyer being left out. The
    // transport gives the 300,00 of its document once; adding it per item would give 900,00, and
    // the items themselves are worth only 60,00. Its municipality is where the transport starts,
    // not that of customer 500.
    EXPECT_EQ(doRegistro("1400"), (std::vector<Campos>{{"MS-IPM-01", "5003702", "150,00"}, {"P1", "5003702", "300,00"}}));
    EXPECT_EQ(indicadores(), "NSNN");

    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_1400 = 0 WHERE id_apuracao_icms = 10");
    gera();
    EXPECT_TRUE(doRegistro("1400").empty());
    EXPECT_EQ(indicadores(), "NNNN");
}

TEST_F(Bloco1, CardSalesPerOperatorAndIntermediaryOfCompaniesThatAskForThem)
{
    exec("INSERT INTO telva_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,"
         " cnpj_intermediador) VALUES (1, 1, '2024-01-10 18:00', 'A', 1, '55666777000181'),"
         " (2, 1, '2024-01-11', 'D', 1, '55666777000181'), (3, 1, '2024-01-31 23:00', 'A', 1, '55666777000181')");
    // Only 60 and 40 count. The receipt of 10 has no card fee, the 500 belongs to a denied coupon,
    // and the 40 was taken at 23:00 on the last day, which a period ending at midnight of the 31st
    // would lose.
    exec("INSERT INTO telva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, valor, taxa_cartao,"
         " id_entidade_operadora) VALUES (1, 1, 60, 2.5, 900), (2, 1, 10, NULL, NULL), (3, 2, 500, 2.5, 900),"
         " (4, 3, 40, 2.5, 900)");
    for (const int gerar : {1, 0}) {
        SCOPED_TRACE(gerar);
        exec("UPDATE telva_fis.empresa SET gerar_registro_1601 = " + std::to_string(gerar) + " WHERE codigo_empresa = 1");
        gera();
        if (gerar == 1) {
            EXPECT_EQ(doRegistro("1601"), (std::vector<Campos>{{"900", "901", "100,00", "0,00", "0,00"}}));
            EXPECT_EQ(indicadores(), "NNSN");
        } else {
            EXPECT_TRUE(doRegistro("1601").empty());
            EXPECT_EQ(indicadores(), "NNNN");
        }
    }
}

TEST_F(Bloco1, ContingencyNumbersFormOneRangePerSequenceWithItsCancelledNumbers)
{
    // The second value is the number of the contingency record that ends the expected 1700 lines.
    exec("INSERT INTO telva_nfe.param_nfe_contingencia VALUES (1, '20240110001')");
    const std::string contingencia = "codigo_forma_emissao = 2, id_param_nfe_contingencia = 1";
    nota(30, 1, 102, "2024-01-10", 500, {1}, contingencia);
    nota(31, 1, 101, "2024-01-10", 500, {1}, contingencia);
    nota(32, 1, 103, "2024-01-10", 500, {1}, contingencia + ", situacao_nfe = 'C'");
    nota(33, 1, 110, "2024-01-11", 500, {1}, contingencia);
    // Issued normally, so it ends the range at 103 instead of extending it to 104.
    nota(34, 1, 104, "2024-01-11", 500, {1});
    exec("INSERT INTO telva_mat.inutilizacao_nfe VALUES (1, 1, '1', 105, 107, '2024-01-20')");

    gera();

    EXPECT_EQ(codigos(), (std::vector<std::string>{"1001", "1010", "1700", "1710", "1700", "1990"}));
    EXPECT_EQ(indicadores(), "NNNS");
    // Stored as 102, 101, 103 and 110, the numbers are put in order and split at the gap into
    // 101-103 and 110-110. The cancelled 103 stays inside its range and is named again by 1710;
    // the voided numbers 105 to 107 appear in neither record.
    EXPECT_EQ(doRegistro("1700"), (std::vector<Campos>{{"02", "55", "1", "", "101", "103", "20240110001"},
                                                       {"02", "55", "1", "", "110", "110", "20240110001"}}));
    EXPECT_EQ(doRegistro("1710"), (std::vector<Campos>{{"103", "103"}}));
    expectValidFrame(linhas(), Blocos018);
}

// Layout 017 takes the transports of an order category without a DIPAM code, under the product
// code; layout 018 only those of categories with one.
TEST_F(Bloco1, TransportsWithoutDipamCodeCountInLayout017Only)
{
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_1400 = 1 WHERE id_apuracao_icms = 10");
    // Category 7 gets no row here, and that is the difference between the layouts: its transport
    // of 200,00 is written by layout 017 alone.
    exec("INSERT INTO telva_fis.parametro_dipam VALUES (1, 'S', 6, 'MS-IPM-06')");
    nota(20, 1, 21, "2024-01-07", 500, {10}, "registro_efd = 'D100', categoria = 6, valor_total = 300");
    nota(21, 1, 22, "2024-01-08", 500, {10}, "registro_efd = 'D100', categoria = 7, valor_total = 200");
    exec("INSERT INTO telva_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, numero, serie, data_emissao,"
         " id_cidade_inicio) VALUES (1, 1, 20, 21, '1', '2024-01-07', 9002), (2, 1, 21, 22, '1', '2024-01-08', 9002)");

    // `linhas` is the expected list of the layout and hides the fixture method of that name inside
    // the loop; `doRegistro` still reads the file.
    for (const auto& [leiaute, linhas] :
         {std::pair{"018", std::vector<Campos>{{"MS-IPM-06", "5003702", "300,00"}}},
          std::pair{"017", std::vector<Campos>{{"MS-IPM-06", "5003702", "300,00"}, {"P1", "5003702", "200,00"}}}}) {
        SCOPED_TRACE(leiaute);
        geraLeiaute(leiaute);
        EXPECT_EQ(doRegistro("1400"), linhas);
        EXPECT_EQ(indicadores(), "NSNN");
    }
}

// The bank movements of 1601: layout 018 those of the origins the company enables, with the
// movement's own value (receivables: the bills received), positive totals only; layout 017 the
// receivables alone, whatever the company enables, by the bills received, a zero total too.
TEST_F(Bloco1, BankMovementsOfLayout017AreTheReceivablesWhateverTheOptions)
{
    exec("UPDATE telva_fis.empresa SET gerar_registro_1601 = 1, mov_manuais_1601 = 1, mov_receber_1601 = 0"
         " WHERE codigo_empresa = 1");
    exec("INSERT INTO telva_fis.empresa_historico_bancario_efd VALUES (1, 40)");
    exec("INSERT INTO telva_fin.agencia (id_agencia, cnpj, nome) VALUES (1, '00000000000191', 'AGENCIA UM'),"
         " (2, '60701190000104', 'AGENCIA DOIS')");
    exec("INSERT INTO telva_fin.movimento_bancario (id_movimento_bancario, codigo_empresa, id_agencia,"
         " id_historico_bancario, tipo, origem, data_movimento, valor, valor_titulos) VALUES"
         " (1, 1, 1, 40, 'C', 'B', '2024-01-10', 70, 5),"
         " (2, 1, 1, 40, 'C', 'R', '2024-01-11', 999, 30),"
         " (3, 1, 2, 40, 'C', 'R', '2024-01-31 17:00', 15, 0)");

    // In layout 018 only movement 1 is of an enabled origin, and 75,00 is its 70 plus its 5 of
    // bills. Layout 017 takes movements 2 and 3 by their bills, 30 and 0, and ignores the 999 and
    // the 15. The agency's CNPJ is written without leading zeros, hence 191.
    for (const auto& [leiaute, linhas] :
         {std::pair{"018", std::vector<Campos>{{"191", "", "75,00", "0,00", "0,00"}}},
          std::pair{"017", std::vector<Campos>{{"191", "", "30,00", "0,00", "0,00"},
                                               {"60701190000104", "", "0,00", "0,00", "0,00"}}}}) {
        SCOPED_TRACE(leiaute);
        geraLeiaute(leiaute);
        EXPECT_EQ(doRegistro("1601"), linhas);
        EXPECT_EQ(indicadores(), "NNSN");
        // Each agency is a participant of the file.
        std::vector<std::string> participantes;
        for (const Campos& c : doRegistro("0150"))
            participantes.push_back(c[0]);
        // Holds for the agency with the zero total as well: a 1601 line in layout 017 needs its
        // participant even without value.
        for (const Campos& c : linhas)
            EXPECT_NE(std::find(participantes.begin(), participantes.end(), c[0]), participantes.end()) << c[0];
    }
}

// A cancelled contingency entry of a company with the same CNPJ but another state registration
// is a number of the 1700 range in layout 018, not in layout 017.
TEST_F(Bloco1, ContingencyEntriesOfAnotherRegistrationCountInLayout018Only)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, uf, cnpj, inscricao_estadual)"
         " VALUES (4, 'FILIAL OUTRA INSCRICAO', 'MS', '11222333000181', '280000001')");
    exec("INSERT INTO telva_nfe.param_nfe_contingencia VALUES (1, '20240110001')");
    const std::string contingencia = "codigo_forma_emissao = 2, id_param_nfe_contingencia = 1";
    nota(30, 1, 101, "2024-01-10", 500, {1}, contingencia);
    nota(31, 1, 102, "2024-01-10", 500, {1}, contingencia);
    nota(32, 1, 103, "2024-01-10", 500, {1}, contingencia);
    // Number 102 exists twice, authorised in company 1 and cancelled in company 4, which has the
    // CNPJ of company 1. The range 101-103 is the same either way, so only the 1710 line tells
    // whether the other registration was read.
    nota(40, 0, 102, "2024-01-10", 500, {1}, contingencia + ", codigo_empresa = 4, situacao_nfe = 'C'");

    for (const auto& [leiaute, linhas] : {std::pair{"018", std::vector<Campos>{{"102", "102"}}},
                                          std::pair{"017", std::vector<Campos>{}}}) {
        SCOPED_TRACE(leiaute);
        geraLeiaute(leiaute);
        EXPECT_EQ(doRegistro("1700"), (std::vector<Campos>{{"02", "55", "1", "", "101", "103", "20240110001"}}));
        EXPECT_EQ(doRegistro("1710"), linhas);
    }
}

}
}
