/*
 * Asks for a path and a format and passes both to the export methods of a helper window. The
 * caller must set Q_Registro and ppRelatorio before showing the dialog, since the save button only
 * reads them. The chosen format decides which of the two is used.
 */
#include "framework/relatorio_exportar.hpp"

#include "framework/print_form5.hpp"
#include "platform/ui/dialog_service.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace framework {

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* owner)
    : TF_Consult_Form5(owner)
{
    setObjectName("F_RelatorioExportar");
    setWindowTitle("Exportar");
    B_Localiza->setText("&Salvar");
    B_Localiza->setToolTip("Salvar");
    defineBotaoVisivel(*b_detalhe, false);
    defineBotaoVisivel(*b_imprime, false);

    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    auto* grid = new QGridLayout(panel);
    Label1 = new QLabel("Caminho", panel);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("Formato", panel);
    Label2->setObjectName("Label2");
    caminho = new QLineEdit(panel);
    caminho->setObjectName("caminho");
    caminho->setMinimumWidth(320);
    b_arquivo = new QToolButton(panel);
    b_arquivo->setObjectName("b_arquivo");
    b_arquivo->setText("...");
    cxComboFormaExportar = new QComboBox(panel);
    cxComboFormaExportar->setObjectName("cxComboFormaExportar");
    // B_LocalizaClick compares these texts to choose the export, so a renamed entry must be
    // changed there too.
    cxComboFormaExportar->addItems({"Excel", "PDF"});
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(caminho, 0, 1);
    grid->addWidget(b_arquivo, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(cxComboFormaExportar, 1, 1);
    conteudo().addWidget(panel);
    conteudo().addStretch(1);

    connect(b_arquivo, &QToolButton::clicked, this, ui::guard([this] { b_arquivoClick(); }));
    // The helper is a child of this dialog, and the code here uses it only to call its export
    // methods.
    F_Print_Form5 = new TF_Print_Form5(this);
}

TF_RelatorioExportar::~TF_RelatorioExportar()
{
    // The QPointer turns null if the helper is already gone, and deleting null does nothing.
    // Deleting it here also removes it from the dialog's children, so Qt does not delete it again.
    delete F_Print_Form5.data();
}

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    // Each new showing starts on "Excel", whatever was chosen before; the typed path is left
    // alone.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick()
{
    const QString path = ui::dialogs().saveFileName("Exportar", "Excel (*.xlsx)|*.xlsx|PDF (*.pdf)|*.pdf",
                                                    "xlsx", caminho->text());
    // An empty result keeps the path already typed. The file type picked in that dialog does not
    // change the format list.
    if (!path.isEmpty())
        caminho->setText(path);
}

void TF_RelatorioExportar::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    if (caminho->text().isEmpty()) {
        ui::dialogs().messageDlg("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!",
                                 ui::MessageKind::Information, ui::MessageButton::Ok);
        caminho->setFocus();
        return;
    }
    if (cxComboFormaExportar->currentText() == "PDF") {
        // The ending is added before the call, so the overwrite question concerns the file that
        // will be written: "rel" asks about "rel.pdf". Without a report nothing happens.
        if (ppRelatorio)
            F_Print_Form5->exportar_pdf(*ppRelatorio, caminho->text() + ".pdf");
    } else if (cxComboFormaExportar->currentText() == "Excel") {
        // The path goes on as typed, and its ending then selects XLS or XLSX. Without a query
        // nothing is written.
        if (Q_Registro)
            F_Print_Form5->exportar_excel2(*Q_Registro, caminho->text());
    }
}

}
