/*
 * Searches by one column with an optional order field, and picks the starting focus by the search
 * style. Open leaves the style in the "tag" property, which FormShow reads when showEvent calls
 * it. The query's afterOpen handler hides ROWID at each opening, so a new search does not bring it
 * back.
 */
#include "framework/pesquisa_global5.hpp"

#include "platform/db/field.hpp"
#include "platform/ui/data_grid.hpp"

#include <QLineEdit>

namespace framework {

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner)
    : PesquisaPorColuna(owner, "F_PesquisaGlobal5", "B_Localiza", "&Localizar",
                        {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"},
                        LinhaUnica::Aceita)
{
    Query.afterOpen = [this](db::Query&) { QueryAfterOpen(); };
}

db::Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                     int DefaultOperator, pgStyle Style, const QString& OrderField)
{
    preparaPesquisa(SQL.toStdString(), OrderField.toStdString(), DefaultField, DefaultOperator,
                    Style, true);
    // Must be set before executa, or FormShow would go by the style of the previous search.
    setProperty("tag", Style == pgWordSearch ? 1 : 0);
    return executa(ResultField);
}

void TF_PesquisaGlobal5::FormShow()
{
    if (property("tag").toInt() == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    // The field is only made invisible; it keeps its position among the query's columns.
    for (int i = 0; i < Query.fieldCount(); ++i)
        if (QString::fromStdString(Query.fields(i).fieldName()).compare("ROWID", Qt::CaseInsensitive) == 0)
            Query.fields(i).setVisible(false);
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event)
{
    PesquisaPorColuna::showEvent(event);
    FormShow();
}

}
