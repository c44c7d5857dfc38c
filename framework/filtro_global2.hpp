#pragma once

// TF_FiltroGlobal2: the filter dialog of the list windows. The user writes criteria
// (connector, column, operator, one or two values) into Q_Criterio; on OK, Filtro turns them
// into the WHERE clause of the main query at its marker lines, tries the new text on
// QryTeste and, when it runs, reopens the main query with it (its parameters keep their
// values). The dialog lives for one filter; the list window keeps the criteria between uses
// by copying Q_Criterio in before Filtro and out after an OK (CopiaCriterios).
//
// Q_Criterio: cached updates over dual, empty at start, five blank-padded text columns
// conector (2), campo (30), operador (15), valor1 (40), valor2 (40); its update object
// holds comments only, so the rows live in the client cache alone.
//
// Filtro raises: db::FieldNotFound for a criterion whose column is not one of the main
// query's; the error of reopening the main query after a successful test; ui::Abort after
// the message on an unreadable date. A criterion that does not run (a value that is no
// number on a numeric column, bad SQL) shows "Erro no Critério de Seleção!" and leaves the
// main query as it was. Inside an open transaction the test runs in a savepoint, so a
// criterion that fails leaves the transaction usable.

#include "platform/db/data_source.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/db/variant.hpp"
#include "platform/ui/form.hpp"
#include "framework/sql_where.hpp"
#include "shell/data_base.hpp"

#include <QString>

#include <vector>

class QLabel;
class QToolButton;

namespace ui {
class DataGrid;
class DBComboBox;
class DBEdit;
}

namespace framework {

// Makes `criterio` such a criteria list (closed, empty once opened), with `upd` as its
// update object: the dialog's Q_Criterio and the copy a list window keeps between filters,
// which CopiaCriterios matches column by column.
void PreparaCriterios(db::Query& criterio, db::UpdateSql& upd);

class TF_FiltroGlobal2 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_FiltroGlobal2(QWidget* owner = nullptr);
    ~TF_FiltroGlobal2() override;

    shell::ConsultaDataBase Q_Criterio;
    db::UpdateSql Upd_Criterio;
    db::DataSource DS_Criterio{&Q_Criterio};
    shell::ConsultaDataBase QryTeste;

    QWidget* DBCtrlGrid1;
    ui::DBComboBox* DBComboBox3;  // CONECTOR
    ui::DBComboBox* DBComboBox1;  // CAMPO
    ui::DBComboBox* DBComboBox2;  // OPERADOR
    ui::DBEdit* DBEdit1;          // VALOR1
    ui::DBEdit* DBEdit2;          // VALOR2
    ui::DataGrid* GridCriterios;  // every criterion, the current one marked
    QWidget* DBNavigator1;
    QToolButton* B_OK;
    QToolButton* B_Cancela;

    bool OK = false;
    QString CampoDefault;

    // The dialog over `MTable`; true when it rewrote and reopened it.
    bool Filtro(db::Query& MTable);

    void B_OK1Click();
    void B_Cancela1Click();
    void Q_CriterioAfterInsert();
    void DBComboBox2Change();
    void DBEdit1Click();
    void DBEdit2Click();

private:
    bool TestaCriterio(db::Query& MTable, const std::vector<std::string>& lines, const ValoresLigados& valores);
    void restauraParametros(db::Query& query, const ValoresLigados& valores);
    void criaNavegador();
    QString operadorAtual() const;

    std::vector<db::Variant> ParametersValues;
    std::vector<std::string> ParametersNames;  // beside the values: they go back by name
};

}
