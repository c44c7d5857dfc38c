// Where the page bands go: page header and column header on every page, the title on the
// first, the page footer at the bottom with its room kept free of body bands.

#include "platform/report/report.hpp"
#include "tests/platform/report/report_fixture.hpp"

namespace {

using namespace report;

class PageFlow : public reporttest::ReportDbTest {
protected:
    PageFlow()
    {
        // 100 rows of 6 mm need three pages. With 10 mm margins and the 8 mm footer a page has 269
        // mm for the other bands: the first loses 26 mm to headers and title and holds 40 rows,
        // the second loses 16 mm and holds 42, and 18 are left for the third.
        m_rows = query("select g as n from generate_series(1, 100) g");
        m_report.setQuery(m_rows.get());
        m_report.pageHeader().setHeight(10);
        m_report.pageHeader().addLabel(QStringLiteral("Cabeçalho"), 0, 0, 50);
        m_report.title().setHeight(10);
        m_report.title().addLabel(QStringLiteral("Título"), 0, 0, 50);
        m_report.columnHeader().setHeight(6);
        m_report.columnHeader().addLabel(QStringLiteral("Colunas"), 0, 0, 50);
        m_report.detail().setHeight(6);
        m_report.detail().addDataText("n", 0, 0, 20);
        m_report.pageFooter().setHeight(8);
        m_report.pageFooter().addLabel(QStringLiteral("Rodapé"), 0, 0, 50);
    }

    std::unique_ptr<db::Query> m_rows;
    Report m_report;
};

TEST_F(PageFlow, HeaderAndColumnsOnEveryPageTitleOnTheFirstFooterAtTheBottom)
{
    const auto pages = m_report.pages();
    const auto lines = reporttest::linesPerPage(*pages);
    ASSERT_GE(lines.size(), 3u);
    // Paper height less the bottom margin and the footer's own height: 279 mm from the top of the
    // page.
    const double footerTop = 297.0 - 10.0 - 8.0;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const QStringList expectedTop = i == 0 ? QStringList({"Cabeçalho", "Título", "Colunas"})
                                               : QStringList({"Cabeçalho", "Colunas"});
        EXPECT_EQ(lines[i].mid(0, expectedTop.size()), expectedTop);
        EXPECT_EQ(lines[i].back(), QStringLiteral("Rodapé"));
        EXPECT_DOUBLE_EQ(reporttest::topOfText((*pages)[i], QStringLiteral("Rodapé")), footerTop);
        for (const PaintOp& op : (*pages)[i].ops) {
            const auto* text = std::get_if<TextOp>(&op);
            // The footer is the one text allowed below footerTop; the 0.001 mm absorbs rounding in
            // the summed band heights.
            if (text && text->text != QStringLiteral("Rodapé")) {
                EXPECT_LE(text->box.bottom(), footerTop + 0.001) << text->text.toStdString();
            }
        }
    }
    QStringList numbers;
    // Only detail rows consist of digits alone, so the labels drop out and a row lost or repeated
    // at a page break changes the count.
    for (const QStringList& page : lines)
        numbers += page.filter(QRegularExpression(QStringLiteral("^\\d+$")));
    EXPECT_EQ(numbers.size(), 100);
    EXPECT_EQ(numbers.front(), QStringLiteral("1"));
    EXPECT_EQ(numbers.back(), QStringLiteral("100"));
}

TEST_F(PageFlow, MarginsPlaceBandsAndFooter)
{
    m_report.page().setMargins(Margins{.left = 6.35, .top = 12, .right = 6.35, .bottom = 15});

    const auto pages = m_report.pages();
    const Page& first = pages->front();

    // The header starts at the 12 mm top margin, the title 10 mm of header further down at 22, and
    // the footer at 297 - 15 - 8 = 274.
    EXPECT_DOUBLE_EQ(reporttest::topOfText(first, QStringLiteral("Cabeçalho")), 12.0);
    EXPECT_DOUBLE_EQ(reporttest::topOfText(first, QStringLiteral("Título")), 22.0);
    EXPECT_DOUBLE_EQ(reporttest::topOfText(first, QStringLiteral("Rodapé")), 297.0 - 15.0 - 8.0);
    // Every item of this fixture has left 0 in its band, so each operation must start exactly at
    // the left margin.
    for (const PaintOp& op : first.ops)
        EXPECT_DOUBLE_EQ(boundsOf(op).left(), 6.35);
    EXPECT_DOUBLE_EQ(m_report.detail().width(), 210.0 - 12.7);
}

TEST_F(PageFlow, PagesAreKeptUntilReset)
{
    // The comparison is of the returned pointers, not of the page contents. The same query gives
    // equal pages again after the reset, so only identity can tell a new production from the kept
    // one.
    const auto first = m_report.pages();
    EXPECT_EQ(m_report.pages(), first);

    m_report.reset();
    EXPECT_NE(m_report.pages(), first);
}

// Columns built at run time, as a listing does: each new column to the right of the last;
// when they pass the portrait width the page turns to landscape.
TEST_F(PageFlow, ColumnsAddedAtRunTimeTurnThePageToLandscapeWhenTheyPassTheWidth)
{
    Report listing;
    listing.setQuery(m_rows.get());
    Band& header = listing.columnHeader();
    Band& detail = listing.detail();
    header.setHeight(6);
    detail.setHeight(6);
    for (int column = 1; column <= 7; ++column) {
        // Columns are 36 mm wide with a 2 mm gap, so they start at 0, 38, 76 and so on; an empty
        // header has no right edge to continue from.
        const double left = header.items().empty() ? 0.0 : header.itemsRight() + 2.0;
        header.addLabel(QStringLiteral("Coluna %1").arg(column), left, 0, 36).setAlign(Align::Right);
        DataText& value = detail.addDataText("n", left, 0, 36);
        value.setAlign(Align::Right);
        // Portrait leaves 190 mm: column 5 ends at 188 and fits, column 6 ends at 226 and turns
        // the page. Column 7 ends at 264, within the 277 mm of landscape. The width is asked anew
        // for every column because it follows the orientation.
        if (value.right() > detail.width() && listing.page().orientation() == Orientation::Portrait)
            listing.page().setOrientation(Orientation::Landscape);
    }

    const auto pages = listing.pages();

    EXPECT_DOUBLE_EQ(detail.width(), 297.0 - 20.0);
    EXPECT_EQ(pages->front().paperSize, QSizeF(297.0, 210.0));
    EXPECT_EQ(pages->front().orientation, Orientation::Landscape);
    // All seven labels share one height, so they read back as a single line from left to right.
    EXPECT_EQ(reporttest::linesPerPage(*pages).front().front(),
              QStringLiteral("Coluna 1 Coluna 2 Coluna 3 Coluna 4 Coluna 5 Coluna 6 Coluna 7"));
}

}
