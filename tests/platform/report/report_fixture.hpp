#pragma once

// Helpers of the report tests: a database clone per test with a db::Database on it, queries
// over it, and readers of produced pages and PDF files.

#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "platform/report/page.hpp"
#include "tests/platform/ui/qt_printers.hpp"
#include "tests/support/test_database.hpp"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace reporttest {

class ReportDbTest : public ::testing::Test {
protected:
    ReportDbTest() : m_conn(m_clone.connect()) { m_db.attach(m_conn.get()); }

    std::unique_ptr<db::Query> query(const std::string& sql)
    {
        auto q = std::make_unique<db::Query>(m_db);
        q->setSql(sql);
        return q;
    }

    testsupport::TestDatabase m_clone;
    testsupport::Connection m_conn;
    db::Database m_db;
};

// The lines of every page, page after page.
std::vector<QStringList> linesPerPage(const report::Pages& pages);
QStringList allLines(const report::Pages& pages);
// 1-based number of the first page with a line equal to `line`; 0 when none has it.
int pageWithLine(const report::Pages& pages, const QString& line);
// The top (mm) of the first text operation of a page that shows `text`; -1 when none.
double topOfText(const report::Page& page, const QString& text);

// The width the text of a text operation takes, in mm.
double textWidthOf(const report::TextOp& text);
double lineHeightOf(const QFont& font);

// `pdftotext -layout` of a file, one entry per page.
QStringList pdfPages(const QString& path);
// `pdfinfo` of a file: the value of one of its lines ("Pages", "Page size").
QString pdfInfo(const QString& path, const QString& key);

}
