/*
 * Searches by one column with "Contendo" as the first operator: Open prepares the search without
 * an order field, then returns what executa gives, and showEvent has FormShow place the focus.
 */
#include "framework/pesquisa_global2.hpp"

#include <QLineEdit>

namespace framework {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : PesquisaPorColuna(owner, "F_PesquisaGlobal2", "B_Pesquisa", "&Pesquisar",
                        {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"},
                        LinhaUnica::Fica)
{
}

db::Variant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                     int DefaultOperator, pgStyle Style)
{
    preparaPesquisa(SQL.toStdString(), {}, DefaultField, DefaultOperator, Style, false);
    return executa(ResultField);
}

void TF_PesquisaGlobal2::FormShow()
{
    // isVisibleTo asks about the edit within the dialog, whether or not the dialog itself is on
    // screen yet.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

void TF_PesquisaGlobal2::showEvent(QShowEvent* event)
{
    PesquisaPorColuna::showEvent(event);
    FormShow();
}

}
