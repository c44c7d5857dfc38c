#pragma once

// The search by one column of TF_PesquisaGlobal5 and TF_PesquisaGlobal2: the column list
// ComboBox1, the operators ComboBox2 and the case mode, and the search that rewrites the
// WHERE clause of the wrapped SQL.

#include "framework/pesquisa_global_base.hpp"
#include "framework/sql_where.hpp"

#include "platform/db/variant.hpp"

#include <QStringList>

#include <map>
#include <string>

class QComboBox;
class QRadioButton;

namespace framework {

// The style of a search: the list only, or the list with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class PesquisaPorColuna : public PesquisaBase {
    Q_OBJECT

public:
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    void B_BuscaClick() override;

protected:
    enum class LinhaUnica { Aceita, Fica };
    PesquisaPorColuna(QWidget* owner, const QString& name, const QString& searchButton,
                      const QString& searchCaption, const QStringList& operators, LinhaUnica single);

    // Open's steps around the modal run. removeRowId: "ROWID" leaves the column list.
    void preparaPesquisa(std::string_view sql, std::string_view orderField, int DefaultField,
                         int DefaultOperator, pgStyle Style, bool removeRowId);
    db::Variant executa(int ResultField);
    // Extra text after the search's condition (the active filter of the report variant).
    virtual std::string complementoWhere() const { return {}; }
    virtual bool podePesquisar() { return true; }
    void preencheColunas(bool removeRowId);
    ModoCaixa modo() const;

    std::map<std::string, TipoColuna> m_types;

private:
    LinhaUnica m_single;
};

}
