// The settlement's statutory files: the checks before a writer opens, the writer of each kind
// and layout, the generation stamps, the save dialogs of the path boxes and the grid exports.
//
// A generation stamps the row only when its writer wrote a complete file, and saves the stamp
// with the row at once (the DIEF writer stamps the row itself). A declaration's writer saves
// the stamp itself, as the last step of putting its file in place, so that a stamp that cannot
// be saved takes the new file back out. Pending edits of the row are saved before any writer
// runs, so the writer reads the row as the user left it.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/faixas_grade.hpp"

#include "framework/grid_export.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "settlement/apuracao_periodo.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "shell/data_base.hpp"
#include "shell/server_info.hpp"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace settlement {

namespace {

// Used for most refusals in this group of handlers. It only shows the text; the caller still has
// to return.
void informa(const QString& texto)
{
    ui::dialogs().messageDlg(texto, ui::MessageKind::Information, ui::MessageButton::Ok);
}

// Shown when escritorArquivo knows no writer under the requested key. The argument is the file's
// name as the user should read it.
void avisoIndisponivel(const QString& arquivo)
{
    informa(QStringLiteral("A geração do arquivo %1 ainda não está disponível nesta versão do módulo.").arg(arquivo));
}

// A box on a hidden page or a disabled one is left alone, so the focus stays where it is.
void focaSePuder(QWidget* controle)
{
    if (controle->isVisible() && controle->isEnabled())
        controle->setFocus();
}

// The checks both writer dispatches make first.
bool empresaECaminhoInformados(int codigoEmpresa, const QString& caminhoArquivo)
{
    // The company is tested before the path, so a call lacking both shows only the company
    // message. Zero and negative codes are refused alike.
    if (codigoEmpresa <= 0) {
        ui::dialogs().messageDlg(QStringLiteral("É necessário informar a empresa!"), ui::MessageKind::Warning,
                                 ui::MessageButton::Ok);
        return false;
    }
    // Trimming serves the test only: a path of blanks is refused, but an accepted path goes on to
    // the writer exactly as the caller passed it.
    if (caminhoArquivo.trimmed().isEmpty()) {
        informa(QStringLiteral("Por favor especifique o arquivo antes de continuar."));
        return false;
    }
    return true;
}

}

// "S" looks only at the semContingencia count, and any other value at the total. With
// semContingencia 0 and total 2, "S" answers false and every other tipo answers true.
bool TF_ApuracaoIcmsIPIDetalhe::ExisteNotaPendente(const QString& tipo)
{
    const apuracao::NotasInconsistentes notas = apuracao::notasInconsistentes(base(), apuracao::LinhaApuracao::de(linha()));
    return (tipo == QLatin1String("S") ? notas.semContingencia : notas.total) >= 1;
}

// Counts again on each call, as ExisteNotaPendente does. Code that needs both answers pays for two
// evaluations of notasInconsistentes.
bool TF_ApuracaoIcmsIPIDetalhe::ExisteNotaContingencia()
{
    return apuracao::notasInconsistentes(base(), apuracao::LinhaApuracao::de(linha())).contingencia >= 1;
}

// Saves what the user changed in the row before a writer reads it; the row stays in editing.
void TF_ApuracaoIcmsIPIDetalhe::gravaAntesDeGerar()
{
    db::Query& row = linha();
    // A row that is not being edited has nothing pending, and is left out of editing.
    if (!row.editing())
        return;
    // If the save throws, the exception leaves the click handler before its writer is reached, so
    // no file is produced from unsaved values.
    Grava();
    row.edit();
}

// Writes user and server time into the pair of columns chosen by the suffix: "EFD" addresses
// USUARIO_GERACAO_EFD and DATA_GERACAO_EFD. A new file kind therefore needs both columns in the
// row's query. The row is left in editing, whether the save succeeds or fails.
void TF_ApuracaoIcmsIPIDetalhe::carimbaGeracao(const char* tipo)
{
    db::Query& row = linha();
    if (!row.editing())
        row.edit();
    db::Field& usuario = row.fieldByName(std::string("USUARIO_GERACAO_") + tipo);
    db::Field& data = row.fieldByName(std::string("DATA_GERACAO_") + tipo);
    // The old values are taken before the fields are overwritten, and as variants, so that an
    // earlier null can be put back as null.
    const db::Variant usuarioAntes = usuario.asVariant();
    const db::Variant dataAntes = data.asVariant();
    usuario.setAsString(shell::UsuarioBanco());
    data.setAsDateTime(shell::DataHoraServidor());
    try {
        Grava();
    } catch (...) {
        // The failed save may or may not have ended the editing state, and the fields can only be
        // restored while editing.
        if (!row.editing())
            row.edit();
        usuario.setValue(usuarioAntes);
        data.setValue(dataAntes);
        // Rethrown so that a writer running this as its carimbo learns of the failure and can take
        // its file back out.
        throw;
    }
    row.edit();
}

// Generates the EFD file. The checks run from pending notes to the e-mail refusal, and the first
// one that fails ends the click. Nothing is saved until all have passed, so a refusal leaves the
// row's pending edits as they were.
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton10Click()
{
    db::Query& row = linha();
    // One call gathers all the findings, and the tests below only read them. Their order decides
    // which message the user sees when several apply.
    const apuracao::VerificacaoEfd verificacao = apuracao::verificaGeracaoEfd(base(), apuracao::LinhaApuracao::de(row));
    if (verificacao.notasPendentes) {
        informa(QStringLiteral("Não é possível gerar o arquivo EFD. O período possui Notas \"Em Digitação\" e "
                               "\"Em Processamento\" ! Favor verificar as notas com problema, apurar e tentar "
                               "novamente!"));
        return;
    }
    // The one finding the user may override. Only an explicit Yes goes on; any other way out of
    // the dialog stops the generation.
    if (verificacao.notasContingencia
        && ui::dialogs().messageDlg(
               QStringLiteral("Encontramos notas em Contingência no período não autorizadas! Deseja continuar? "),
               ui::MessageKind::Confirmation, ui::MessageButton::Yes | ui::MessageButton::No)
               != ui::ModalResult::Yes)
        return;
    if (!verificacao.periodoFechado) {
        informa(QStringLiteral("Atenção! Para gerar o Arquivo EFD é necessário que a Apuração ICMS para este "
                               "período esteja Fechada! Por favor, verifique! "));
        return;
    }
    // ordensAbertas is both the test and the text: an empty string means no open orders, otherwise
    // its content is appended after "OPs:".
    if (!verificacao.ordensAbertas.isEmpty()) {
        ui::dialogs().messageDlg(
            QStringLiteral("Atenção! Para gerar o Arquivo EFD com a opção \"Gera Bloco K\" ativo é necessário "
                           "que as Ordens de Produção do Período da Apuração estejam Fechadas!")
                + QChar('\r') + QStringLiteral(" OPs: ") + verificacao.ordensAbertas,
            ui::MessageKind::Error, ui::MessageButton::Ok);
        return;
    }
    // Works the same way: a non-empty recusaEmail is itself the message to show.
    if (!verificacao.recusaEmail.isEmpty()) {
        informa(verificacao.recusaEmail);
        return;
    }
    gravaAntesDeGerar();
    // The row's fields are read after the save above. Only Gerado leads to a stamp: Recusada,
    // SemEscritor and NaoGerado all leave the previous user and date in place.
    if (GerenciarExportacaoEFD(row.fieldByName("ID_APURACAO_ICMS").asInteger(),
                               row.fieldByName("CODIGO_EMPRESA").asInteger(),
                               row.fieldByName("GERA_BLOCO_1010_EFD_FISCAL").asInteger(),
                               row.fieldByName("DATA_INICIAL").asDateTime(), row.fieldByName("DATA_FINAL").asDateTime(),
                               QString::fromStdString(row.fieldByName("VERSAO_EFD").asString()),
                               EdtSalvarEmEFD->text())
        == ResultadoGeracao::Gerado)
        carimbaGeracao("EFD");
}

// Picks the writer for the layout and runs it, without stamping the row. SpeedButton10Click does
// that from the result, which is why no carimbo is set here.
TF_ApuracaoIcmsIPIDetalhe::ResultadoGeracao TF_ApuracaoIcmsIPIDetalhe::GerenciarExportacaoEFD(
    int idApuracaoIcms, int codigoEmpresa, int geraBloco1010, const db::DateTime& dataInicial,
    const db::DateTime& dataFinal, const QString& versaoEFD, const QString& caminhoArquivo)
{
    if (!empresaECaminhoInformados(codigoEmpresa, caminhoArquivo))
        return ResultadoGeracao::Recusada;
    // The versions are three-digit texts, so "2" would not be found. The zero padding also lets
    // the comparison with "004" below order them correctly as text: "010" sorts after "004".
    static const QStringList leiautes = {"002", "003", "004", "005", "006", "007", "008", "009", "010",
                                         "011", "012", "013", "014", "015", "016", "017", "018"};
    // A version outside the list returns without a message. The notice below is for a listed
    // layout that has no writer registered.
    if (!leiautes.contains(versaoEFD))
        return ResultadoGeracao::SemEscritor;
    // The key joins the prefix and the version, for example "EFD" and "018" to "EFD018".
    const Escritor* escritor = escritorArquivo("EFD" + versaoEFD.toStdString());
    if (!escritor) {
        avisoIndisponivel(QStringLiteral("EFD no leiaute ") + versaoEFD);
        return ResultadoGeracao::SemEscritor;
    }
    ArgumentosEscritor argumentos;
    // The writers of the first three layouts belong to this window, the later ones to the
    // module's application.
    argumentos.dono = versaoEFD <= QLatin1String("004") ? static_cast<QWidget*>(this) : nullptr;
    argumentos.CodigoEmpresa = codigoEmpresa;
    argumentos.IdApuracao = idApuracaoIcms;
    argumentos.geraBloco1010 = geraBloco1010;
    argumentos.dataInicial = dataInicial;
    argumentos.dataFinal = dataFinal;
    argumentos.caminhoArquivo = caminhoArquivo;
    const db::Field& conta = linha().fieldByName("CODIGO_CONTA_CONTABIL");
    // Null and empty accounts both reach the writer as a null variant, so it has a single case to
    // test for "no account".
    argumentos.contaContabil = conta.isNull() || conta.asString().empty() ? db::Variant::null() : conta.asVariant();
    argumentos.vigenciaBlocoK = vigenciaBlocoK();
    return (*escritor)(argumentos) ? ResultadoGeracao::Gerado : ResultadoGeracao::NaoGerado;
}

// The PGVAT counterpart of GerenciarExportacaoEFD. It accepts the single layout "01" and passes
// the stamp to the writer as a callback.
TF_ApuracaoIcmsIPIDetalhe::ResultadoGeracao TF_ApuracaoIcmsIPIDetalhe::GerenciarExportacaoPGVAT(
    int idApuracaoIcms, int codigoEmpresa, const db::DateTime& dataInicial, const db::DateTime& dataFinal,
    const QString& versaoEFD, const QString& caminhoArquivo)
{
    if (!empresaECaminhoInformados(codigoEmpresa, caminhoArquivo))
        return ResultadoGeracao::Recusada;
    if (versaoEFD != QLatin1String("01"))
        return ResultadoGeracao::SemEscritor;
    const Escritor* escritor = escritorArquivo("PGVAT01");
    if (!escritor) {
        avisoIndisponivel(QStringLiteral("PGVAT"));
        return ResultadoGeracao::SemEscritor;
    }
    ArgumentosEscritor argumentos;
    argumentos.CodigoEmpresa = codigoEmpresa;
    argumentos.IdApuracao = idApuracaoIcms;
    argumentos.dataInicial = dataInicial;
    argumentos.dataFinal = dataFinal;
    argumentos.caminhoArquivo = caminhoArquivo;
    // The stamp is handed over and not applied afterwards, so that it runs inside the writer while
    // the file can still be withdrawn. The lambda captures this, so the window must outlive the
    // writer's run.
    argumentos.carimbo = [this] { carimbaGeracao("PGVAT"); };
    return (*escritor)(argumentos) ? ResultadoGeracao::Gerado : ResultadoGeracao::NaoGerado;
}

db::DateTime TF_ApuracaoIcmsIPIDetalhe::vigenciaBlocoK() const
{
    db::Query& companhia = empresa();
    // With no company row at hand the result is a default-constructed DateTime, so the EFD
    // dispatch can go on without one.
    if (!companhia.active() || companhia.isEmpty())
        return db::DateTime();
    return companhia.fieldByName("data_vigencia_bloco_k").asDateTime();
}

bool TF_ApuracaoIcmsIPIDetalhe::periodoFechadoPara(const QString& arquivo)
{
    // A period counts as closed when the row has a DATA_FECHAMENTO, whatever the date is. The EFD
    // handler does not come through here: it uses its own verification's periodoFechado.
    if (!linha().fieldByName("DATA_FECHAMENTO").isNull())
        return true;
    informa(QStringLiteral("Atenção! Para gerar o Arquivo %1 é necessário que a Apuração ICMS para este período "
                           "esteja Fechada! Por favor, verifique! ")
                .arg(arquivo));
    return false;
}

// Refuses a box holding only blanks, but does not change its text, so each caller decides whether
// to trim the path it passes on.
bool TF_ApuracaoIcmsIPIDetalhe::caminhoInformado(QLineEdit& caixa, const QString& mensagem)
{
    if (!caixa.text().trimmed().isEmpty())
        return true;
    informa(mensagem);
    // The focus moves after the message has been closed, so the user lands in the box that has to
    // be filled.
    focaSePuder(&caixa);
    return false;
}

// Runs the declaration writer of `tipo` for the row; true when it wrote a complete file.
bool TF_ApuracaoIcmsIPIDetalhe::geraDeclaracao(const char* tipo, const QString& arquivo, ArgumentosEscritor argumentos,
                                               const char* carimbo)
{
    // The writer is looked up first, so an unknown key ends here with a notice and without
    // touching the row.
    const Escritor* escritor = escritorArquivo(tipo);
    if (!escritor) {
        avisoIndisponivel(arquivo);
        return false;
    }
    db::Query& row = linha();
    // The caller supplies what is particular to its file, such as path, owner and state. These
    // four values are always taken from the row and replace anything the caller put there.
    // argumentos is a copy, so the caller's own object stays as it was.
    argumentos.CodigoEmpresa = row.fieldByName("CODIGO_EMPRESA").asInteger();
    argumentos.IdApuracao = row.fieldByName("ID_APURACAO_ICMS").asInteger();
    argumentos.dataInicial = row.fieldByName("DATA_INICIAL").asDateTime();
    argumentos.dataFinal = row.fieldByName("DATA_FINAL").asDateTime();
    // A null carimbo means the writer gets no stamp callback. The lambda keeps the bare pointer
    // and not a copy of the text, so callers must pass a string that outlives the call, as the
    // literals used here do.
    if (carimbo)
        argumentos.carimbo = [this, carimbo] { carimbaGeracao(carimbo); };
    return (*escritor)(argumentos);
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoGIAClick()
{
    // The || stops at the first refusal, so an open period shows one message and the path is not
    // examined. Both checks come before the save.
    if (!periodoFechadoPara(QStringLiteral("GIA"))
        || !caminhoInformado(*EdtSalvarEmGIA,
                             QStringLiteral("Por favor especifique o caminho do arquivo antes de continuar.")))
        return;
    gravaAntesDeGerar();
    const std::string uf = empresa().fieldByName("uf").asString();
    ArgumentosEscritor argumentos;
    argumentos.dono = this;
    argumentos.caminhoArquivo = EdtSalvarEmGIA->text().trimmed();
    argumentos.ufEmpresa = QString::fromStdString(uf);
    // mostrar is set for companies in the states "MS" and "MT" only.
    argumentos.mostrar = uf == "MS" || uf == "MT";
    // A versao_pref of exactly "0210" selects the writer "GIA0210", and any other value the
    // general one. Both stamp the same GIA columns, because the stamp name passed below does not
    // follow the writer's key.
    const char* tipo = empresa().fieldByName("versao_pref").asString() == "0210" ? "GIA0210" : "GIA";
    geraDeclaracao(tipo, QStringLiteral("GIA"), argumentos, "GIA");
}

// Follows the same order as the GIA handler: closed period, path, save, then writer. The trimmed
// path is passed on, as there.
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton12Click()
{
    if (!periodoFechadoPara(QStringLiteral("SINTEGRA"))
        || !caminhoInformado(*EdtSalvarEmSintegra,
                             QStringLiteral("Por favor especifique o caminho do arquivo antes de continuar.")))
        return;
    gravaAntesDeGerar();
    ArgumentosEscritor argumentos;
    argumentos.dono = this;
    argumentos.caminhoArquivo = EdtSalvarEmSintegra->text().trimmed();
    argumentos.ufEmpresa = QString::fromStdString(empresa().fieldByName("uf").asString());
    // The result is not needed here, because the writer applies the stamp itself through the
    // callback.
    geraDeclaracao("SINTEGRA", QStringLiteral("Sintegra"), argumentos, "SINTEGRA");
}

// Shared by DMA and DIME. tipo serves as writer key, as the name in messages and as the suffix of
// the stamp columns, so the three must stay equal for any kind added here.
void TF_ApuracaoIcmsIPIDetalhe::geraDmaDime(const char* tipo, QLineEdit& caixa)
{
    if (!periodoFechadoPara(QString::fromLatin1(tipo)))
        return;
    // The save comes before the path check here, so a click with an empty path still stores the
    // row's pending edits.
    gravaAntesDeGerar();
    if (!caminhoInformado(caixa, QStringLiteral("Por favor especifique o arquivo antes de continuar.")))
        return;
    ArgumentosEscritor argumentos;
    argumentos.caminhoArquivo = caixa.text();
    geraDeclaracao(tipo, QString::fromLatin1(tipo), argumentos, tipo);
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDMAClick()
{
    geraDmaDime("DMA", *EdtSalvarEmDma);
}

void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIMEClick()
{
    geraDmaDime("DIME", *EdtSalvarEmDIME);
}

// The path is not tested here: GerenciarExportacaoPGVAT checks the company and the path, by which
// time the row has been saved.
void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoPGVATClick()
{
    if (!periodoFechadoPara(QStringLiteral("PGVAT")))
        return;
    gravaAntesDeGerar();
    db::Query& row = linha();
    // The writer saves the stamp when its file is in place.
    GerenciarExportacaoPGVAT(row.fieldByName("ID_APURACAO_ICMS").asInteger(), row.fieldByName("CODIGO_EMPRESA").asInteger(),
                             row.fieldByName("DATA_INICIAL").asDateTime(), row.fieldByName("DATA_FINAL").asDateTime(),
                             QString::fromStdString(row.fieldByName("VERSAO_PGVAT").asString()),
                             EdtSalvarEmPGVAT->text());
}

// The null in the last argument of geraDeclaracao keeps this generation from being stamped a
// second time through the callback.
void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIEFClick()
{
    if (!periodoFechadoPara(QStringLiteral("DIEF")))
        return;
    gravaAntesDeGerar();
    if (!caminhoInformado(*edtSalvarEmDIEF, QStringLiteral("Por favor especifique o arquivo antes de continuar.")))
        return;
    // The DIEF writer reads the row and the path box itself and stamps the row.
    ArgumentosEscritor argumentos;
    argumentos.dono = this;
    argumentos.caminhoArquivo = edtSalvarEmDIEF->text();
    geraDeclaracao("DIEF", QStringLiteral("DIEF"), argumentos, nullptr);
}

// --- save dialogs -------------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::escolheArquivo(QLineEdit& caixa, const QString& nomeProposto)
{
    // Only asks for a name; nothing is written until a generate button is used. The proposal
    // starts in the user's home directory, whatever path the box already holds.
    const QString escolhido = ui::dialogs().saveFileName(
        QStringLiteral("Salvar em"), QStringLiteral("Arquivo Texto (*.txt)|*.TXT|Todos (*.*)|*.*"),
        QStringLiteral("TXT"), QDir::home().filePath(nomeProposto));
    // An empty result means the dialog was cancelled, and the path already in the box is kept.
    if (!escolhido.isEmpty())
        caixa.setText(escolhido);
}

QString TF_ApuracaoIcmsIPIDetalhe::mesInicial() const
{
    // The pattern has no year part, so periods a year apart propose the same file name and the
    // user has to tell them apart.
    return QString::fromStdString(db::formatDateTime("mm", linha().fieldByName("DATA_INICIAL").asDateTime()));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioEFDClick()
{
    escolheArquivo(*EdtSalvarEmEFD, QStringLiteral("EFD-") + mesInicial() + QStringLiteral(".txt"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioSintegraClick()
{
    escolheArquivo(*EdtSalvarEmSintegra, QStringLiteral("Sintegra-") + mesInicial() + QStringLiteral(".txt"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioGIAClick()
{
    escolheArquivo(*EdtSalvarEmGIA, QStringLiteral("NOVAGIA-") + mesInicial() + QStringLiteral(".txt"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioDMAClick()
{
    // DMA, DIME and DIEF propose a fixed name, so files of successive periods get the same
    // proposal.
    escolheArquivo(*EdtSalvarEmDma, QStringLiteral("ADMA.txt"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioDIMEClick()
{
    escolheArquivo(*EdtSalvarEmDIME, QStringLiteral("DIME.txt"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_diretorioPGVATClick()
{
    escolheArquivo(*EdtSalvarEmPGVAT, QStringLiteral("PGVAT-") + mesInicial() + QStringLiteral(".txt"));
}

void TF_ApuracaoIcmsIPIDetalhe::b_DiretorioDIEFClick()
{
    escolheArquivo(*edtSalvarEmDIEF, QStringLiteral("DIEF.txt"));
}

// --- grid exports -------------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::exportaGrade(ui::DataGrid& grade, bool mesmoVazia)
{
    // With mesmoVazia true none of these tests count, not even the one for a missing dataset, and
    // the grid goes straight to the export. Otherwise a closed or empty query makes the click do
    // nothing.
    db::Query* consulta = grade.dataSet();
    if (!mesmoVazia && (!consulta || !consulta->active() || consulta->isEmpty()))
        return;
    framework::ExportaGridExcel(grade);
}

// Puts an "Exportar" button above the grid, in the grid's place in its page.
QToolButton* TF_ApuracaoIcmsIPIDetalhe::botaoExportar(ui::DataGrid& grade, const char* nome, bool mesmoVazia)
{
    // Read before the grid is moved, because the parent changes further down. The grid must
    // already sit in its page when this is called.
    QWidget* pagina = grade.parentWidget();
    auto* caixa = new QWidget(pagina);
    auto* botao = new QToolButton(caixa);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setText(QStringLiteral("Exportar"));
    botao->setToolTip(QStringLiteral("Exportar para o Excel"));
    // replaceWidget puts the new box into the grid's exact position and returns the old layout
    // item, which then belongs to the caller and is deleted here. The grid widget itself is not
    // deleted. A page without a layout just gets the box as a child.
    if (QLayout* layout = pagina->layout())
        delete layout->replaceWidget(&grade, caixa);
    auto* vertical = new QVBoxLayout(caixa);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->addWidget(botao, 0, Qt::AlignLeft);
    // The grid's band titles stay right above it, under the button.
    auto* faixasEGrade = new QVBoxLayout;
    faixasEGrade->setSpacing(0);
    // The band titles are found by the grid's object name plus "_faixas", so renaming a grid loses
    // them. The search covers direct children only and has to happen on the page, before anything
    // is moved into the box.
    if (auto* faixas = pagina->findChild<FaixasGrade*>(grade.objectName() + QStringLiteral("_faixas"),
                                                       Qt::FindDirectChildrenOnly)) {
        faixas->setParent(caixa);
        faixasEGrade->addWidget(faixas);
    }
    grade.setParent(caixa);
    // The stretch of 1 gives spare height to the grid, while the button and the band titles keep
    // their natural size.
    faixasEGrade->addWidget(&grade, 1);
    vertical->addLayout(faixasEGrade, 1);
    // The lambda refers to the grid itself and not to a copy, so the grid must live as long as its
    // button can be clicked. mesmoVazia is fixed at this point for the button's lifetime.
    connect(botao, &QToolButton::clicked, this,
            ui::guard([this, &grade, mesmoVazia] { exportaGrade(grade, mesmoVazia); }));
    return botao;
}

// Creates the export buttons and connects the generate and path buttons. It is meant to run once,
// after the grids are in their pages and the other buttons exist: a second run would add another
// row of export buttons and make every generate click run twice.
void TF_ApuracaoIcmsIPIDetalhe::ligaGeracaoArquivos()
{
    // Each object name repeats the member's name, so the button can be found by either. The last
    // argument decides whether an empty grid may be exported.
    btnExportaExcel = botaoExportar(*cxGrid1DBBandedTableView1, "btnExportaExcel", false);
    SpeedButton2 = botaoExportar(*cxGrid3, "SpeedButton2", false);
    SpeedButton1 = botaoExportar(*cxGrid2, "SpeedButton1", false);
    // The exits' CAT 66 documents export even when the grid is empty.
    SpeedButton15 = botaoExportar(*Grd_DebitoPortariaCAT, "SpeedButton15", true);
    SpeedButton9 = botaoExportar(*Grd_DebitoPortariaC197D197, "SpeedButton9", false);
    SpeedButton6 = botaoExportar(*cxGridDBBandedTableView1, "SpeedButton6", false);
    SpeedButton7 = botaoExportar(*cxGrid5, "SpeedButton7", false);
    SpeedButton8 = botaoExportar(*cxGrid6, "SpeedButton8", false);
    SpeedButton13 = botaoExportar(*Grd_CreditoPortariaC197D197, "SpeedButton13", false);
    SpeedButton11 = botaoExportar(*Grd_CreditoPortariaCAT, "SpeedButton11", false);

    // Takes any button type and any handler without parameters. The inner lambda drops the checked
    // flag that clicked carries, which these handlers do not accept.
    auto liga = [this](QAbstractButton* botao, void (TF_ApuracaoIcmsIPIDetalhe::*acao)()) {
        connect(botao, &QAbstractButton::clicked, this, ui::guard([this, acao] { (this->*acao)(); }));
    };
    liga(SpeedButton10, &TF_ApuracaoIcmsIPIDetalhe::SpeedButton10Click);
    liga(SpeedButton12, &TF_ApuracaoIcmsIPIDetalhe::SpeedButton12Click);
    liga(b_GerarArquivoGIA, &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoGIAClick);
    liga(b_GerarArquivoDMA, &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDMAClick);
    liga(b_GerarArquivoDIME, &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIMEClick);
    liga(b_GerarArquivoPGVAT, &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoPGVATClick);
    liga(b_GerarArquivoDIEF, &TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIEFClick);
    // From here on the buttons only choose a path for the matching box. The generate handlers read
    // that box when they are clicked, so a path typed by hand works just as well.
    liga(b_diretorioEFD, &TF_ApuracaoIcmsIPIDetalhe::b_diretorioEFDClick);
    liga(b_diretorioSintegra, &TF_ApuracaoIcmsIPIDetalhe::b_diretorioSintegraClick);
    liga(b_diretorioGIA, &TF_ApuracaoIcmsIPIDetalhe::b_diretorioGIAClick);
    liga(b_diretorioDMA, &TF_ApuracaoIcmsIPIDetalhe::b_diretorioDMAClick);
    liga(b_diretorioDIME, &TF_ApuracaoIcmsIPIDetalhe::b_diretorioDIMEClick);
    liga(b_diretorioPGVAT, &TF_ApuracaoIcmsIPIDetalhe::b_diretorioPGVATClick);
    liga(b_DiretorioDIEF, &TF_ApuracaoIcmsIPIDetalhe::b_DiretorioDIEFClick);
}

}
