#pragma once

// A temporary folder per test and the table that exercises every kind of cell.

#include "read_back.hpp"

#include "platform/sheet/table.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace sheettest {

class TempFolder {
public:
    std::string path(const std::string& name) const
    {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }

private:
    QTemporaryDir m_dir;
};

// Captions of six columns, rows with every kind of cell and the awkward values (non-ASCII,
// UTF-16, 300 characters, line breaks, integer limits of the compact encoding, empty and
// non-finite values, dates before March 1900, short and long rows), then `bulk` rows of
// distinct texts so that the XLS string table runs into many CONTINUE records.
sheet::Table everyKindOfCell(int bulk = 3000);

// The text `times` times over.
std::string repeat(const std::string& text, std::size_t times);

// The readers' verdict, as assertions: same sheet name, cells, widths, no warnings.
void expectReadsBack(Format format, const std::string& path, const sheet::Table& table);

}
