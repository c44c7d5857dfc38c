// The layout 017 writer TF_ExportacaoEFD312: the window of layout 018 with its own caption and
// register tree, registered with the settlement; its file says layout 017 whatever the period,
// writes the registers of block C that layout 018 gates off, and carries the CAT 66 adjustments a
// settlement took in block E, not under the documents.

#include "tests/efd/layout_017_018/run_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd312.hpp"
#include "efd/layout_017_018/layout_017_tree.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "settlement/escritores_arquivo.hpp"

#include <QToolButton>

#include <string>
#include <vector>

namespace efdtest {
namespace {

// Built on the fixture of layout 018, so one test can run gera() and then gera017() over the same
// rows and compare what each layout writes.
class Run017 : public Run018 {
protected:
    Run017()
    {
        // Every invoice from nota() names entity 500 as its participant, so it has to exist before
        // the first of them is inserted.
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
             " (500, 'CLIENTE MS LTDA', 'J', '44555666000181', '283222336', 'MS')");
    }

    // Opens the window and leaves it ready, without generating, so that a test can look at it
    // first. The reference stays good until the next call, which replaces the window held in
    // janela017.
    efd::TF_ExportacaoEFD312& abre017()
    {
        completaCadastros();
        janela017 = std::make_unique<efd::TF_ExportacaoEFD312>(nullptr, Empresa, Apuracao, 1, data(1, 1, 2024),
                                                              data(31, 1, 2024), arquivo, db::Variant::null());
        // The block K date source is replaced by one that returns a default-constructed date. This
        // is done before show(), so the window is never shown with the original source in place.
        janela017->DataVigenciaBlocoK = [] { return db::DateTime(); };
        janela017->show();
        processa();
        return *janela017;
    }

    void gera017()
    {
        abre017().executaGeracao();
        expectFileFollowsTheCheck();
    }

    // An own NF-e of company 1 of 10/01/2024 with one item of 100,00 at 17% (CFOP 1102 in, 5102
    // out); `extra` sets more
    // columns of the invoice.
    void nota(int id, int tipo, int documento, const std::string& extra = "")
    {
        // The id serves as sequential number too, which lets a test link invoices by the id it
        // passed. It also ends the access key, padded on the left with fives to 44 characters, so
        // different ids give different keys.
        const std::string n = std::to_string(id);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
             " sequencial_nota, modelo, serie, documento, chave_acesso, data_emissao, data_saida_entrada,"
             " id_entidade, situacao_nfe, forma_pagamento, modalidade_frete, valor_total, total_produtos)"
             " VALUES (" + n + ", 1, " + std::to_string(tipo) + ", 0, " + n + ", '55', '1', " +
             std::to_string(documento) + ", lpad('" + n + "', 44, '5'), '2024-01-10', '2024-01-10', 500, 'A', 1, 0,"
             " 100, 100)");
        // Applied after the insert, so `extra` overrides the defaults above, as in "modelo = '65',
        // id_entidade = NULL". It is pasted into the SET list as it stands and needs its own
        // quotes.
        if (!extra.empty())
            exec("UPDATE telva_nfe.nota_fiscal SET " + extra + " WHERE id_nota_fiscal = " + n);
        // The item's id is the invoice's id with a 1 appended, 9101 giving 91011. The CFOP follows
        // tipo: 0 is an entry with 1102, anything else an exit with 5102.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material,"
             " codigo_produto, descricao, unidade_medida, quantidade, total_item, valor_contabil, cfop, cst_icms,"
             " base_calculo_icms, aliquota_icms, valor_icms, cst_ipi, cst_pis, cst_cofins) VALUES (" + n + "1, " + n +
             ", 1, 77, 'P77', 'Produto setenta e sete', 'UN', 2, 100, 100, '" + std::string(tipo == 0 ? "1102" : "5102")
             + "', '000', 100, 17, 17, '50', '01', '01')");
    }

    // The codes of the lines of the invoice whose C100 has NUM_DOC `documento`.
    std::string codigosDaNota(const std::string& documento) const
    {
        // Codes are joined by single spaces in the order of the lines, so a comparison such as
        // "C100 C170 C190" checks order and repetition as well as presence.
        std::string codes;
        for (const EfdLine& line : daNota(documento))
            codes += (codes.empty() ? "" : " ") + line.code();
        return codes;
    }

    std::unique_ptr<efd::TF_ExportacaoEFD312> janela017;
};

TEST_F(Run017, WindowOfLayout017WritesItsVersionWhateverThePeriod)
{
    efd::TF_ExportacaoEFD312& window = abre017();
    EXPECT_EQ(window.windowTitle(), "Escrituração Fiscal Digital - V. 3.1.2");
    EXPECT_EQ(window.objectName(), "F_ExportacaoEFD312");
    EXPECT_EQ(window.B_Imprime->text(), "&Gerar Arquivo");

    window.executaGeracao();

    // A settlement of 2024: layout 018 would write "018" here.
    EXPECT_EQ(linha("0000").field(2), "017");
    expectFileFollowsTheCheck();
    EXPECT_EQ(user->lastMessage().text, "Processamento Concluído!");
    EXPECT_TRUE(window.arquivoGerado);
}

TEST_F(Run017, TreeIsLayout018RegisterForRegisterWithoutTheGatesOfBlockC)
{
    // 017 adds one node: the documents of its CAT 66 E111 lines, right after E113.
    const auto& t017 = efd::layout017::layout().tree;
    const auto& t018 = efd::layout018::layout().tree;
    ASSERT_EQ(t017.size(), t018.size() + 1);
    std::vector<std::string> semPortao;
    std::vector<std::string> acrescidos;
    // Walks both trees in step, i over 017 and j over 018. A node whose query differs from the one
    // at j is taken as added by 017, and j waits for the next i. Testing j against the size first
    // keeps an added node at the very end from reading past tree 018.
    for (std::size_t i = 0, j = 0; i < t017.size(); ++i) {
        if (j == t018.size() || t017[i].query != t018[j].query) {
            acrescidos.push_back(std::string(t017[i].code) + " " + std::string(t017[i].query) + " under "
                                 + std::string(t017[i].parent) + " after " + std::string(t017[i - 1].query));
            continue;
        }
        EXPECT_EQ(t017[i].code, t018[j].code);
        // Only nodes matched by query get here, so a code listed in semPortao has the same query
        // in both trees and differs in its gate.
        if (t017[i].gate != t018[j].gate)
            semPortao.push_back(std::string(t017[i].code));
        ++j;
    }
    EXPECT_EQ(semPortao, (std::vector<std::string>{"C110", "C140", "C160", "C170", "C172", "C190", "C191"}));
    EXPECT_EQ(acrescidos, (std::vector<std::string>{"E113 Q_RegistroE113Cat66 under E111 after Q_RegistroE113"}));
}

TEST_F(Run017, NfceCarriesItsItemsInLayout017Only)
{
    // A model 65 invoice with no participant: the same row yields no C170 in layout 018 and one in
    // layout 017.
    nota(9101, 1, 651, "modelo = '65', id_entidade = NULL");

    gera();
    EXPECT_EQ(codigosDaNota("651"), "C100 C190");

    gera017();
    EXPECT_EQ(codigosDaNota("651"), "C100 C170 C190");
}

TEST_F(Run017, Cat66AdjustmentsAreSettlementLinesWithTheirDocuments)
{
    nota(9201, 1, 771);
    // The observation hangs on the invoice and the adjustment below points to both. That is why
    // the two can part in layout 017: C195 stays under the document while the amount moves to the
    // settlement.
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)"
         " VALUES (71, 9201, 'Ajuste CAT 66')");
    exec("INSERT INTO telva_nfe.nota_fiscal_ajuste (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro,"
         " tipo_ajuste, cod_ajuste, decricao, base_calculo_icms, aliquota_icms, valor_icms, outros_valores,"
         " id_apuracao_icms) VALUES (1, 9201, 71, 'PC', 'MS50000001', 'CAT 66', 100, 17, 17, 0, 10)");

    gera();
    EXPECT_EQ(codigosDaNota("771"), "C100 C170 C190 C195 C197");

    // The observation stays an observation of the invoice; the adjustment that the settlement's
    // balance counts is one of its other debits, which E110 sums.
    gera017();
    EXPECT_EQ(codigosDaNota("771"), "C100 C170 C190 C195");
    EXPECT_EQ(withCode(linhas(), "C197").size(), 0u);
    const auto e111 = withCode(linhas(), "E111");
    ASSERT_EQ(e111.size(), 1u);
    // The line goes out under MS009999, and the adjustment's own code MS50000001 survives only at
    // the front of the description.
    EXPECT_EQ(e111[0].fields, (std::vector<std::string>{"E111", "MS009999", "MS50000001 - CAT 66", "17,00"}));
    EXPECT_EQ(linha("E110").field(4), "17,00");  // VL_TOT_AJ_DEBITOS
    EXPECT_EQ(linha("E110").field(3), "0,00");   // VL_AJ_DEBITOS: no document line carries it
    // Its document under it, the adjustment of the whole document (no item).
    EXPECT_EQ(linha("E113").fields, (std::vector<std::string>{"E113", "500", "55", "1", "", "771", "10012024", "",
                                                              "17,00", linha("C100").field(9)}));
}

TEST_F(Run017, Cat66LineNamesEachOfItsDocumentsWithItsShare)
{
    // Two invoices under one code and text, a third under another text; a manual entry of the
    // settlement keeps its own document lines only.
    nota(9211, 1, 781);
    // Only model and series change here, the participant stays 500. The empty COD_PART expected
    // for document 782 therefore comes from the model, not from a missing entity.
    nota(9212, 1, 782, "modelo = '65', serie = '2'");
    nota(9213, 1, 783);
    exec("INSERT INTO telva_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) VALUES"
         " (81, 9211, 'CAT 66'), (82, 9212, 'CAT 66'), (83, 9213, 'CAT 66')");
    // Lines are grouped by code and text together. Rows 11, 12 and 13 share both and make one E111
    // of 10 + 2 + 5,5 = 17,50. Row 14 differs in text and row 15 in code, so each gets a line of
    // its own, although both belong to invoice 9213.
    exec("INSERT INTO telva_nfe.nota_fiscal_ajuste (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro,"
         " tipo_ajuste, cod_ajuste, decricao, valor_icms, id_apuracao_icms) VALUES"
         " (11, 9211, 81, 'PC', 'MS50000001', 'CAT 66', 10, 10), (12, 9211, 81, 'PC', 'MS50000001', 'CAT 66', 2, 10),"
         " (13, 9212, 82, 'PC', 'MS50000001', 'CAT 66', 5.5, 10), (14, 9213, 83, 'PC', 'MS50000001', 'Outra', 3, 10),"
         " (15, 9213, 83, 'PC', 'MS10000001', 'CAT 66', 4, 10)");

    gera017();
    std::vector<std::string> bloco;
    // E111 and E113 are collected in one list in file order, so the comparison also proves that
    // each document follows its own adjustment line.
    for (const EfdLine& line : linhas())
        if (line.code() == "E111")
            bloco.push_back("E111|" + line.field(2) + "|" + line.field(3) + "|" + line.field(4));
        else if (line.code() == "E113")  // COD_PART, COD_MOD, SER, NUM_DOC, VL_AJ_ITEM
            bloco.push_back("E113|" + line.field(2) + "|" + line.field(3) + "|" + line.field(4) + "|" + line.field(6)
                            + "|" + line.field(9));
    // Rows 11 and 12 are of one invoice and merge into a single E113 of 12,00. Document 783
    // appears twice, once under each E111 it shares in, with 3,00 and 4,00. In each group the
    // documents add up to the E111 above them.
    EXPECT_EQ(bloco, (std::vector<std::string>{
                         "E111|MS009999|MS50000001 - CAT 66|17,50",
                         "E113|500|55|1|781|12,00",
                         "E113||65|2|782|5,50",
                         "E111|MS009999|MS50000001 - Outra|3,00",
                         "E113|500|55|1|783|3,00",
                         "E111|MS029999|MS10000001 - CAT 66|4,00",
                         "E113|500|55|1|783|4,00",
                     }));
}

TEST_F(Run017, EntryReferringToOtherDocumentsGetsItsTextAndItsReferences)
{
    nota(9301, 0, 931);
    nota(9302, 1, 932);
    // The link is by sequential number, which nota() sets equal to the id: entry 9301 refers to
    // exit 9302.
    exec("INSERT INTO telva_mat.nota_entrada_documentos (id_nota_entrada_documento, sequencial_nota_entrada,"
         " sequencial_nota_saida) VALUES (1, 9301, 9302)");

    gera();
    EXPECT_EQ(codigosDaNota("931"), "C100 C170 C190");
    EXPECT_TRUE(withCode(linhas(), "0450").empty());

    gera017();
    EXPECT_EQ(codigosDaNota("931"), "C100 C110 C113 C170 C190");
    const EfdLine texto = linha("0450");
    EXPECT_EQ(texto.field(3), "NOTA SUPRIMENTOS REFERENCIADA");
    const EfdLine c110 = linha("C110");
    // C110 carries no text of its own, only the code under which 0450 lists it, so the two have to
    // agree.
    EXPECT_EQ(c110.field(2), texto.field(2));
    const EfdLine c113 = linha("C113");
    EXPECT_EQ(c113.field(2), "1");  // an exit
    EXPECT_EQ(c113.field(8), "932");
}

TEST_F(Run017, AccountantsEmailComesFromAnyEntityWhoseDigitsAreTheCpf)
{
    // The stored number has fourteen digits, three zeros ahead of the last eleven, and the entity
    // is of type J. Layout 017 still finds the e-mail through it.
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, e_mail) VALUES"
         " (600, 'JOSE CONTADOR', 'J', '000.123.456.789-09', 'jose@contador.example')");

    // Layout 018 takes only the CPF's own eleven digits: its 0100 has no e-mail.
    lacunas = {" 0100 field EMAIL: required field is empty"};
    gera();
    EXPECT_EQ(linha("0100").field(13), "");

    gera017();
    EXPECT_EQ(linha("0100").field(13), "jose@contador.example");
}

TEST_F(Run017, SettlementOpensTheWriterOfLayout017)
{
    // An assertion that ends the test, because the pointer is dereferenced further down.
    const settlement::Escritor* escritor = settlement::escritorArquivo("EFD017");
    ASSERT_NE(escritor, nullptr);
    QString classe;
    // Registered before the writer is called, since the window is opened inside that call and the
    // handler has to be waiting. It notes the class and presses the generate button while the
    // window exists; classe is captured by reference and read after the writer returns.
    user->onModal([&](QWidget& window) {
        classe = window.metaObject()->className();
        window.findChild<QToolButton*>("B_Imprime")->click();
        return ui::ModalResult::Ok;
    });
    settlement::ArgumentosEscritor argumentos;
    argumentos.CodigoEmpresa = Empresa;
    argumentos.IdApuracao = Apuracao;
    argumentos.dataInicial = data(1, 1, 2024);
    argumentos.dataFinal = data(31, 1, 2024);
    argumentos.caminhoArquivo = arquivo;

    EXPECT_TRUE((*escritor)(argumentos));

    // Qt's class name includes the namespace, so this tells the window of layout 017 from the one
    // it extends.
    EXPECT_EQ(classe, "efd::TF_ExportacaoEFD312");
    EXPECT_EQ(linha("0000").field(2), "017");
}

}
}
