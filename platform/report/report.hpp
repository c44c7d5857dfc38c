#pragma once

// Report: a banded report. It owns its page setup, its bands and its body section (pipeline,
// groups, detail band with sub-reports), and, once produced, its pages.
//
// Bands and when they print:
//   pageHeader    at the top of every page
//   title         once, under the page header of the first page
//   columnHeader  under the page header (and the title) of every page
//   body          groups and detail band over the pipeline (see Section, Group, SubReport)
//   summary       once, after the body
//   pageFooter    at the bottom of every page; its designed height is kept free on every page
// Page header, title, column header and page footer frame the page: they are never split
// or moved, and sub-reports added to them do not run. A band of height 0 without items,
// hook or sub-reports prints nothing.
//
// Production: pages() lays the report out once and keeps the pages (as the viewer, the PDF
// file and the printer show the same pages); reset() discards them, so the next pages()
// reads the data again. beforePrint runs at the start of each production; the print
// date-time is the one set, or this machine's clock at the start of the production.
// Page numbers: during production pageNumber() is the page being produced (0 otherwise);
// the count is not known to hooks (pageCount() is 0 until the end): texts with the page
// count are filled in after the layout, so they always show the final count.
//
// States: not produced -> producing -> produced. Producing again from inside a hook throws
// ReportError; an exception from a pipeline or a hook ends the production, keeps no pages
// and propagates.
//
// Output: exportPdf() writes an A4 PDF at 300 dpi whose text stays text (ReportError when the
// file cannot be written); print() asks for a printer through ui::dialogs().printDialog and
// prints nothing when the dialog is refused.

#include "platform/db/date_time.hpp"
#include "platform/report/band.hpp"
#include "platform/report/page.hpp"
#include "platform/report/page_setup.hpp"
#include "platform/report/section.hpp"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace report {

namespace detail {
class Paginator;
class Runner;
}

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // The document's name: the PDF's title and the print job's name.
    const QString& documentName() const { return m_documentName; }
    void setDocumentName(QString name) { m_documentName = std::move(name); }

    PageSetup& page() { return m_page; }
    const PageSetup& page() const { return m_page; }

    Band& title() { return m_title; }
    Band& pageHeader() { return m_pageHeader; }
    Band& columnHeader() { return m_columnHeader; }
    Band& summary() { return m_summary; }
    Band& pageFooter() { return m_pageFooter; }

    Section& body() { return m_body; }
    Band& detail() { return m_body.detail(); }
    void setQuery(db::Query* query) { m_body.setQuery(query); }
    Group& addGroup(std::string fieldName) { return m_body.addGroup(std::move(fieldName)); }
    Group& addGroup(Group::Key key) { return m_body.addGroup(std::move(key)); }

    std::function<void(Report&)> beforePrint;

    // A zero DateTime (the default) takes the clock at each production.
    void setPrintDateTime(db::DateTime when) { m_fixedPrintDateTime = when; }
    db::DateTime printDateTime() const { return m_printDateTime; }

    // --- production ----------------------------------------------------------------------
    std::shared_ptr<const Pages> pages();
    bool produced() const { return m_pages != nullptr; }
    void reset() { m_pages.reset(); }
    int pageNumber() const;
    // The pages produced (0 before).
    int pageCount() const;

    // --- output --------------------------------------------------------------------------
    void exportPdf(const QString& path);
    bool print();
    void print(QPrinter& printer);

private:
    friend class detail::Runner;

    QString m_documentName;
    PageSetup m_page;
    Section m_body;
    Band m_title;
    Band m_pageHeader;
    Band m_columnHeader;
    Band m_summary;
    Band m_pageFooter;
    db::DateTime m_fixedPrintDateTime;
    db::DateTime m_printDateTime;
    std::shared_ptr<const Pages> m_pages;
    bool m_producing = false;
    const detail::Paginator* m_paginator = nullptr;  // while the runner lays out
};

}
