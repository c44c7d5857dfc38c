/*
 * Turns produced pages and PDF files into lines, positions and sizes that tests can compare. Pages
 * are read through linesPerPage, on which allLines and pageWithLine build, while topOfText looks
 * at the paint operations directly. PDF files are read by running pdftotext and pdfinfo as
 * external programs, which therefore have to be installed; a failed run ends in an exception, not
 * in empty text.
 */
#include "tests/platform/report/report_fixture.hpp"

#include "platform/report/detail/text_metrics.hpp"

#include <QProcess>

namespace reporttest {

std::vector<QStringList> linesPerPage(const report::Pages& pages)
{
    std::vector<QStringList> lines;
    const int count = int(pages.size());
    for (int i = 0; i < count; ++i)
        lines.push_back(report::pageLines(pages[i], i + 1, count));
    return lines;
}

QStringList allLines(const report::Pages& pages)
{
    QStringList lines;
    for (const QStringList& page : linesPerPage(pages))
        lines += page;
    return lines;
}

int pageWithLine(const report::Pages& pages, const QString& line)
{
    const auto lines = linesPerPage(pages);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Compares whole lines, not parts of them: "Item 1" does not find "Item 12".
        if (lines[i].contains(line))
            return int(i) + 1;
    }
    return 0;
}

double topOfText(const report::Page& page, const QString& text)
{
    for (const report::PaintOp& op : page.ops) {
        // Compares the stored text, before page numbers are filled in, so a numbered text is found
        // by its form with %1.
        if (const auto* shown = std::get_if<report::TextOp>(&op); shown && shown->text == text)
            return shown->box.top();
    }
    return -1.0;
}

double textWidthOf(const report::TextOp& text)
{
    return report::detail::textWidth(text.font, text.text);
}

double lineHeightOf(const QFont& font)
{
    return report::detail::lineHeight(font);
}

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program could not be started or takes longer than 60 seconds;
    // the exit code is looked at only after it has finished.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: "
                                 + process.readAllStandardError().toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

}

QStringList pdfPages(const QString& path)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                            .split(u'\f');
    // pdftotext ends every page with a form feed.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfInfo(const QString& path, const QString& key)
{
    for (const QString& line : run(QStringLiteral("pdfinfo"), {path}).split(u'\n')) {
        // The colon makes the whole key match and is then skipped together with the padding before
        // the value.
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

}
