// The preview viewer over a report of five pages: navigation, zoom, scrolling across pages,
// status texts, a picture of page 1 and printing through the dialog service.

#include "platform/report/report.hpp"
#include "platform/report/units.hpp"
#include "platform/report/viewer.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/platform/report/report_fixture.hpp"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace report;

// Shows a report of known length in a visible viewer and records every status text and page number
// it signals, so tests can check both the state and the signals that led to it.
class ViewerTest : public reporttest::ReportDbTest {
protected:
    ViewerTest()
    {
        // 45 rows of 6 mm per page: 200 rows make five pages.
        m_rows = query("select g as n, 'Linha ' || g as nome from generate_series(1, 200) g");
        m_report.setDocumentName(QStringLiteral("Visualização"));
        m_report.setQuery(m_rows.get());
        m_report.title().setHeight(12);
        QFont big(QStringLiteral("DejaVu Sans"));
        big.setPointSize(16);
        m_report.title().addLabel(QStringLiteral("Relatório de Teste"), 2, 1, 150, 9).setFont(big);
        m_report.title().addRectangle(0, 0, 190, 11);
        m_report.detail().setHeight(6);
        m_report.detail().addDataText("n", 0, 0, 20).setAlign(Align::Right);
        m_report.detail().addDataText("nome", 30, 0, 80);
        m_report.pageFooter().setHeight(8);
        m_report.pageFooter().addLine(LineDirection::Horizontal, 0, 0, 190);
        m_report.pageFooter().addSystemText(SystemValue::PageNofM, 110, 2, 80).setAlign(Align::Right);

        m_viewer.resize(600, 700);
        // The viewer is sized and shown before the report is set, so the zoom and scroll tests
        // work with a real viewport.
        m_viewer.show();
        QObject::connect(&m_viewer, &Viewer::statusChanged,
                         [this](const QString& text) { m_statuses.append(text); });
        QObject::connect(&m_viewer, &Viewer::pageChanged, [this](int page) { m_pagesShown.push_back(page); });
        // Comes after both connections because setting the report already signals page 1, which
        // the tests expect as the first recorded entry. The viewer is declared after the report
        // and so is destroyed before it.
        m_viewer.setReport(m_report);
    }

    // These lookups go by the object names the viewer gives its children; findChild returns null
    // for a name it does not find, so a rename there has to be repeated here.
    QScrollArea& scrollArea() { return *m_viewer.findChild<QScrollArea*>(QStringLiteral("ScrollArea")); }
    QWidget& pageView() { return *m_viewer.findChild<QWidget*>(QStringLiteral("PageView")); }
    int scrollValue() { return scrollArea().verticalScrollBar()->value(); }

    std::unique_ptr<db::Query> m_rows;
    Report m_report;
    Viewer m_viewer;
    QStringList m_statuses;
    std::vector<int> m_pagesShown;
};

TEST_F(ViewerTest, ShowsTheFirstPageOfTheReport)
{
    EXPECT_EQ(m_viewer.pageCount(), 5);
    EXPECT_EQ(m_viewer.currentPage(), 1);
    EXPECT_EQ(m_statuses, QStringList({"Página 1 de 5"}));
    EXPECT_EQ(m_viewer.statusText(), QStringLiteral("Página 1 de 5"));
}

// One or more moves made from page 3, and the page they must end on.
struct NavigationCase {
    const char* name;
    std::function<void(Viewer&)> move;
    int page;
};

class ViewerNavigation : public ViewerTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(ViewerNavigation, MovesAndClampsToThePagesThereAre)
{
    // Starting from the middle of five pages gives first, prior, next and last four different
    // results: 1, 2, 4 and 5.
    m_viewer.gotoPage(3);

    GetParam().move(m_viewer);

    EXPECT_EQ(m_viewer.currentPage(), GetParam().page);
    EXPECT_EQ(m_viewer.statusText(), QStringLiteral("Página %1 de 5").arg(GetParam().page));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ViewerNavigation,
    ::testing::Values(NavigationCase{"First", [](Viewer& v) { v.firstPage(); }, 1},
                      NavigationCase{"Prior", [](Viewer& v) { v.priorPage(); }, 2},
                      NavigationCase{"Next", [](Viewer& v) { v.nextPage(); }, 4},
                      NavigationCase{"Last", [](Viewer& v) { v.lastPage(); }, 5},
                      NavigationCase{"NextAfterLast", [](Viewer& v) { v.lastPage(); v.nextPage(); }, 5},
                      NavigationCase{"PriorBeforeFirst", [](Viewer& v) { v.firstPage(); v.priorPage(); }, 1},
                      NavigationCase{"GotoZero", [](Viewer& v) { v.gotoPage(0); }, 1},
                      NavigationCase{"GotoNegative", [](Viewer& v) { v.gotoPage(-4); }, 1},
                      NavigationCase{"GotoBeyond", [](Viewer& v) { v.gotoPage(99); }, 5}),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.name); });

// From page 1, next signals 2, going to 2 again is silent, last signals 5, and next on the last
// page stays there silently.
TEST_F(ViewerTest, SignalsEachPageChangeOnceAndNothingForTheSamePage)
{
    m_viewer.nextPage();
    m_viewer.gotoPage(2);
    m_viewer.lastPage();
    m_viewer.nextPage();

    EXPECT_EQ(m_statuses, QStringList({"Página 1 de 5", "Página 2 de 5", "Página 5 de 5"}));
    EXPECT_EQ(m_pagesShown, (std::vector<int>{1, 2, 5}));
}

TEST_F(ViewerTest, ZoomModesSetTheScale)
{
    // Pixels per millimetre of the screen at 100 percent, for instance 96 / 25.4 = 3.78.
    const double screenMm = m_viewer.logicalDpiX() / MmPerInch;
    m_viewer.setZoom(Viewer::ZoomMode::Percent, 100);
    EXPECT_DOUBLE_EQ(m_viewer.scale(), screenMm);
    const int normalWidth = pageView().width();

    m_viewer.setZoom(Viewer::ZoomMode::Percent, 200);
    EXPECT_DOUBLE_EQ(m_viewer.scale(), 2 * screenMm);
    // The page view is 16 pixels wider than the paper at every zoom, so only the rest doubles. The
    // tolerance covers the rounding of both widths to whole pixels.
    EXPECT_NEAR(pageView().width() - 16, 2 * (normalWidth - 16), 2);

    const QSize room = scrollArea().viewport()->size();
    m_viewer.setZoom(Viewer::ZoomMode::PageWidth);
    // Fitting the width lets the page become higher than the viewport, which leaves vertical
    // scrolling.
    EXPECT_NEAR(pageView().width(), room.width(), 1);
    EXPECT_GT(pageView().height(), room.height());

    m_viewer.setZoom(Viewer::ZoomMode::WholePage);
    EXPECT_LE(pageView().height(), room.height());
    EXPECT_LE(pageView().width(), room.width());
    // The height is the tighter limit here: in a window of 600 by 700, the width would allow about
    // (600 - 16) / 210 = 2.78 pixels per mm but the height only (700 - 16) / 297 = 2.30.
    EXPECT_NEAR(m_viewer.scale(), (room.height() - 16) / 297.0, 0.01);
}

TEST_F(ViewerTest, FittingModesFollowTheViewsSize)
{
    m_viewer.setZoom(Viewer::ZoomMode::PageWidth);
    const double before = m_viewer.scale();

    m_viewer.resize(900, 700);

    // Both sides are divided by the old scale, so this says that the new one is (viewport width -
    // 16) / 210, measured after the resize.
    EXPECT_NEAR(m_viewer.scale() / before, (scrollArea().viewport()->width() - 16.0) / (before * 210.0), 0.01);
    EXPECT_GT(m_viewer.scale(), before);
}

TEST_F(ViewerTest, ScrollingToTheBottomThenNextShowsTheTopOfTheNextPage)
{
    // At 100 percent an A4 page is higher than the viewport, so top and bottom are different
    // positions; under WholePage there would be nothing to scroll.
    m_viewer.setZoom(Viewer::ZoomMode::Percent, 100);
    ASSERT_TRUE(m_viewer.atTop());
    ASSERT_FALSE(m_viewer.atBottom());

    // Steps are in pixels: two down reach 50 and one back up returns to 25.
    m_viewer.setScrollStep(25);
    m_viewer.scrollBy(2);
    EXPECT_EQ(scrollValue(), 50);
    m_viewer.scrollBy(-1);
    EXPECT_EQ(scrollValue(), 25);

    m_viewer.showBottom();
    EXPECT_TRUE(m_viewer.atBottom());
    EXPECT_FALSE(m_viewer.atTop());
    // Next must start the new page at its top although the old one was left at its bottom.
    m_viewer.nextPage();
    EXPECT_EQ(m_viewer.currentPage(), 2);
    EXPECT_TRUE(m_viewer.atTop());
}

TEST_F(ViewerTest, ScrollingPastAPageEdgeMovesToTheNeighbouringPage)
{
    m_viewer.setZoom(Viewer::ZoomMode::Percent, 100);
    // Page 2 has a neighbour on either side.
    m_viewer.gotoPage(2);

    m_viewer.showBottom();
    // Already at the bottom, a step down turns to the top of page 3. The step back up from there
    // lands at the bottom of page 2, so reading goes on without a jump.
    m_viewer.scrollBy(1);
    EXPECT_EQ(m_viewer.currentPage(), 3);
    EXPECT_TRUE(m_viewer.atTop());

    m_viewer.scrollBy(-1);
    EXPECT_EQ(m_viewer.currentPage(), 2);
    EXPECT_TRUE(m_viewer.atBottom());

    m_viewer.lastPage();
    m_viewer.showBottom();
    // There is no page to move to after the last, so the step changes neither page nor position.
    m_viewer.scrollBy(1);
    EXPECT_EQ(m_viewer.currentPage(), 5);
    EXPECT_TRUE(m_viewer.atBottom());
}

TEST_F(ViewerTest, SnapshotShowsPageOne)
{
    m_viewer.setZoom(Viewer::ZoomMode::PageWidth);
    const QString path = QStringLiteral(REPORT_TEST_SHOTS "/report_viewer_page1.png");
    // Removes the picture of an earlier run, which would otherwise pass for a new one if saving
    // failed.
    QFile::remove(path);

    ui::saveSnapshot(m_viewer, path);

    QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    // The picture is in device pixels, the widget's size in logical ones; on a display with ratio
    // 2 it is twice as wide and high.
    EXPECT_EQ(shot.size(), m_viewer.size() * shot.devicePixelRatio());
    // White paper with dark text on it, inside the grey around the page.
    int dark = 0, white = 0;
    // Looks at every second pixel in both directions, a quarter of them all, so white above 1/16
    // of the area means more than a quarter of the samples.
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            const int gray = qGray(shot.pixel(x, y));
            dark += gray < 80;
            white += gray > 245;
        }
    }
    EXPECT_GT(dark, 100);
    EXPECT_GT(white, shot.width() * shot.height() / 16);
}

TEST_F(ViewerTest, RefusedPrintDialogPrintsNothing)
{
    ui::ScopedTestDialogs user;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nada.pdf"));
    user->onPrint([&](QPrinter& printer) {
        // The file name alone is enough: QPrinter switches to PDF output for the suffix .pdf.
        printer.setOutputFileName(path);
        return false;
    });

    EXPECT_FALSE(m_viewer.print());

    // Shows that the dialog was reached, so it is the refusal that kept the file from being
    // written.
    EXPECT_EQ(user->printDialogs(), 1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ViewerTest, ConfirmedPrintDialogPrintsThePagesOfTheChosenRange)
{
    ui::ScopedTestDialogs user;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paginas.pdf"));
    user->onPrint([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The range is 1-based and includes both ends, so 2 to 3 means two pages.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });

    EXPECT_TRUE(m_viewer.print());

    const QStringList pages = reporttest::pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    // The printed pages keep their numbers and the total of the whole report; they are not
    // renumbered as 1 and 2 of 2.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Página 2 de 5")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Página 3 de 5")));
}

// With no report set the page count is 0, and so is the current page even after gotoPage(3).
// Printing gives up before asking, so no dialog is counted.
TEST(ViewerWithoutPages, AnswersNothingAndPrintsNothing)
{
    ui::ScopedTestDialogs user;
    Viewer viewer;
    viewer.gotoPage(3);

    EXPECT_EQ(viewer.pageCount(), 0);
    EXPECT_EQ(viewer.currentPage(), 0);
    EXPECT_EQ(viewer.statusText(), QString());
    EXPECT_FALSE(viewer.print());
    EXPECT_EQ(user->printDialogs(), 0);
}

}
