/*
 * Sends produced pages to a PDF file or a printer, painting each through renderPage. Both ways set
 * a page's layout before that page starts, then paint it with its number in the whole report, even
 * when only a range is printed. printWithDialog has a printer chosen and hands it to printPages.
 */
#include "platform/report/output.hpp"

#include "platform/report/errors.hpp"
#include "platform/report/render.hpp"
#include "platform/ui/dialog_service.hpp"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace report {

namespace {

// Zero margins, as the pages' coordinates already run from the paper's corner.
QPageLayout layoutOf(const Page& page)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       page.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

}

void writePdf(const Pages& pages, const QString& path, const QString& title)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Apuração ICMS e IPI"));
    // Must precede begin(), which opens the first page with the layout in force.
    if (!pages.empty())
        writer.setPageLayout(layoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError("cannot write the PDF file " + path.toStdString());
    const int count = int(pages.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // A layout applies to the next page started, so it comes before newPage(); a portrait
            // page can follow a landscape one.
            writer.setPageLayout(layoutOf(pages[i]));
            writer.newPage();
        }
        renderPage(painter, pages[i], i + 1, count);
    }
    if (!painter.end())
        throw ReportError("cannot write the PDF file " + path.toStdString());
}

void printPages(const Pages& pages, QPrinter& printer)
{
    const int count = int(pages.size());
    int first = 1, last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        // In a report of 12 pages, 3 to 20 prints 3 to 12, and so does 3 without an end. Starting
        // at 15 leaves first above last and prints nothing.
        last = std::min(count, printer.toPage() > 0 ? printer.toPage() : count);
    }
    // A report without pages also ends here, before pages[first - 1] is read.
    if (first > last)
        return;
    // Coordinates from the paper's corner: the report's margins are the margins.
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(pages[first - 1]));
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError("cannot start the printer " + printer.printerName().toStdString());
    for (int number = first; number <= last; ++number) {
        if (number > first) {
            printer.setPageLayout(layoutOf(pages[number - 1]));
            printer.newPage();
        }
        renderPage(painter, pages[number - 1], number, count);
    }
    painter.end();
}

bool printWithDialog(const Pages& pages, const QString& documentName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!pages.empty())
        printer.setPageLayout(layoutOf(pages.front()));
    printer.setFromTo(1, int(pages.size()));
    if (!ui::dialogs().printDialog(printer))
        return false;
    printPages(pages, printer);
    return true;
}

}
