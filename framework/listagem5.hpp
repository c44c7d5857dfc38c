#pragma once

// TF_Listagem5 (F_Listagem5): the listing of whatever a list window's grid shows, printed on
// the frame of TF_Relatorio_Default5: one line per record of the grid's dataset, one report
// column per grid column (the header label with the column's caption in bold, the field's
// text below with the column's display format).
//
// CriaRelatorio places the columns left to right, each 10 screen pixels after the rightmost
// one (the first at 1), as wide as in the grid. When a column passes the right edge of the
// portrait page the page turns to landscape and the footer's date and page texts move 328
// pixels to the right; a column that still does not fit is left out (a later, narrower one
// may still fit). Numbers are right-aligned, other columns left-aligned; the grid views of
// the system right-align texts and dates as well (GridView::Table, GridView::Banded), and the
// banded view lists its visible columns only. A grid without an open dataset lists nothing.
//
// Use: CriaRelatorio(grid), setTitulo("Listagem ..."), mostra() (the preview window), or
// QuickRep.exportPdf / print. The grid's dataset is borrowed and must outlive the listing.

#include "framework/relatorio_default5.hpp"

#include "platform/db/field_type.hpp"

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace db {
class Query;
}

namespace ui {
class DataGrid;
}

namespace framework {

// Which of the system's grids the listing is made from; they differ in the columns they
// list and in what they right-align.
enum class GridView { Plain, Table, Banded };

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    // One column as the listing takes it from a grid.
    struct Coluna {
        QString caption;
        int width = 0;  // screen pixels
        std::string fieldName;
        db::FieldType fieldType = db::FieldType::Unknown;
        QString displayFormat;
    };

    static constexpr double ColumnGap = 10;
    static constexpr double LandscapeShift = 328;

    TF_Listagem5();
    ~TF_Listagem5() override;

    report::Band& ColumnHeaderBand1;
    report::Band& DetailBand1;

    void CriaRelatorio(ui::DataGrid& grid, GridView view = GridView::Plain);
    void CriaRelatorio(db::Query* dataSet, const std::vector<Coluna>& colunas, GridView view);

    void setTitulo(const QString& titulo) { QRLabel1.setText(titulo); }
    QString titulo() const { return QRLabel1.text(); }

    // The listing in the preview window, run modally; owner parents the window.
    void mostra(QWidget* owner = nullptr);

    // The columns the grid gives a listing of the view's kind.
    static std::vector<Coluna> colunasDoGrid(const ui::DataGrid& grid, GridView view);
    static bool alinhaADireita(db::FieldType type, GridView view);

private:
    void adicionaColuna(db::Query* dataSet, const Coluna& coluna, GridView view);
    void viraPaisagem();
};

}
