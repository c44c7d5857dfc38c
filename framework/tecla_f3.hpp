#pragma once

// F3 in a control opens its search, as everywhere in the module's windows: the control's
// search button is clicked while it is enabled, or the action runs (its error goes to the
// error window). The key does nothing else in that control.

#include <functional>

class QAbstractButton;
class QWidget;

namespace framework {

void pesquisaComF3(QWidget& controle, QAbstractButton& botao);
void pesquisaComF3(QWidget& controle, std::function<void()> acao);

}
