/*
 * Shows the DIEF window of one settlement and generates its file from the parameters chosen there.
 * The constructor builds the pages, opens the grids' queries and proposes parameters from earlier
 * data. The generate button checks the accountant's name and the CFOPs, then runs one transaction
 * that saves the parameters, writes the records in a fixed order, stores the finished file in the
 * settlement and commits. The settlement window's current row is shared with this window: its id,
 * company and dates drive the queries, and it receives the new generation stamp at the end. The
 * writer registered at the bottom opens the window modally and reports whether its last attempt
 * made a file.
 */
#include "declarations/dief/exportacao_dief.hpp"

#include "declarations/common/fixed_width_lines.hpp"
#include "declarations/common/parametros_declaracao.hpp"
#include "declarations/dief/exportar_dief_det_impostos_devidos.hpp"
#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/format.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/message_box_flags.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/escritores_arquivo.hpp"
#include "shell/clausula_in.hpp"
#include "shell/data_base.hpp"
#include "shell/module_error.hpp"
#include "shell/server_info.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace declaracoes {

// Holds the window while geraDief shows it; being a QPointer, it goes null by itself when the
// window is destroyed.
QPointer<TF_ExportacaoDIEF> F_ExportacaoDIEF;

namespace {

constexpr char Prefixo[] = "declarations/dief";
constexpr int ChaveFiliais = 55;

// Puts the code in the item's data, next to the text shown. escolhe finds an item by that code and
// GeraArquivoDIEF saves it, so a caption can change freely but a code cannot.
QComboBox* combo(QWidget* pai, QFormLayout& form, const char* titulo,
                 std::initializer_list<std::pair<const char*, const char*>> itens)
{
    auto* caixa = new QComboBox(pai);
    for (const auto& [texto, valor] : itens)
        caixa->addItem(QString::fromUtf8(texto), QString::fromLatin1(valor));
    form.addRow(QString::fromUtf8(titulo), caixa);
    return caixa;
}

// Selects the item whose code equals the field's value. A null field, or a value that no item
// carries, leaves the present choice as it is, which is how the defaults survive an incomplete
// row. With largura the value is filled with zeros on the left first: 1 with width 2 becomes "01".
void escolhe(QComboBox* caixa, const db::Field& campo, int largura = 0)
{
    if (campo.isNull())
        return;
    QString valor = QString::fromStdString(campo.asString());
    if (largura > 0)
        valor = valor.rightJustified(largura, QLatin1Char('0'));
    const int indice = caixa->findData(valor);
    if (indice >= 0)
        caixa->setCurrentIndex(indice);
}

QLineEdit* edita(QWidget* pai, QFormLayout& form, const char* titulo, const char* nome)
{
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    form.addRow(QString::fromUtf8(titulo), edit);
    return edit;
}

// Saves a blank or spaces-only box as null instead of an empty text; other texts are trimmed.
db::Variant textoOuNulo(const QLineEdit* edit)
{
    const QString t = edit->text().trimmed();
    return t.isEmpty() ? db::Variant::null() : db::Variant(t.toStdString());
}

}

// Expects linha to stand on the settlement's row, whose id and company are read once here. The row
// itself stays in use afterwards for its dates and for the stamp, so it must outlive the window
// and stay on the same settlement.
TF_ExportacaoDIEF::TF_ExportacaoDIEF(QWidget* AOwner, db::Query& linha, const QString& caminhoArquivo)
    : TF_Print_Form5(AOwner)
    , m_linha(linha)
    , m_caminho(caminhoArquivo.trimmed())
    , m_idApuracao(linha.fieldByName("ID_APURACAO_ICMS").asInteger())
    , m_empresa(linha.fieldByName("CODIGO_EMPRESA").asInteger())
{
    setObjectName(QStringLiteral("F_ExportacaoDIEF"));
    setWindowTitle(QStringLiteral("DIEF - Declaração de Informações Econômico Fiscais"));
    // The print form's preview button serves as the generate button, so B_VisualizaClick is where
    // a generation starts; printing has no use here.
    B_Visualiza->setText(QStringLiteral("&Gerar Arquivo"));
    B_Visualiza->setToolTip(QStringLiteral("Gerar arquivo DIEF"));
    B_Imprime->setVisible(false);

    auto* parametros = new QWidget(this);
    auto* form = new QFormLayout(parametros);
    cbxTipoDeclaracao = combo(parametros, *form, "Tipo Declaração",
                              {{"01 - Normal", "01"}, {"02 - Substutiva", "02"}, {"03 - Baixa", "03"}});
    cbxTributacaoImposto = combo(parametros, *form, "Tipo de Tributação do Imposto",
                                 {{"0 - Imune", "0"}, {"1 - Lucro Presumido", "1"}, {"2 - Simples Nacional", "2"},
                                  {"3 - Lucro Real", "3"}, {"4 - Lucro Arbitrado", "4"}});
    cbxFormaTributacao = combo(parametros, *form, "Forma de Tributação do Imposto",
                               {{"1 - Caixa", "1"}, {"2 - Escrituração Contábil", "2"}});
    cbxTipoContribuinte =
        combo(parametros, *form, "Tipo do Contribuinte",
              {{"0 - Contribuinte Norma", "0"}, {"1 - Produtor Rural (Pessoa Jurídica)", "1"},
               {"2 - Prestador de Serv Trib pelo ICMS/Extrator de Minérios/Outros", "2"},
               {"3 - Contribuinte Inscrição Centralizada", "3"}});
    cbxTrocaMunicipio = new QCheckBox(QStringLiteral("Troca de Município da Declaração"), parametros);
    form->addRow(cbxTrocaMunicipio);
    auto* responsavel = new QGroupBox(QStringLiteral("Responsável"), parametros);
    auto* formResponsavel = new QFormLayout(responsavel);
    dbeContador = edita(responsavel, *formResponsavel, "Contador", "dbeContador");
    dbeCpf = edita(responsavel, *formResponsavel, "CPF", "dbeCpf");
    dbeEmail = edita(responsavel, *formResponsavel, "E-mail", "dbeEmail");
    dbeCRC = edita(responsavel, *formResponsavel, "CRC", "dbeCRC");
    dbeTelefone = edita(responsavel, *formResponsavel, "Telefone", "dbeTelefone");
    dbeUF = edita(responsavel, *formResponsavel, "UF", "dbeUF");
    form->addRow(responsavel);
    conteudo().addWidget(parametros);

    pgcImpostos = new QTabWidget(this);
    pgcImpostos->setObjectName(QStringLiteral("pgcImpostos"));

    tbsAnoAnterior = new QWidget(this);
    tbsAnoAnterior->setObjectName(QStringLiteral("tbsAnoAnterior"));
    auto* layoutAnterior = new QVBoxLayout(tbsAnoAnterior);
    cbxGeraDados = new QCheckBox(QStringLiteral("Gera Dados do Ano Anterior"), tbsAnoAnterior);
    cbxGeraDados->setObjectName(QStringLiteral("cbxGeraDados"));
    layoutAnterior->addWidget(cbxGeraDados);
    // Builds a titled, read-only grid and shares the page's spare height equally among the groups
    // added this way. It captures the constructor's locals by reference, so it must not be kept
    // beyond the constructor.
    auto grupoGrade = [&](QWidget* pai, QVBoxLayout& layout, const char* titulo, db::DataSource& fonte,
                          std::vector<ui::GridColumn> colunas) {
        auto* caixa = new QGroupBox(QString::fromUtf8(titulo), pai);
        auto* dentro = new QVBoxLayout(caixa);
        auto* grade = new ui::DataGrid(caixa);
        grade->setReadOnly(true);
        grade->setDataSource(&fonte);
        grade->setColumns(std::move(colunas));
        grade->setFooterVisible(true);
        dentro->addWidget(grade);
        layout.addWidget(caixa, 1);
        return grade;
    };
    grdEstoque = grupoGrade(tbsAnoAnterior, *layoutAnterior, "Livro de Inventário Estoque no Ano Anterior", DS_Estoque,
                            {{"DESC_ESTOQUE", "Estoque"},
                             {.fieldName = "SALDO_ANTERIOR", .caption = "Inicial", .displayFormat = "##,###,##0.00",
                              .footer = ui::FooterKind::Sum, .footerFormat = ",0.00"},
                             {.fieldName = "SALDO_ATUAL", .caption = "Final", .displayFormat = "##,###,##0.00",
                              .footer = ui::FooterKind::Sum, .footerFormat = ",0.00"}});
    grdDespesas = grupoGrade(tbsAnoAnterior, *layoutAnterior, "Despesas do Ano Anterior", DS_Despesas,
                             {{"DESC_DESPESA", "Despesa"},
                              {.fieldName = "SALDO_ATUAL", .caption = "Valor", .footer = ui::FooterKind::Sum,
                               .footerFormat = ",0.00"}});
    pgcImpostos->addTab(tbsAnoAnterior, QStringLiteral("Ano Anterior"));

    tbsAnexoIII = new QWidget(this);
    tbsAnexoIII->setObjectName(QStringLiteral("tbsAnexoIII"));
    auto* layoutPaginaAnexo = new QVBoxLayout(tbsAnexoIII);
    auto* anexo = new QGroupBox(QStringLiteral("Imposto Devido Mês Referência"), tbsAnexoIII);
    auto* layoutAnexo = new QVBoxLayout(anexo);
    auto* botoes = new QHBoxLayout();
    btnIncluirAnexoIII = new QPushButton(QStringLiteral("Incluir"), anexo);
    btnAlteraAnexoIII = new QPushButton(QStringLiteral("Alterar"), anexo);
    btnExcluirAnexoIII = new QPushButton(QStringLiteral("Excluir"), anexo);
    for (QPushButton* b : {btnIncluirAnexoIII, btnAlteraAnexoIII, btnExcluirAnexoIII})
        botoes->addWidget(b);
    botoes->addStretch();
    layoutAnexo->addLayout(botoes);
    grdAnexoIII = new ui::DataGrid(anexo);
    grdAnexoIII->setReadOnly(true);
    grdAnexoIII->setDataSource(&DS_AnexoIII);
    grdAnexoIII->setColumns({{"REFERENCIA", "Referência"},
                             {"CODIGO", "Código da Receita"},
                             {"DESCRICAO", "Descrição"},
                             {.fieldName = "VALOR", .caption = "Valor ICMS", .displayFormat = "#,0.00"},
                             {.fieldName = "RESSARCIMENTO", .caption = "Ressarcimento/Compensação", .displayFormat = "#,0.00"},
                             {.fieldName = "VALOR_TOTAL", .caption = "Total", .displayFormat = "#,0.00",
                              .footer = ui::FooterKind::Sum, .footerFormat = "#,0.00"}});
    layoutAnexo->addWidget(grdAnexoIII);
    layoutPaginaAnexo->addWidget(anexo);
    pgcImpostos->addTab(tbsAnexoIII, QStringLiteral("Anexo III"));

    tbsApuracaoICMS = new QWidget(this);
    tbsApuracaoICMS->setObjectName(QStringLiteral("tbsApuracaoICMS"));
    auto* layoutApuracao = new QVBoxLayout(tbsApuracaoICMS);
    auto resumo = [&](const char* titulo, db::DataSource& fonte) {
        return grupoGrade(tbsApuracaoICMS, *layoutApuracao, titulo, fonte,
                          {{"DISCRIMINACAO", "Discriminação"},
                           {.fieldName = "VALOR", .caption = "Valor", .displayFormat = "#,0.00"}});
    };
    grdDebitos = resumo("Débito do Imposto", DS_88_Subtipo18_B);
    grdCreditos = resumo("Créditos do Imposto", DS_88_Subtipo19_B);
    grdApuracao = resumo("Apuração do Imposto", DS_88_Subtipo20_B);
    // grupoGrade turns the footer on, but the columns of these three summaries define no totals to
    // show in it.
    for (ui::DataGrid* g : {grdDebitos, grdCreditos, grdApuracao})
        g->setFooterVisible(false);
    pgcImpostos->addTab(tbsApuracaoICMS, QStringLiteral("Apuração do ICMS"));
    conteudo().addWidget(pgcImpostos, 1);

    // An exception must not travel through Qt's signal delivery, so each handler connected here
    // runs inside ui::guard.
    connect(btnIncluirAnexoIII, &QPushButton::clicked, this, ui::guard([this] { btnIncluirAnexoIIIClick(); }));
    connect(btnAlteraAnexoIII, &QPushButton::clicked, this, ui::guard([this] { btnAlteraAnexoIIIClick(); }));
    connect(btnExcluirAnexoIII, &QPushButton::clicked, this, ui::guard([this] { btnExcluirAnexoIIIClick(); }));

    // The text has to be set before a parameter can be found by name. Of these five, the two
    // previous-year queries stay closed until cbxGeraDados is ticked; the three summaries are
    // opened below.
    for (auto [consulta, nome] : {std::pair{&Q_Estoque, "Q_Estoque"}, std::pair{&Q_Despesas, "Q_Despesas"},
                                  std::pair{&Q_88_Subtipo18_B, "Q_88_Subtipo18_B"},
                                  std::pair{&Q_88_Subtipo19_B, "Q_88_Subtipo19_B"},
                                  std::pair{&Q_88_Subtipo20_B, "Q_88_Subtipo20_B"}}) {
        consulta->setDatabaseName(shell::DataBaseName);
        consulta->setSql(textoSql(Prefixo, nome));
    }
    // The page of the previous year belongs to February settlements only; its box starts clear.
    pgcImpostos->setTabVisible(pgcImpostos->indexOf(tbsAnoAnterior),
                               linha.fieldByName("MES").asInteger() == 2);
    for (db::Query* q : {&Q_88_Subtipo18_B, &Q_88_Subtipo19_B, &Q_88_Subtipo20_B})
        abreResumo(*q);
    // Done before currentChanged is connected, so choosing the first page does not run
    // pgcImpostosChange and read again the summaries just opened.
    pgcImpostos->setCurrentWidget(tbsApuracaoICMS);
    connect(cbxGeraDados, &QCheckBox::toggled, this, ui::guard([this] { cbxGeraDadosClick(); }));
    connect(pgcImpostos, &QTabWidget::currentChanged, this, ui::guard([this] { pgcImpostosChange(); }));

    Q_AnexoIII.setDatabaseName(shell::DataBaseName);
    Q_AnexoIII.setSql(textoSql(Prefixo, "Q_AnexoIII"));
    // Bound once, here: editaAnexo and the delete handler refresh the list with a bare close and
    // open, and rely on this value.
    Q_AnexoIII.paramByName("id_apuracao_icms").setAsInteger(m_idApuracao);
    Q_AnexoIII.open();
    propoeParametros();
}

TF_ExportacaoDIEF::~TF_ExportacaoDIEF() = default;

// ChaveFiliais: the head office (0) and the active branches of the settlement's company.
void TF_ExportacaoDIEF::CarregaFiliais()
{
    // The list under this key is emptied first, so branches loaded by an earlier call are not
    // mixed with the present ones. The head office's 0 has to come from the query, as the loop
    // adds nothing of its own.
    shell::LimpaClausulaIn(ChaveFiliais);
    shell::ConsultaDataBase filiais(textoSql(Prefixo, "Q_Filiais"));
    filiais.paramByName("codigo_empresa").setAsInteger(m_empresa);
    filiais.open();
    for (filiais.first(); !filiais.eof(); filiais.next())
        shell::GravaClausulaIn(ChaveFiliais, db::Variant(filiais.fields(0).asInteger()));
}

// The balances of the year before the settlement's start and end years.
void TF_ExportacaoDIEF::parametrosAnoAnterior(db::Query& consulta)
{
    // Binds the query but leaves opening it to the caller, who must do so after this returns, when
    // the list of branches has been filled too.
    consulta.paramByName("codigo_empresa").setAsInteger(m_empresa);
    // Whole calendar years, whatever the period's days: a settlement of February 2024 gives
    // 2023-01-01 to 2023-12-31. Each end takes its own year, so a period from December 2023 to
    // February 2024 would give 2022-01-01 to 2023-12-31.
    consulta.paramByName("data_inicial")
        .setAsDateTime(db::DateTime::fromDate(m_linha.fieldByName("DATA_INICIAL").asDateTime().year() - 1, 1, 1));
    consulta.paramByName("data_final")
        .setAsDateTime(db::DateTime::fromDate(m_linha.fieldByName("DATA_FINAL").asDateTime().year() - 1, 12, 31));
    CarregaFiliais();
}

// Closes the query first, so that it also serves to refresh one already open with the settlement's
// present figures.
void TF_ExportacaoDIEF::abreResumo(db::Query& consulta)
{
    consulta.close();
    consulta.paramByName("id_apuracao").setAsInteger(m_idApuracao);
    consulta.open();
}

// Closes both queries on every toggle, so clearing the box empties the two grids. The same box
// decides in gravaAnoAnterior whether the file carries these values, but that method runs queries
// of its own and does not depend on the grids being open.
void TF_ExportacaoDIEF::cbxGeraDadosClick()
{
    Q_Despesas.close();
    Q_Estoque.close();
    if (!cbxGeraDados->isChecked())
        return;
    for (db::Query* q : {&Q_Despesas, &Q_Estoque}) {
        parametrosAnoAnterior(*q);
        q->open();
    }
}

// Runs on every change of page and does its work just when the ICMS summary page becomes the
// current one, reading its credits and its settlement summary again.
void TF_ExportacaoDIEF::pgcImpostosChange()
{
    if (pgcImpostos->currentWidget() != tbsApuracaoICMS)
        return;
    abreResumo(Q_88_Subtipo19_B);
    abreResumo(Q_88_Subtipo20_B);
}

// Takes the first item of each list, which means the codes "01", "0", "1" and "0" in the order
// below. The accountant's boxes are left alone.
void TF_ExportacaoDIEF::SetaValoresDefault()
{
    cbxTipoDeclaracao->setCurrentIndex(0);
    cbxTributacaoImposto->setCurrentIndex(0);
    cbxFormaTributacao->setCurrentIndex(0);
    cbxTipoContribuinte->setCurrentIndex(0);
    cbxTrocaMunicipio->setChecked(false);
}

// The parameters of the company group's latest DIEF; the defaults when the company never had
// its parameters filled; the fiscal year's accountant when no name is proposed.
void TF_ExportacaoDIEF::propoeParametros()
{
    shell::ConsultaDataBase verifica(textoSql(Prefixo, "Q_VerificaParametros"));
    verifica.paramByName("codigo_empresa").setAsInteger(m_empresa);
    verifica.open();
    // Comes before the latest DIEF is read, so values found there replace the defaults, and a null
    // one leaves its default standing.
    if (verifica.fields(0).isNull())
        SetaValoresDefault();
    shell::ConsultaDataBase dief(textoSql(Prefixo, "Q_Dief"));
    dief.paramByName("codigo_empresa").setAsInteger(m_empresa);
    dief.open();
    if (!dief.isEmpty()) {
        // The type is saved as a number, so "01" comes back as 1 and has to be widened to two
        // digits to match its item. The other lists have one-digit codes and need no width.
        escolhe(cbxTipoDeclaracao, dief.fieldByName("tipo_declaracao_dief"), 2);
        escolhe(cbxTributacaoImposto, dief.fieldByName("tipo_tributacao_imposto_dief"));
        escolhe(cbxFormaTributacao, dief.fieldByName("forma_tributacao_imposto_dief"));
        escolhe(cbxTipoContribuinte, dief.fieldByName("tipo_contribuinte_dief"));
        // Saved as 1 or 0; a value other than "1" leaves the box clear.
        cbxTrocaMunicipio->setChecked(dief.fieldByName("troca_municipio_dief").asString() == "1");
        dbeContador->setText(QString::fromStdString(dief.fieldByName("nome_contador_dief").asString()));
        dbeCpf->setText(QString::fromStdString(dief.fieldByName("cpf_contador_dief").asString()));
        dbeCRC->setText(QString::fromStdString(dief.fieldByName("crc_contador_dief").asString()));
        dbeEmail->setText(QString::fromStdString(dief.fieldByName("email_contador_dief").asString()));
        dbeTelefone->setText(QString::fromStdString(dief.fieldByName("telefone_contador_dief").asString()));
        dbeUF->setText(QString::fromStdString(dief.fieldByName("uf_contador_dief").asString()));
    }
    // The name alone decides. When it is blank, the six boxes are all replaced from the
    // accountant's row, including any CPF or CRC just proposed, so the details of two people are
    // not mixed. With no such row the boxes stay as they are.
    if (dbeContador->text().trimmed().isEmpty()) {
        shell::ConsultaDataBase contador(textoSql(Prefixo, "Q_Contador"));
        contador.paramByName("codigo_empresa").setAsInteger(m_empresa);
        contador.paramByName("dt_inicial").setAsDateTime(m_linha.fieldByName("DATA_INICIAL").asDateTime().datePart());
        contador.paramByName("dt_final").setAsDateTime(m_linha.fieldByName("DATA_FINAL").asDateTime().datePart());
        contador.open();
        if (!contador.isEmpty()) {
            dbeContador->setText(QString::fromStdString(contador.fieldByName("contador_nome").asString()));
            dbeCpf->setText(QString::fromStdString(contador.fieldByName("contador_cpf").asString()));
            dbeCRC->setText(QString::fromStdString(contador.fieldByName("contador_crc").asString()));
            dbeEmail->setText(QString::fromStdString(contador.fieldByName("contador_email").asString()));
            dbeTelefone->setText(QString::fromStdString(contador.fieldByName("contador_fone").asString()));
            dbeUF->setText(QString::fromStdString(contador.fieldByName("contador_uf").asString()));
        }
    }
}

// Returns the CFOPs that still lack their ST operation, joined by commas as in "5403,6404" for two
// rows. An empty result means that generation may go on.
QString TF_ExportacaoDIEF::ValidaOperacaoSTDIEF()
{
    shell::ConsultaDataBase valida(textoSql(Prefixo, "Q_ValidaRegistro88A2"));
    valida.paramByName("id_apuracao_icms").setAsInteger(m_idApuracao);
    valida.open();
    QStringList cfops;
    for (valida.first(); !valida.eof(); valida.next())
        cfops << QString::fromStdString(valida.fieldByName("cfop").asString());
    return cfops.join(QStringLiteral(","));
}

void TF_ExportacaoDIEF::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    // Cleared before the checks, so the flag speaks of the latest attempt: a second click that is
    // refused or fails leaves it false even if the first one made a file.
    arquivoGerado = false;
    if (dbeContador->text().trimmed().isEmpty()) {
        ui::dialogs().messageDlg(QStringLiteral("É necessário informar o responsável. Por favor, verifique!"),
                                 ui::MessageKind::Warning, ui::MessageButton::Ok);
        dbeContador->setFocus();
        return;
    }
    // Both checks come before GeraArquivoDIEF, so a refusal leaves the saved parameters and the
    // file at the path untouched.
    const QString cfops = ValidaOperacaoSTDIEF();
    if (!cfops.isEmpty()) {
        ui::dialogs().messageDlg(
            QStringLiteral("Atenção! Encontramos CFOPs no registros do tipo 88 - Subtipo 23 - Anexo II com o campo "
                           "\"Operação ST DIEF\" sem preenchimento! Por favor, verifique os códigos (") +
                cfops + QStringLiteral(")"),
            ui::MessageKind::Error, ui::MessageButton::Ok);
        return;
    }
    // SilentAbort is caught first and passed on unchanged, or the general handler would turn it
    // into a visible failure message. Other errors gain the DIEF prefix and keep their own text.
    // The success message is reached just when nothing was thrown.
    try {
        GeraArquivoDIEF(m_caminho);
    } catch (const db::SilentAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw shell::Erro(std::string("Houve uma falha na geração do Arquivo DIEF: ") + erro.what());
    }
    arquivoGerado = true;
    ui::dialogs().messageBox(QStringLiteral("Arquivo DIEF gerado com sucesso!"), QStringLiteral("Exportação DIEF"),
                             ui::MB_ICONINFORMATION);
}

void TF_ExportacaoDIEF::GeraArquivoDIEF(const QString& caminho)
{
    db::Database* database = db::Database::find(shell::DataBaseName);
    if (!database)
        throw db::UsageError("DIEF: no database named Data_Base");
    // Opened before the parameters are saved, so they belong to the same unit of work as the
    // stored file and its stamp, and become permanent with the commit in the last step.
    db::Transaction transacao(*database);
    {
        // Must run before the records are read. Their queries receive the settlement's id and
        // nothing else from this window, so the choices made on it can reach them just through
        // what is saved here.
        shell::ConsultaDataBase parametros(textoSql(Prefixo, "Q_Upd_DIEF"));
        parametros.paramByName("id_apuracao_icms").setAsInteger(m_idApuracao);
        // The code is read as a decimal number, so "02" is saved as 2; propoeParametros restores
        // the leading zero.
        parametros.paramByName("tipo_declaracao_dief").setAsInteger(cbxTipoDeclaracao->currentData().toString().toInt());
        parametros.paramByName("tipo_tributacao_imposto_dief").setAsInteger(cbxTributacaoImposto->currentData().toInt());
        parametros.paramByName("forma_tributacao_imposto_dief").setAsInteger(cbxFormaTributacao->currentData().toInt());
        parametros.paramByName("tipo_contribuinte_dief").setAsInteger(cbxTipoContribuinte->currentData().toInt());
        parametros.paramByName("troca_municipio_dief").setAsInteger(cbxTrocaMunicipio->isChecked() ? 1 : 0);
        parametros.paramByName("nome_contador_dief").setValue(textoOuNulo(dbeContador));
        parametros.paramByName("cpf_contador_dief").setValue(textoOuNulo(dbeCpf));
        parametros.paramByName("crc_contador_dief").setValue(textoOuNulo(dbeCRC));
        parametros.paramByName("email_contador_dief").setValue(textoOuNulo(dbeEmail));
        parametros.paramByName("telefone_contador_dief").setValue(textoOuNulo(dbeTelefone));
        parametros.paramByName("uf_contador_dief").setValue(textoOuNulo(dbeUF));
        parametros.paramByName("gera_dados_ano_anterior").setAsInteger(cbxGeraDados->isChecked() ? 1 : 0);
        parametros.execSql();
    }
    ArquivoDeclaracao saida(caminho.toStdString());
    shell::TextFile& arquivo = saida.file();
    const ValoresConsulta valores = {{"id_apuracao_icms", db::Variant(m_idApuracao)}};
    // Appends the rows of one query to the file. The order of the calls below is therefore the
    // order of the records in the file, with 88-12 to 88-15 coming from gravaAnoAnterior between
    // 88-11 and 88-18.
    auto registro = [&](const char* nome) {
        shell::ConsultaDataBase q(textoSql(Prefixo, nome));
        ligaParametros(q, valores);
        q.open();
        gravaLinhasFixas(arquivo, q);
    };
    registro("Q_88_Subtipo10");
    registro("Q_88_Subtipo11");
    gravaAnoAnterior(arquivo);
    registro("Q_88_Subtipo18");
    registro("Q_88_Subtipo19");
    registro("Q_88_Subtipo20");
    registro("Q_88_Subtipo21_A3");
    registro("Q_88_Subtipo23_A2");
    // Declared outside the completion step because its fields are read after that step ends.
    shell::ConsultaDataBase carimbo("SELECT usuario_geracao_dief, data_geracao_dief FROM telva_fis.apuracao_icms"
                                    " WHERE id_apuracao_icms = :id");
    // The file as it lies at its path is what the settlement keeps; a failure of the store or
    // of the commit puts the earlier file back.
    saida.complete([&] {
        QFile escrito(caminho);
        if (!escrito.open(QIODevice::ReadOnly))
            throw shell::Erro("DIEF: the file written cannot be read back: " + caminho.toStdString());
        // Stores the bytes read back from disk, not a copy built in memory, so what is kept
        // matches the delivered file exactly.
        shell::ConsultaDataBase salva(textoSql(Prefixo, "SalvaArquivoDIEF"));
        salva.paramByName("ARQUIVO").setAsBlob(escrito.readAll().toStdString());
        salva.paramByName("ID_APURACAO_ICMS").setAsInteger(m_idApuracao);
        salva.paramByName("USUARIO").setAsString(shell::UsuarioBanco());
        salva.execSql();
        // Reads the stamp back from the table, inside the transaction that has just stored it, so
        // the window shows the saved user and time instead of values worked out here.
        carimbo.paramByName("id").setAsInteger(m_idApuracao);
        carimbo.open();
        // Has to stay the last action of this step. If something failed after the commit, the
        // earlier file would be put back while the database already held the new one.
        transacao.commit();
    });
    // The settlement window's row shows the same stamp, and its next save keeps it.
    if (m_linha.state() == db::DataSetState::Browse)
        m_linha.edit();
    // The two fields are changed but not posted here; the row stays in edit, together with any
    // changes the user already had pending in it.
    m_linha.fieldByName("USUARIO_GERACAO_DIEF").setAsString(carimbo.fields(0).asString());
    m_linha.fieldByName("DATA_GERACAO_DIEF").setAsDateTime(carimbo.fields(1).asDateTime());
}

// Records 88-12 to 88-15: 88-12 always zero-filled; 88-13 to 88-15 the previous year's
// expenses, opening and closing stock when asked for, zero-filled otherwise.
void TF_ExportacaoDIEF::gravaAnoAnterior(shell::TextFile& arquivo)
{
    // A single row supplies the zero-filled text of the four records, one field for each.
    shell::ConsultaDataBase vazios(textoSql(Prefixo, "Q_Registros_Vazios"));
    vazios.open();
    arquivo.writeLine(vazios.fieldByName("r8812").asString());
    if (!cbxGeraDados->isChecked()) {
        for (const char* r : {"r8813", "r8814", "r8815"})
            arquivo.writeLine(vazios.fieldByName(r).asString());
        return;
    }
    // The values of every code in code order, then the total (zero when there are no codes).
    auto composta = [&](const char* registro, db::Query& consulta, const char* valor, const char* total) {
        // Joins the record's code, one value per row and a closing total: two rows give "8813",
        // the first value, the second value, the total. The values are appended as the query
        // returns them, so the query must deliver them already at their fixed width. The total is
        // taken from the last row read; with no rows the line is "8813" and 14 zeros, 18
        // characters.
        std::string texto = registro;
        std::string soma = std::string(14, '0');
        for (consulta.first(); !consulta.eof(); consulta.next()) {
            texto += consulta.fieldByName(valor).asString();
            soma = consulta.fieldByName(total).asString();
        }
        arquivo.writeLine(texto + soma);
    };
    // Separate from the grid's query of the same text, so writing the file does not move the row
    // selected on the page.
    shell::ConsultaDataBase despesas(textoSql(Prefixo, "Q_Despesas"));
    parametrosAnoAnterior(despesas);
    despesas.open();
    composta("8813", despesas, "v_value", "v_total");
    shell::ConsultaDataBase estoque(textoSql(Prefixo, "Q_Estoque"));
    parametrosAnoAnterior(estoque);
    estoque.open();
    // One query feeds both stock records. This works because composta goes back to the first row
    // at the start of each pass.
    composta("8814", estoque, "v_value_anterior", "v_total_anterior");
    composta("8815", estoque, "v_value_atual", "v_total_atual");
}

// Opens the Annex III dialog for a new item, with no id, or for the grid's current row. Altering
// with an empty list does nothing.
void TF_ExportacaoDIEF::editaAnexo(bool novo)
{
    std::optional<long long> id;
    if (!novo) {
        if (Q_AnexoIII.isEmpty())
            return;
        id = Q_AnexoIII.fieldByName("id_dief_anexo_iii").asLargeInt();
    }
    // The reference shown to the dialog is the month of the period's start: a period that begins
    // on 1 February 2024 gives "02/2024".
    const QString referencia =
        QString::fromStdString(db::formatDateTime("mm/yyyy", m_linha.fieldByName("DATA_INICIAL").asDateTime()));
    TF_ExportarDIEFDetImpostosDevidos registro(this, m_idApuracao, referencia, id);
    registro.showModal();
    // The list is read again however the dialog was closed, so the grid and its total follow
    // whatever it saved.
    Q_AnexoIII.close();
    Q_AnexoIII.open();
}

void TF_ExportacaoDIEF::btnIncluirAnexoIIIClick()
{
    editaAnexo(true);
}

void TF_ExportacaoDIEF::btnAlteraAnexoIIIClick()
{
    editaAnexo(false);
}

void TF_ExportacaoDIEF::btnExcluirAnexoIIIClick()
{
    // With no row there is no id to delete, so the question is not even asked.
    if (Q_AnexoIII.isEmpty())
        return;
    if (ui::dialogs().messageDlg(QStringLiteral("Deseja excluir o registro?"), ui::MessageKind::Confirmation,
                                 ui::MessageButton::Yes | ui::MessageButton::No) != ui::ModalResult::Yes)
        return;
    db::Database* database = db::Database::find(shell::DataBaseName);
    if (!database)
        throw db::UsageError("DIEF: no database named Data_Base");
    // The deletion has a transaction of its own and is permanent at once, whether or not a file is
    // generated later. The list is reopened after the commit; if the deletion fails, the grid
    // keeps its rows.
    db::Transaction transacao(*database);
    shell::ConsultaDataBase exclui("DELETE FROM telva_fis.dief_anexo_iii WHERE id_dief_anexo_iii = :id");
    exclui.paramByName("id").setAsLargeInt(Q_AnexoIII.fieldByName("id_dief_anexo_iii").asLargeInt());
    exclui.execSql();
    transacao.commit();
    Q_AnexoIII.close();
    Q_AnexoIII.open();
}

namespace {

// The writer serves the settlement window's current row and path box, and stamps that row.
bool geraDief(const settlement::ArgumentosEscritor& a)
{
    // The row to serve comes from the open settlement window, not from the arguments, so the
    // writer cannot run without that window and its table.
    settlement::TF_ApuracaoIcmsIPIDetalhe* detalhe = settlement::F_ApuracaoIcmsIPIDetalhe.data();
    if (!detalhe || !detalhe->MainTable)
        throw db::UsageError("DIEF: no settlement window to serve");
    // The caller's window is the owner when given, otherwise the settlement window. The unique_ptr
    // destroys the dialog on return, before its owner could, and Qt then takes it off the owner's
    // children.
    auto janela = std::make_unique<TF_ExportacaoDIEF>(a.dono ? a.dono : detalhe, *detalhe->MainTable,
                                                       a.caminhoArquivo);
    F_ExportacaoDIEF = janela.get();
    // Blocks until the user closes the window, which may follow several attempts or none; the flag
    // is read while the window still exists.
    janela->showModal();
    return janela->arquivoGerado;
}

}

// Has to run before the settlement asks for the "DIEF" writer by that name.
void registraEscritorDIEF()
{
    settlement::registraEscritor("DIEF", &geraDief);
}

}
