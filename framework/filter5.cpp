/*
 * Builds a bare OK/Cancel dialog whose buttons and key handling go through virtual methods, so a
 * descendant adds its controls and overrides only what differs.
 */
#include "framework/filter5.hpp"

#include "framework/global_form5.hpp"
#include "framework/single_form5.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

TFilter5::TFilter5(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName("Filter5");
    setWindowTitle("Filter5");
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    PainelFerramentas panel = criaPainelFerramentas(*this, *m_layout);
    SpeedButton2 = adicionaBotao(*panel.ToolBar1, "SpeedButton2", "&OK", {});
    SpeedButton1 = adicionaBotao(*panel.ToolBar1, "SpeedButton1", "&Cancela", {});
    connect(SpeedButton2, &QToolButton::clicked, this, ui::guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, ui::guard([this] { SpeedButton1Click(); }));
    new PreviaTeclado(*this, [this](int& Key) { FormKeyPress(Key); });
}

void TFilter5::SpeedButton2Click()
{
    // The focus leaves before the result is set, so the edit in use has stored its text by the
    // time the caller reads the values.
    tiraFoco(*this);
    setModalResult(ui::ModalResult::Ok);
}

void TFilter5::SpeedButton1Click()
{
    tiraFoco(*this);
    setModalResult(ui::ModalResult::Cancel);
}

void TFilter5::FormKeyPress(int& Key)
{
    // Both Enter keys are taken, the main one and the keypad's; any other key goes on unchanged.
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    try {
        trataEnter(*this, Key, EnterEmMemo::ProximoControle);
    } catch (const std::exception&) {
        // A control that refuses the move keeps the focus; the key is spent either way.
        Key = 0;
    }
}

}
