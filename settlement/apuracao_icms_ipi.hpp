#pragma once

// TF_ApuracaoIcmsIPI: the settlement list window that the host opens through
// Ex_F_ApuracaoIcmsIPI, one per call.
//
// FIXME: placeholder. The list of settlement periods, the company box, "&Novo" and the
// detail window come with the settlement windows; until then the window shows its caption
// only, so that the entry point, its clock check and the demo run on what exists.

#include "platform/ui/form.hpp"

#include <QPointer>

class QLabel;

namespace settlement {

class TF_ApuracaoIcmsIPI : public ui::Form {
    Q_OBJECT

public:
    explicit TF_ApuracaoIcmsIPI(QWidget* owner = nullptr);

    QLabel* Label_Titulo;
};

// The list window created last; null once that window is freed.
extern QPointer<TF_ApuracaoIcmsIPI> F_ApuracaoIcmsIPI;

}
