/*
 * Writes the PGVAT declaration of one company and period as text lines with "|" between fields, in
 * blocks 0, 5 and 9, from a small window that asks for the purpose of the file. The run reads its
 * records through cursors, passes them to one line writer that keeps the totals, and stores the
 * count of each register in a scratch list before block 9 is built, so the order of the blocks
 * matters. The file and the transaction are completed together at the end. Afterwards the window
 * offers a report of doubtful state registrations. The settlement reaches all this through the
 * writer registered as "PGVAT01".
 */
#include "declarations/pgvat/exportacao_pgvat.hpp"

#include "declarations/common/consultas_declaracao.hpp"
#include "declarations/common/fixed_width_lines.hpp"
#include "declarations/common/janela_declaracao.hpp"
#include "declarations/common/lista_da_transacao.hpp"
#include "declarations/common/transacao_declaracao.hpp"
#include "framework/preview.hpp"
#include "platform/db/cursor.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/transaction.hpp"
#include "platform/report/band.hpp"
#include "platform/report/calc_text.hpp"
#include "platform/report/group.hpp"
#include "platform/report/report.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/dialog_service.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "shell/data_base.hpp"
#include "shell/lookup.hpp"
#include "shell/state_registration.hpp"
#include "shell/text/line_row.hpp"
#include "shell/text/line_writer.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace declaracoes {

// A QPointer turns null by itself when the window is destroyed, so it does not dangle between two
// generations.
QPointer<TF_ExportacaoPGVAT> F_ExportacaoPGVAT;

namespace {

constexpr char Prefixo[] = "declarations/pgvat";
// The keys divide the shared scratch list: 2 holds the lines per register, 7 the entities whose
// registration failed the check. The DELETE at the start of executa writes both numbers out and
// must follow any change here.
constexpr int ChaveQtdRegistros = 2;
constexpr int ChaveInscricaoInvalida = 7;

void informa(const QString& texto)
{
    ui::dialogs().messageDlg(texto, ui::MessageKind::Information, ui::MessageButton::Ok);
}

// One scratch-list row of this connection's session.
void incluirClausulaIn(int chave, const std::string& caracter, std::int64_t numero)
{
    shell::ConsultaDataBase q("INSERT INTO /*PRG# 8819*/ TELVA.CLAUSULA_IN ( CHAVE , CARACTER, NUMERO ) "
                              "VALUES ( :CHAVE , :CARACTER, :NUMERO)");
    q.paramByName("CHAVE").setAsInteger(chave);
    q.paramByName("CARACTER").setAsString(caracter);
    q.paramByName("NUMERO").setAsLargeInt(numero);
    q.execSql();
}

// A line of the current row, its texts' control characters as blanks.
void gravaLinha(db::Query& q, int colunas, shell::TextFile& arquivo)
{
    shell::GravaLinhaArquivo(q, colunas, "|", arquivo, shell::LineMode::Plain,
                             shell::TextFile::LineBreaks::ControlsAsBlanks);
}

// The same line taken from a cursor instead of a query. This pair of overloads, like the
// nomeColuna pair, lets the generic lambda linha in executa accept either source.
void gravaLinha(const db::Cursor& c, int colunas, shell::TextFile& arquivo)
{
    shell::ResultLineRow linha(c.row(), &c.columns());
    shell::GravaLinhaArquivo(linha, colunas, "|", arquivo, shell::LineMode::Plain,
                             shell::TextFile::LineBreaks::ControlsAsBlanks);
}

std::string nomeColuna(db::Query& q, int coluna)
{
    return q.fields(coluna).fieldName();
}

std::string nomeColuna(const db::Cursor& c, int coluna)
{
    return c.columns()[coluna].name;
}

}

TF_ExportacaoPGVAT::TF_ExportacaoPGVAT(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                       const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                       const QString& caminhoArquivo)
    : TF_Print_Form5(AOwner)
    , v_CodigoEmpresa(CodigoEmpresa)
    , v_idApuracaoIcms(IdApuracao)
    , v_DataInicial(dataInicial)
    , v_DataFinal(dataFinal)
    , v_caminhoArquivo(caminhoArquivo.trimmed())
{
    setObjectName(QStringLiteral("F_ExportacaoPGVAT"));
    setWindowTitle(QStringLiteral("PGVAT Versão 1.0.0.2"));
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Visualiza->setVisible(false);
    auto* caixa = new QGroupBox(QStringLiteral("Finalidade do Arquivo"), this);
    auto* layout = new QVBoxLayout(caixa);
    cxRadioGroup1 = new QButtonGroup(caixa);
    // The button ids start at 0 and executa sends the checked id plus one: the original file,
    // checked at first, goes as 1 and the substitute as 2. The order of the texts therefore
    // decides the code.
    int id = 0;
    for (const char* texto : {"Remessa do Arquivo Original", "Remessa do Arquivo Substituto"}) {
        auto* botao = new QRadioButton(QString::fromUtf8(texto), caixa);
        botao->setChecked(id == 0);
        cxRadioGroup1->addButton(botao, id++);
        layout->addWidget(botao);
    }
    conteudo().addWidget(caixa);
}

void TF_ExportacaoPGVAT::B_ImprimeClick(QObject* Sender)
{
    TF_Print_Form5::B_ImprimeClick(Sender);
    // Cleared before the run and set after it, so a failed second attempt does not keep the
    // earlier success.
    arquivoGerado = false;
    try {
        executa();
    } catch (const db::SilentAbort&) {
        throw;
    } catch (...) {
        informa(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    arquivoGerado = true;
    // The flag is already true at this point, so neither the answer to the question nor an error
    // in the report changes the result of the generation.
    mostraInconsistencias();
    informa(QStringLiteral("Processamento Concluído!"));
}

void TF_ExportacaoPGVAT::executa()
{
    TransacaoDeclaracao transacao("PGVAT");
    db::Database& base = transacao.database();
    ArquivoDeclaracao saida(v_caminhoArquivo.toStdString());
    shell::TextFile& arquivo = saida.file();
    const Valores valores = {{"codigo_empresa", db::Variant(v_CodigoEmpresa)},
                             {"id_apuracao_icms", db::Variant(v_idApuracaoIcms)},
                             {"data_inicial", db::Variant(v_DataInicial)},
                             {"data_final", db::Variant(v_DataFinal)},
                             {"codigo_finalidade", db::Variant(cxRadioGroup1->checkedId() + 1)}};
    // Every record is read through a server cursor in batches, so that the run holds a batch
    // and not the month's documents, and other statements may run while one is open.
    auto abre = [&](const char* nome) {
        auto cursor = std::make_unique<db::Cursor>(base, textoSql(Prefixo, nome));
        ligaParametros(cursor->params(), valores);
        cursor->open();
        return cursor;
    };
    auto executa = [&](const char* nome) {
        shell::ConsultaDataBase comando(textoSql(Prefixo, nome));
        ligaParametros(comando, valores);
        comando.execSql();
    };
    // linhasBloco restarts at blocks 5 and 9, linhasArquivo runs through the whole file, and
    // contagens keeps one total per register. They grow after a line is written, so a line that
    // throws is not counted.
    int linhasBloco = 0;
    int linhasArquivo = 0;
    std::map<std::string, int> contagens;
    // A copied text keeps its line and its fields: every control character (TAB too) is a
    // blank. A number its mask could not hold stops the run naming the register and field.
    auto linha = [&](auto& q, int colunas, const char* registro, const std::string& documento = {}) {
        try {
            gravaLinha(q, colunas, arquivo);
        } catch (const shell::ValueTooWide& erro) {
            throw std::runtime_error(std::string("Registro ") + registro + documento + ": "
                                     + erro.describeColumn(nomeColuna(q, erro.column())));
        }
        ++linhasBloco;
        ++linhasArquivo;
        ++contagens[registro];
    };
    auto todas = [&](const char* consulta, int colunas, const char* registro) {
        auto q = abre(consulta);
        for (; !q->eof(); q->next())
            linha(*q, colunas, registro);
    };
    // A register without lines is stored too: the map creates its entry with 0 on first access.
    auto conta = [&](const char* registro) { incluirClausulaIn(ChaveQtdRegistros, registro, contagens[registro]); };
    // Adds the closing line to the file total but neither to the block total nor to contagens.
    // That is why the callers add the line themselves where it counts and set the register's count
    // to 1 by hand.
    auto fecha = [&](const std::string& registro, int valor) {
        arquivo.writeLine(registro + "|" + std::to_string(valor));
        ++linhasArquivo;
    };

    // Counts and marks left by an earlier run would otherwise stand beside the ones inserted
    // below.
    shell::ConsultaDataBase("DELETE FROM telva.clausula_in WHERE chave IN (2, 7)").execSql();

    // Block 0.
    todas("Q_Registro0000", 8, "0000");
    conta("0000");
    todas("Q_Registro0001", 2, "0001");
    conta("0001");
    // The period's items, taken once: the participants, the items of block 0 and block 5 read
    // them from there.
    criaListaDaTransacao("pgvat_itens", textoSql(Prefixo, "Q_Itens_Periodo"), valores);
    // This session's rows are emptied before the participants are inserted, and again at the end
    // of the run. The rows of other sessions are not touched.
    shell::ConsultaDataBase("DELETE FROM telva_nfe.temp_pgvat_0150 WHERE sessao = telva.sessao_atual()").execSql();
    executa("Q_Incluir_Inscricao_0150");
    if (shell::LeConfiguracao("validar_inscricao_estadual").toString() == "1") {
        // A company's registration that fails the check, or any of PE, gives way to its
        // entity's when that differs; the entity's own failing is reported.
        shell::ConsultaDataBase troca(textoSql(Prefixo, "Q_Atualiza_Inscricao_0150"));
        auto participantes = abre("Q_Inscricao_0150_Entidade");
        for (; !participantes->eof(); participantes->next()) {
            const db::Cursor& p = *participantes;
            const std::string ie = p.fieldByName("ie").asString();
            const std::string uf = p.fieldByName("uf").asString();
            const bool invalida = shell::ValidaInscricaoEstadual(ie, uf) == 1;
            // A valid registration outside PE needs nothing. What goes on is an invalid one from
            // any state, or one of PE that differs from the entity's.
            if (!invalida && uf != "PE")
                continue;
            const std::string idSt = p.fieldByName("id_st").asString();
            if (!invalida && idSt == ie)
                continue;
            // The report and the replacement are independent. An invalid number equal to the
            // entity's is reported with no update; a different entity number replaces it even when
            // that one fails the check too.
            if (shell::ValidaInscricaoEstadual(idSt, p.fieldByName("uf_st").asString()) == 1)
                incluirClausulaIn(ChaveInscricaoInvalida, "I", p.fieldByName("id_entidade").asLargeInt());
            if (idSt != ie) {
                troca.paramByName("inscricao_estadual_dest").setAsString(idSt);
                troca.paramByName("id_entidade_dest").setValue(p.fieldByName("cod_part").asVariant());
                troca.execSql();
            }
        }
    }
    // Written after the replacements above, so that their effect is in place when the participants
    // are read.
    todas("Q_Registro0150", 14, "0150");
    conta("0150");
    todas("Q_Registro0300", 5, "0300");
    conta("0300");
    // The state's layout counts block 0's lines before its closing line, unlike 5990 and 9990,
    // which count themselves.
    fecha("0990", linhasBloco);
    contagens["0990"] = 1;
    conta("0990");

    // Block 5.
    auto entradas = abre("Q_Registro5200");
    auto saidas = abre("Q_Registro5400");
    linhasBloco = 0;
    {
        shell::ConsultaDataBase movimento(std::string("SELECT '5001' AS reg, '") +
                                          (entradas->eof() && saidas->eof() ? "1" : "0") + "' AS ind_mov");
        movimento.open();
        linha(static_cast<db::Query&>(movimento), 2, "5001");
        conta("5001");
    }
    // Documents and items come in the order of the document's key, each query's own: the
    // items of a document follow its line.
    auto documentos = [&](db::Cursor& docs, int colunas, const char* registro, const char* itens, int colunasItens,
                          const char* registroItens) {
        auto filhos = abre(itens);
        const int chaveDocumento = docs.indexOf("id_nota_fiscal");
        const int chaveItem = filhos->indexOf("id_nota_fiscal");
        for (; !docs.eof(); docs.next()) {
            const std::int64_t chave = docs.field(chaveDocumento).asLargeInt();
            const std::string documento = ", nota ID_NOTA_FISCAL=" + docs.field(chaveDocumento).asString();
            linha(docs, colunas, registro, documento);
            // Passes over items whose document is not in the list. With documents 10 and 12 and
            // items 10, 10, 11, 12, the lines are 10 with two items, then 12 with one; item 11 is
            // skipped here.
            while (!filhos->eof() && filhos->field(chaveItem).asLargeInt() < chave)
                filhos->next();
            for (; !filhos->eof() && filhos->field(chaveItem).asLargeInt() == chave; filhos->next())
                linha(*filhos, colunasItens, registroItens, documento);
        }
        conta(registro);
        conta(registroItens);
    };
    documentos(*entradas, 12, "5200", "Q_Registro5220", 7, "5220");
    documentos(*saidas, 11, "5400", "Q_Registro5440", 8, "5440");
    todas("Q_Registro5800", 3, "5800");
    conta("5800");
    // The added one is the closing line itself, which fecha leaves out of the block total.
    fecha("5990", linhasBloco + 1);
    contagens["5990"] = 1;
    conta("5990");

    // Block 9.
    linhasBloco = 0;
    todas("Q_Registro9001", 2, "9001");
    conta("9001");
    int linhas9900 = 0;
    {
        // Opened after conta has stored the registers from 0000 to 9001; a register counted later
        // would come too late for this query.
        auto registros = abre("Q_Registro9900");
        for (; !registros->eof(); registros->next(), ++linhas9900)
            linha(*registros, 3, "9900");
    }
    auto linha9900 = [&](const char* registro, int valor) {
        arquivo.writeLine(std::string("9900|") + registro + "|" + std::to_string(valor));
        ++linhasBloco;
        ++linhasArquivo;
    };
    // The three extra are the lines written by hand here for 9900, 9990 and 9999. If the query
    // gave 12 rows, the value is 15.
    linha9900("9900", linhas9900 + 3);
    linha9900("9990", 1);
    linha9900("9999", 1);
    // With one 9001 line and the same 12 rows the block total is 1 + 12 + 3 = 16, so 17 is
    // written.
    fecha("9990", linhasBloco + 1);
    // The file total already includes the 9990 line, so the added one is this last line.
    fecha("9999", linhasArquivo + 1);
    shell::ConsultaDataBase("DELETE FROM telva_nfe.temp_pgvat_0150 WHERE sessao = telva.sessao_atual()").execSql();
    // The settlement saves the stamp in this transaction and commits it with the run's rows (its
    // save joins and commits the caller's transaction); a stamp that saves nothing leaves the
    // commit to this step.
    concluiDeclaracao({&saida}, carimbo, [&] { transacao.conclui(); });
}

void TF_ExportacaoPGVAT::mostraInconsistencias()
{
    shell::ConsultaDataBase inconsistencias(textoSql(Prefixo, "Q_Inscricao"));
    inconsistencias.paramByName("codigo_empresa").setAsInteger(v_CodigoEmpresa);
    inconsistencias.paramByName("data_inicial").setAsDateTime(v_DataInicial);
    inconsistencias.paramByName("data_final").setAsDateTime(v_DataFinal);
    inconsistencias.open();
    // No inconsistency means no question; the caller goes straight to its completion message.
    if (inconsistencias.isEmpty())
        return;
    if (ui::dialogs().messageDlg(
            QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
            ui::MessageKind::Information, ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
        return;
    report::Report RB_Inscricao;
    RB_Inscricao.setDocumentName(QStringLiteral("Inconsistências"));
    // The report reads through this pointer, so the query must stay open and alive until the
    // preview has finished; both are locals of this method.
    RB_Inscricao.setQuery(&inconsistencias);
    report::Group& secao = RB_Inscricao.addGroup("RELATORIO");
    secao.header().setHeight(12);
    secao.header().addDataText("RELATORIO", 0, 0, 190);
    // Positions and widths in millimetres, a double because the report engine lays out in them.
    double esquerda = 0;
    // Each column starts where the previous one ends: 0, 25, 125 and 170, and the widths add up to
    // the 190 of the RELATORIO line above. The titles are data fields as well, so their wording
    // comes from the query.
    for (const auto& [titulo, campo, largura] :
         std::initializer_list<std::tuple<const char*, const char*, double>>{
             {"COLUNA_CODIGO", "CODIGO", 25}, {"COLUNA_NOME", "NOME", 100}, {"COLUNA_DETALHE", "RG_INSCRICAO", 45},
             {"COLUNA_UF", "UF", 20}}) {
        secao.header().addDataText(titulo, esquerda, 6, largura);
        RB_Inscricao.detail().addDataText(campo, esquerda, 0, largura);
        esquerda += largura;
    }
    RB_Inscricao.detail().setHeight(5);
    secao.footer().setHeight(6);
    secao.footer().addLabel(QStringLiteral("Numero de inconsistências encontradas: "), 0, 0, 80);
    secao.footer().addCalcText(report::Aggregate::Sum, "CONTADOR", 80, 0, 30);
    framework::TF_Preview previa(this);
    previa.Execute(RB_Inscricao);
}

namespace {

// Reads the flag after the modal window has closed, so the settlement learns the outcome of the
// last run made in it.
bool geraPgvat(const settlement::ArgumentosEscritor& a)
{
    const auto janela = abreJanelaDeclaracao(a, F_ExportacaoPGVAT);
    janela->showModal();
    return janela->arquivoGerado;
}

}

// Has to be called before the settlement looks for "PGVAT01", as this call is what ties the code
// to geraPgvat.
void registraEscritorPGVAT()
{
    settlement::registraEscritor("PGVAT01", &geraPgvat);
}

}
