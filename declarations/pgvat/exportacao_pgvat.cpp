#include "declarations/pgvat/exportacao_pgvat.hpp"

#include "declarations/common/fixed_width_lines.hpp"
#include "declarations/common/janela_declaracao.hpp"
#include "declarations/common/parametros_declaracao.hpp"
#include "framework/preview.hpp"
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

QPointer<TF_ExportacaoPGVAT> F_ExportacaoPGVAT;

namespace {

constexpr char Prefixo[] = "declarations/pgvat";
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
    mostraInconsistencias();
    informa(QStringLiteral("Processamento Concluído!"));
}

void TF_ExportacaoPGVAT::executa()
{
    db::Database* database = db::Database::find(shell::DataBaseName);
    if (!database)
        throw db::UsageError("PGVAT: no database named Data_Base");
    db::Transaction transacao(*database);
    ArquivoDeclaracao saida(v_caminhoArquivo.toStdString());
    shell::TextFile& arquivo = saida.file();
    const ValoresConsulta valores = {{"codigo_empresa", db::Variant(v_CodigoEmpresa)},
                                     {"id_apuracao_icms", db::Variant(v_idApuracaoIcms)},
                                     {"data_inicial", db::Variant(v_DataInicial)},
                                     {"data_final", db::Variant(v_DataFinal)},
                                     {"codigo_finalidade", db::Variant(cxRadioGroup1->checkedId() + 1)}};
    auto abre = [&](const char* nome) {
        auto q = std::make_unique<shell::ConsultaDataBase>(textoSql(Prefixo, nome));
        ligaParametros(*q, valores);
        q->open();
        return q;
    };
    int linhasBloco = 0;
    int linhasArquivo = 0;
    std::map<std::string, int> contagens;
    // A copied text keeps its line and its fields: every control character (TAB too) is a
    // blank. A number its mask could not hold stops the run naming the register and field.
    auto linha = [&](db::Query& q, int colunas, const char* registro, const std::string& documento = {}) {
        try {
            shell::GravaLinhaArquivo(q, colunas, "|", arquivo, shell::LineMode::Plain,
                                     shell::TextFile::LineBreaks::ControlsAsBlanks);
        } catch (const shell::ValueTooWide& erro) {
            throw std::runtime_error(std::string("Registro ") + registro + documento + ": "
                                     + erro.describeColumn(q.fields(erro.column()).fieldName()));
        }
        ++linhasBloco;
        ++linhasArquivo;
        ++contagens[registro];
    };
    auto todas = [&](const char* consulta, int colunas, const char* registro) {
        auto q = abre(consulta);
        for (q->first(); !q->eof(); q->next())
            linha(*q, colunas, registro);
    };
    auto conta = [&](const char* registro) { incluirClausulaIn(ChaveQtdRegistros, registro, contagens[registro]); };
    auto fecha = [&](const std::string& registro, int valor) {
        arquivo.writeLine(registro + "|" + std::to_string(valor));
        ++linhasArquivo;
    };

    shell::ConsultaDataBase("DELETE FROM telva.clausula_in WHERE chave IN (2, 7)").execSql();

    // Block 0.
    todas("Q_Registro0000", 8, "0000");
    conta("0000");
    todas("Q_Registro0001", 2, "0001");
    conta("0001");
    shell::ConsultaDataBase("DELETE FROM telva_nfe.temp_pgvat_0150 WHERE sessao = telva.sessao_atual()").execSql();
    {
        const bool valida = shell::LeConfiguracao("validar_inscricao_estadual").toString() == "1";
        auto participantes = abre("Q_Inscricao_0150");
        shell::ConsultaDataBase entidade(textoSql(Prefixo, "Q_entidade"));
        shell::ConsultaDataBase inclui(textoSql(Prefixo, "Q_Incluir_Inscricao_0150"));
        for (participantes->first(); !participantes->eof(); participantes->next()) {
            db::Query& p = *participantes;
            const std::string ie = p.fieldByName("ie").asString();
            const std::string uf = p.fieldByName("uf").asString();
            std::string escolhida = ie;
            if (p.fieldByName("tipo").asString() == "J" && p.fieldByName("origem").asString() != "FE" && valida) {
                const bool invalida = shell::ValidaInscricaoEstadual(ie, uf) == 1;
                if (invalida || uf == "PE") {
                    entidade.close();
                    entidade.paramByName("id_entidade").setValue(p.fieldByName("id_entidade").asVariant());
                    entidade.open();
                    const std::string idSt = entidade.fieldByName("id_st").asString();
                    const std::string ufSt = entidade.fieldByName("uf_st").asString();
                    if (invalida || idSt != ie) {
                        if (shell::ValidaInscricaoEstadual(idSt, ufSt) == 1)
                            incluirClausulaIn(ChaveInscricaoInvalida, "I", p.fieldByName("id_entidade").asLargeInt());
                        escolhida = idSt;
                    }
                }
            }
            inclui.paramByName("inscricao_estadual_dest").setAsString(escolhida);
            for (const auto& [parametro, campo] :
                 std::initializer_list<std::pair<const char*, const char*>>{
                     {"tipo_dest", "tipo"}, {"id_entidade_dest", "cod_part"}, {"nome_dest", "nome"},
                     {"codigo_pais_dest", "cod_pais"}, {"cnpj_dest", "cnpj"}, {"cpf_dest", "cpf"},
                     {"codigo_municipio_dest", "cod_mun"}, {"suframa_dest", "suframa"}, {"logradouro_dest", "END"},
                     {"numero_dest", "num"}, {"bairro_dest", "bairro"}, {"codigo_cliente", "codigo_cliente"},
                     {"uf_dest", "uf"}, {"cep", "cep_dest"}, {"fone", "fone"}})
                inclui.paramByName(parametro).setValue(p.fieldByName(campo).asVariant());
            inclui.execSql();
        }
    }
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
                                          (entradas->isEmpty() && saidas->isEmpty() ? "1" : "0") + "' AS ind_mov");
        movimento.open();
        linha(movimento, 2, "5001");
        conta("5001");
    }
    auto documentos = [&](db::Query& docs, int colunas, const char* registro, const char* itens, int colunasItens,
                          const char* registroItens) {
        shell::ConsultaDataBase filhos(textoSql(Prefixo, itens));
        for (docs.first(); !docs.eof(); docs.next()) {
            const std::string documento = ", nota ID_NOTA_FISCAL=" + docs.fieldByName("id_nota_fiscal").asString();
            linha(docs, colunas, registro, documento);
            filhos.close();
            filhos.paramByName("id_nota_fiscal").setValue(docs.fieldByName("id_nota_fiscal").asVariant());
            filhos.open();
            for (filhos.first(); !filhos.eof(); filhos.next())
                linha(filhos, colunasItens, registroItens, documento);
        }
        conta(registro);
        conta(registroItens);
    };
    documentos(*entradas, 12, "5200", "Q_Registro5220", 7, "5220");
    documentos(*saidas, 11, "5400", "Q_Registro5440", 8, "5440");
    todas("Q_Registro5800", 3, "5800");
    conta("5800");
    fecha("5990", linhasBloco + 1);
    contagens["5990"] = 1;
    conta("5990");

    // Block 9.
    linhasBloco = 0;
    todas("Q_Registro9001", 2, "9001");
    conta("9001");
    int linhas9900 = 0;
    {
        auto registros = abre("Q_Registro9900");
        for (registros->first(); !registros->eof(); registros->next(), ++linhas9900)
            linha(*registros, 3, "9900");
    }
    auto linha9900 = [&](const char* registro, int valor) {
        arquivo.writeLine(std::string("9900|") + registro + "|" + std::to_string(valor));
        ++linhasBloco;
        ++linhasArquivo;
    };
    linha9900("9900", linhas9900 + 3);
    linha9900("9990", 1);
    linha9900("9999", 1);
    fecha("9990", linhasBloco + 1);
    fecha("9999", linhasArquivo + 1);
    shell::ConsultaDataBase("DELETE FROM telva_nfe.temp_pgvat_0150 WHERE sessao = telva.sessao_atual()").execSql();
    // The settlement saves the stamp in this transaction and commits it with the run's rows (its
    // save joins and commits the caller's transaction); a stamp that saves nothing leaves the
    // commit to this step.
    concluiDeclaracao({&saida}, carimbo, [&] {
        if (database->inTransaction())
            transacao.commit();
    });
}

void TF_ExportacaoPGVAT::mostraInconsistencias()
{
    shell::ConsultaDataBase inconsistencias(textoSql(Prefixo, "Q_Inscricao"));
    inconsistencias.paramByName("codigo_empresa").setAsInteger(v_CodigoEmpresa);
    inconsistencias.paramByName("data_inicial").setAsDateTime(v_DataInicial);
    inconsistencias.paramByName("data_final").setAsDateTime(v_DataFinal);
    inconsistencias.open();
    if (inconsistencias.isEmpty())
        return;
    if (ui::dialogs().messageDlg(
            QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
            ui::MessageKind::Information, ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
        return;
    report::Report RB_Inscricao;
    RB_Inscricao.setDocumentName(QStringLiteral("Inconsistências"));
    RB_Inscricao.setQuery(&inconsistencias);
    report::Group& secao = RB_Inscricao.addGroup("RELATORIO");
    secao.header().setHeight(12);
    secao.header().addDataText("RELATORIO", 0, 0, 190);
    // Positions and widths in millimetres, a double because the report engine lays out in them.
    double esquerda = 0;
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

bool geraPgvat(const settlement::ArgumentosEscritor& a)
{
    const auto janela = abreJanelaDeclaracao(a, F_ExportacaoPGVAT);
    janela->showModal();
    return janela->arquivoGerado;
}

}

void registraEscritorPGVAT()
{
    settlement::registraEscritor("PGVAT01", &geraPgvat);
}

}
