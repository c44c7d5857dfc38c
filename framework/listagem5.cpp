/*
 * Builds a printed listing from a grid or a given column list: each column becomes a bold header
 * label and a data text below it, placed from left to right. CriaRelatorio sets the data set and
 * adds the columns one at a time; a column that does not fit turns the page to landscape, and is
 * dropped if it still does not fit. mostra previews the report as it stands, so CriaRelatorio
 * comes first.
 */
#include "framework/listagem5.hpp"

#include "framework/preview.hpp"
#include "platform/ui/data_grid.hpp"

namespace framework {

namespace {

constexpr double ColumnHeaderHeight = 20;
constexpr double DetailHeight = 17;

}

TF_Listagem5::TF_Listagem5()
    : ColumnHeaderBand1(QuickRep.columnHeader())
    , DetailBand1(QuickRep.detail())
{
    // The listing draws no rules; its footer texts sit a little further right.
    QRShape2.setVisible(false);
    ShapeRodape.setVisible(false);
    QRLabel5.setLeft(px(393));
    QRSysData1.setLeft(px(451));

    // The bands span the page inside its 10 mm margins: the layout's 718 pixels from 38.
    ColumnHeaderBand1.setHeight(px(ColumnHeaderHeight));
    DetailBand1.setHeight(px(DetailHeight));
}

TF_Listagem5::~TF_Listagem5() = default;

bool TF_Listagem5::alinhaADireita(db::FieldType type, GridView view)
{
    if (db::isNumericType(type))
        return true;
    // The system's grid views take texts and dates for numbers here; kept, as the printed
    // listings have always looked so.
    if (view != GridView::Plain)
        return type == db::FieldType::String || type == db::FieldType::Memo || db::isDateType(type);
    return false;
}

std::vector<TF_Listagem5::Coluna> TF_Listagem5::colunasDoGrid(const ui::DataGrid& grid, GridView view)
{
    std::vector<Coluna> colunas;
    for (const ui::GridColumnInfo& info : grid.columns()) {
        // Only the banded view leaves hidden columns out; the other views print them too.
        if (view == GridView::Banded && !info.visible)
            continue;
        colunas.push_back({info.caption, info.width, info.fieldName.toStdString(), info.fieldType,
                           info.displayFormat});
    }
    return colunas;
}

void TF_Listagem5::CriaRelatorio(ui::DataGrid& grid, GridView view)
{
    CriaRelatorio(grid.dataSet(), colunasDoGrid(grid, view), view);
}

void TF_Listagem5::CriaRelatorio(db::Query* dataSet, const std::vector<Coluna>& colunas, GridView view)
{
    // The query is set before the null test, so a null data set still replaces the former one, and
    // no columns are added.
    QuickRep.setQuery(dataSet);
    if (!dataSet)
        return;
    for (const Coluna& coluna : colunas)
        adicionaColuna(dataSet, coluna, view);
}

void TF_Listagem5::adicionaColuna(db::Query* dataSet, const Coluna& coluna, GridView view)
{
    // The header band's items are the running position: a first column of width 100 spans 1 to
    // 101, and the next starts at 101 plus ColumnGap. A dropped column leaves no trace here, so a
    // narrower one after it may still fit.
    const double left = ColumnHeaderBand1.items().empty() ? 1 : toPx(ColumnHeaderBand1.itemsRight()) + ColumnGap;
    const double right = left + coluna.width;
    const report::Align align = alinhaADireita(coluna.fieldType, view) ? report::Align::Right
                                                                       : report::Align::Left;

    report::Label& label = ColumnHeaderBand1.addLabel(coluna.caption, px(left), 0, px(coluna.width));
    label.setBold(true);
    label.setAlign(align);

    report::DataText& text = DetailBand1.addDataText(coluna.fieldName, px(left), 0, px(coluna.width));
    text.setDataSet(dataSet);
    text.setAlign(align);
    text.setDisplayFormat(coluna.displayFormat.toStdString());

    // A small tolerance: the band's width comes back from millimetres.
    const auto passes = [&] { return right > toPx(DetailBand1.width()) + 1e-6; };
    // The check is a lambda because turning the page changes the band's width, so it must be
    // measured again. In a band of 718 pixels, a column at 700 with width 60 ends at 760 and turns
    // the page.
    if (passes() && QuickRep.page().orientation() == report::Orientation::Portrait)
        viraPaisagem();
    if (passes()) {
        ColumnHeaderBand1.remove(label);
        DetailBand1.remove(text);
    }
}

void TF_Listagem5::viraPaisagem()
{
    // The footer items move by a relative shift, so a second call would push them too far; the
    // caller's portrait test prevents that. Columns already placed keep their positions.
    QuickRep.page().setOrientation(report::Orientation::Landscape);
    for (report::Item* item : {static_cast<report::Item*>(&QRLabel5), static_cast<report::Item*>(&QRSysData1),
                               static_cast<report::Item*>(&QRLabel6), static_cast<report::Item*>(&QRSysData2)})
        item->setLeft(item->left() + px(LandscapeShift));
}

void TF_Listagem5::mostra(QWidget* owner)
{
    TF_Preview F_Preview(owner);
    F_Preview.Execute(QuickRep);
}

}
