#pragma once

// Writes tables in either format and reads the files back with a real reader
// (read_sheet.py: openpyxl for XLSX, xlrd for XLS), so that the tests judge what a
// spreadsheet program sees and not the bytes we meant to write.

#include "platform/sheet/table.hpp"

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace sheettest {

enum class Format { Xlsx, Xls };

std::string extension(Format format);
void write(Format format, const std::string& path, const sheet::Table& table);

// One cell as the reader reports it.
struct ReadCell {
    std::string type{};  // text, number, date, bool
    std::string text{};  // text: the text; date: ISO to the millisecond
    double number = 0;
    bool boolean = false;
    std::string format{};
    bool bold = false;

    friend bool operator==(const ReadCell&, const ReadCell&) = default;
};
std::ostream& operator<<(std::ostream& out, const ReadCell& cell);

using Position = std::pair<int, int>;  // row, column; the captions are row 0

struct ReadSheet {
    std::string name;
    std::map<int, double> widths;
    std::map<Position, ReadCell> cells;
    std::string warnings;
};

// Throws std::runtime_error with the reader's own output when it refuses the file.
ReadSheet readBack(Format format, const std::string& path);

struct ReadStream {
    long long size = 0;
    std::string sha256;
    std::string warnings;
};
// A stream of a compound file, through xlrd's compound-file reader.
ReadStream readStream(const std::string& path, const std::string& streamName);

// What the reader must show for a table: its captions in bold, every cell that holds a
// value with its type and format; nothing for empty texts, non-finite numbers and zero dates.
std::map<Position, ReadCell> expectedCells(const sheet::Table& table);

// Every difference between the cells expected and those read, one line each.
std::vector<std::string> differences(const std::map<Position, ReadCell>& expected,
                                     const std::map<Position, ReadCell>& read);

}
