/*
 * Drives a report's production: pages() lays it out once and keeps the result, and exporting or
 * printing goes through it, so the first use produces the report.
 */
#include "platform/report/report.hpp"

#include "platform/report/detail/paginator.hpp"
#include "platform/report/detail/runner.hpp"
#include "platform/report/errors.hpp"
#include "platform/report/output.hpp"

namespace report {

Report::Report()
    : m_body(*this),
      m_title(*this, m_body, BandKind::Title),
      m_pageHeader(*this, m_body, BandKind::PageHeader),
      m_columnHeader(*this, m_body, BandKind::ColumnHeader),
      m_summary(*this, m_body, BandKind::Summary),
      m_pageFooter(*this, m_body, BandKind::PageFooter)
{
}

Report::~Report() = default;

std::shared_ptr<const Pages> Report::pages()
{
    if (m_pages)
        return m_pages;
    if (m_producing)
        throw ReportError("a report cannot be produced from inside its own production");
    // Ends the producing state on every exit, exceptions included; otherwise the report could not
    // be produced again and m_paginator would stay set after the run.
    struct Producing {
        Report& report;
        explicit Producing(Report& r) : report(r) { report.m_producing = true; }
        ~Producing()
        {
            report.m_producing = false;
            report.m_paginator = nullptr;
        }
    } producing(*this);
    // Set before beforePrint runs, so the hook can already read it.
    m_printDateTime = m_fixedPrintDateTime.isZero() ? db::DateTime::now() : m_fixedPrintDateTime;
    if (beforePrint)
        beforePrint(*this);
    detail::Runner runner(*this);
    // Assigned only after run() returns: an exception leaves m_pages empty, and the next pages()
    // starts over.
    m_pages = std::make_shared<const Pages>(runner.run());
    return m_pages;
}

int Report::pageNumber() const
{
    return m_paginator ? m_paginator->pageNumber() : 0;
}

int Report::pageCount() const
{
    return m_pages ? int(m_pages->size()) : 0;
}

void Report::exportPdf(const QString& path)
{
    // Production comes first, so one that throws leaves an existing file alone.
    writePdf(*pages(), path, m_documentName);
}

bool Report::print()
{
    return printWithDialog(*pages(), m_documentName);
}

void Report::print(QPrinter& printer)
{
    printPages(*pages(), printer);
}

}
