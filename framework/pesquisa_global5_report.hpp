#pragma once

// TF_PesquisaGlobal5Report (F_PesquisaGlobal5Report): the search of the reports, with an
// optional multiple selection (the caller's SQL then gives a "SEL" column, 1 = marked) and
// an active/inactive filter on the column that tells them apart. The parameters live in
// parametrosPesquisa and go back to their defaults after creation, after every Open and
// whenever the dialog closes without OK.

#include "framework/pesquisa_global_coluna.hpp"

#include <QStringList>

#include <memory>

class QCheckBox;

namespace framework {

struct TParametrosPesquisa {
    QString Sql;
    db::Variant ResultField = 1;
    db::Variant DefaultField = 2;
    db::Variant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public PesquisaPorColuna {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* owner = nullptr);

    QToolButton*& B_Localiza = B_Busca;
    QWidget* PanelSelecao;
    QToolButton* B_SelecionarTodos;
    QToolButton* B_DesmarcarTodos;
    QToolButton* B_InverterSelecao;
    QWidget* PanelAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;

    TParametrosPesquisa parametrosPesquisa;

    // The result column of the chosen rows as texts, owned by the caller; null on cancel.
    std::unique_ptr<QStringList> Open();
    void LimpaParametros();

    void FormShow();
    void DBGrid1DblClick() override;
    void SelecionarTodos() { marca([](bool) { return true; }); }
    void DesmarcarTodos() { marca([](bool) { return false; }); }
    void InverterSelecao() { marca([](bool marked) { return !marked; }); }

protected:
    std::string complementoWhere() const override;
    bool podePesquisar() override;

private:
    void marca(bool (*next)(bool marked));
    void ligaColunas();

    std::string m_activeColumn;  // the query's own name of the active column, or empty
};

}
