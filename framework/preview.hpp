#pragma once

// TF_Preview (F_Preview): the preview window of the module's reports, "Visualização",
// maximised. Around the report viewer (ppViewer1): the tool bar with "&Sair" and "&Imprime",
// the page navigation, the page edit (NumEdit1, "Paginação"), the zoom list
// (AdrockComboBox1, "Zoom") and the status label (L_Status); its pop-up menu (PopupMenu1)
// carries the window's keys: Ctrl+P prints, Ctrl+G goes to the page edit, Ctrl+Z to the zoom
// list, Esc closes.
//
// Execute binds the report and runs the window modally through the dialog service. The
// pages are produced when the page edit first gets the focus after the window shows
// (Executed), which FormShow gives it, so the window is up before a long report is laid out.
// The report is borrowed for the length of Execute. Callers create the window, call Execute
// and free it.

#include "platform/ui/form.hpp"

class QComboBox;
class QKeyEvent;
class QLabel;

namespace report {
class Report;
class Viewer;
}

namespace ui {
class PopupMenu;
class ToolBar;
class ToolButton;
}

namespace framework {

class TNumEdit;

class TF_Preview : public ui::Form {
    Q_OBJECT

public:
    explicit TF_Preview(QWidget* owner = nullptr);
    ~TF_Preview() override;

    void Execute(report::Report& report);

    ui::ToolBar* ToolBar1;
    ui::ToolButton* B_Sair;
    ui::ToolButton* B_Imprime;
    ui::ToolButton* SpeedButton3;
    ui::ToolButton* SpeedButton4;
    ui::ToolButton* SpeedButton5;
    ui::ToolButton* SpeedButton6;
    QLabel* Label1;
    TNumEdit* NumEdit1;
    QLabel* Label2;
    QComboBox* AdrockComboBox1;
    QLabel* L_Status;
    report::Viewer* ppViewer1;
    ui::PopupMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;

    // The report's pages are in the viewer for this showing.
    bool Executed = false;

    void FormShow();
    void B_ImprimeClick();
    void B_SairClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void AdrockComboBox1Change();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // True when the key was taken here.
    bool NumEdit1KeyDown(const QKeyEvent& key);
    void ppViewer1PageChange(int page);
    void ppViewer1StatusChange(const QString& status);
    void Imprime1Click();
    void Irparapgina1Click();
    void Zoom1Click();
    void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaBarra();
    void criaMenu();
    void vaiParaPaginaDigitada();
    void rolaHorizontal(int steps);

    report::Report* m_report = nullptr;
};

}
