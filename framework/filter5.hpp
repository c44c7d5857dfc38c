#pragma once

// TFilter5: the plain OK/Cancel dialog base ("&OK", "&Cancela"). Both buttons take the focus
// away from every control first, so an edit being typed in writes its value. Enter moves to
// the next control, or to the next column in a plain data-aware grid.

#include "platform/ui/form.hpp"

class QToolButton;
class QVBoxLayout;

namespace framework {

class TFilter5 : public ui::Form {
    Q_OBJECT

public:
    explicit TFilter5(QWidget* owner = nullptr);

    QToolButton* SpeedButton2;  // &OK
    QToolButton* SpeedButton1;  // &Cancela

    // Where descendants put their controls, below the tool bar.
    QVBoxLayout& conteudo() { return *m_layout; }

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    virtual void FormKeyPress(int& Key);

private:
    QVBoxLayout* m_layout;
};

}
