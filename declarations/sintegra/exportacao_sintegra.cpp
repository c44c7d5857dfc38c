/*
 * Builds the option window of the Sintegra writer and keeps its controls consistent with each
 * other; the generation itself is executa, started by B_VisualizaClick. The settlement fills the
 * public v_ fields before showing the window, and executa reads the controls only when the button
 * is pressed, so nothing chosen here is stored elsewhere. Button ids double as array indexes and
 * parameter values in the run, which makes the order of the option texts significant. After a run
 * with inconsistencies, b_InconsistenciaClick opens the reports from the same folder that the run
 * wrote them to.
 */
#include "declarations/sintegra/exportacao_sintegra.hpp"

#include "platform/sheet/open_with_desktop.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/data_base.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace declaracoes::sintegra {

QPointer<TF_ExportacaoSintegra> F_ExportacaoSintegra;

const char* const TF_ExportacaoSintegra::ArquivoInconsistencia54 = "Inconsistência Registro54.txt";
const char* const TF_ExportacaoSintegra::ArquivoInconsistencia71 = "Inconsistência Registro71.txt";
std::function<bool(const std::string&)> TF_ExportacaoSintegra::abreArquivo = &sheet::openWithDesktop;

namespace {

// Gives each radio button its position in `itens` as id, so in "Gerar Arquivos" 0 is "Entrada", 1
// "Saída" and 2 "Ambos". `botoes` is an output: the new button group belongs to the returned box
// and dies with it.
QGroupBox* grupoOpcoes(const char* nome, const QString& titulo, const QStringList& itens, QButtonGroup*& botoes,
                       QWidget* pai, bool colunas)
{
    auto* grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(nome);
    QBoxLayout* linha = colunas ? static_cast<QBoxLayout*>(new QHBoxLayout(grupo)) : new QVBoxLayout(grupo);
    botoes = new QButtonGroup(grupo);
    for (int i = 0; i < itens.size(); ++i) {
        auto* botao = new QRadioButton(itens[i], grupo);
        botao->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(i));
        botoes->addButton(botao, i);
        linha->addWidget(botao);
    }
    return grupo;
}

}

TF_ExportacaoSintegra::TF_ExportacaoSintegra(QWidget* AOwner)
    : framework::TF_Print_Form5(AOwner)
{
    setObjectName("F_ExportacaoSintegra");
    setWindowTitle(QStringLiteral("Sintegra"));
    B_Visualiza->setText(QStringLiteral("&Gerar Arquivo"));
    B_Visualiza->setToolTip(QStringLiteral("Gera o arquivo"));
    B_Imprime->setText(QString());
    B_Imprime->setVisible(false);
    b_Inconsistencia = new QToolButton(this);
    b_Inconsistencia->setObjectName("b_Inconsistencia");
    b_Inconsistencia->setText(QStringLiteral("&Inconsistência"));
    b_Inconsistencia->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
    ToolBar1->addWidget(b_Inconsistencia);

    auto* painel = new QWidget(this);
    auto* formulario = new QFormLayout(painel);
    Edit1 = new QLineEdit(painel);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(2);
    formulario->addRow(QStringLiteral("UF"), Edit1);
    CheckBox1 = new QCheckBox(QStringLiteral("Tipo 54, 75"), painel);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox(QStringLiteral("Tipo 74"), painel);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3 = new QCheckBox(QStringLiteral("Tipo 88 GRF"), painel);
    CheckBox3->setObjectName("CheckBox3");
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(CheckBox1);
    caixas->addWidget(CheckBox2);
    caixas->addWidget(CheckBox3);
    formulario->addRow(caixas);
    Label7 = new QLabel(QStringLiteral("Data Base"), painel);
    Label7->setObjectName("Label7");
    Edit_Data_Base = new QLineEdit(painel);
    Edit_Data_Base->setObjectName("Edit_Data_Base");
    Edit_Data_Base->setInputMask(QStringLiteral("99/99/9999;_"));
    formulario->addRow(Label7, Edit_Data_Base);
    Label7->setVisible(false);
    Edit_Data_Base->setVisible(false);
    rdgCodigoOperacao = grupoOpcoes(
        "rdgCodigoOperacao", QStringLiteral("Código Operação"),
        {QStringLiteral("1 - Interestaduais - Somente Operações Sujeitas ao Regime de Substituição Tributária."),
         QStringLiteral("2 - Interestaduais - Operações com ou sem Substituição Tributária."),
         QStringLiteral("3 - Totalidade das Operações do Informante")},
        codigoOperacao, painel, false);
    // Id 2 is the third option; the run adds 1 to the id, so this default is sent as 3.
    codigoOperacao->button(2)->setChecked(true);
    formulario->addRow(rdgCodigoOperacao);
    ComboBox1 = new QComboBox(painel);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({QStringLiteral("1 - Normal"), QStringLiteral("2 - Retificação")});
    formulario->addRow(QStringLiteral("Finalidade"), ComboBox1);
    tpArquivo = grupoOpcoes("tpArquivo", QStringLiteral("Gerar Arquivos"),
                            {QStringLiteral("Entrada"), QStringLiteral("Saída"), QStringLiteral("Ambos")}, tipoArquivo,
                            painel, true);
    tipoArquivo->button(2)->setChecked(true);
    formulario->addRow(tpArquivo);
    conteudo().addWidget(painel);

    // textEdited fires for typing but not for setText, so rewriting the text here does not call
    // this handler again. The cursor is put back because setText moves it to the end, which would
    // disturb typing in the middle.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int posicao = Edit1->cursorPosition();
        Edit1->setText(texto.toUpper());
        Edit1->setCursorPosition(posicao);
    });
    // toggled also fires when code changes the box, so CheckBox3Click and FormShow hide the base
    // date simply by clearing CheckBox2.
    connect(CheckBox2, &QCheckBox::toggled, this, ui::guard([this] { CheckBox2Click(); }));
    connect(CheckBox3, &QCheckBox::toggled, this, ui::guard([this] { CheckBox3Click(); }));
    connect(b_Inconsistencia, &QToolButton::clicked, this, ui::guard([this] { b_InconsistenciaClick(); }));

    // GRF mode exists only where some entry-note category is flagged for it.
    shell::ConsultaDataBase categorias(
        " SELECT N.* \n FROM TELVA_MAT.CATEGORIA_NOTA_ENTRADA N \n WHERE N.REGISTRO_88_GRF=1 ");
    categorias.open();
    if (categorias.isEmpty())
        CheckBox3->setChecked(false);
    CheckBox3->setVisible(!categorias.isEmpty());
}

TF_ExportacaoSintegra::~TF_ExportacaoSintegra() = default;

// Puts back the first purpose, hides the inconsistency button and clears type 74 on showing; the
// other options keep the state they had.
void TF_ExportacaoSintegra::FormShow()
{
    TF_Print_Form5::FormShow();
    ComboBox1->setCurrentIndex(0);
    b_Inconsistencia->setVisible(false);
    CheckBox2->setChecked(false);
}

void TF_ExportacaoSintegra::CheckBox2Click()
{
    Label7->setVisible(CheckBox2->isChecked());
    Edit_Data_Base->setVisible(CheckBox2->isChecked());
}

// GRF mode fixes the options to entries with records 54 and 75 and without 74, and disables those
// controls. With "Saída" chosen, ticking stores 1 and selects 0; unticking selects 1 again.
// CheckBox1 becomes editable again but stays ticked.
void TF_ExportacaoSintegra::CheckBox3Click()
{
    if (CheckBox3->isChecked()) {
        // Must be read before defineTipoArquivo(0) below, or the choice to restore would be lost.
        m_tipoAntesGrf = itemTipoArquivo();
        CheckBox2->setChecked(false);
        CheckBox2->setEnabled(false);
        CheckBox1->setChecked(true);
        CheckBox1->setEnabled(false);
        defineTipoArquivo(0);
        tpArquivo->setEnabled(false);
    } else {
        CheckBox2->setEnabled(true);
        CheckBox1->setEnabled(true);
        // The file type chosen before GRF mode comes back with it.
        defineTipoArquivo(m_tipoAntesGrf >= 0 ? m_tipoAntesGrf : 2);
        tpArquivo->setEnabled(true);
    }
}

// Returns -1 when no button is checked, so callers that index with it have to handle that value.
int TF_ExportacaoSintegra::itemTipoArquivo() const
{
    return tipoArquivo->checkedId();
}

// `item` must be 0, 1 or 2: for another id button() returns null, which is dereferenced here.
void TF_ExportacaoSintegra::defineTipoArquivo(int item)
{
    tipoArquivo->button(item)->setChecked(true);
}

void TF_ExportacaoSintegra::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    executa();
}

// "/dados/s.txt" gives "/dados/", a bare "s.txt" gives "./", and "/s.txt" gives "/" without a
// second separator. Callers append a file name directly, so the trailing separator is required.
std::string TF_ExportacaoSintegra::diretorioSaida() const
{
    std::filesystem::path pasta = std::filesystem::path(v_arquivo.trimmed().toStdString()).parent_path();
    std::string texto = pasta.empty() ? std::string(".") : pasta.string();
    if (texto.back() != '/')
        texto += '/';
    return texto;
}

// The folder is worked out again from v_arquivo on each click, by the same method the run uses, so
// both look in the same place. The two reports are handled independently: a missing one gives its
// message and the other is still opened.
void TF_ExportacaoSintegra::b_InconsistenciaClick()
{
    DiretorioSalvo = QString::fromStdString(diretorioSaida());
    const struct {
        const char* nome;
        const char* mensagem;
    } arquivos[] = {{ArquivoInconsistencia54, "Arquivo de Inconsistência do Registro54 não encontrado!"},
                    {ArquivoInconsistencia71, "Arquivo de Inconsistência do Registro71 não encontrado!"}};
    for (const auto& arquivo : arquivos) {
        const std::string caminho = DiretorioSalvo.toStdString() + arquivo.nome;
        if (std::filesystem::exists(caminho))
            abreArquivo(caminho);
        else
            ui::dialogs().messageDlg(QString::fromUtf8(arquivo.mensagem), ui::MessageKind::Information,
                                     ui::MessageButton::Ok);
    }
}

}
