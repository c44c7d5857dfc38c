#include "settlement/apuracao_icms_ipi.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace settlement {

QPointer<TF_ApuracaoIcmsIPI> F_ApuracaoIcmsIPI;

TF_ApuracaoIcmsIPI::TF_ApuracaoIcmsIPI(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPI"));
    setWindowTitle(QStringLiteral("Apuração ICMS/IPI"));
    resize(640, 420);

    Label_Titulo = new QLabel(QStringLiteral("Apuração ICMS/IPI"), this);
    Label_Titulo->setObjectName(QStringLiteral("Label_Titulo"));
    Label_Titulo->setAlignment(Qt::AlignCenter);
    QFont font = Label_Titulo->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    Label_Titulo->setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Titulo);
}

}
