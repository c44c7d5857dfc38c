/*
 * Builds the window that collects the answers for a GIA file and starts its generation. The
 * constructor creates the groups of fields, and FormShow then reads the company's state and
 * decides which of them stay visible: MS and MT show questions, other states show none. While the
 * user types, eventFilter limits the length of years and months and completes or checks them when
 * the field loses focus. Choosing a type that begins with 3 opens the "Retificadora" group and
 * makes the window taller. Both button handlers end in executa, which a run without a visible
 * window reaches through B_VisualizaClick.
 */
#include "declarations/gia/exportacao_nova_gia.hpp"

#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace declaracoes::gia {

// One pointer for each kind of GIA, set by geraGia. They own nothing: the window belongs to
// geraGia, and a QPointer turns null when it is destroyed.
QPointer<TF_ExportacaoNovaGIA> F_ExportacaoNovaGIA;
QPointer<TF_ExportacaoNovaGIA> F_ExportacaoNovaGIA0210;

namespace {

QComboBox* combo(const char* nome, const QStringList& itens, QWidget* pai)
{
    auto* caixa = new QComboBox(pai);
    caixa->setObjectName(nome);
    caixa->addItems(itens);
    caixa->setCurrentIndex(0);
    return caixa;
}

// The object name is more than a label here: ehAno uses it to tell a year from a month.
QLineEdit* edicao(const char* nome, const QString& texto, QWidget* pai)
{
    auto* edit = new QLineEdit(texto, pai);
    edit->setObjectName(nome);
    return edit;
}

QGroupBox* grupo(const char* nome, const QString& titulo, QWidget* pai)
{
    auto* caixa = new QGroupBox(titulo, pai);
    caixa->setObjectName(nome);
    return caixa;
}

// The leading digit carries meaning: ComboBox_tipoChange opens the "Retificadora" group for an
// item that starts with 3, which only the MS list has. With the normal list that group therefore
// stays closed.
const QStringList TiposNormal = {QStringLiteral("1 - Normal"), QStringLiteral("2 - Substitutiva")};
const QStringList TiposMS = {QStringLiteral("1 - Normal"), QStringLiteral("3 - Retificadora")};

// Decides by object name which rules a field gets. A year field renamed without changing this test
// would be cut to two digits and checked as a month.
bool ehAno(const QObject* objeto)
{
    return objeto->objectName() == QLatin1String("edtAnoSubstituida")
        || objeto->objectName() == QLatin1String("cxSEAnoMudanca");
}

}

TF_ExportacaoNovaGIA::TF_ExportacaoNovaGIA(QWidget* AOwner, bool versao0210)
    : framework::TF_Print_Form5(AOwner)
    , m_versao0210(versao0210)
{
    setObjectName(versao0210 ? "F_ExportacaoNovaGIA0210" : "F_ExportacaoNovaGIA");
    setWindowTitle(QStringLiteral("Gera arquivo GIA"));
    // A single button is offered: B_Imprime takes the generation caption, and its handler passes
    // on to B_VisualizaClick, whose own button stays hidden.
    B_Visualiza->setVisible(false);
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setToolTip(QStringLiteral("Gerar o arquivo GIA"));

    Panel7 = grupo("Panel7", QStringLiteral("Identificação"), this);
    auto* identificacao = new QHBoxLayout(Panel7);
    auto* tipo = new QFormLayout;
    ComboBox_tipo = combo("ComboBox_tipo", TiposNormal, Panel7);
    tipo->addRow(QStringLiteral("Tipo"), ComboBox_tipo);
    identificacao->addLayout(tipo);
    Panel6 = new QWidget(Panel7);
    Panel6->setObjectName("Panel6");
    auto* motivo = new QFormLayout(Panel6);
    motivo->setContentsMargins(0, 0, 0, 0);
    ComboBox_Motivo = combo("ComboBox_Motivo",
                            {QStringLiteral("1 - Normal"), QStringLiteral("2 - Baixa"),
                             QStringLiteral("3 - Paralisação temporária"), QStringLiteral("4 - Reativação"),
                             QStringLiteral("5 - Mudança de Domicílio Fiscal"), QStringLiteral("6 - Revisão de Estimativa")},
                            Panel6);
    motivo->addRow(QStringLiteral("Motivo"), ComboBox_Motivo);
    identificacao->addWidget(Panel6);
    conteudo().addWidget(Panel7);

    Panel4 = grupo("Panel4", QStringLiteral("Retificadora"), this);
    auto* retificadora = new QFormLayout(Panel4);
    CB_Justif_Codigo = combo("CB_Justif_Codigo",
                             {QStringLiteral("1 - Reativação de Atividade de Contribuínte"),
                              QStringLiteral("2 - Início de Atividade após Início do Período"),
                              QStringLiteral("3 - Mudança na Forma de Entrega")},
                             Panel4);
    CB_Forma_Entr_Subst = combo("CB_Forma_Entr_Subst", {QStringLiteral("1 - Mensal"), QStringLiteral("2 - Anual")}, Panel4);
    CB_Tipo_GIA_Substituida = combo("CB_Tipo_GIA_Substituida", TiposMS, Panel4);
    CB_Tipo_GIA_Substituta = combo("CB_Tipo_GIA_Substituta", {QStringLiteral("1 - Normal")}, Panel4);
    retificadora->addRow(QStringLiteral("Justif. Código"), CB_Justif_Codigo);
    retificadora->addRow(QStringLiteral("Forma Entr. Substituida"), CB_Forma_Entr_Subst);
    retificadora->addRow(QStringLiteral("Tipo GIA Substituida"), CB_Tipo_GIA_Substituida);
    retificadora->addRow(QStringLiteral("Tipo GIA Substituta"), CB_Tipo_GIA_Substituta);
    auto* substituida = grupo("GroupSubstituida", QStringLiteral("Substituida"), Panel4);
    auto* linhaSubstituida = new QFormLayout(substituida);
    edtAnoSubstituida = edicao("edtAnoSubstituida", QStringLiteral("0000"), substituida);
    cxSEMesISubstituida = edicao("cxSEMesISubstituida", QStringLiteral("01"), substituida);
    cxSEMesFSubstituida = edicao("cxSEMesFSubstituida", QStringLiteral("01"), substituida);
    linhaSubstituida->addRow(QStringLiteral("Ano"), edtAnoSubstituida);
    linhaSubstituida->addRow(QStringLiteral("Mês Inicial"), cxSEMesISubstituida);
    linhaSubstituida->addRow(QStringLiteral("Mês Final"), cxSEMesFSubstituida);
    retificadora->addRow(substituida);
    auto* mudanca = grupo("GroupMudanca", QStringLiteral("Mudança"), Panel4);
    auto* linhaMudanca = new QFormLayout(mudanca);
    cxSEAnoMudanca = edicao("cxSEAnoMudanca", QStringLiteral("0000"), mudanca);
    cxSEMesMudanca = edicao("cxSEMesMudanca", QStringLiteral("01"), mudanca);
    linhaMudanca->addRow(QStringLiteral("Ano"), cxSEAnoMudanca);
    linhaMudanca->addRow(QStringLiteral("Mês"), cxSEMesMudanca);
    retificadora->addRow(mudanca);
    // Starts closed, so the height measured in FormShow leaves this group out; ComboBox_tipoChange
    // adds it back when needed.
    Panel4->setVisible(false);
    conteudo().addWidget(Panel4);

    Panel1 = grupo("Panel1", QStringLiteral("Outras Informações"), this);
    auto* outras = new QFormLayout(Panel1);
    ComboBox_Periodicidade = combo("ComboBox_Periodicidade",
                                   {QStringLiteral("1 - Mensal"), QStringLiteral("2 - Anual"), QStringLiteral("3 - Semestral")},
                                   Panel1);
    CurrencyEdit_CaixaInicio = edicao("CurrencyEdit_CaixaInicio", QString(), Panel1);
    CurrencyEdit_CaixaFinal = edicao("CurrencyEdit_CaixaFinal", QString(), Panel1);
    CurrencyEdit_FuncionariosInicio = edicao("CurrencyEdit_FuncionariosInicio", QString(), Panel1);
    CurrencyEdit_FuncionariosFinal = edicao("CurrencyEdit_FuncionariosFinal", QString(), Panel1);
    ComboBox_TipoContabilista = combo("ComboBox_TipoContabilista",
                                      {QStringLiteral("1 - para Contabilista"), QStringLiteral("2 - Escritório"),
                                       QStringLiteral("3 - Individual")},
                                      Panel1);
    outras->addRow(QStringLiteral("Periodicidade"), ComboBox_Periodicidade);
    outras->addRow(QStringLiteral("Caixa Início"), CurrencyEdit_CaixaInicio);
    outras->addRow(QStringLiteral("Caixa Final"), CurrencyEdit_CaixaFinal);
    outras->addRow(QStringLiteral("No. Funcionários Início"), CurrencyEdit_FuncionariosInicio);
    outras->addRow(QStringLiteral("No. Funcionários Final"), CurrencyEdit_FuncionariosFinal);
    outras->addRow(QStringLiteral("Tipo Contabilista"), ComboBox_TipoContabilista);
    // Radio buttons exclude each other among those with the same parent, so each Sim/Não pair
    // needs a group box of its own. Under one parent, choosing an answer for the year would clear
    // the one for the period.
    auto* periodo = grupo("GroupMovimentacaoPeriodo", QStringLiteral("Movimentação Período"), Panel1);
    auto* linhaPeriodo = new QHBoxLayout(periodo);
    RadioButton1 = new QRadioButton(QStringLiteral("Sim"), periodo);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(QStringLiteral("Não"), periodo);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton1->setChecked(true);
    linhaPeriodo->addWidget(RadioButton1);
    linhaPeriodo->addWidget(RadioButton2);
    auto* exercicio = grupo("GroupMovimentacaoExercicio", QStringLiteral("Movimentação Exercício"), Panel1);
    auto* linhaExercicio = new QHBoxLayout(exercicio);
    RadioButton3 = new QRadioButton(QStringLiteral("Sim"), exercicio);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton4 = new QRadioButton(QStringLiteral("Não"), exercicio);
    RadioButton4->setObjectName("RadioButton4");
    RadioButton3->setChecked(true);
    linhaExercicio->addWidget(RadioButton3);
    linhaExercicio->addWidget(RadioButton4);
    outras->addRow(periodo);
    outras->addRow(exercicio);
    conteudo().addWidget(Panel1);
    conteudo().addStretch(1);

    // The validator is shared by years and months and only keeps the text numeric. The number of
    // digits is limited by aceitaTecla, and the range 1 to 12 is checked when a month field loses
    // focus.
    for (QLineEdit* edit : {edtAnoSubstituida, cxSEMesISubstituida, cxSEMesFSubstituida, cxSEAnoMudanca, cxSEMesMudanca}) {
        edit->setValidator(new QIntValidator(0, 9999, edit));
        edit->installEventFilter(this);
    }
    // Connected after the items are in place, so filling the list above does not call the handler
    // before the window has a base height.
    connect(ComboBox_tipo, &QComboBox::currentIndexChanged, this, ui::guard([this] { ComboBox_tipoChange(); }));

    Q_Empresa.setSql(sql("Q_Empresa"));
}

TF_ExportacaoNovaGIA::~TF_ExportacaoNovaGIA() = default;

// Sets the defaults and the layout for the company's state. v_empresa must be set before the
// window is shown, since the state is looked up with it. The base height is measured before the
// state is known and again for MS, where more groups are hidden.
void TF_ExportacaoNovaGIA::FormShow()
{
    TF_Print_Form5::FormShow();
    adjustSize();
    m_alturaBase = height();
    const QDate hoje = QDate::currentDate();
    for (QLineEdit* ano : {edtAnoSubstituida, cxSEAnoMudanca})
        ano->setText(QString::number(hoje.year()));
    // Months are padded to two digits, so March gives "03", in the same form as the "01" set by
    // the constructor.
    for (QLineEdit* mes : {cxSEMesISubstituida, cxSEMesFSubstituida, cxSEMesMudanca})
        mes->setText(QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0')));
    for (QComboBox* caixa : {CB_Tipo_GIA_Substituta, CB_Tipo_GIA_Substituida, CB_Forma_Entr_Subst, CB_Justif_Codigo})
        caixa->setCurrentIndex(0);

    // Closed first so that the query runs again with the current company each time the window is
    // shown.
    Q_Empresa.close();
    Q_Empresa.paramByName("codigo_empresa").setAsInteger(v_empresa);
    Q_Empresa.open();
    // A company that is not found leaves the state empty, which falls into the branch for states
    // without questions.
    m_uf = Q_Empresa.isEmpty() ? std::string() : Q_Empresa.fieldByName("uf").asString();

    if (m_uf != "MS" && m_uf != "MT") {
        Panel1->setVisible(false);
        Panel7->setVisible(false);
        adjustSize();
        return;
    }
    Panel1->setVisible(true);
    for (QComboBox* caixa : {ComboBox_tipo, ComboBox_Motivo, ComboBox_Periodicidade, ComboBox_TipoContabilista,
                             CB_Justif_Codigo, CB_Forma_Entr_Subst, CB_Tipo_GIA_Substituida, CB_Tipo_GIA_Substituta})
        caixa->setCurrentIndex(0);
    // MT keeps everything the constructor built: the normal type list, the reason and "Outras
    // Informações". What follows is for MS alone.
    if (m_uf == "MT")
        return;
    {
        // Clearing and refilling the list changes its current index, which would call
        // ComboBox_tipoChange and resize the window with a base height that is about to be
        // replaced.
        const QSignalBlocker bloqueio(ComboBox_tipo);
        ComboBox_tipo->clear();
        ComboBox_tipo->addItems(TiposMS);
        ComboBox_tipo->setCurrentIndex(0);
    }
    Panel6->setVisible(false);
    Panel1->setVisible(false);
    adjustSize();
    // Measured again now that Panel6 and Panel1 are hidden; with the earlier height, the next
    // change of type would bring back their empty space.
    m_alturaBase = height();
}

// Sets the height from the fixed base instead of adding to the current one, so repeated changes do
// not accumulate. With a base of 300 and a group that asks for 250, type 3 gives 550 and type 1
// returns to 300.
void TF_ExportacaoNovaGIA::ComboBox_tipoChange()
{
    // The base height already leaves out "Outras Informações" when that group is hidden.
    const bool retificadora = ComboBox_tipo->currentText().startsWith(QLatin1Char('3'));
    Panel4->setVisible(retificadora);
    // The layout must take in the new visibility before the resize; otherwise the minimum size
    // from when the group was open could keep the window from shrinking.
    if (layout())
        layout()->activate();
    resize(width(), m_alturaBase + (retificadora ? Panel4->sizeHint().height() : 0));
}

// Completes a short year with the first digits of the current one. In a year such as 2024, "23"
// becomes "2023" and "023" also becomes "2023". Texts of any other length, including empty, stay
// as typed.
void TF_ExportacaoNovaGIA::edtAnoSubstituidaExit(QLineEdit& edit)
{
    const QString seculo = QString::number(QDate::currentDate().year());
    const QString texto = edit.text();
    if (texto.size() == 2)
        edit.setText(seculo.left(2) + texto);
    else if (texto.size() == 3)
        edit.setText(seculo.left(1) + texto);
}

// Tells whether a key may reach the field. The length counted is that of the number, without
// leading zeros: a month showing "01" counts as one digit and takes another, while "12" is full.
// Selected text lifts the limit because the key replaces it.
bool TF_ExportacaoNovaGIA::aceitaTecla(QLineEdit& edit, int key, int comprimento) const
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace)
        return true;
    const QString valor = edit.text().isEmpty() ? QString() : QString::number(edit.text().toInt());
    return !(valor.size() >= comprimento && !edit.hasSelectedText());
}

// Serves all the month fields, not just the final one. An empty or non-numeric text fails like a
// month outside 1 to 12; the message is shown and the text is left as typed.
bool TF_ExportacaoNovaGIA::cxSEMesFSubstituidaPropertiesValidate(QLineEdit& edit)
{
    bool numero = false;
    const int mes = edit.text().toInt(&numero);
    if (numero && mes >= 1 && mes <= 12)
        return true;
    ui::dialogs().messageDlg(QStringLiteral("Mês inválido!"), ui::MessageKind::Error, ui::MessageButton::Ok);
    return false;
}

bool TF_ExportacaoNovaGIA::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return TF_Print_Form5::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Keys that produce no text, such as the arrows, are not judged, so the user can still
        // move within a full field. Returning true swallows a refused key before the field sees
        // it.
        if (!tecla->text().isEmpty() && !aceitaTecla(*edit, tecla->key(), ehAno(watched) ? 4 : 2))
            return true;
    } else if (event->type() == QEvent::FocusOut) {
        // Runs under ui::guarded because an exception must not escape through Qt's event delivery.
        // The event then continues to the base class, so the field still handles its own loss of
        // focus.
        ui::guarded([&] {
            if (ehAno(watched))
                edtAnoSubstituidaExit(*edit);
            else
                cxSEMesFSubstituidaPropertiesValidate(*edit);
        });
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

void TF_ExportacaoNovaGIA::B_ImprimeClick(QObject* Sender)
{
    TF_Print_Form5::B_ImprimeClick(Sender);
    B_VisualizaClick(Sender);
}

// The common entry to the generation: B_ImprimeClick passes through here, and geraGia calls it
// directly with a null Sender when no window is to be shown. Code added here must therefore not
// rely on Sender or on the window being visible.
void TF_ExportacaoNovaGIA::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    executa();
}

}
