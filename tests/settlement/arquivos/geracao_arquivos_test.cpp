// File generation from the settlement window: each check refuses with its message and stamps
// nothing; a writer that completes its file stamps the row, saved at once; a kind without a
// writer says so; the save dialogs propose each kind's file name.

#include "detalhe_fixture.hpp"

#include "settlement/escritores_arquivo.hpp"
#include "shell/text/output_file.hpp"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gmock/gmock.h>

namespace detalhetest {
namespace {

using testing::HasSubstr;

// Drives the settlement window through its generate buttons and compares three traces of the run:
// the messages shown, the arguments a registered writer received, and the stamp columns read back
// from the table. The usual order is to register a writer, open the window on a period, fill the
// path box, queue the user's answers and then click, because the whole run happens inside the
// click. Period 10 is closed and gets past the closing check, while period 11 is open and stops
// there. Two tests near the end go further and check real files in the temporary directory.
class GeracaoArquivos : public DetalheTest {
protected:
    // The UPDATE has no WHERE, but it reaches just the rows that exist at this point. A test that
    // adds its own closed period has to run it again after the insert.
    GeracaoArquivos()
    {
        empresa(1, "MS");
        // A closed period long past, in layout 018, and an open one.
        apuracao(10, 1, "2024-03-01", "2024-03-31", true);
        apuracao(11, 1, "2024-04-01", "2024-04-30");
        // Without the returns' automatic adjustments no history is needed to save a row.
        exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    }
    ~GeracaoArquivos() override
    {
        // Writers registered through escritor() capture this and are held outside the fixture, so
        // one left behind would call into a destroyed object. A test that registers a further kind
        // needs that kind in this list.
        for (const char* tipo : {"EFD018", "EFD016", "EFD007", "SINTEGRA", "GIA", "GIA0210", "DMA", "DIME", "PGVAT01", "DIEF"})
            settlement::removeEscritor(tipo);
    }

    // A writer of `tipo` that records what it was handed and answers `completa`; a completed
    // file saves the stamp it was handed, as the writers do when they put their file in place.
    void escritor(const char* tipo, bool completa)
    {
        // The call is recorded before the outcome is decided, so chamadas also shows a writer that
        // ran and gave no file. The arguments are copied, which lets a test read them after the
        // click has returned.
        settlement::registraEscritor(tipo, [this, completa](const settlement::ArgumentosEscritor& a) {
            chamadas.push_back(a);
            if (completa && a.carimbo)
                a.carimbo();
            return completa;
        });
    }

    // Reads the table, not the window's dataset, and returns user and date flag as one string:
    // "<nulo>|false" for an unstamped row, "TESTE|true" for one stamped by TESTE. The coalesce is
    // needed because in SQL a NULL joined with || makes the whole result NULL. tipo is the
    // lower-case column suffix, such as "efd", not a writer key such as "EFD018".
    std::string carimbo(const char* tipo, int id = 10)
    {
        return scalar(std::string("SELECT coalesce(usuario_geracao_") + tipo + ", '<nulo>') || '|' ||"
                      " CAST(data_geracao_" + tipo + " IS NOT NULL AS varchar)"
                      " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + std::to_string(id));
    }

    // Gives failed assertions the texts the user saw, which usually tell why a file was not
    // generated.
    QStringList mensagens() const
    {
        QStringList textos;
        for (const auto& m : user->messages())
            textos << m.text;
        return textos;
    }

    // Calls in the order they were made. Empty means the run was refused before it reached the
    // writer, provided the test had registered one.
    std::vector<settlement::ArgumentosEscritor> chamadas;
};

TEST_F(GeracaoArquivos, OpenPeriodRefusesEveryKindWithItsMessage)
{
    struct Caso {
        const char* botao;
        const char* arquivo;
    };
    // The buttons are looked up by object name so that one loop can cover the kinds. findChild
    // returns null for an unknown name or another widget class, so renaming a button in the form
    // breaks the click below.
    for (const Caso& caso : {Caso{"SpeedButton10", "EFD"}, Caso{"SpeedButton12", "SINTEGRA"},
                             Caso{"b_GerarArquivoGIA", "GIA"}, Caso{"b_GerarArquivoDMA", "DMA"},
                             Caso{"b_GerarArquivoDIME", "DIME"}, Caso{"b_GerarArquivoPGVAT", "PGVAT"},
                             Caso{"b_GerarArquivoDIEF", "DIEF"}}) {
        SCOPED_TRACE(caso.botao);
        abreJanela(1, 11);
        // Drops the messages of the previous kind; without it the count of one would fail from the
        // second pass on.
        user->clear();
        janela->findChild<QPushButton*>(caso.botao)->click();
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_EQ(user->lastMessage().text, QStringLiteral("Atenção! Para gerar o Arquivo %1 é necessário que a "
                                                           "Apuração ICMS para este período esteja Fechada! Por "
                                                           "favor, verifique! ")
                                                .arg(caso.arquivo));
        EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Information);
    }
    EXPECT_EQ(carimbo("efd", 11), "<nulo>|false");
}

// Period 11 is open as well, so two checks could refuse it. A single message, the one about the
// documents, proves which of them runs first and that the run ends there.
TEST_F(GeracaoArquivos, PendingDocumentsComeBeforeTheClosingCheck)
{
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
         " data_emissao, situacao) VALUES (1, 1, 1, '55', 7, '2024-04-10', 'D')");
    abreJanela(1, 11);
    janela->SpeedButton10->click();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_THAT(user->lastMessage().text.toStdString(), HasSubstr("O período possui Notas \"Em Digitação\""));
}

TEST_F(GeracaoArquivos, ContingencyQuestionAnsweredNoEndsSilently)
{
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
         " data_emissao, situacao, situacao_nfe, codigo_forma_emissao)"
         " VALUES (1, 1, 1, '55', 7, '2024-03-10', 'P', 'E', 3)");
    // With a writer in place, an empty chamadas can be put down to the answer No and not to a
    // missing writer.
    escritor("EFD018", true);
    abreJanela(1, 10);
    janela->EdtSalvarEmEFD->setText("/tmp/efd.txt");
    // The question is asked during the click, so its answer has to be queued beforehand. The
    // question itself counts as the one message expected below.
    user->queueAnswer(ui::ModalResult::No);
    janela->SpeedButton10->click();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text,
              QStringLiteral("Encontramos notas em Contingência no período não autorizadas! Deseja continuar? "));
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(carimbo("efd"), "<nulo>|false");
}

TEST_F(GeracaoArquivos, ContingencyQuestionAnsweredYesGoesOn)
{
    exec("INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
         " data_emissao, situacao, situacao_nfe, codigo_forma_emissao)"
         " VALUES (1, 1, 1, '55', 7, '2024-03-10', 'P', 'E', 4)");
    escritor("EFD018", true);
    abreJanela(1, 10);
    janela->EdtSalvarEmEFD->setText("/tmp/efd.txt");
    user->queueAnswer(ui::ModalResult::Yes);
    janela->SpeedButton10->click();
    EXPECT_EQ(chamadas.size(), 1u);
    // The stamp carries the database login in capitals. Asking the server for it keeps the test
    // independent of the login it runs under.
    EXPECT_EQ(carimbo("efd"), scalar("SELECT upper(current_user)") + "|true");
}

TEST_F(GeracaoArquivos, Layout007NeedsTheOfficesEmail)
{
    // A period of May 2013 is what leads to layout 007; the assertion on versao_efd confirms this
    // premise before the e-mail checks are tried.
    apuracao(13, 1, "2013-05-01", "2013-05-31", true);
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    exec("INSERT INTO telva_ven.entidade (id_entidade, nome) VALUES (5, 'Escritório sem e-mail')");
    escritor("EFD007", true);
    abreJanela(1, 13);
    ASSERT_EQ(lista->MainTable.fieldByName("versao_efd").asString(), "007");
    janela->EdtSalvarEmEFD->setText("/tmp/efd.txt");
    janela->SpeedButton10->click();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_THAT(user->lastMessage().text.toStdString(), HasSubstr("preechido o campo \"Escritório Contabilidade\""));

    user->clear();
    // The first click failed because the row had no office. Now it has one, entity 5, which was
    // inserted without an e-mail, so the same click gets past the first check and stops at the
    // next.
    lista->MainTable.fieldByName("id_entidade_escritorio").setAsInteger(5);
    janela->SpeedButton10->click();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_THAT(user->lastMessage().text.toStdString(), HasSubstr("verifique o cadastro de entidade do contador"));
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(carimbo("efd", 13), "<nulo>|false");
}

TEST_F(GeracaoArquivos, OpenProductionOrdersListTenAndMore)
{
    exec("UPDATE telva_fis.apuracao_icms SET gera_bloco_k = 1 WHERE id_apuracao_icms = 10");
    exec("INSERT INTO telva_pcp.linha_producao (id_linha_producao, codigo_empresa, dias_producao) VALUES (1, 1, 2)");
    // Eleven orders, dated from 2 to 12 March, are the smallest number that overflows a list of
    // ten and brings out the closing " e mais ...".
    exec("INSERT INTO telva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao)"
         " SELECT g, 1, DATE '2024-03-01' + g FROM generate_series(1, 11) g");
    // Finished, cancelled and closed orders do not count.
    exec("INSERT INTO telva_pcp.tabela_pcp VALUES (50, 1, '2024-03-05', 'C', NULL), (51, 1, '2024-03-05', 'F',"
         " '2024-03-09')");
    escritor("EFD018", true);
    abreJanela(1, 10);
    janela->EdtSalvarEmEFD->setText("/tmp/efd.txt");
    janela->SpeedButton10->click();
    ASSERT_EQ(user->messages().size(), 1u);
    const QString texto = user->lastMessage().text;
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Error);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Atenção! Para gerar o Arquivo EFD com a opção \"Gera Bloco K\"")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Fechadas!\r OPs: "))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral(" e mais ..."))) << texto.toStdString();
    // Ten listed orders have nine separators between them. The count runs over the whole message,
    // so a comma and space added to its fixed wording would also break this.
    EXPECT_EQ(texto.count(QStringLiteral(", ")), 9);
    EXPECT_TRUE(chamadas.empty());
}

TEST_F(GeracaoArquivos, CompletedFileStampsTheRowAndSavesIt)
{
    escritor("EFD018", true);
    abreJanela(1, 10);
    janela->EdtSalvarEmEFD->setText("  /tmp/efd-03.txt ");
    janela->SpeedButton10->click();
    EXPECT_TRUE(user->messages().empty()) << mensagens().join('\n').toStdString();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].CodigoEmpresa, 1);
    EXPECT_EQ(chamadas[0].IdApuracao, 10);
    // The path reaches the writer as typed, outer spaces included; trimming it is not done on the
    // way.
    EXPECT_EQ(chamadas[0].caminhoArquivo, QStringLiteral("  /tmp/efd-03.txt "));
    EXPECT_TRUE(chamadas[0].contaContabil.isNull());
    EXPECT_EQ(carimbo("efd"), scalar("SELECT upper(current_user)") + "|true");
    // Saving the stamp leaves the row in edit state, so the user can go on changing the open
    // window.
    EXPECT_EQ(lista->MainTable.state(), db::DataSetState::Edit);
}

TEST_F(GeracaoArquivos, WriterClosedWithoutAFileStampsNothing)
{
    escritor("EFD018", false);
    abreJanela(1, 10);
    janela->EdtSalvarEmEFD->setText("/tmp/efd-03.txt");
    janela->SpeedButton10->click();
    EXPECT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(carimbo("efd"), "<nulo>|false");
    // The dataset is checked besides the table, since a stamp set on the row but not saved would
    // show on the screen alone.
    EXPECT_TRUE(lista->MainTable.fieldByName("usuario_geracao_efd").isNull());
}

TEST_F(GeracaoArquivos, LayoutWithoutAWriterSaysSo)
{
    // Every layout has its writer in the module: take one away.
    settlement::removeEscritor("EFD005");
    // March 2012 falls under layout 005, the one whose writer was just removed. The period is
    // closed and the path filled, so the earlier checks pass and the missing writer is what gets
    // reported.
    apuracao(12, 1, "2012-03-01", "2012-03-31", true);
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    abreJanela(1, 12);
    janela->EdtSalvarEmEFD->setText("/tmp/efd.txt");
    janela->SpeedButton10->click();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_THAT(user->lastMessage().text.toStdString(), HasSubstr("EFD no leiaute 005 ainda não está disponível"));
    EXPECT_EQ(carimbo("efd", 12), "<nulo>|false");
}

TEST_F(GeracaoArquivos, EmptyPathOrCompanyRefused)
{
    escritor("EFD018", true);
    abreJanela(1, 10);
    // A path of blanks counts as empty, although a real path keeps its outer spaces when handed
    // on.
    janela->EdtSalvarEmEFD->setText("   ");
    janela->SpeedButton10->click();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Por favor especifique o arquivo antes de continuar."));
    user->clear();
    // Called directly because a click would pass the company the window was opened with, which is
    // 1. The path is filled, so the refusal comes from the company check.
    EXPECT_EQ(janela->GerenciarExportacaoEFD(10, 0, 0, db::DateTime(), db::DateTime(), "018", "/tmp/x"),
              settlement::TF_ApuracaoIcmsIPIDetalhe::ResultadoGeracao::Recusada);
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("É necessário informar a empresa!"));
    EXPECT_EQ(user->lastMessage().kind, ui::MessageKind::Warning);
    EXPECT_TRUE(chamadas.empty());
}

TEST_F(GeracaoArquivos, GiaIsWrittenAtOnceOutsideMsAndMt)
{
    empresa(2, "SP", "99888777000166", "110042490114");
    apuracao(20, 2, "2024-03-01", "2024-03-31", true);
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    escritor("GIA", true);
    // Company 1 in MS uses period 10 and company 2 in SP uses period 20, so chamadas[0] is the MS
    // call and chamadas[1] the SP one. The two differ in mostrar: true for MS, false for SP.
    for (int codigo : {1, 2}) {
        abreJanela(codigo, codigo == 1 ? 10 : 20);
        janela->EdtSalvarEmGIA->setText("/tmp/gia.txt");
        janela->b_GerarArquivoGIA->click();
    }
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_TRUE(chamadas[0].mostrar);
    EXPECT_FALSE(chamadas[1].mostrar);
    EXPECT_EQ(chamadas[1].ufEmpresa, QStringLiteral("SP"));
    EXPECT_EQ(carimbo("gia", 20), scalar("SELECT upper(current_user)") + "|true");
}

TEST_F(GeracaoArquivos, DeclarationWithoutAWriterYetSaysSo)
{
    settlement::removeEscritor("SINTEGRA");
    abreJanela(1, 10);
    janela->EdtSalvarEmSintegra->setText("/tmp/sintegra.txt");
    janela->SpeedButton12->click();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_THAT(user->lastMessage().text.toStdString(), HasSubstr("Sintegra ainda não está disponível"));
    EXPECT_EQ(carimbo("sintegra"), "<nulo>|false");
}

TEST_F(GeracaoArquivos, SaveDialogsProposeEachKindsName)
{
    struct Caso {
        const char* botao;
        const char* nome;
    };
    abreJanela(1, 10);
    // The 03 in four of the names is the month of period 10, March; the other three names are
    // fixed.
    for (const Caso& caso : {Caso{"b_diretorioEFD", "EFD-03.txt"}, Caso{"b_diretorioSintegra", "Sintegra-03.txt"},
                             Caso{"b_diretorioGIA", "NOVAGIA-03.txt"}, Caso{"b_diretorioDMA", "ADMA.txt"},
                             Caso{"b_diretorioDIME", "DIME.txt"}, Caso{"b_diretorioPGVAT", "PGVAT-03.txt"},
                             Caso{"b_DiretorioDIEF", "DIEF.txt"}}) {
        SCOPED_TRACE(caso.botao);
        user->queuePath(QStringLiteral("/tmp/escolhido-") + caso.nome);
        janela->findChild<QToolButton*>(caso.botao)->click();
        ASSERT_FALSE(user->fileRequests().empty());
        // The window stays open through the loop and the requests pile up, so the current one is
        // the last.
        const auto& pedido = user->fileRequests().back();
        // The leading slash makes the whole file name match: "XDIME.txt" would not pass for
        // "DIME.txt". The proposed folder is left open.
        EXPECT_TRUE(pedido.initialPath.endsWith(QStringLiteral("/") + caso.nome)) << pedido.initialPath.toStdString();
        EXPECT_EQ(pedido.filter, QStringLiteral("Arquivo Texto (*.txt)|*.TXT|Todos (*.*)|*.*"));
    }
    EXPECT_EQ(janela->EdtSalvarEmEFD->text(), QStringLiteral("/tmp/escolhido-EFD-03.txt"));
    // A cancelled dialog keeps the box.
    janela->b_diretorioEFD->click();
    // The loop queued one path for each of its clicks, so none is left for this one and the dialog
    // ends as cancelled.
    EXPECT_EQ(janela->EdtSalvarEmEFD->text(), QStringLiteral("/tmp/escolhido-EFD-03.txt"));
}

TEST_F(GeracaoArquivos, Layout018WriterWritesTheFileAndTheRowIsStamped)
{
    const QString caminho = QDir::temp().filePath(QStringLiteral("geracao-efd-018.txt"));
    // A file left from an earlier run would let the checks below pass without a new one being
    // written.
    QFile::remove(caminho);
    // The writer here is the real one, so it needs the records it reads: the accountant for a span
    // that covers the period, and the chain from the company's postal code to its city and state
    // with their IBGE codes.
    exec("INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio,"
         " data_final, contador_nome, contador_cpf, contador_crc)"
         " VALUES (1, 1, '2024-01-01', '2024-12-31', 'Contador', '12345678909', 'CRC-1')");
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MS', 'Mato Grosso do Sul', 50)");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
         " VALUES (1, 'Campo Grande', 'MS', 5002704)");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 1, 'MS')");
    exec("UPDATE telva_fis.empresa SET cep = '79002000' WHERE codigo_empresa = 1");
    abreJanela(1, 10);
    janela->EdtSalvarEmEFD->setText(caminho);
    QString janelaDoEscritor;
    // The handler has to be set before the click, as it runs while the writer's modal window is
    // open. It presses that window's own button to produce the file and then closes it with Ok.
    user->onModal([&](QWidget& escritor) {
        janelaDoEscritor = escritor.objectName();
        escritor.findChild<QToolButton*>(QStringLiteral("B_Imprime"))->click();
        return ui::ModalResult::Ok;
    });
    janela->SpeedButton10->click();
    EXPECT_EQ(janelaDoEscritor, QStringLiteral("F_ExportacaoEFD316"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << mensagens().join('\n').toStdString();
    const QByteArray texto = arquivo.readAll();
    EXPECT_TRUE(texto.startsWith("|0000|018|")) << texto.left(80).toStdString();
    // Record 9999 closes an EFD file, so finding it shows that the writer got to the end and not
    // just past the opening record.
    EXPECT_TRUE(texto.contains("|9999|"));
    EXPECT_EQ(carimbo("efd"), scalar("SELECT upper(current_user)") + "|true");
    QFile::remove(caminho);
}


// The writer saves the stamp as the last step of putting its file in place: a stamp the server
// refuses takes the new file back out, and the row keeps its earlier stamp, in the table and
// on the screen.
TEST_F(GeracaoArquivos, AStampThatCannotBeSavedTakesTheNewFileBackOut)
{
    const QString caminho = QDir::temp().filePath(QStringLiteral("geracao-carimbo-recusado.txt"));
    {
        // The inner block closes the file, and so flushes it, before the writer has to replace it.
        QFile anterior(caminho);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("arquivo anterior\r\n");
    }
    // Takes the place of the SINTEGRA writer and hands the stamp to complete(), so the failure
    // strikes while the new file is being put in place, after its content was written.
    settlement::registraEscritor("SINTEGRA", [](const settlement::ArgumentosEscritor& a) {
        shell::OutputFile saida(a.caminhoArquivo.toStdString());
        saida.file().writeLine("arquivo novo");
        saida.complete(a.carimbo);
        return true;
    });
    exec("CREATE FUNCTION telva_fis.recusa_carimbo() RETURNS trigger LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'carimbo recusado'; END $$");
    // UPDATE OF fires just when the statement sets the stamp column, so other updates of the row
    // still succeed.
    exec("CREATE TRIGGER recusa_carimbo BEFORE UPDATE OF usuario_geracao_sintegra ON telva_fis.apuracao_icms"
         " FOR EACH ROW EXECUTE FUNCTION telva_fis.recusa_carimbo()");
    abreJanela(1, 10);
    janela->EdtSalvarEmSintegra->setText(caminho);
    // The handler is called directly so that the exception reaches the test; Qt does not support
    // exceptions thrown through its signal delivery, which a click would use.
    EXPECT_ANY_THROW(janela->SpeedButton12Click());
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("arquivo anterior\r\n"));
    // The earlier content is back under its own name, and no copy with the .anterior suffix stays
    // behind.
    EXPECT_FALSE(QFile::exists(caminho + ".anterior"));
    EXPECT_EQ(carimbo("sintegra"), "<nulo>|false");
    // After the refused save the dataset must drop the stamp too, or the window would show a
    // generation that the table does not have.
    EXPECT_TRUE(lista->MainTable.fieldByName("usuario_geracao_sintegra").isNull());
    EXPECT_TRUE(lista->MainTable.fieldByName("data_geracao_sintegra").isNull());
    QFile::remove(caminho);
}

}
}
