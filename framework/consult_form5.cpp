/*
 * Adds the consultation buttons to the inherited toolbar and re-sorts a grid by rewriting the SQL
 * of its query and opening it again.
 */
#include "framework/consult_form5.hpp"

#include "framework/cursor_espera.hpp"
#include "framework/sql_where.hpp"
#include "platform/db/field.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

namespace framework {

TF_Consult_Form5::TF_Consult_Form5(QWidget* owner)
    : TF_Single_Form5(owner)
    , PrintDialog1(std::make_unique<QPrinter>())
{
    setObjectName("F_Consult_Form5");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    adicionaDivisor(*ToolBar1);
    B_Localiza = adicionaBotao(*ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
    b_detalhe = adicionaBotao(*ToolBar1, "b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado");
    b_imprime = adicionaBotao(*ToolBar1, "b_imprime", "&Imprime", "Imprimir os dados da consulta");
    b_grafico = adicionaBotao(*ToolBar1, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta");
    defineBotaoVisivel(*b_grafico, false);
    // The lambda calls the method through the object, so a click reaches a descendant's override
    // of this virtual method.
    connect(B_Localiza, &QToolButton::clicked, this, ui::guard([this] { B_LocalizaClick(); }));
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

void TF_Consult_Form5::B_LocalizaClick()
{
    tiraFoco(*this);
}

void TF_Consult_Form5::CliqueTitulo(ui::DataGrid& grid, int column)
{
    db::Query* query = grid.dataSet();
    const db::Field* field = grid.dataModel().fieldOf(column);
    // A grid without a query, or a column with no field behind it, leaves the order as it is.
    if (!query || !field)
        return;
    // The name is copied before the SQL is replaced, so nothing below reads through the field
    // pointer again.
    const std::string name = field->fieldName();
    CursorEspera wait;
    query->sql().setLines(CliqueTituloConsulta(query->sql().lines(), name));
    query->open();
}

}
