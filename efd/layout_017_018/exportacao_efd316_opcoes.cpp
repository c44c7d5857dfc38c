/*
 * Builds the window in which the user sets the options of an EFD file and leads the button click
 * to the layout's run. The constructor creates the widgets, connects them and only then takes over
 * the values handed in; FormShow puts the panel into its closed state. From there the check boxes,
 * edits and buttons call the handlers bound in ligaHandlers, and B_ImprimeClick ends in
 * executaGeracao, which a layout supplies. The panel's widgets belong to their Qt parents, so the
 * members that point to them own nothing.
 */
#include "efd/layout_017_018/exportacao_efd316_opcoes.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"

#include "framework/global_form5.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/lang_container.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace efd {

namespace {

// The parent owns the label, as it does the widgets of the helpers below. The object name is what
// findChild and style sheets can address it by.
QLabel* rotulo(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The descriptions under the edits: bold, navy.
QLabel* descricao(const char* name, const QString& text, QWidget* parent)
{
    QLabel* label = rotulo(name, text, parent);
    label->setStyleSheet("font-weight: bold; color: navy;");
    return label;
}

QToolButton* botaoPesquisa(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText("...");
    return button;
}

QCheckBox* caixa(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

// A writer has no translations: every language shows the Portuguese text.
void fixaLegenda(ui::LangContainer& lang, const QString& object, const QString& text,
                 ui::CaptionProperty property)
{
    // Languages 1, 2 and 3 get the same text, so a change of language leaves the caption as it was
    // set.
    for (int language = 1; language <= 3; ++language)
        lang.setCaption(object, language, text, property);
}

}

// The order of the steps matters: the base form has to exist before its button is renamed, the
// panel and the grid before anything is connected to them, and the account label before
// mostraConta writes to it.
TF_ExportacaoEFDOpcoes::TF_ExportacaoEFDOpcoes(QWidget* AOwner, const QString& formName,
                                               const QString& caption, int CodigoEmpresa,
                                               int IdApuracao, int geraBloco1010,
                                               const db::DateTime& dataInicial,
                                               const db::DateTime& dataFinal,
                                               const QString& caminhoArquivo,
                                               const db::Variant& contaContabil)
    : framework::TF_Print_Form5(AOwner)
{
    setObjectName(formName);
    setWindowTitle(caption);
    framework::defineBotaoVisivel(*B_Visualiza, false);
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setToolTip(QStringLiteral("Gerar arquivo"));
    // The caption is longer than the bar's standard button.
    B_Imprime->setFixedWidth(B_Imprime->fontMetrics().horizontalAdvance("Gerar Arquivo") + 16);
    fixaLegenda(*siLang_F_Print_Form5, {}, caption, ui::CaptionProperty::WindowTitle);
    // Text and tooltip are read back from the button, so these calls must follow the ones that set
    // them.
    fixaLegenda(*siLang_F_Print_Form5, "B_Imprime", B_Imprime->text(), ui::CaptionProperty::Text);
    fixaLegenda(*siLang_F_Print_Form5, "B_Imprime", B_Imprime->toolTip(), ui::CaptionProperty::ToolTip);

    montaPainel();
    montaGrade();
    // Connected only after the panel is built: the first choices and ticks made in montaPainel
    // would otherwise run handlers on a window that is half made.
    ligaHandlers();
    // Connects to the grid, its two buttons and the pop-up menu, which therefore have to exist by
    // now.
    ligaInventario();

    vconta_contabil = db::Variant::null();
    v_CodigoEmpresa = CodigoEmpresa;
    v_DataInicial = dataInicial;
    v_DataFinal = dataFinal;
    v_idApuracaoIcms = IdApuracao;
    v_caminhoArquivo = caminhoArquivo.trimmed();
    v_geraBloco1010 = geraBloco1010;

    cxdDataBase->setEnabled(true);
    pintaCampo(*cxdDataBase, CorCampo::Janela);
    // The end of the period is the first base date, but it lasts only until FormShow empties and
    // disables the box.
    cxdDataBase->setData(dataFinal);

    resize(957, 340);

    // With a null account vconta_contabil stays null and the label stays empty; otherwise the key
    // is kept for the run and its description is shown.
    if (!contaContabil.isNull()) {
        vconta_contabil = contaContabil;
        mostraConta(contaContabil);
    }
}

TF_ExportacaoEFDOpcoes::~TF_ExportacaoEFDOpcoes() = default;

// Lays the options out in a grid of eight columns, one subject to a row. Widgets that depend on
// block H are created here disabled or hidden, so that ligaHandlers can connect all of them at
// once and the handlers only have to switch them.
void TF_ExportacaoEFDOpcoes::montaPainel()
{
    auto* painel = new QWidget(this);
    painel->setObjectName("Panel1");
    auto* grade = new QGridLayout(painel);

    cxRadioGroup1 = new GrupoOpcoes("cxRadioGroup1", "Finalidade do Arquivo",
                                    {"Remessa do Arquivo Original", "Remessa do Arquivo Substituto"},
                                    painel);
    cxRadioGroup1->setItemIndex(0);
    grade->addWidget(cxRadioGroup1, 0, 0, 1, 8);

    CheckBox2 = caixa("CheckBox2", "Gerar Bloco H - Inventário Físico", painel);
    lblDataBase = rotulo("lblDataBase", "Data Base", painel);
    cxdDataBase = new CampoData(painel);
    cxdDataBase->setObjectName("cxdDataBase");
    grade->addWidget(CheckBox2, 1, 0, 1, 2);
    grade->addWidget(lblDataBase, 1, 2);
    grade->addWidget(cxdDataBase, 1, 3);

    lblConta = rotulo("lblConta", "Conta Contábil", painel);
    DBEdtConta = new QLineEdit(painel);
    DBEdtConta->setObjectName("DBEdtConta");
    b_conta_contabil = botaoPesquisa("b_conta_contabil", painel);
    lblContaContabil = descricao("lblContaContabil", {}, painel);
    grade->addWidget(lblConta, 2, 0);
    grade->addWidget(DBEdtConta, 2, 1);
    grade->addWidget(b_conta_contabil, 2, 2);
    grade->addWidget(lblContaContabil, 2, 3, 1, 5);

    // Starts disabled, together with the load button and the inactive items box, since editing the
    // inventory makes sense only with block H on.
    chkRegistroH010 = caixa("chkRegistroH010", "Editar Itens do Inventário - RegistroH010", painel);
    chkRegistroH010->setEnabled(false);
    SpeedButton1 = new QToolButton(painel);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton1->setEnabled(false);
    chkItensInativos = caixa("chkItensInativos", "Não incluir Itens Inativos", painel);
    // Ticked from the start, so the inventory is asked for with situacao "B" unless the user
    // clears the box.
    chkItensInativos->setChecked(true);
    chkItensInativos->setEnabled(false);
    grade->addWidget(chkRegistroH010, 3, 0, 1, 2);
    grade->addWidget(SpeedButton1, 3, 2);
    grade->addWidget(chkItensInativos, 3, 3, 1, 2);

    lblValorUnitario = rotulo("lblValorUnitario", "Valor Unitário Baseado em", painel);
    // The position of a caption is the valuation code that parametrosInventario passes on: "Tabela
    // Preço Estoque" is 2. Reordering the captions would change which cost is used.
    cxRadioGroup2ValorUnitario = new GrupoOpcoes(
        "cxRadioGroup2ValorUnitario", {},
        {"Custo do Produto", "Custo Médio Ponderado", "Tabela Preço Estoque", "Última Entrada"}, painel);
    cxRadioGroup2ValorUnitario->setItemIndex(0);
    grade->addWidget(lblValorUnitario, 4, 0);
    grade->addWidget(cxRadioGroup2ValorUnitario, 4, 1, 1, 7);

    lblTabelaPreco = rotulo("lblTabelaPreco", "Tabela Preço", painel);
    Ed_TabelaPreco = new QLineEdit("0", painel);
    Ed_TabelaPreco->setObjectName("Ed_TabelaPreco");
    Btn_TabelaPreco = botaoPesquisa("Btn_TabelaPreco", painel);
    L_DescricaoTabela = descricao("L_DescricaoTabela", "<Todos>", painel);
    grade->addWidget(lblTabelaPreco, 5, 0);
    grade->addWidget(Ed_TabelaPreco, 5, 1);
    grade->addWidget(Btn_TabelaPreco, 5, 2);
    grade->addWidget(L_DescricaoTabela, 5, 3, 1, 5);

    lblOpcaoInclusao = rotulo("lblOpcaoInclusao", "Opção de Inclusão", painel);
    // The order must stay that of Perguntas and of OpcaoInclusao: SpeedButton1Click uses the index
    // for the question, the audit text and the option itself.
    cxRadioGroup3 = new GrupoOpcoes("cxRadioGroup3", {},
                                    {"Valores do Sistema", "Último Processamento", "Vazio"}, painel);
    cxRadioGroup3->setItemIndex(0);
    grade->addWidget(lblOpcaoInclusao, 6, 0);
    grade->addWidget(cxRadioGroup3, 6, 1, 1, 7);
    // The last column takes the spare width, so the edits and buttons on the left keep their
    // places when the window grows.
    grade->setColumnStretch(7, 1);

    // Hidden explicitly, because a child that was never hidden would appear together with its
    // parent.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             lblValorUnitario, cxRadioGroup2ValorUnitario, lblTabelaPreco, Ed_TabelaPreco,
             Btn_TabelaPreco, L_DescricaoTabela, lblOpcaoInclusao, cxRadioGroup3})
        hidden->setVisible(false);

    conteudo().addWidget(painel);
}

// Slots are wrapped in ui::guard, but the exit and key hooks are not: their observer deals with
// errors itself. A ui::Abort from an exit check has to reach it unhandled, since that is what
// brings the focus back.
void TF_ExportacaoEFDOpcoes::ligaHandlers()
{
    // toggled, not clicked: a box changed by code runs its handler as a click would.
    connect(CheckBox2, &QCheckBox::toggled, this, ui::guard([this] { CheckBox2Click(); }));
    connect(chkRegistroH010, &QCheckBox::toggled, this, ui::guard([this] { chkRegistroH010Click(); }));
    aoSair(*cxdDataBase, [this] { cxdDataBaseExit(); });
    aoSair(*DBEdtConta, [this] { DBEdtContaExit(); });
    aoTeclar(*DBEdtConta, [this](int key) { DBEdtContaKeyDown(key); });
    connect(b_conta_contabil, &QToolButton::clicked, this, ui::guard([this] { b_conta_contabilClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, ui::guard([this] { SpeedButton1Click(); }));
    aoSair(*Ed_TabelaPreco, [this] { Ed_TabelaPrecoExit(); });
    aoTeclar(*Ed_TabelaPreco, [this](int key) { Ed_TabelaPrecoKeyDown(key); });
    connect(Btn_TabelaPreco, &QToolButton::clicked, this, ui::guard([this] { Btn_TabelaPrecoClick(); }));
    // clicado() also follows a setItemIndex() made by code, so a handler that sets the index of
    // its own group to another item would be called again.
    connect(cxRadioGroup2ValorUnitario, &GrupoOpcoes::clicado, this,
            ui::guard([this] { cxRadioGroup2ValorUnitarioClick(); }));
    connect(cxRadioGroup3, &GrupoOpcoes::clicado, this, ui::guard([this] { cxRadioGroup3Click(); }));
}

void TF_ExportacaoEFDOpcoes::B_ImprimeClick(QObject* Sender)
{
    // The click took the focus from an edit whose check refused its value: no run on it.
    if (saidaRecusada())
        ui::abort();
    // The base step comes first; if it raises or aborts, the layout's run does not start.
    framework::TF_Print_Form5::B_ImprimeClick(Sender);
    executaGeracao();
}

// Runs after the constructor and overrides part of its setup, so a value that must survive the
// showing of the window has to be set later or kept out of these widgets.
void TF_ExportacaoEFDOpcoes::FormShow()
{
    framework::TF_Print_Form5::FormShow();
    for (QWidget* hidden : std::initializer_list<QWidget*>{GroupBox1, lblOpcaoInclusao, cxRadioGroup3,
                                                           cxRadioGroup2ValorUnitario, lblValorUnitario})
        hidden->setVisible(false);
    // From here data() gives the zero DateTime until a date is set again.
    cxdDataBase->setEnabled(false);
    cxdDataBase->limpa();
    // Disabling does not change the tick, so no toggled signal comes and chkRegistroH010Click does
    // not run.
    chkRegistroH010->setEnabled(false);
    SpeedButton1->setEnabled(false);
    // Only the edit and its button are locked; an account handed to the constructor stays in
    // vconta_contabil.
    DBEdtConta->setEnabled(false);
    b_conta_contabil->setEnabled(false);
    pintaCampo(*DBEdtConta, CorCampo::Menu);
}

// Moves the window up as it grows: shown, the grid gives a top of 50 and a height of 657; hidden,
// 172 and 335. The width stays 957 and the horizontal position is kept.
void TF_ExportacaoEFDOpcoes::ajustaTela(bool expandir)
{
    GroupBox1->setVisible(expandir);
    // The minimum size must follow the hidden grid before the window shrinks to it.
    if (layout())
        layout()->activate();
    move(x(), expandir ? 50 : 172);
    resize(957, expandir ? 657 : 335);
}

}
