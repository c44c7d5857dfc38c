#pragma once

// The search dialogs that live from the module's load to LibExit. F_PesquisaGlobal5Report is
// not freed by LibExit: it goes with the application object when the module unloads.
//
// FIXME: placeholders only. The fields, grid, filter and result of the search dialogs come
// with the framework's base windows; until then the shell creates and frees these empty
// windows in the order of the start-up and LibExit.

#include "platform/ui/form.hpp"

#include <QPointer>

namespace framework {

class TF_PesquisaGlobal : public ui::Form {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* owner = nullptr);
};

class TF_PesquisaGlobal2 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* owner = nullptr);
};

class TF_PesquisaGlobal5 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* owner = nullptr);
};

class TF_PesquisaGlobal5Report : public ui::Form {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* owner = nullptr);
};

// Null once the instance is freed (by LibExit or with its owner).
extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

}
