// Block C of the layout 009 file: an invoice with every register under it in file order, the
// values of entries and of voided numbers, the fiscal printers with their Z readings sharing a
// day's sales by COO, and the utility invoices; every file read back against the guide.

#include "tests/efd/layout_005_009/run_009_fixture.hpp"

#include "tests/efd/engine/edit_during_run.hpp"
#include "tests/efd/engine/valid_identifiers.hpp"

#include <algorithm>

namespace efdtest {
namespace {

using Strings = std::vector<std::string>;

class BlocoC009 : public Run009 {
protected:
    BlocoC009()
    {
        exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
             " uf, id_cidade, cep, endereco, numero, bairro) VALUES (80, 80, 'CLIENTE LTDA', 'J', '22.333.444/0001-81',"
             " '28.111.222-3', 'MS', 9001, '79002000', 'RUA A', '1', 'CENTRO')");
        exec("INSERT INTO telva_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('KWH', 'QUILOWATT HORA')");
        exec("INSERT INTO telva_mat.classificacao_fiscal (id_classificacao_fiscal, ncm) VALUES (1, '1905.31.00')");
        exec("INSERT INTO telva_mat.material (codigo_material, nome, tipo_material, codigo_produto, unidade_medida,"
             " id_classificacao_fiscal) VALUES (601, 'BISCOITO', 'P', '601', 'UN', 1), (602, 'ENERGIA', 'M', NULL, 'KWH', 1)");
        exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida) VALUES"
             " ('601', 'BISCOITO CX', 601, 'UN')");
    }

    // A document of company 1 with items (quantity, total, CST, CFOP, ICMS rate) in the form the
    // ERP keeps them.
    struct Item {
        std::string quantidade;
        std::string total;
        std::string cst = "000";
        std::string cfop = "5102";
        std::string aliquota = "0";
    };
    void nota(int id, int tipo, const std::string& colunas, const std::string& valores, const std::vector<Item>& itens,
              const std::string& material = "601")
    {
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_entidade,"
             " sequencial_nota, documento" + colunas + ") VALUES (" + std::to_string(id) + ", 1, " + std::to_string(tipo)
             + ", " + (tipo == 1 ? "0" : "1") + ", 80, " + std::to_string(5000 + id) + ", " + std::to_string(id) + valores
             + ")");
        int numero = 0;
        for (const Item& item : itens) {
            ++numero;
            const std::string chave = std::to_string(id * 100 + numero);
            exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
                 " codigo_produto, unidade_medida, quantidade, total_item, valor_contabil, cst_icms, cfop,"
                 " base_calculo_icms, aliquota_icms, valor_icms, valor_pis) VALUES (" + chave + ", " + std::to_string(id)
                 + ", " + std::to_string(numero) + ", " + material + ", " + (material == "601" ? "'601'" : "NULL")
                 + ", 'UN', " + item.quantidade + ", " + item.total + ", " + item.total + ", '" + item.cst + "', '"
                 + item.cfop + "', " + item.total + " * sign(" + item.aliquota + "), " + item.aliquota + ", " + item.total
                 + " * " + item.aliquota + " / 100, 0.015)");
        }
    }

    std::vector<EfdLine> doBloco(char bloco) const
    {
        std::vector<EfdLine> out;
        for (const EfdLine& line : linhas())
            if (line.code()[0] == bloco)
                out.push_back(line);
        return out;
    }

    std::string contagem(const std::string& code)
    {
        return testsupport::scalar(host, "SELECT COALESCE(string_agg(CAST(CAST(numero AS integer) AS varchar), ','), '-')"
                                         " FROM telva.clausula_in WHERE chave = 2 AND caracter = '" + code + "'");
    }
};

TEST_F(BlocoC009, AnInvoiceWritesEachRegisterUnderItInFileOrder)
{
    // An exit of model 01 with an observation, two returned documents, its coupon, a delivery
    // place, a bill of two instalments, volumes, a book observation and three items, one of them
    // below a thousandth.
    exec("INSERT INTO telva_fin.local_entrega (id_local_entrega, cep) VALUES (1, '79002000')");
    exec("INSERT INTO telva_ven.pedido (sequencial_pedido, id_local_entrega) VALUES (7001, 1)");
    nota(101, 1, ", modelo, serie, data_emissao, data_saida_entrada, valor_total, observacoes, sequencial_pedido,"
                 " quantidade_volumes, peso_bruto, peso_liquido, forma_pagamento, modalidade_frete",
         ", '01', '1', '2015-03-10', '2015-03-10', 100, '  ENTREGA NA DOCA  ', 7001, 2, 10.555, 10, 1, 0",
         {{"2", "80", "000", "5102", "17"}, {"0.0001", "0.01"}, {"1", "20", "040"}});
    nota(90, 0, ", modelo, serie, data_emissao, data_saida_entrada, valor_total",
         ", '55', '2', '2015-02-10', '2015-02-10', 50", {{"1", "50", "000", "1102"}});
    nota(91, 0, ", modelo, serie, data_emissao, data_saida_entrada, valor_total",
         ", '55', '2', '2015-02-11', '2015-02-11', 30", {{"1", "30", "000", "1102"}});
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (1, 101, 90), (2, 101, 91)");
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (30, 1, '0015', 'E1', 'ECF MODELO X', 'BE0123456789')");
    exec("INSERT INTO telva_mat.nota_saida (sequencial_nota, codigo_empresa, sequencial_pdv, numero_cupom_fiscal,"
         " data_emissao_cupom_fiscal) VALUES (5101, 1, 30, '1234567', '2015-03-09')");
    exec("INSERT INTO telva_fin.especie_titulo VALUES ('DUP', 'DUPLICATA')");
    exec("INSERT INTO telva_fin.titulo_receber (chave, parcela, numero_titulo, codigo_especie, data_vencimento, valor)"
         " VALUES (500, 1, 'DP-1', 'DUP', '2015-04-10', 60.559), (500, 2, 'DP-2', 'DUP', '2015-05-10', 39.44)");
    exec("INSERT INTO telva_fin.relacionamento_titulo_receber VALUES (1, 101, 500)");
    exec("INSERT INTO telva_fis.observacao_livro VALUES (1900123, 101, 'OBSERVACAO' || chr(13) || 'DO LIVRO')");
    // An exit without observation that also returns a document: no C110, so no C113.
    nota(103, 1, ", modelo, serie, data_emissao, valor_total", ", '55', '1', '2015-03-12', 10", {{"1", "10"}});
    exec("INSERT INTO telva_nfe.nota_fiscal_devolucao VALUES (3, 103, 90)");

    fechaApuracao();
    gera();

    esperaRegras();
    const auto bloco = doBloco('C');
    std::vector<EfdLine> nota101;
    bool dentro = false;
    for (const EfdLine& line : bloco) {
        if (line.code() == "C100")
            dentro = line.field(8) == "101";
        if (dentro && line.code() != "C990")
            nota101.push_back(line);
    }
    Strings registros;
    for (const EfdLine& line : nota101)
        registros.push_back(line.code());
    // The item below a thousandth has no C170 line but is summed in its own C190 group.
    EXPECT_EQ(registros, (Strings{"C100", "C110", "C113", "C113", "C114", "C115", "C140", "C141", "C160", "C170", "C172",
                                  "C170", "C172", "C190", "C190", "C190", "C195"}));
    EXPECT_EQ(linha("C001").field(2), "0");
    EXPECT_EQ(linha("C110").fields, (Strings{"C110", "000101", "ENTREGA NA DOCA"}));
    EXPECT_EQ(withCode(bloco, "C113")[0].fields, (Strings{"C113", "0", "1", "80", "55", "2", "", "90", "10022015"}));
    EXPECT_EQ(linha("C114").fields, (Strings{"C114", "2D", "BE0123456789", "001", "123456", "09032015"}));
    EXPECT_EQ(linha("C115").field(6), "5002704");
    EXPECT_EQ(linha("C115").field(7), "22333444000181");
    EXPECT_EQ(linha("C140").fields, (Strings{"C140", "0", "00", "DUPLICATA", "DP-1", "1", "60,55"}));
    EXPECT_EQ(linha("C141").fields, (Strings{"C141", "1", "10042015", "60,55"}));
    EXPECT_EQ(linha("C160").fields, (Strings{"C160", "80", "", "2", "10,55", "10,00", ""}));
    const auto itens = withCode(nota101, "C170");
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].field(2), "1");
    EXPECT_EQ(itens[1].field(2), "2");
    EXPECT_EQ(itens[1].field(5), "1,00000");
    EXPECT_EQ(itens[0].field(3), "601");
    EXPECT_EQ(itens[0].field(4), "BISCOITO CX");
    EXPECT_EQ(linha("C195").fields, (Strings{"C195", "900123", "OBSERVACAO DO LIVRO"}));
    const auto c100 = withCode(bloco, "C100");
    const auto& saida = *std::find_if(c100.begin(), c100.end(), [](const EfdLine& l) { return l.field(8) == "101"; });
    EXPECT_EQ(saida.field(5), "01");
    EXPECT_EQ(saida.field(9), "");   // no access key for model 01
    EXPECT_EQ(saida.field(12), "100,00");
    EXPECT_EQ(saida.field(13), "1");  // IND_PGTO
    EXPECT_EQ(saida.field(16), "100,01");  // exits: the items' total
    EXPECT_EQ(saida.field(17), "1");  // freight by the issuer
    EXPECT_EQ(contagem("C120"), "0");
    EXPECT_EQ(contagem("C170"), "3");
}

TEST_F(BlocoC009, EntriesAndVoidedNumbersTakeTheirOwnValues)
{
    // An entry of origin FE whose items fall short of its total; an import of model 55.
    const std::string chave = accessKey("50", "1503", "22333444000181", "55", 3, 102);
    nota(102, 0, ", modelo, serie, chave_acesso, data_emissao, data_saida_entrada, valor_total, total_produtos, origem,"
                 " importacao, tipo_di, numero_di",
         ", '55', '3', '" + chave + "', '2015-03-05', '2015-03-06', 150, 140, 'FE', 1,"
         " 0, '1501234567'",
         {{"1", "100", "000", "1102"}});
    exec("INSERT INTO telva_mat.inutilizacao_nfe VALUES (1, 1, '1', 500, 501, '2015-03-15')");

    gera();

    esperaRegras();
    const auto c100 = withCode(linhas(), "C100");
    ASSERT_EQ(c100.size(), 3u);
    const EfdLine entrada = c100[0];
    EXPECT_EQ(entrada.field(2), "0");
    EXPECT_EQ(entrada.field(4), "80");
    EXPECT_EQ(entrada.field(9), chave);
    EXPECT_EQ(entrada.field(11), "06032015");  // the later of entry and issue
    EXPECT_EQ(entrada.field(16), "140,00");    // the products' total
    EXPECT_EQ(entrada.field(26), "0,02");      // PIS rounded per item
    EXPECT_TRUE(withCode(linhas(), "C120").empty());
    for (std::size_t i = 1; i < 3; ++i) {
        const EfdLine& inutilizada = c100[i];
        EXPECT_EQ((Strings(inutilizada.fields.begin(), inutilizada.fields.begin() + 8)),
                  (Strings{"C100", "1", "0", "", "55", "05", "1", std::to_string(499 + i)}));
        for (std::size_t campo = 9; campo <= 29; ++campo)
            EXPECT_EQ(inutilizada.field(campo), "") << campo;
    }
    EXPECT_EQ(countsOf(linhas())["C190"], 1);
}

TEST_F(BlocoC009, VoidedNumbersAreOfTheirOperationOrSeriesAndVoidedNfceNumbersAreExits)
{
    exec("INSERT INTO telva_ven.parametros (codigo_empresa, serie, serie_materia_prima) VALUES (1, '1', '7')"
         " ON CONFLICT (codigo_empresa) DO UPDATE SET serie = '1', serie_materia_prima = '7'");
    // Voided NF-e numbers: of a raw-material series, reserved for an entry, of an unknown series,
    // of another company and voided in another month.
    exec("INSERT INTO telva_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial,"
         " numero_final, data_criacao, indicador_operacao) VALUES (1, 1, '7', 600, 600, '2015-03-02', NULL),"
         " (2, 1, '8', 700, 700, '2015-03-02', 0), (3, 1, '9', 800, 800, '2015-03-31 18:00', NULL),"
         " (4, 2, '1', 900, 900, '2015-03-02', NULL), (5, 1, '1', 950, 950, '2015-04-01', NULL)");
    exec("INSERT INTO telva_pdv.inutilizacao_nfce VALUES (1, 1, '2', 10, 11, '2015-03-20'),"
         " (2, 2, '2', 20, 20, '2015-03-20'), (3, 1, '2', 30, 30, '2015-02-28')");

    gera();

    esperaRegras();
    std::vector<Strings> inutilizadas;
    for (const EfdLine& line : withCode(linhas(), "C100")) {
        inutilizadas.push_back(Strings(line.fields.begin() + 1, line.fields.begin() + 8));
        for (std::size_t campo = 9; campo <= 29; ++campo)
            EXPECT_EQ(line.field(campo), "") << campo;
    }
    EXPECT_EQ(inutilizadas, (std::vector<Strings>{{"0", "0", "", "55", "05", "7", "600"},
                                                  {"0", "0", "", "55", "05", "8", "700"},
                                                  {"1", "0", "", "55", "05", "9", "800"},
                                                  {"1", "0", "", "65", "05", "2", "10"},
                                                  {"1", "0", "", "65", "05", "2", "11"}}));
    EXPECT_EQ(countsOf(linhas())["C190"], 0);
}

TEST_F(BlocoC009, ZReadingsOfOneDayShareTheSalesByCoo)
{
    exec("INSERT INTO telva_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie)"
         " VALUES (40, 1, '002', 'E2', 'ECF-IF', 'BE9')");
    exec("INSERT INTO telva_fis.reducao_z VALUES (1, 1, 40, '2015-03-12', '1', '10', 100, 5000.129, 300),"
         " (2, 1, 40, '2015-03-12', '1', '11', 200, 5500, 500), (3, 1, 40, '2015-03-13', '1', '12', 300, 5500, 0)");
    exec("INSERT INTO telva_fis.tipo_totalizador_ecf VALUES (1, 'T17,00', 'TRIBUTADO', 1), (2, 'F1', 'SUBSTITUICAO', 0)");
    exec("INSERT INTO telva_fis.reducao_z_item VALUES (1, 1, 1, 200), (2, 1, 2, 100)");
    for (int cupom : {50, 150, 250})
        nota(cupom, 1, ", registro_efd, modelo, serie, data_emissao, valor_total",
             ", 'C400', '2D', 'E2', '2015-03-12 10:00', 10", {{"1", "10", "000", "5102", "17"}});

    fechaApuracao();
    gera();

    esperaRegras();
    EXPECT_EQ(linha("C400").fields, (Strings{"C400", "2D", "ECF-IF", "BE9", "002"}));
    std::vector<std::string> sequencia;
    for (const EfdLine& line : doBloco('C'))
        sequencia.push_back(line.code() == "C460" ? "C460:" + line.field(4) : line.code());
    EXPECT_EQ(sequencia, (Strings{"C001", "C400", "C405", "C410", "C420", "C420", "C460:50", "C470", "C490", "C405",
                                  "C410", "C460:150", "C470", "C460:250", "C470", "C490", "C405", "C410", "C990"}));
    EXPECT_EQ(withCode(linhas(), "C405")[0].fields, (Strings{"C405", "12032015", "1", "10", "100", "5000,12", "300,00"}));
    EXPECT_EQ(withCode(linhas(), "C410")[1].fields, (Strings{"C410", "0,03", "0,00"}));
    EXPECT_EQ(withCode(linhas(), "C410")[2].fields, (Strings{"C410", "", ""}));
    EXPECT_EQ(withCode(linhas(), "C420")[0].fields, (Strings{"C420", "F1", "100,00", "", ""}));
    EXPECT_EQ(withCode(linhas(), "C420")[1].fields, (Strings{"C420", "T17,00", "200,00", "1", "1 - TRIBUTADO"}));
    EXPECT_EQ(withCode(linhas(), "C470")[0].fields,
              (Strings{"C470", "601", "1,000", "000", "UN", "10,00", "000", "5102", "17,00", "0,01", "0,00"}));
    EXPECT_EQ(contagem("C100"), "-");
    EXPECT_EQ(contagem("C500"), "0");
}

TEST_F(BlocoC009, UtilityInvoicesOfSituation02KeepOnlyTheirIdentity)
{
    nota(201, 0, ", registro_efd, modelo, serie, data_emissao, data_saida_entrada, valor_total, cod_sit",
         ", 'C500', '06', 'U', '2015-03-02', '2015-03-03', 50, '02'", {{"100", "50", "090", "1253"}});
    nota(202, 0, ", registro_efd, modelo, serie, data_emissao, data_saida_entrada, valor_total, observacoes",
         ", 'C500', '06', 'U', '2015-03-04', '2015-03-05', 80.559, 'CONTA DE AGUA'", {{"150", "80.559", "090", "1253", "12"}});
    exec("INSERT INTO telva_fis.classificacao_item_nfe VALUES (601, '0101')");

    fechaApuracao();
    gera();

    esperaRegras();
    const auto c500 = withCode(linhas(), "C500");
    ASSERT_EQ(c500.size(), 2u);
    EXPECT_EQ(c500[0].fields, (Strings{"C500", "0", "1", "", "06", "02", "U", "", "", "201", "02032015", "", "", "", "",
                                       "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(c500[1].field(12), "05032015");
    EXPECT_EQ(c500[1].field(13), "80,56");
    EXPECT_EQ(c500[1].field(20), "9,66");
    // The invoice cites its observation by the code 0450 lists it under.
    EXPECT_EQ(c500[1].field(23), "000202");
    EXPECT_EQ(linha("0450").fields, (Strings{"0450", "000202", "CONTA DE AGUA"}));
    // Entries: C510 is of exits only.
    EXPECT_TRUE(withCode(linhas(), "C510").empty());
    EXPECT_EQ(withCode(linhas(), "C590")[1].fields,
              (Strings{"C590", "090", "1253", "12,00", "80,56", "80,55", "9,66", "0,00", "0,00", "0,00", ""}));
}

// The items of an exit utility invoice are written; those of an entry are not, and block 0 lists
// no item only the entry's items would name.
TEST_F(BlocoC009, UtilityInvoiceItemsAreWrittenForExitsOnly)
{
    const std::string colunas = ", registro_efd, modelo, serie, data_emissao, data_saida_entrada, valor_total";
    nota(203, 0, colunas, ", 'C500', '06', 'U', '2015-03-02', '2015-03-03', 50", {{"100", "50", "090", "1253", "12"}},
         "602");
    nota(204, 1, colunas, ", 'C500', '06', 'U', '2015-03-04', '2015-03-04', 80.559",
         {{"150", "80.559", "090", "5253", "12"}});
    exec("INSERT INTO telva_fis.classificacao_item_nfe VALUES (601, '0101')");
    exec("UPDATE telva_fis.empresa SET perfil_efd = 'A'");  // profile B would consolidate the exit in C600

    fechaApuracao();
    gera();

    esperaRegras();
    std::vector<std::string> sequencia;
    for (const EfdLine& line : doBloco('C'))
        if (line.code() != "C001" && line.code() != "C990")
            sequencia.push_back(line.code() == "C500" ? "C500:" + line.field(10) : line.code());
    EXPECT_EQ(sequencia, (Strings{"C500:203", "C590", "C500:204", "C510", "C590"}));
    EXPECT_EQ(linha("C510").fields, (Strings{"C510", "1", "601", "0101", "150,000", "UN", "80,56", "0,00", "090", "5253",
                                            "80,55", "12,00", "9,66", "0,00", "0,00", "0,00", "0", "80", "0,01", "0,00", ""}));
    Strings itens;
    for (const EfdLine& line : withCode(linhas(), "0200"))
        itens.push_back(line.field(2));
    EXPECT_EQ(itens, (Strings{"601"}));
}


// Another user edits the month while the file is written: an invoice cancelled, another moved
// to another participant with its amounts raised, a participant and a product renamed,
// committed while the run waits for them. The file is that of the state at the run's start.
TEST_F(BlocoC009, FileIsOfTheStateAtTheRunsStartWhileAnotherUserEdits)
{
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " uf, id_cidade, cep, endereco, numero, bairro) VALUES (81, 81, 'FORNECEDOR LTDA', 'J', '33444555000181',"
         " '283456787', 'MS', 9001, '79002000', 'RUA B', '2', 'CENTRO')");
    const std::string colunas = ", modelo, serie, data_emissao, data_saida_entrada, valor_total, total_produtos";
    nota(301, 1, colunas, ", '55', '1', '2015-03-10', '2015-03-10', 100, 100", {{"1", "100", "000", "5102", "17"}});
    nota(302, 0, colunas, ", '55', '1', '2015-03-10', '2015-03-10', 100, 100", {{"1", "100", "000", "1102", "17"}});
    nota(303, 0, colunas, ", '55', '1', '2015-03-11', '2015-03-11', 100, 100", {{"1", "100", "000", "1102", "17"}});
    abre();

    expectFileOfTheRunsStart(database,
                             changesOf({.cancelled = 301, .changed = 302, .other = 81, .renamed = 80, .material = "601"}),
                             "telva_nfe.nota_fiscal", [this] { janela->executaGeracao(); }, caminho(), EFD_GUIDE_DIR);
}

}
}
