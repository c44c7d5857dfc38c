#pragma once

// TF_Erro: the error window (instance F_Erro, created at load, freed by LibExit). DBSync
// installs Translate as the application-wide exception handler, so every error that no
// window handles is shown here, translated by the database.
//
// Owns its widgets and the raw text of the last error shown (sMensagemTecnica). Reused for
// every error: each one replaces the memo and the technical text. UI thread only.

#include "platform/ui/form.hpp"

#include <QPointer>

#include <exception>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace shell {

class TF_Erro : public ui::Form {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* owner = nullptr);

    // The exception handler.
    // - A message holding "CTB_ONLINE" (case-sensitive) is a failed accounting posting: its
    //   inconsistencies are recorded and listed (TF_ProcessarContabilizacaoInconsistencia,
    //   shown only when there are any), then the list is emptied; this window stays hidden
    //   and sMensagemTecnica keeps its text. Failures of that path raise.
    // - Any other error: sMensagemTecnica := its technical text; Memo1 := the database's
    //   translation (pkg_erro.mensagem_erro) of its message, or the message itself when the
    //   translation fails (a lost connection must still show the error); the window runs
    //   modally until OK. Does not raise on this path.
    void Translate(const std::exception& error);

    // Closes the window with the result OK (SpeedButton1 and Fechar1).
    void SpeedButton1Click();
    // Puts the shown and the technical message on the clipboard, CR LF line ends.
    void Copiarinformaestcnicas1Click();

    // The clipboard text of Copiarinformaestcnicas1Click.
    QString InformacoesTecnicas() const;
    const std::string& MensagemTecnica() const { return sMensagemTecnica; }

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MostraInconsistenciasContabeis();

    std::string sMensagemTecnica;
};

// Null before the start-up and after LibExit.
extern QPointer<TF_Erro> F_Erro;

// The handler that DBSync installs: F_Erro's Translate while F_Erro exists; once it is gone
// the error reaches the hook's last resort (the raw text in a message).
void TrataExcecao(const std::exception& error);

}
