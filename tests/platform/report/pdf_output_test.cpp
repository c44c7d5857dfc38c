// A listing of generated rows rendered to a PDF file and read back with poppler's tools.

#include "platform/report/errors.hpp"
#include "platform/report/report.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/platform/report/report_fixture.hpp"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace report;

class PdfOutput : public reporttest::ReportDbTest {
protected:
    // 120 items in three lots of 40, one line each, a total per lot and "Página N de M".
    void buildListing()
    {
        // Integer division makes the lots: 40 gives 39 / 40 + 1 = 1, 41 gives 2 and 120 gives 3.
        // The rows come in ascending order, which keeps each lot's rows together for the group on
        // lote.
        m_items = query("select g as codigo, 'Item ' || g as nome, cast(g as numeric) as valor,"
                        " (g - 1) / 40 + 1 as lote from generate_series(1, 120) g");
        m_report.setDocumentName(QStringLiteral("Itens"));
        m_report.setQuery(m_items.get());

        m_report.title().setHeight(12);
        m_report.title().addLabel(QStringLiteral("Relação de Itens"), 0, 0, 120, 10).setBold(true);

        Band& columns = m_report.columnHeader();
        columns.setHeight(6);
        columns.addLabel(QStringLiteral("Código"), 0, 0, 20).setBold(true);
        columns.addLabel(QStringLiteral("Nome"), 25, 0, 60).setBold(true);
        columns.addLabel(QStringLiteral("Valor"), 90, 0, 30).setAlign(Align::Right);

        Group& lot = m_report.addGroup("lote");
        lot.header().setHeight(6);
        lot.header().addLabel(QStringLiteral("Lote"), 0, 0, 15);
        lot.header().addDataText("lote", 15, 0, 10);
        lot.footer().setHeight(8);
        lot.footer().addLabel(QStringLiteral("Total do lote"), 25, 0, 40);
        // Same left and width as the valor column of the detail, so the total stands in that
        // column.
        lot.footer().addCalcText(Aggregate::Sum, "valor", 90, 0, 30).setDisplayFormat("#,##0.00");

        Band& detail = m_report.detail();
        detail.setHeight(6);
        detail.addDataText("codigo", 0, 0, 20);
        detail.addDataText("nome", 25, 0, 60);
        DataText& value = detail.addDataText("valor", 90, 0, 30);
        value.setDisplayFormat("#,##0.00");
        value.setAlign(Align::Right);

        m_report.pageFooter().setHeight(8);
        // The box ends at 150 + 40 = 190 mm, the right edge of the printable width of a portrait
        // A4 page with 10 mm margins.
        m_report.pageFooter().addSystemText(SystemValue::PageNofM, 150, 2, 40).setAlign(Align::Right);
    }

    // The folder and the PDF files in it are deleted with the fixture; m_report is declared last
    // so that it goes before the query it reads.
    QTemporaryDir m_folder;
    std::unique_ptr<db::Query> m_items;
    Report m_report;
};

TEST_F(PdfOutput, ListingReadsBackWithTitleRowsTotalsAndPageNumbers)
{
    buildListing();
    const QString path = m_folder.filePath(QStringLiteral("itens.pdf"));
    m_report.exportPdf(path);

    const QStringList pages = reporttest::pdfPages(path);
    const int count = m_report.pageCount();
    // More than two pages proves that the listing really breaks; the equal sizes checked next make
    // the page indexes used below valid.
    ASSERT_GT(count, 2);
    ASSERT_EQ(pages.size(), count);
    EXPECT_EQ(reporttest::pdfInfo(path, QStringLiteral("Pages")), QString::number(count));

    EXPECT_TRUE(pages.front().contains(QStringLiteral("Relação de Itens")));
    // The layout mode of pdftotext pads columns with a varying number of spaces, hence \s+. The
    // display format "#,##0.00" is expected to come out with a decimal comma and a dot for
    // thousands.
    EXPECT_TRUE(pages.front().contains(QRegularExpression(QStringLiteral("\\b1\\s+Item 1\\s+1,00"))));
    EXPECT_TRUE(pages.back().contains(QRegularExpression(QStringLiteral("\\b120\\s+Item 120\\s+120,00"))));
    // A lot's total may fall on any page, so the totals are looked for in the joined text.
    const QString all = pages.join(QString());
    // Lot 1 sums 1 to 40 = 820, lot 2 sums 41 to 80 = 2420 and lot 3 sums 81 to 120 = 4020. A sum
    // that was not restarted per lot would show 3240 for the second.
    for (const char* total : {"Total do lote\\s+820,00", "Total do lote\\s+2\\.420,00",
                              "Total do lote\\s+4\\.020,00"})
        EXPECT_TRUE(all.contains(QRegularExpression(QString::fromLatin1(total)))) << total;
    for (int page = 1; page <= count; ++page) {
        const QString number = QStringLiteral("Página %1 de %2").arg(page).arg(count);
        EXPECT_TRUE(pages[page - 1].contains(number)) << number.toStdString();
    }
}

TEST_F(PdfOutput, PrinterFromTheDialogWritesTheSamePages)
{
    buildListing();
    ui::ScopedTestDialogs user;
    const QString path = m_folder.filePath(QStringLiteral("impresso.pdf"));
    // Plays the user's part in the print dialog: it sets up the printer and returns true to
    // accept. It captures path by reference, so path has to live until print() is done.
    user->onPrint([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });

    EXPECT_TRUE(m_report.print());

    const QStringList pages = reporttest::pdfPages(path);
    // The printed file must have as many pages as the report itself, with the last item on the
    // last one.
    ASSERT_EQ(pages.size(), m_report.pageCount());
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Item 120")));
}

TEST_F(PdfOutput, RefusedPrintDialogPrintsNothing)
{
    buildListing();
    ui::ScopedTestDialogs user;
    const QString path = m_folder.filePath(QStringLiteral("recusado.pdf"));
    // The printer is fully set up before the refusal, so a report that printed anyway would leave
    // a file at path.
    user->onPrint([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return false;
    });

    EXPECT_FALSE(m_report.print());

    // One dialog was shown, so the missing file comes from the refusal and not from print() giving
    // up earlier.
    EXPECT_EQ(user->printDialogs(), 1);
    EXPECT_FALSE(QFile::exists(path));
}

// Needs no query and so no database: a report without one still prints its detail band once, which
// gives the export something to write.
TEST(PdfFile, FolderThatDoesNotExistThrows)
{
    Report report;
    report.detail().addLabel(QStringLiteral("texto"), 0, 0, 50);
    EXPECT_THROW(report.exportPdf(QStringLiteral("/nonexistent-folder/relatorio.pdf")), ReportError);
}

// The expected text is the page width in points: 210 mm / 25.4 * 72 is about 595 for portrait, 297
// mm about 842 for landscape.
struct OrientationCase {
    Orientation orientation;
    const char* pageSize;  // as pdfinfo writes it
};

class PdfOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(PdfOrientation, PagesHaveTheReportsOrientation)
{
    Report report;
    report.page().setOrientation(GetParam().orientation);
    report.detail().addLabel(QStringLiteral("texto"), 0, 0, 50);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orientacao.pdf"));

    report.exportPdf(path);

    // pdfinfo writes width before height, so comparing the start of the value is enough to tell
    // the two orientations apart.
    EXPECT_TRUE(reporttest::pdfInfo(path, QStringLiteral("Page size")).startsWith(QLatin1String(GetParam().pageSize)))
        << reporttest::pdfInfo(path, QStringLiteral("Page size")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(A4, PdfOrientation,
                         ::testing::Values(OrientationCase{Orientation::Portrait, "595"},
                                           OrientationCase{Orientation::Landscape, "842"}));

}
