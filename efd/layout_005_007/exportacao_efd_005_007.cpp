/*
 * Builds the window shared by layouts 005, 006 and 007 and starts their generation. The three
 * small classes at the end supply a form name, a caption and a layout code, which the base keeps
 * in m_leiaute. The constructor adapts the inherited panel once, and FormShow resets the block H
 * controls at each showing. executaGeracao then uses the stored code to pick queries, tree and
 * values, and hands them to layout018::executa.
 */
#include "efd/layout_005_007/exportacao_efd_005_007.hpp"

#include "efd/layout_005_007/layout_005_007_hooks.hpp"
#include "efd/layout_005_007/layout_005_007_run.hpp"
#include "efd/layout_005_007/layout_005_007_tree.hpp"
#include "efd/layout_010_013/layout_010_013_tree.hpp"
#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "efd/layout_017_018/layout_018_run.hpp"
#include "platform/db/variant.hpp"
#include "platform/ui/abort.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/lang_container.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include <initializer_list>

namespace efd {

// A namespace-level const is private to its source unless declared extern first, so the header's
// declaration is what lets others link to this text. It is read as UTF-8 where it is shown.
const char LembreteRegistro1010[] =
    "Atenção: após importar este arquivo no validador, \r"
    "preencher as informações referente ao Registro 1010 na Guia \r"
    "\"Escrituração/SPED - Escrituração Fiscal Digital/Informações Gerais/\r"
    "Obrigatoriedade de Registro do Bloco 1\". \r"
    "Depois disso este arquivo estará apto para ser validado!";

// The base constructor runs first, so chkRegistroH010 can be copied into CheckBox1: both pointers
// name one widget, and a change through either shows in both.
TF_ExportacaoEFD005_007::TF_ExportacaoEFD005_007(QWidget* AOwner, const QString& formName, const QString& caption,
                                                 std::string leiaute, int CodigoEmpresa, int IdApuracao,
                                                 int geraBloco1010, const db::DateTime& dataInicial,
                                                 const db::DateTime& dataFinal, const QString& caminhoArquivo)
    : TF_ExportacaoEFDOpcoes(AOwner, formName, caption, CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial,
                             dataFinal, caminhoArquivo, db::Variant::null()),
      CheckBox1(chkRegistroH010),
      m_leiaute(std::move(leiaute))
{
    // The stored inventory of these layouts is read from their own source.
    consultasInventario = engine::SqlSource::resources(layout005_007::SqlPrefix);
    // Taken from m_leiaute because the parameter leiaute was moved from in the initializer list
    // and no longer holds the code reliably.
    leiauteInventario = m_leiaute;

    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // These layouts value their inventory without an account.
    for (QWidget* conta : std::initializer_list<QWidget*>{lblConta, DBEdtConta, b_conta_contabil, lblContaContabil})
        conta->setVisible(false);
    // The button writes the file, but keeps the print window's hint.
    B_Imprime->setToolTip(QStringLiteral("Imprimir o relatório"));
    // Languages 1, 2 and 3 hold the Portuguese, Spanish and English hints. A new wording has to
    // change here and in the setToolTip call above.
    siLang_F_Print_Form5->setCaption(QStringLiteral("B_Imprime"), 1, QStringLiteral("Imprimir o relatório"),
                                     ui::CaptionProperty::ToolTip);
    siLang_F_Print_Form5->setCaption(QStringLiteral("B_Imprime"), 2, QStringLiteral("Imprimir el informe"),
                                     ui::CaptionProperty::ToolTip);
    siLang_F_Print_Form5->setCaption(QStringLiteral("B_Imprime"), 3, QStringLiteral("Print the report"),
                                     ui::CaptionProperty::ToolTip);

    // The size must be set before the move, which subtracts half of it: at 835 by 350
    // rect().center() is (417, 174), so a screen area centred at (959, 519) puts the window at
    // (542, 345).
    resize(835, 350);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    ligaOpcoesBlocoH();
}

void TF_ExportacaoEFD005_007::FormShow()
{
    // The qualified call goes straight to the print window's version, skipping an override in a
    // class between. It runs first so that the hiding and locking below have the last word.
    framework::TF_Print_Form5::FormShow();
    for (QWidget* oculto : std::initializer_list<QWidget*>{GroupBox1, lblOpcaoInclusao, cxRadioGroup3,
                                                           cxRadioGroup2ValorUnitario, lblValorUnitario})
        oculto->setVisible(false);
    // The base date is rewritten at every showing, so an earlier entry is lost. CheckBox1 is only
    // enabled or disabled and keeps its tick, which therefore does not by itself tell that block H
    // is on.
    const bool blocoH = CheckBox2->isChecked();
    cxdDataBase->setEnabled(blocoH);
    CheckBox1->setEnabled(blocoH);
    if (blocoH)
        cxdDataBase->setData(v_DataFinal);
    else
        cxdDataBase->limpa();
    SpeedButton1->setEnabled(false);
}

// Leaves the parameters untouched, so nothing of the D195 row is bound.
void TF_ExportacaoEFD005_007::Q_RegistroD197BeforeOpen(const db::ResultRow&, db::Params&) const {}

void TF_ExportacaoEFD005_007::executaGeracao()
{
    const engine::SqlSource sql = layout005_007::consultas(m_leiaute);
    // A modifiable copy, because layout 006 replaces one hook before the set is moved into the
    // run.
    engine::Hooks ganchos = layout005_007::hooks(*this);
    // Layout 006 leaves register 1010 to the validator: the user is told so after the report.
    if (m_leiaute == "006")
        ganchos.inconsistencyReport = [](engine::RunContext&) {
            // The hook itself shows nothing; it returns the function that opens the dialog. That
            // function captures nothing, so it does not depend on the RunContext still existing
            // when it is called.
            return std::function<void()>([] {
                ui::dialogs().messageDlg(QString::fromUtf8(LembreteRegistro1010), ui::MessageKind::Information,
                                         ui::MessageButton::Ok);
            });
        };
    // The values come through a function, so they are read from the window when the run asks for
    // them, not when this call is prepared.
    layout018::executa(*this, layout005_007::layout(m_leiaute), std::move(ganchos), sql,
                       [this] { return layout005_007::valores(*this, m_leiaute); }, sql.text("Q_Inscricao"));
}

TF_ExportacaoEFD211::TF_ExportacaoEFD211(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                         const QString& caminhoArquivo)
    : TF_ExportacaoEFD005_007(AOwner, "F_ExportacaoEFD211", QStringLiteral("Escrituração Fiscal Digital - V. 2.0.11"),
                              "007", CodigoEmpresa, IdApuracao, geraBloco1010, dataInicial, dataFinal,
                              caminhoArquivo)
{
}

// The 0 stands where the base expects geraBloco1010, so the flag is fixed for this layout whatever
// the settlement's arguments hold.
TF_ExportacaoEFD209B::TF_ExportacaoEFD209B(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                           const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                           const QString& caminhoArquivo)
    : TF_ExportacaoEFD005_007(AOwner, "F_ExportacaoEFD209B",
                              QStringLiteral("Escrituração Fiscal Digital - V. 2.0.9B"), "006", CodigoEmpresa,
                              IdApuracao, 0, dataInicial, dataFinal, caminhoArquivo)
{
}

// The code "005" selects the queries and the tree; the version in the caption plays no part in
// that.
TF_ExportacaoEFD204B::TF_ExportacaoEFD204B(QWidget* AOwner, int CodigoEmpresa, int IdApuracao,
                                           const db::DateTime& dataInicial, const db::DateTime& dataFinal,
                                           const QString& caminhoArquivo)
    : TF_ExportacaoEFD005_007(AOwner, "F_ExportacaoEFD204B",
                              QStringLiteral("Escrituração Fiscal Digital - V. 2.0.4B"), "005", CodigoEmpresa,
                              IdApuracao, 0, dataInicial, dataFinal, caminhoArquivo)
{
}

}
