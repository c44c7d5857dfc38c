/*
 * Adds the choice of column, operator and letter case to the search dialog and builds a new WHERE
 * condition from them and the typed text. preparaPesquisa comes first: it opens the wrapped SQL
 * and fills the lists; executa then runs the dialog, reads one field of the current row and closes
 * Query. In between, each search rewrites the SQL held by Query and opens it again. m_types,
 * filled together with the column list, tells the search how to compare the chosen column.
 */
#include "framework/pesquisa_global_coluna.hpp"

#include "framework/cursor_espera.hpp"
#include "framework/global_form5.hpp"

#include "platform/db/field.hpp"
#include "platform/ui/data_grid.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace framework {

PesquisaPorColuna::PesquisaPorColuna(QWidget* owner, const QString& name,
                                     const QString& searchButton, const QString& searchCaption,
                                     const QStringList& operators, LinhaUnica single)
    : PesquisaBase(owner, name, searchButton, searchCaption)
    , m_single(single)
{
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setMinimumWidth(140);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->addItems(operators);
    RadioMaiuscula = new QRadioButton("&Maiúsculas", Panel1);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    // The radio buttons share the parent Panel1, so Qt keeps one of them on at a time; modo() can
    // therefore test two and take the third as the rest.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton("Mi&núsculas", Panel1);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioIdentico = new QRadioButton("&Idêntico", Panel1);
    RadioIdentico->setObjectName("RadioIdentico");
    for (QWidget* widget : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, RadioMaiuscula,
                                                           RadioMinuscula, RadioIdentico})
        linhaPainel().addWidget(widget);
    // Must stay last, since the key filter goes only on children that already exist.
    instalaTeclado();
}

ModoCaixa PesquisaPorColuna::modo() const
{
    if (RadioMinuscula->isChecked())
        return ModoCaixa::Minusculas;
    if (RadioIdentico->isChecked())
        return ModoCaixa::Identico;
    return ModoCaixa::Maiusculas;
}

void PesquisaPorColuna::preencheColunas(bool removeRowId)
{
    // Both are emptied because the same dialog can be prepared again for a query with other
    // columns.
    ComboBox1->clear();
    m_types.clear();
    for (int i = 0; i < Query.fieldCount(); ++i) {
        const db::Field& field = Query.fields(i);
        const QString name = QString::fromStdString(field.fieldName());
        // The type is kept even for a column that the list leaves out. The key is the field's
        // name, the same text that B_BuscaClick reads back from ComboBox1.
        m_types[field.fieldName()] = tipoDaColuna(field);
        if (removeRowId && name.compare("ROWID", Qt::CaseInsensitive) == 0)
            continue;
        ComboBox1->addItem(name);
    }
}

void PesquisaPorColuna::preparaPesquisa(std::string_view sql, std::string_view orderField,
                                        int DefaultField, int DefaultOperator, pgStyle Style,
                                        bool removeRowId)
{
    Query.close();
    Query.sql().setLines(EnvolvePesquisa(sql, orderField));
    // The query must be open before the panel is filled, because preencheColunas reads its fields.
    Query.open();
    const bool panel = Style == pgWordSearch;
    defineBotaoVisivel(*B_Busca, panel);
    Panel1->setVisible(panel);
    Pesquisar1->setEnabled(panel);
    if (panel) {
        preencheColunas(removeRowId);
        // DefaultField counts the query's columns, "ROWID" included: the column keeps its
        // place in the caller's SELECT even when "ROWID" leaves the list before it.
        int column = std::clamp(DefaultField - 1, -1, ComboBox1->count() - 1);
        // With columns ROWID, A, B, removeRowId set and DefaultField 2, the clamp alone gives
        // index 1, which is B; the lookup by name takes A and finds index 0. A column missing from
        // the list gives -1, no selection.
        if (DefaultField >= 1 && DefaultField <= Query.fieldCount())
            column = ComboBox1->findText(
                QString::fromStdString(Query.fields(DefaultField - 1).fieldName()));
        ComboBox1->setCurrentIndex(column);
        // Positions count from 1: 3 selects index 2, 0 selects nothing, and a number past the end
        // selects the last operator.
        ComboBox2->setCurrentIndex(std::clamp(DefaultOperator - 1, -1, ComboBox2->count() - 1));
    }
}

db::Variant PesquisaPorColuna::executa(int ResultField)
{
    db::Variant result = db::Variant::null();
    // ResultField counts from 1. A cancel, an empty result or a position outside the columns
    // leaves the result null. The value is read before the close, while there is still a current
    // row.
    if (showModal() == ui::ModalResult::Ok && Query.active() && ResultField >= 1 &&
        ResultField <= Query.fieldCount() && !Query.isEmpty())
        result = Query.fields(ResultField - 1).asVariant();
    Query.close();
    return result;
}

void PesquisaPorColuna::B_BuscaClick()
{
    const std::string column = ComboBox1->currentText().toStdString();
    if (column.empty()) {
        // Nothing to compare: the list of columns is where the user must choose.
        ComboBox1->setFocus();
        return;
    }
    // Asked before the SQL is touched, so a refusal leaves the listed rows as they were.
    if (!podePesquisar())
        return;
    CursorEspera wait;
    const std::string operador = ComboBox2->currentText().toStdString();
    const auto found = m_types.find(column);
    const TipoColuna type = found == m_types.end() ? TipoColuna::Texto : found->second;
    const ModoCaixa mode = modo();
    // The same mode goes to the value here and to the column expression below; both sides must be
    // treated alike for the comparison to match.
    const std::string value = ValorNoModo(Word_Search->text().toStdString(), mode);
    const bool asText = OperadorLike(operador) || type == TipoColuna::Data;
    const PredicadoLigado predicado = Predicado(operador, value);
    // complementoWhere() is joined without a separator, so an override has to begin with its own
    // space and connective.
    const std::string condition = ExpressaoColuna(column, type, mode, asText) + " " + predicado.sql + complementoWhere();
    Query.sql().setLines(TrocaWhere(Query.sql().lines(), condition));
    // The parameter belongs to the SQL just set, so it gets its value after setLines and before
    // open.
    Query.paramByName(ParametroPesquisa).setValue(predicado.valor);
    Query.open();
    // A single row is accepted at once under Aceita; under Fica, or with no row, the dialog just
    // stays open.
    const int rows = Query.recordCount();
    if (rows == 1 && m_single == LinhaUnica::Aceita)
        B_OK->click();
    else if (rows >= 2)
        Query.first();
}

}
