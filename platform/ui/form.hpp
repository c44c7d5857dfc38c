#pragma once

#include "platform/ui/find_child.hpp"
#include "platform/ui/modal_result.hpp"

#include <QDialog>

namespace ui {

// The base of every module window. A QDialog, so that the same window can be shown
// modally (showModal) or not (show).
//
// Owns its child widgets. States: hidden, shown (show), or in a modal run (showModal until
// it returns). In a modal run, setting a result other than None closes the window with that
// result, and closing it any other way (close(), reject(), the title bar) answers Cancel
// unless a result was set. Outside a modal run the result is only stored.
// Key handling (Esc, Enter) is left to the framework: QDialog's own Esc-closes and
// Enter-presses-the-default-button are switched off.
class Form : public QDialog {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    ModalResult modalResult() const { return m_modalResult; }
    void setModalResult(ModalResult result);

    // Runs the window modally through ui::dialogs().runModal and returns its result, which
    // the window keeps as modalResult() afterwards. The result is None at the start of the
    // run. Throws std::logic_error when the window is already in a modal run.
    ModalResult showModal();
    bool inModalRun() const { return m_inModalRun; }

    // Deletes the window once control is back in the event loop (safe inside its handlers).
    void release();

    // Where accept(), reject() and closing end up: in a modal run the code becomes the
    // result unless one was set (Rejected reads Cancel, Accepted Ok).
    void done(int code) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ModalResult m_modalResult = ModalResult::None;
    bool m_inModalRun = false;
};

} // namespace ui
