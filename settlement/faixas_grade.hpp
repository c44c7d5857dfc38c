#pragma once

// FaixasGrade: the row of band titles over a DataGrid. A band is a run of neighbouring
// columns under one title (an untitled band draws its frame only); aplica() hands the grid
// every band's columns in order and keeps which band each column is in. The titles follow
// the grid's column widths, hidden columns and horizontal scrolling; a band whose columns
// are all hidden draws nothing.
//
// Borrows the grid, which must outlive it; is meant to stand right above the grid in the
// same layout.

#include "platform/ui/grid_column.hpp"

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace ui {
class DataGrid;
}

namespace settlement {

struct Faixa {
    QString titulo;
    std::vector<ui::GridColumn> colunas;
};

class FaixasGrade : public QWidget {
    Q_OBJECT

public:
    FaixasGrade(ui::DataGrid& grade, QWidget* parent);

    // Sets the grid's columns to the bands' columns, left to right.
    void aplica(std::vector<Faixa> faixas);

    int quantidade() const { return int(m_faixas.size()); }
    QString titulo(int faixa) const;
    // The title of the band that holds the column of `campo` (empty when none holds it).
    QString faixaDoCampo(const QString& campo) const;
    // Where a band is drawn, in this widget's coordinates (empty when nothing of it shows).
    QRect retangulo(int faixa) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Trecho {
        QString titulo;
        int primeira = 0;
        int ultima = -1;
    };

    ui::DataGrid& m_grade;
    std::vector<Trecho> m_faixas;
    std::vector<QString> m_campos;
};

}
