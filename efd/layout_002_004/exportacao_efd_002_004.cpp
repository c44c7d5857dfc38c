#include "efd/layout_002_004/exportacao_efd_002_004.hpp"

#include "efd/engine/sql_source.hpp"
#include "efd/layout_002_004/layout_002_004_run.hpp"
#include "efd/layout_002_004/layout_002_004_tree.hpp"
#include "efd/layout_017_018/exportacao_efd316_consultas.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "framework/pesquisa_global.hpp"
#include "platform/db/field.hpp"
#include "platform/db/format.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/company.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace efd {

namespace {

constexpr int TeclaF3 = Qt::Key_F3;

QLabel* rotulo(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QToolButton* botao(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText("...");
    return button;
}

}

TF_ExportacaoEFD002_004::TF_ExportacaoEFD002_004(QWidget* AOwner, const QString& formName, const QString& caption,
                                                 std::string leiaute)
    : TF_ExportacaoEFDOpcoes(AOwner, formName, caption, 0, 0, 0, db::DateTime(), db::DateTime(), QString(),
                             db::Variant::null()),
      m_leiaute(std::move(leiaute))
{
    montaEntradas();
    // The editor stores the stock as block H of these layouts reads it.
    consultasInventario = engine::SqlSource::resources(layout002_004::SqlPrefix);
    leiauteInventario = m_leiaute;
    // What the later layouts' panel has and these layouts do not.
    for (QWidget* ausente : std::initializer_list<QWidget*>{lblConta, DBEdtConta, b_conta_contabil, lblContaContabil,
                                                            chkItensInativos})
        ausente->setVisible(false);
}

void TF_ExportacaoEFD002_004::montaEntradas()
{
    auto* painel = new QWidget(this);
    painel->setObjectName("PanelEntradas");
    auto* grade = new QGridLayout(painel);

    MemoEmpresa = new QPlainTextEdit(painel);
    MemoEmpresa->setObjectName("MemoEmpresa");
    MemoEmpresa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoEmpresa->setFixedHeight(60);
    b_empresa = botao("b_empresa", painel);
    grade->addWidget(rotulo("lblEmpresa", "Empresa", painel), 0, 0);
    grade->addWidget(MemoEmpresa, 0, 1, 1, 4);
    grade->addWidget(b_empresa, 0, 5);

    Edit_Data_Inicial = new CampoData(painel);
    Edit_Data_Inicial->setObjectName("Edit_Data_Inicial");
    Edit_Data_Final = new CampoData(painel);
    Edit_Data_Final->setObjectName("Edit_Data_Final");
    grade->addWidget(rotulo("lblPeriodo", "Período", painel), 1, 0);
    grade->addWidget(Edit_Data_Inicial, 1, 1);
    grade->addWidget(rotulo("lblA", "a", painel), 1, 2);
    grade->addWidget(Edit_Data_Final, 1, 3);

    Edit1 = new QLineEdit(painel);
    Edit1->setObjectName("Edit1");
    SpeedButton2 = botao("SpeedButton2", painel);
    grade->addWidget(rotulo("lblSalvarEm", "Salvar em", painel), 2, 0);
    grade->addWidget(Edit1, 2, 1, 1, 4);
    grade->addWidget(SpeedButton2, 2, 5);
    grade->setColumnStretch(4, 1);

    conteudo().insertWidget(0, painel);
    MemoEmpresa->setFocus();

    connect(b_empresa, &QToolButton::clicked, this, ui::guard([this] { b_empresaClick(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, ui::guard([this] { SpeedButton2Click(); }));
    aoSair(*Edit_Data_Final, [this] { Edit_Data_FinalExit(); });
    // Layout 004: F3 runs the two searches, whatever the state of their buttons.
    if (m_leiaute == "004") {
        aoTeclar(*MemoEmpresa, [this](int key) {
            if (key == TeclaF3)
                b_empresaClick();
        });
        aoTeclar(*Edit1, [this](int key) {
            if (key == TeclaF3)
                SpeedButton2Click();
        });
    }
}

void TF_ExportacaoEFD002_004::GerenciarExportacaoEFD(int CodigoEmpresa, const db::DateTime& dataInicial,
                                                     const db::DateTime& dataFinal, const QString& caminhoArquivo)
{
    MemoEmpresa->appendPlainText(QString::number(CodigoEmpresa));
    Edit_Data_Inicial->setData(dataInicial);
    Edit_Data_Final->setData(dataFinal);
    cxdDataBase->setData(dataFinal);
    Edit1->setText(caminhoArquivo);
    // The inventory editor, like the registers that describe the informant, works on the
    // connection's current company, not on the memo's; the settlement's when there is none.
    const db::Variant atual = shell::EmpresaAtual();
    v_CodigoEmpresa = atual.isNull() || atual.toInt() == 0 ? CodigoEmpresa : atual.toInt();
    v_DataInicial = dataInicial;
    v_DataFinal = dataFinal;
    HabilitarCampos(false);
    showModal();
}

void TF_ExportacaoEFD002_004::HabilitarCampos(bool enable)
{
    const CorCampo cor = enable ? CorCampo::Janela : CorCampo::Menu;
    MemoEmpresa->setReadOnly(!enable);
    pintaCampo(*MemoEmpresa, cor);
    b_empresa->setEnabled(enable);
    Edit_Data_Inicial->setEnabled(enable);
    Edit_Data_Final->setEnabled(enable);
    SpeedButton2->setEnabled(enable);
    Edit1->setReadOnly(!enable);
    pintaCampo(*Edit1, cor);
}

void TF_ExportacaoEFD002_004::FormShow()
{
    TF_ExportacaoEFDOpcoes::FormShow();
    for (QWidget* ausente : std::initializer_list<QWidget*>{lblConta, DBEdtConta, b_conta_contabil, lblContaContabil,
                                                            chkItensInativos, opcaoDoGrupo()})
        ausente->setVisible(false);
    ajustaTela(false);
}

QWidget* TF_ExportacaoEFD002_004::opcaoDoGrupo() const
{
    return cxRadioGroup3;
}

void TF_ExportacaoEFD002_004::ajustaTela(bool expandir)
{
    GroupBox1->setVisible(expandir);
    // The window keeps its own sizes; the controls fit into them rather than widen them.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
    const int largura = m_leiaute == "002" ? 681 : 835;
    const int altura = !expandir ? 350 : m_leiaute == "002" ? 596 : 621;
    resize(largura, altura);
}

void TF_ExportacaoEFD002_004::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        cxdDataBase->setEnabled(true);
        chkRegistroH010->setEnabled(true);
        cxdDataBase->setData(Edit_Data_Final->data());
        SpeedButton1->setEnabled(false);
        if (!chkRegistroH010->isChecked())
            B_Imprime->setEnabled(true);
        return;
    }
    // Unticked first: its handler enables the base date, which block H off disables.
    chkRegistroH010->setChecked(false);
    cxdDataBase->setEnabled(false);
    chkRegistroH010->setEnabled(false);
    cxdDataBase->limpa();
    SpeedButton1->setEnabled(false);
    opcaoDoGrupo()->setVisible(false);
}

void TF_ExportacaoEFD002_004::cxdDataBaseExit()
{
}

void TF_ExportacaoEFD002_004::chkRegistroH010Click()
{
    const bool aberto = chkRegistroH010->isChecked();
    lblOpcaoInclusao->setVisible(aberto);
    opcaoDoGrupo()->setVisible(aberto);
    ajustaTela(aberto);
    SpeedButton1->setEnabled(aberto);
    B_Imprime->setEnabled(!aberto);
    if (m_leiaute == "002")
        return;
    // The load of the inventory greyed these; its grid shows nothing until it is loaded again.
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    for (QWidget* campo : std::initializer_list<QWidget*>{MemoEmpresa, Edit_Data_Inicial, Edit_Data_Final, cxdDataBase}) {
        campo->setEnabled(true);
        pintaCampo(*campo, CorCampo::Janela);
    }
    Q_InventarioEFD.close();
}

void TF_ExportacaoEFD002_004::b_empresaClick()
{
    if (MemoEmpresa->isEnabled() && MemoEmpresa->isVisible())
        MemoEmpresa->setFocus();
    if (!framework::F_PesquisaGlobal5)
        throw std::logic_error("F_PesquisaGlobal5 não foi criado");
    const QString sql = QString::fromStdString(
        engine::SqlSource::resources(layout002_004::SqlPrefix).text("Q_PesquisaEmpresa"));
    // Word search on the name, "Finalizado".
    const db::Variant escolhida = framework::F_PesquisaGlobal5->Open(sql, 1, 2, 2, framework::pgWordSearch, {});
    if (escolhida.isNull())
        return;
    MemoEmpresa->appendPlainText(QString::fromStdString(escolhida.toString()));
}

void TF_ExportacaoEFD002_004::SpeedButton2Click()
{
    const std::string inicio = db::formatDateTime("dd/mm/yyyy", Edit_Data_Inicial->data());
    const QString nome = "EFD-" + QString::fromStdString(inicio.substr(3, 2)) + ".txt";
    const QString caminho = ui::dialogs().saveFileName({}, "Arquivo Texto (*.txt)|*.TXT|Todos (*.*)|*.*", "TXT",
                                                       "C:\\" + nome);
    if (!caminho.isEmpty())
        Edit1->setText(caminho);
}

void TF_ExportacaoEFD002_004::Edit_Data_FinalExit()
{
    if (cxdDataBase->isEnabled())
        cxdDataBase->setData(Edit_Data_Final->data());
}

void TF_ExportacaoEFD002_004::Q_RegistroD197BeforeOpen(const db::ResultRow&, db::Params&) const
{
}

void TF_ExportacaoEFD002_004::executaGeracao()
{
    layout002_004::executa(*this);
}

TF_ExportacaoEFD203::TF_ExportacaoEFD203(QWidget* AOwner)
    : TF_ExportacaoEFD002_004(AOwner, "F_ExportacaoEFD203", QStringLiteral("Escrituração Fiscal Digital - V. 2.0.3"),
                              "004")
{
}

TF_ExportacaoEFD::TF_ExportacaoEFD(QWidget* AOwner)
    : TF_ExportacaoEFD002_004(AOwner, "F_ExportacaoEFD", QStringLiteral("Escrituração Fiscal Digital"), "003")
{
}

QString TF_ExportacaoEFD::pesquisaItens() const
{
    return QString::fromStdString(engine::SqlSource::resources(layout002_004::SqlPrefix).text("Q_PesquisaItens_003"));
}

bool TF_ExportacaoEFD::itemDoCodigo(const QString& codigo, ItemInventario& item) const
{
    shell::ConsultaDataBase query(engine::SqlSource::resources(layout002_004::SqlPrefix).text("Q_Item_003"));
    query.paramByName("codigo").setAsString(codigo.trimmed().toStdString());
    query.open();
    if (query.isEmpty())
        return false;
    auto texto = [&query](const char* coluna) {
        const db::Field& campo = query.fieldByName(coluna);
        return campo.isNull() ? QString() : QString::fromStdString(campo.asString());
    };
    item = ItemInventario{texto("descricao"), texto("unidade")};
    return true;
}

}
