// The DIEF window on a settlement row: the parameters it proposes, its checks, the annex III
// record window, the file read back by record, the file stored with its stamp in one
// transaction, and a failure that leaves everything as it was.

#include "tests/declarations/declaracoes_fixture.hpp"

#include "declarations/dief/exportacao_dief.hpp"
#include "declarations/dief/exportar_dief_det_impostos_devidos.hpp"
#include "framework/pesquisa_global.hpp"
#include "framework/pesquisa_global5.hpp"
#include "platform/ui/data_grid.hpp"
#include "shell/data_base.hpp"
#include "shell/module_error.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <map>

namespace declaracoestest {
namespace {

// Seeds one company with a March 2024 settlement and three notes, then drives the export window
// over that row. A test calls abre first, since gera and anexo use the window it creates, and
// reads the result from the file, the database and `linha`.
class ArquivoDIEF : public Declaracao {
protected:
    ArquivoDIEF()
    {
        exec("INSERT INTO telva_mat.estado (uf, nome) VALUES ('PA', 'Pará'), ('SP', 'São Paulo')");
        // Ids and codes are crossed on purpose: city 1 has code 77 and city 77 has code 1. A
        // lookup that joined by code would reach 9999 instead of the 1015 that the file test
        // expects.
        exec("INSERT INTO telva_fin.cidade (id_cidade, codigo_cidade, nome, uf, codigo_gia) VALUES"
             " (1, 77, 'Belém', 'PA', 1015), (77, 1, 'Outra', 'PA', 9999)");
        exec("INSERT INTO telva_fin.cep (cep, id_cidade) VALUES ('66000000', 1)");
        // The CNPJ has 13 digits and the registration 8, each one short of its field, so the file
        // test can see the zero added on the left.
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf,"
             " cep, endereco, bairro, fone, e_mail) VALUES (22, 'COMERCIO PARAENSE LTDA', 'PARAENSE', '1234567000190',"
             " '15123456', 'PA', '66000000', 'RUA DAS FLORES, 123', 'CENTRO', '(91) 3222-1111', 'fiscal@paraense.com')");
        exec("INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio,"
             " data_final, contador_nome, contador_cpf, contador_crc, contador_fone, contador_uf) VALUES"
             " (1, 22, '2024-01-01', '2024-12-31', 'MARIA CONTADORA', '123.456.789-01', 'PA12345', '(91) 98888-7777', 'PA')");
        // These totals are set by hand and are not the sums of the notes: the exits alone carry
        // 180 + 54 = 234 of ICMS. A summary that shows 180 or 50 has therefore read this row.
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, mes, ano,"
             " valor_saida, valor_entrada, total_debito, total_credito, saldo_devedor, imposto_recolher)"
             " VALUES (10, 22, '2024-03-01', '2024-03-31', 3, 2024, 180, 50, 180, 50, 130, 130)");
        exec("INSERT INTO telva_fis.dief_outras_obrigacoes VALUES (1, 1113, 'ICMS SUBSTITUICAO'), (2, 1120, 'ICMS DIFAL')");
        exec("INSERT INTO telva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES"
             " (10, 'CLIENTE SP', 'J', '22.333.444/0001-55', '111', 'SP'), (11, 'CONSUMIDOR', 'F', '123.456.789-01', NULL, 'PA')");
        // 5102 has no row here although note 2 uses it, and the export still succeeds. The check
        // on missing ST codes names 2102 and 6403 when this table is emptied.
        exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao, operacao_st_dief) VALUES ('6403', 'VENDA ST', '1'), ('2102', 'COMPRA', '3')");
        // Note 1 is the sale to another state with ST and the one that yields a record 88-23. Note
        // 2 is a sale inside PA and note 3 an entry, and neither adds a row to that record.
        nota(1, 1, 10, "SP", "6403", 1000, 100, "DE", "1");
        nota(2, 1, 11, "PA", "5102", 300, 0, "DE", nullptr);
        nota(3, 0, 10, "SP", "2102", 200, 0, "FE", nullptr);
        // The window works on this open row, and the tests read the stamp back through it. After a
        // change made by plain SQL it has to be closed and opened again to show the new values.
        linha.setSql("SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10");
        linha.setCachedUpdates(true);
        linha.open();
    }

    // Inserts a note and its single item under the same id, dated 10 March; `tipo` is 1 for an
    // exit and 0 for an entry. The arguments go into the SQL unescaped, so they must be plain
    // literals without quotes. A null `operacaoSt` is stored as NULL.
    void nota(int id, int tipo, int entidade, const char* uf, const char* cfop, int contabil, int st,
              const char* natureza, const char* operacaoSt)
    {
        const std::string i = std::to_string(id);
        exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
             " data_emissao, data_saida_entrada, id_entidade, uf, situacao_nfe, valor_total, tipo_natureza) VALUES (" +
             i + ", 22, " + std::to_string(tipo) + ", '55', " + i + ", '2024-03-10', '2024-03-10', " +
             std::to_string(entidade) + ", '" + uf + "', 'A', " + std::to_string(contabil) + ", '" + natureza + "')");
        // Item total, accounting value and ICMS base are the same amount, and the ICMS is 18 % of
        // it: note 1 has 1000 and 180.
        exec("INSERT INTO telva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, cfop, total_item,"
             " valor_contabil, base_calculo_icms, valor_icms, valor_icms_st, operacao_st_dief) VALUES (" + i + ", " + i +
             ", 1, '" + cfop + "', " + std::to_string(contabil) + ", " + std::to_string(contabil) + ", " +
             std::to_string(contabil) + ", " + std::to_string(contabil * 0.18) + ", " + std::to_string(st) + ", " +
             (operacaoSt ? "'" + std::string(operacaoSt) + "'" : std::string("NULL")) + ")");
    }

    declaracoes::TF_ExportacaoDIEF& abre()
    {
        // The blanks around the path make the window trim it, because the tests look for the file
        // under the bare name. When a test calls this again, the new window is built before the
        // old one is destroyed.
        janela = std::make_unique<declaracoes::TF_ExportacaoDIEF>(nullptr, linha, " " + caminho + " ");
        return *janela;
    }
    // Calling the handler directly brings an exception straight to the test's own catch.
    void gera() { janela->B_VisualizaClick(nullptr); }
    // Includes an annex row through the record window, as the user types it.
    void anexo(const QString& receita, const QString& valor)
    {
        // The answer has to be registered before the window opens, since the click below returns
        // when the modal window has ended. The reference cast throws if another kind of window
        // shows up.
        user->onModal([=](QWidget& w) {
            auto& registro = dynamic_cast<declaracoes::TF_ExportarDIEFDetImpostosDevidos&>(w);
            registro.dbeReceita->setText(receita);
            registro.dbeValor->setText(valor);
            registro.B_Grava->click();
            // A refused save leaves the result at None; Cancel then closes the window, so the test
            // goes on and can look at the message.
            return registro.modalResult() == ui::ModalResult::None ? ui::ModalResult::Cancel : registro.modalResult();
        });
        janela->btnIncluirAnexoIIIClick();
    }

    // The order of these members matters: they are destroyed from last to first, so the window
    // goes before the dataset it was built on. Both are gone before the base class unloads the
    // module and shuts the application down.
    QString caminho = pasta.filePath("dief.txt");
    shell::ConsultaDataBase linha;
    std::unique_ptr<declaracoes::TF_ExportacaoDIEF> janela;
};

TEST_F(ArquivoDIEF, ProposesDefaultsAndTheFiscalYearsAccountant)
{
    abre();
    EXPECT_EQ(janela->cbxTipoDeclaracao->currentData().toString(), "01");
    EXPECT_EQ(janela->cbxFormaTributacao->currentData().toString(), "1");
    // Name and state come from the fiscal year row of company 22, whose dates span all of 2024 and
    // so cover the March settlement.
    EXPECT_EQ(janela->dbeContador->text(), "MARIA CONTADORA");
    EXPECT_EQ(janela->dbeUF->text(), "PA");
}

TEST_F(ArquivoDIEF, FileByRecordStoredByteForByteWithItsStamp)
{
    abre();
    // The value is typed with a decimal comma. This one row makes the 88-21 record appear and sets
    // the annex III digit of the 88-10 record.
    anexo("1113", "25,50");
    janela->cbxTributacaoImposto->setCurrentIndex(3);
    gera();
    ASSERT_TRUE(janela->arquivoGerado);
    const auto arquivo = linhas(caminho);
    // Full line widths in bytes, without the CR LF. Some can be checked by adding fields: 8821 is
    // 4 + 6 + 4 + 3 x 14 = 56, and 8813 is 4 + 11 x 14 = 158.
    const std::map<std::string, std::size_t> larguras = {{"8810", 687}, {"8811", 78}, {"8812", 46}, {"8813", 158},
                                                         {"8814", 60}, {"8815", 60}, {"8818", 144}, {"8819", 242},
                                                         {"8820", 130}, {"8821", 56}, {"8823", 57}};
    for (const auto& l : arquivo) {
        // The assertion stops the test at an unlisted record type, where the at() below would
        // throw.
        ASSERT_TRUE(larguras.count(l.substr(0, 4))) << l;
        EXPECT_EQ(l.size(), larguras.at(l.substr(0, 4))) << l;
    }
    const std::string r10 = doTipo(arquivo, "8810").at(0);
    // The 23 characters are 8810, 1, the period 032024, 01, 0 and the registration 015123456.
    EXPECT_EQ(r10.substr(0, 23), "88101032024010015123456");  // registration padded on the left
    EXPECT_EQ(r10.substr(23, 14), "01234567000190");  // CNPJ padded on the left, the number kept
    EXPECT_EQ(r10.substr(430, 6), "001015");            // the city of the company's postal code
    // The offset is the sum of the widths of the fields in front, 521 in total. Its partial sums
    // are the offsets used above: 23 for the CNPJ, 37 after it, and 430 for the city.
    const std::size_t tributacao = 2 + 2 + 1 + 6 + 2 + 1 + 9 + 14 + 130 + 130 + 5 + 60 + 8 + 30 + 30 + 6 + 2 + 8 + 5 + 10 + 60;
    EXPECT_EQ(r10.substr(tributacao, 5), "31001");  // regime 3, form 1, type 0, annex III present (0), annex I
    // 25,50 is written in cents as 2550, filled with zeros to 14 digits. The second amount is
    // zero, so the third equals the first.
    EXPECT_EQ(doTipo(arquivo, "8821"),
              std::vector<std::string>{"8821032024" "1113" "00000000002550" "00000000000000" "00000000002550"});
    const auto r23 = doTipo(arquivo, "8823");
    ASSERT_EQ(r23.size(), 1u);
    EXPECT_EQ(r23[0].substr(4, 3), "211");
    // The customer's CNPJ is stored with punctuation and written as digits alone, followed by the
    // state.
    EXPECT_EQ(r23[0].substr(7, 16), "22333444000155SP");
    EXPECT_EQ(r23[0].substr(51), "001015");  // exits outside PA and EX: the settlement company's city
    EXPECT_EQ(doTipo(arquivo, "8812").at(0), "8812" + std::string(42, '0'));
    // The row keeps the very bytes of the file, the parameters and the stamp of the server.
    std::ifstream in(caminho.toStdString(), std::ios::binary);
    // Binary mode keeps CR LF as it is, so the comparison covers the line ends too. Hexadecimal on
    // both sides lets a bytea column be compared as text.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(scalar("SELECT encode(arquivo_dief, 'hex') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10"),
              QByteArray::fromStdString(bytes).toHex().toStdString());
    // No WHERE is needed, since the fixture holds a single settlement row. The 3 is the index
    // chosen in the combo box before the run.
    EXPECT_EQ(scalar("SELECT tipo_tributacao_imposto_dief || '|' || nome_contador_dief || '|' ||"
                     " CAST(data_geracao_dief IS NOT NULL AS text) FROM telva_fis.apuracao_icms"),
              "3|MARIA CONTADORA|true");
    // The stamp must also reach the dataset that the caller holds, not just the table.
    EXPECT_FALSE(linha.fieldByName("USUARIO_GERACAO_DIEF").asString().empty());
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Arquivo DIEF gerado com sucesso!"));
    EXPECT_EQ(user->lastMessage().caption, QStringLiteral("Exportação DIEF"));
}

TEST_F(ArquivoDIEF, ChecksRefuseWithTheirMessagesAndWriteNothing)
{
    // `prepara` runs after the window is open, because the first case clears a field that opening
    // fills in.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString mensagem;
    };
    // The case that empties natureza_operacao comes last, as nothing puts those rows back.
    const std::vector<Caso> casos = {
        {"no accountant", [this] { janela->dbeContador->clear(); },
         QStringLiteral("É necessário informar o responsável. Por favor, verifique!")},
        {"CFOP without ST operation code", [this] { exec("DELETE FROM telva_mat.natureza_operacao"); },
         QStringLiteral("Atenção! Encontramos CFOPs no registros do tipo 88 - Subtipo 23 - Anexo II com o campo "
                        "\"Operação ST DIEF\" sem preenchimento! Por favor, verifique os códigos (2102,6403)")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The messages of the previous case must go, since the whole list is compared with a
        // single expected text.
        user->clear();
        abre();
        caso.prepara();
        gera();
        EXPECT_EQ(mensagens(), QStringList{caso.mensagem});
        EXPECT_FALSE(existe(caminho));
        // The three parts join to exactly "true" when user and accountant are null or empty and no
        // file is stored. A leftover value would stand in front of it.
        EXPECT_EQ(scalar("SELECT coalesce(usuario_geracao_dief, '') || coalesce(nome_contador_dief, '') ||"
                         " CAST(arquivo_dief IS NULL AS text) FROM telva_fis.apuracao_icms"),
                  "true");
    }
}

TEST_F(ArquivoDIEF, AnnexRowsAreCheckedBeforeTheyAreSaved)
{
    abre();
    // 9999 is not among the registered revenue codes and gets the same message as the missing
    // value tried next.
    anexo("9999", "10,00");
    EXPECT_EQ(user->lastMessage().text,
              QStringLiteral("Código da Receita e Valor, campos Obrigatório informar no Anexo III !"));
    anexo("1113", "");
    EXPECT_EQ(user->lastMessage().text,
              QStringLiteral("Código da Receita e Valor, campos Obrigatório informar no Anexo III !"));
    anexo("1113", "10,00");
    // The code is now taken by the row just saved, so the second 1113 is refused even though its
    // value differs.
    anexo("1113", "5,00");
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Código da Receita, já informado no Anexo III !"));
    // Of four attempts one row remains, with the first accepted value of 10.00; 15.00 would mean
    // the duplicate was added.
    EXPECT_EQ(scalar("SELECT count(*) || '|' || sum(valor_total) FROM telva_fis.dief_anexo_iii"), "1|10.00");
    EXPECT_EQ(janela->Q_AnexoIII.recordCount(), 1);
}

TEST_F(ArquivoDIEF, FailureRaisesItsTextAndLeavesTheRowAndThePathAsBefore)
{
    abre();
    // Renaming the table after the window has opened lets the opening succeed and makes the run
    // itself fail in its SQL.
    exec("ALTER TABLE telva_fis.dief_anexo_iii RENAME TO dief_anexo_iii_fora");
    try {
        gera();
        // Reached when gera returns normally. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "the run did not fail";
    } catch (const shell::Erro& erro) {
        EXPECT_THAT(erro.what(), testing::StartsWith("Houve uma falha na geração do Arquivo DIEF: "));
    }
    EXPECT_FALSE(janela->arquivoGerado);
    EXPECT_FALSE(existe(caminho));
    EXPECT_FALSE(existe(caminho + ".parcial"));
    EXPECT_EQ(scalar("SELECT coalesce(usuario_geracao_dief, '') || coalesce(nome_contador_dief, '') ||"
                     " CAST(arquivo_dief IS NULL AS text) FROM telva_fis.apuracao_icms"),
              "true");
    // The table is checked above; this checks that the open dataset has not kept a stamp from the
    // failed run.
    EXPECT_TRUE(linha.fieldByName("USUARIO_GERACAO_DIEF").isNull());
}

// The file is in place before the copy is stored and the commit: a failure of either puts the
// earlier file back and leaves the row as it was.
TEST_F(ArquivoDIEF, FailedStoreOrCommitPutsTheEarlierFileBack)
{
    struct Caso {
        const char* rotulo;
        const char* gatilho;
    };
    // The first trigger raises inside the UPDATE that stores the copy. The second is deferred, so
    // that UPDATE succeeds and the error comes at the commit. Both react to updates that set
    // arquivo_dief and let other updates of the row pass.
    const Caso casos[] = {
        {"the store of the copy",
         "CREATE TRIGGER recusa BEFORE UPDATE OF arquivo_dief ON telva_fis.apuracao_icms"
         " FOR EACH ROW EXECUTE FUNCTION telva_fis.recusa_teste()"},
        {"the commit",
         "CREATE CONSTRAINT TRIGGER recusa AFTER UPDATE OF arquivo_dief ON telva_fis.apuracao_icms"
         " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION telva_fis.recusa_teste()"},
    };
    exec("CREATE FUNCTION telva_fis.recusa_teste() RETURNS trigger LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'recusado'; END $$");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.rotulo);
        {
            // The block closes the stream, so the earlier file is fully on disk before the run
            // replaces it.
            std::ofstream anterior(caminho.toStdString(), std::ios::binary);
            anterior << "arquivo anterior\r\n";
        }
        exec(caso.gatilho);
        abre();
        EXPECT_THROW(gera(), shell::Erro);
        EXPECT_FALSE(janela->arquivoGerado);
        EXPECT_EQ(conteudo(caminho), "arquivo anterior\r\n");
        // Neither the partial file nor the saved earlier one may remain beside the restored file.
        EXPECT_FALSE(existe(caminho + ".parcial"));
        EXPECT_FALSE(existe(caminho + ".anterior"));
        EXPECT_EQ(scalar("SELECT coalesce(usuario_geracao_dief, '') || coalesce(nome_contador_dief, '') ||"
                         " CAST(arquivo_dief IS NULL AS text) FROM telva_fis.apuracao_icms"),
                  "true");
        EXPECT_TRUE(linha.fieldByName("USUARIO_GERACAO_DIEF").isNull());
        // Both triggers have the same name, so this one must go before the next case creates its
        // own. It also keeps each failure to a single cause.
        exec("DROP TRIGGER recusa ON telva_fis.apuracao_icms");
    }
}

// The previous year of a February settlement: the stock and expense accounts of the company
// group, the listed branches (the head office and the company's active branches), and the
// codes each account adds to.
class AnoAnterior : public ArquivoDIEF {
protected:
    AnoAnterior()
    {
        // The base constructor has already opened the row as March, so it is moved to February and
        // reopened for the window to see the new month.
        exec("UPDATE telva_fis.apuracao_icms SET mes = 2, data_inicial = '2024-02-01', data_final = '2024-02-29'");
        linha.close();
        linha.open();
        // Group 01 holds the stock accounts and 04 the expense accounts. The classification
        // decides what counts: stock takes A and leaves out 104 (D), while expenses take D and C
        // and leave out 113 (A).
        exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, grupo_contas,"
             " tipo_classificacao) VALUES (101, 22, '1131', '01', 'A'), (102, 22, '1132', '01', 'A'),"
             " (103, 22, '1133', '01', 'A'), (104, 22, '1134', '01', 'D'), (111, 22, '4101', '04', 'D'),"
             " (112, 22, '4102', '04', 'C'), (113, 22, '4103', '04', 'A')");
        // 104 shares code 1 with 101, so counting it by mistake would raise the closing stock of
        // that code from 1400 to 2300.
        exec("INSERT INTO telva_fis.estoque_contas_dief VALUES (101, 1), (102, 2), (103, 3), (104, 1)");
        exec("INSERT INTO telva_fis.despesas_contas_dief VALUES (111, 1), (112, 10), (113, 2)");
        // Branch 5 is the company's and active; 6 is inactive; 7 belongs to another company.
        exec("INSERT INTO telva_fis.filial (id_filial, codigo_empresa, codigo_empresa_filial, coligada, ativo) VALUES"
             " (5, 22, 23, 0, 1), (6, 22, 24, 0, 0), (7, 99, 25, 0, 1)");
        // Each excluded row has an amount that would stand out in a total: 5000 is of the inactive
        // branch, 3000 of another company's branch, 777 is dated after the year, and 900 and 999
        // belong to accounts of the wrong classification. Row 5 has no branch and still counts, as
        // 300 - 100 = 200. Row 10 is from 2022 and counts as well, because expenses accumulate up
        // to the end of 2023.
        exec("INSERT INTO telva_fis.saldo_conta (id_saldo_conta, codigo_conta_contabil, id_filial, data, total_debito,"
             " total_credito) VALUES"
             " (1, 101, 0, '2022-12-31', 1000, 0), (2, 101, 5, '2022-06-01', 200, 0), (3, 101, 6, '2022-06-01', 5000, 0),"
             " (4, 101, 7, '2023-06-01', 3000, 0), (5, 101, NULL, '2023-05-01', 300, 100), (6, 101, 0, '2024-01-15', 777, 0),"
             " (7, 102, 0, '2023-03-01', 50, 0), (8, 103, 0, '2022-01-01', 400, 0), (9, 104, 0, '2023-01-01', 900, 0),"
             " (10, 111, 0, '2022-12-31', 500, 0), (11, 111, 5, '2023-07-01', 1234.50, 0),"
             " (12, 112, 0, '2023-08-01', 100.25, 0), (13, 113, 0, '2023-08-01', 999, 0)");
    }
    // Takes the amount in cents and fills it to 14 digits: "5000" gives 00000000005000. The text
    // may have at most 14 characters, or the unsigned subtraction wraps.
    static std::string valor(const char* centavos) { return std::string(14 - std::strlen(centavos), '0') + centavos; }
};

TEST_F(AnoAnterior, FebruaryShowsThePreviousYearAndWritesItsBalances)
{
    abre();
    // The page is looked up by its widget, so the test does not depend on the order of the tabs.
    const int pagina = janela->pgcImpostos->indexOf(janela->tbsAnoAnterior);
    EXPECT_TRUE(janela->pgcImpostos->isTabVisible(pagina));
    EXPECT_FALSE(janela->cbxGeraDados->isChecked());
    EXPECT_EQ(janela->pgcImpostos->currentWidget(), janela->tbsApuracaoICMS);
    janela->pgcImpostos->setCurrentIndex(pagina);
    janela->cbxGeraDados->setChecked(true);
    // Ticking the box is what opens the two queries, and the counts below need them open.
    ASSERT_TRUE(janela->Q_Estoque.active());
    EXPECT_EQ(janela->Q_Estoque.recordCount(), 3);
    // All ten expense codes are listed, although just 1 and 10 have a balance.
    EXPECT_EQ(janela->Q_Despesas.recordCount(), 10);
    // The grid totals include code 3, unlike the file: 1200 + 400 = 1600 at the opening, and 1400
    // + 50 + 400 = 1850 at the close.
    EXPECT_EQ(janela->grdEstoque->footerText(1), "1.600,00");
    EXPECT_EQ(janela->grdEstoque->footerText(2), "1.850,00");
    EXPECT_EQ(janela->grdDespesas->footerText(1), "1.834,75");
    // The choice holds when the user leaves the page before the run.
    janela->pgcImpostos->setCurrentWidget(janela->tbsAnexoIII);
    gera();
    ASSERT_TRUE(janela->arquivoGerado);
    const auto arquivo = linhas(caminho);
    // Stock: code 1 opens with 1000 of the head office and 200 of branch 5 and moves 200 in
    // the year; code 2 only moves; code 3 is listed but left out of the totals.
    EXPECT_EQ(doTipo(arquivo, "8814"),
              std::vector<std::string>{"8814" + valor("120000") + valor("0") + valor("40000") + valor("120000")});
    // Closing is opening plus the year's movement: 1200 + 200 = 1400 for code 1 and 0 + 50 for
    // code 2. Their total is 1450, without the 400 of code 3.
    EXPECT_EQ(doTipo(arquivo, "8815"),
              std::vector<std::string>{"8815" + valor("140000") + valor("5000") + valor("40000") + valor("145000")});
    // Code 1 is 500 + 1234.50 = 1734.50. Codes 2 to 9 are written as zeros so that code 10 keeps
    // its place, and the total closes the record: 1734.50 + 100.25 = 1834.75.
    std::string despesas = "8813" + valor("173450");
    for (int codigo = 2; codigo <= 9; ++codigo)
        despesas += valor("0");
    despesas += valor("10025") + valor("183475");
    EXPECT_EQ(doTipo(arquivo, "8813"), std::vector<std::string>{despesas});
    EXPECT_EQ(despesas.size(), 158u);
    EXPECT_EQ(doTipo(arquivo, "8812").at(0), "8812" + std::string(42, '0'));
    EXPECT_EQ(scalar("SELECT gera_dados_ano_anterior FROM telva_fis.apuracao_icms"), "1");
    // The run leaves its branch list in this table: 0 for the head office and 5 for the active
    // branch. Branches 6 and 7 must not be in it.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM telva.clausula_in"
                     " WHERE chave = 55"),
              "0,5");
}

TEST_F(AnoAnterior, UntickedOrOutsideFebruaryTheRecordsAreZeroFilled)
{
    // February leaves the visible box unticked, and March hides the page. The balances of the
    // fixture are there in both passes, so zeros in the records come from the choice and not from
    // a lack of data.
    for (const int mes : {2, 3}) {
        SCOPED_TRACE(mes);
        // The month number alone changes while the period dates stay in February, which shows that
        // `mes` decides whether the page is visible.
        exec("UPDATE telva_fis.apuracao_icms SET mes = " + std::to_string(mes));
        linha.close();
        linha.open();
        abre();
        EXPECT_EQ(janela->pgcImpostos->isTabVisible(janela->pgcImpostos->indexOf(janela->tbsAnoAnterior)), mes == 2);
        gera();
        ASSERT_TRUE(janela->arquivoGerado);
        const auto arquivo = linhas(caminho);
        // The zeros fill the whole width after the record type: 11 x 14 = 154 here, and 4 x 14 =
        // 56 in the two stock records.
        EXPECT_EQ(doTipo(arquivo, "8813").at(0), "8813" + std::string(154, '0'));
        EXPECT_EQ(doTipo(arquivo, "8814").at(0), "8814" + std::string(56, '0'));
        EXPECT_EQ(doTipo(arquivo, "8815").at(0), "8815" + std::string(56, '0'));
        EXPECT_EQ(scalar("SELECT gera_dados_ano_anterior FROM telva_fis.apuracao_icms"), "0");
    }
}

TEST_F(ArquivoDIEF, SummaryGridsShowTheSettlementAndFollowItWhenThePageIsShownAgain)
{
    abre();
    // Gives each row as "ordem=valor" in query order and leaves the cursor past the last row, so
    // first() is needed before a field is read afterwards.
    auto valores = [](db::Query& q) {
        std::vector<std::string> v;
        for (q.first(); !q.eof(); q.next())
            v.push_back(q.fieldByName("ordem").asString() + "=" + q.fieldByName("valor").asString());
        return v;
    };
    EXPECT_EQ(janela->Q_88_Subtipo18_B.recordCount(), 10);
    EXPECT_EQ(janela->Q_88_Subtipo19_B.recordCount(), 17);
    EXPECT_EQ(janela->Q_88_Subtipo20_B.recordCount(), 9);
    EXPECT_EQ(valores(janela->Q_88_Subtipo18_B).front(), "1=180");
    EXPECT_EQ(valores(janela->Q_88_Subtipo18_B).back(), "10=180");
    EXPECT_EQ(valores(janela->Q_88_Subtipo19_B).front(), "1=50");
    EXPECT_EQ(valores(janela->Q_88_Subtipo20_B),
              (std::vector<std::string>{"1=130", "2=0", "3=0", "4=0", "5=0", "6=130", "7=0", "8=130", "9=0"}));
    janela->Q_88_Subtipo20_B.first();
    EXPECT_EQ(janela->Q_88_Subtipo20_B.fieldByName("discriminacao").asString(), "Saldo Devedor");
    // The row changes behind the open window: 130 less a deduction of 30 leaves 100. Going to
    // another page and back makes the summary read it again.
    exec("UPDATE telva_fis.apuracao_icms SET deducao = 30, imposto_recolher = 100");
    janela->pgcImpostos->setCurrentWidget(janela->tbsAnexoIII);
    janela->pgcImpostos->setCurrentWidget(janela->tbsApuracaoICMS);
    EXPECT_EQ(valores(janela->Q_88_Subtipo20_B)[5], "6=100");
    EXPECT_EQ(valores(janela->Q_88_Subtipo20_B)[7], "8=100");
}

TEST_F(ArquivoDIEF, RevenueCodeSearchTakesTheChosenCodeAndACancelledOneClearsIt)
{
    abre();
    anexo("1113", "10,00");
    std::vector<std::string> listadas;
    // Builds the answer to the search window: a code picks that row, and null cancels. `codigo` is
    // captured by value because the answer runs after this call has returned, while `listadas`
    // lives as long as the test.
    auto escolhe = [&](const char* codigo) {
        return [&, codigo](QWidget& w) {
            auto& dialogo = dynamic_cast<framework::TF_PesquisaGlobal5&>(w);
            // Clearing first keeps the list to the latest search.
            listadas.clear();
            for (dialogo.Query.first(); !dialogo.Query.eof(); dialogo.Query.next())
                listadas.push_back(dialogo.Query.fields(0).asString());
            if (!codigo) {
                dialogo.B_Cancela->click();
                return dialogo.modalResult();
            }
            // The loop above has left the query at its end, so the chosen row must be located
            // before OK takes the current one.
            EXPECT_TRUE(dialogo.Query.locate("Código", {db::Variant(std::atoi(codigo))}));
            dialogo.B_OK->click();
            return dialogo.modalResult();
        };
    };
    QString descricao;
    QString codigo;
    user->onModal([&](QWidget& w) {
        auto& registro = dynamic_cast<declaracoes::TF_ExportarDIEFDetImpostosDevidos&>(w);
        // The search opens inside the record window, so its answer is registered here, just before
        // the click that needs it.
        user->onModal(escolhe("1120"));
        registro.btnBuscaReceita->click();
        descricao = registro.dbtReceita->text();
        registro.dbeValor->setText("7,00");
        registro.B_Grava->click();
        return registro.modalResult();
    });
    janela->btnIncluirAnexoIIIClick();
    // The search offers 1113 too, although the annex has it already: a duplicate is refused in the
    // record window, not hidden from the list.
    EXPECT_EQ(listadas, (std::vector<std::string>{"1113", "1120"}));
    EXPECT_EQ(descricao, "ICMS DIFAL");
    EXPECT_EQ(scalar("SELECT string_agg(o.codigo || '=' || x.valor, ',' ORDER BY x.id_dief_anexo_iii)"
                     " FROM telva_fis.dief_anexo_iii x JOIN telva_fis.dief_outras_obrigacoes o USING (id_dief_outras_obrigacoes)"),
              "1113=10.00,1120=7.00");

    // A code the annex has already is refused as soon as it is typed; a cancelled search
    // clears the code, and the row is not saved without one.
    user->clear();
    user->onModal([&](QWidget& w) {
        auto& registro = dynamic_cast<declaracoes::TF_ExportarDIEFDetImpostosDevidos&>(w);
        registro.dbeReceita->setText("1120");
        // Setting the text from code does not move the focus, so the exit handler that checks for
        // duplicates is called by hand.
        registro.dbeReceitaExit();
        EXPECT_EQ(user->lastMessage().text, QStringLiteral("Código da Receita, já informado no Anexo III !"));
        user->onModal(escolhe(nullptr));
        registro.btnBuscaReceita->click();
        codigo = registro.dbeReceita->text();
        registro.dbeValor->setText("1,00");
        registro.B_Grava->click();
        // The save was refused for want of a code, so the window is ended with Cancel.
        return ui::ModalResult::Cancel;
    });
    janela->btnIncluirAnexoIIIClick();
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Informe o Campo Receita! "));
    // Still the two rows saved before: neither the duplicate nor the row without a code was
    // stored.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.dief_anexo_iii"), "2");
}


// Record 88-11 takes the notes of the month's first and last instants (exits by their issue,
// entries by their entry) and none a second outside it, nor a company outside the group.
TEST_F(ArquivoDIEF, Record8811TakesTheMonthToItsLastSecondAndTheGroupAlone)
{
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf)"
         " VALUES (23, 'OUTRA LTDA', '9876543000110', '15999999', 'PA')");
    // Each new note has its own amount, so the sums show which ones were taken. Notes 4 and 6
    // belong in the month; 5, 7 and 8 do not.
    nota(4, 1, 11, "PA", "5102", 40, 0, "DE", nullptr);
    nota(5, 1, 11, "PA", "5102", 50, 0, "DE", nullptr);
    nota(6, 0, 11, "PA", "2102", 60, 0, "FE", nullptr);
    nota(7, 0, 11, "PA", "2102", 70, 0, "FE", nullptr);
    nota(8, 1, 11, "PA", "5102", 80, 0, "DE", nullptr);
    exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = '2024-03-31 23:59:59' WHERE id_nota_fiscal = 4");
    // The exit date lies in March but the issue is one second too late, so an exit selected by the
    // wrong date would add 50.
    exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = '2024-04-01 00:00:00', data_saida_entrada = '2024-03-31'"
         " WHERE id_nota_fiscal = 5");
    exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = '2024-02-28', data_saida_entrada = '2024-03-01 00:00:00'"
         " WHERE id_nota_fiscal = 6");
    // The reverse for an entry: issued in March, but received in the last second of February. A
    // wrong choice of date would add 70.
    exec("UPDATE telva_nfe.nota_fiscal SET data_emissao = '2024-03-01', data_saida_entrada = '2024-02-29 23:59:59'"
         " WHERE id_nota_fiscal = 7");
    exec("UPDATE telva_nfe.nota_fiscal SET codigo_empresa = 23 WHERE id_nota_fiscal = 8");
    abre();
    gera();
    ASSERT_TRUE(janela->arquivoGerado);
    std::vector<std::string> contabil;
    for (const std::string& l : doTipo(linhas(caminho), "8811"))
        contabil.push_back(l.substr(4, 4) + " " + l.substr(8, 14));
    // In cents by CFOP: 2102 is 200 + 60 = 260.00, 5102 is 300 + 40 = 340.00, and 6403 keeps its
    // 1000.00.
    EXPECT_EQ(contabil, (std::vector<std::string>{"2102 00000000026000", "5102 00000000034000",
                                                  "6403 00000000100000"}));
}

TEST_F(ArquivoDIEF, ANumberOneDigitTooWideStopsTheRunNamingRecordAndField)
{
    // `dado` makes one field too wide, `desfaz` restores it so that the next case fails on its own
    // field, and `recusa` is the part of the message that names record and field.
    struct Caso {
        const char* dado;
        const char* desfaz;
        const char* recusa;
    };
    // The CNPJs have 15 digits for 14 places. The phone loses its area code and still has 11
    // digits. The accounting value of 10^12 becomes 10^14 in cents, which is 15 digits for 14
    // places.
    const Caso casos[] = {
        {"UPDATE telva_fis.empresa SET cnpj = '123456700019012'", "UPDATE telva_fis.empresa SET cnpj = '1234567000190'",
         "Registro 88-10, campo CNPJ: o valor 123456700019012"},
        {"UPDATE telva_fis.empresa SET fone = '(91) 32221111-123'", "UPDATE telva_fis.empresa SET fone = '(91) 3222-1111'",
         "Registro 88-10, campo FONE: o valor 32221111123"},
        {"UPDATE telva_nfe.item_nota SET valor_contabil = 1000000000000 WHERE id_item_nota = 2",
         "UPDATE telva_nfe.item_nota SET valor_contabil = 300 WHERE id_item_nota = 2", "Registro 88-11, campo V_CONTABIL: o valor"},
        {"UPDATE telva_ven.entidade SET cpf_cnpj = '223334440001551' WHERE id_entidade = 10",
         "UPDATE telva_ven.entidade SET cpf_cnpj = '22.333.444/0001-55' WHERE id_entidade = 10",
         "Registro 88-23, campo V_CPFCNPJ: o valor 223334440001551"},
    };
    {
        // Written once for all cases: a refused run must leave it untouched, so the next case
        // finds it again.
        std::ofstream anterior(caminho.toStdString(), std::ios::binary);
        anterior << "arquivo anterior\r\n";
    }
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dado);
        exec(caso.dado);
        abre();
        try {
            gera();
            // Unlike FAIL, this does not leave the test, so the checks and the undo below still
            // run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& erro) {
            EXPECT_THAT(erro.what(), testing::HasSubstr(caso.recusa));
        }
        EXPECT_FALSE(janela->arquivoGerado);
        EXPECT_EQ(conteudo(caminho), "arquivo anterior\r\n");
        EXPECT_FALSE(existe(caminho + ".parcial"));
        EXPECT_FALSE(existe(caminho + ".anterior"));
        EXPECT_EQ(scalar("SELECT CAST(usuario_geracao_dief IS NULL AND arquivo_dief IS NULL AS text) FROM telva_fis.apuracao_icms"),
                  "true");
        exec(caso.desfaz);
        user->clear();
    }
}

}
}
