#include "framework/pesquisa_global.hpp"

namespace framework {

QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
}

}
