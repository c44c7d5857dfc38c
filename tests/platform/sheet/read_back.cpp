/*
 * Writes a table through the exporter for the chosen format, and turns what a separate Python
 * reader prints as JSON into ReadSheet and ReadCell values. It also derives from the same table
 * the cells that the reader ought to report, and lists where the two maps differ. Both sides use
 * the same positions, type names and default field values, because cells are compared field by
 * field. A change to how one side describes a cell therefore has to be made on the other too.
 */
#include "read_back.hpp"

#include "platform/db/date_time.hpp"
#include "platform/sheet/xls_writer.hpp"
#include "platform/sheet/xlsx_writer.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace sheettest {

namespace {

// Runs the reader script to its end and returns the JSON object it prints. The callers' first
// argument selects what it does: a file extension for a sheet, or "stream" for a stream of a
// compound file.
QJsonObject runReader(const QStringList& arguments)
{
    QProcess reader;
    reader.start(QStringLiteral(SHEET_TEST_PYTHON),
                 QStringList{QStringLiteral(SHEET_READER_SCRIPT)} + arguments);
    // waitForFinished also returns false when Python could not be started, so that case, a timeout
    // after five minutes, a crash and a non-zero exit code all end in the same exception.
    if (!reader.waitForFinished(300000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        throw std::runtime_error("the reader refused " + arguments.join(' ').toStdString() +
                                 ":\n" + reader.readAllStandardError().toStdString());
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(reader.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("the reader printed no JSON: " + error.errorString().toStdString());
    // If the JSON is valid but not an object, this yields an empty object, and the callers'
    // lookups then give empty strings and zeros.
    return doc.object();
}

// Formats a day count the way the reader prints dates, since the two texts are compared exactly:
// 15 March 2024 at 14:30:15 becomes "2024-03-15T14:30:15.000".
std::string isoDate(double days)
{
    const auto p = db::DateTime(days).parts();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.year, p.month,
                  p.day, p.hour, p.minute, p.second, p.millisecond);
    return text;
}

}

// The result serves as file suffix, as part of test names and as the reader's mode argument, so
// changing it affects all three.
std::string extension(Format format) { return format == Format::Xlsx ? "xlsx" : "xls"; }

void write(Format format, const std::string& path, const sheet::Table& table)
{
    if (format == Format::Xlsx)
        sheet::writeXlsx(path, table);
    else
        sheet::writeXls(path, table);
}

// Prints only the value field that the type uses; a caption appears as text "Código" [General,
// bold].
std::ostream& operator<<(std::ostream& out, const ReadCell& cell)
{
    out << cell.type << " ";
    if (cell.type == "number")
        out << cell.number;
    else if (cell.type == "bool")
        out << (cell.boolean ? "true" : "false");
    else
        out << '"' << cell.text << '"';
    return out << " [" << cell.format << (cell.bold ? ", bold" : "") << "]";
}

ReadSheet readBack(Format format, const std::string& path)
{
    const QJsonObject json =
        runReader({QString::fromStdString(extension(format)), QString::fromStdString(path)});
    ReadSheet sheet;
    sheet.name = json["sheet"].toString().toStdString();
    sheet.warnings = json["warnings"].toString().toStdString();
    const QJsonObject widths = json["widths"].toObject();
    // JSON object keys are strings, so the column index has to be converted back to a number.
    for (auto it = widths.begin(); it != widths.end(); ++it)
        sheet.widths[it.key().toInt()] = it.value().toDouble();
    for (const QJsonValue v : json["cells"].toArray()) {
        const QJsonObject o = v.toObject();
        ReadCell cell;
        cell.type = o["type"].toString().toStdString();
        // Only the field that matches the type is filled. The others keep their defaults, as in
        // expectedCells, or the defaulted operator== would report a difference.
        if (cell.type == "number")
            cell.number = o["value"].toDouble();
        else if (cell.type == "bool")
            cell.boolean = o["value"].toBool();
        else
            cell.text = o["value"].toString().toStdString();
        cell.format = o["format"].toString().toStdString();
        cell.bold = o["bold"].toBool();
        sheet.cells[{o["r"].toInt(), o["c"].toInt()}] = cell;
    }
    return sheet;
}

ReadStream readStream(const std::string& path, const std::string& streamName)
{
    const QJsonObject json = runReader({QStringLiteral("stream"), QString::fromStdString(path),
                                        QString::fromStdString(streamName)});
    return {json["size"].toInteger(), json["sha256"].toString().toStdString(),
            json["warnings"].toString().toStdString()};
}

std::map<Position, ReadCell> expectedCells(const sheet::Table& table)
{
    using sheet::CellKind;
    std::map<Position, ReadCell> expected;
    for (std::size_t c = 0; c < table.columns().size(); ++c) {
        // A column without a caption leaves no cell in row 0, though its index still counts.
        if (!table.columns()[c].caption.empty())
            expected[{0, int(c)}] = {.type = "text", .text = table.columns()[c].caption,
                                     .format = "General", .bold = true};
    }
    // Row 0 belongs to the captions. The counter advances for every table row, even one that
    // yields no cell, so later rows keep their positions.
    int r = 1;
    for (const sheet::Row& row : table.rows()) {
        // The bound is the row's own length, not the number of columns, so cells beyond the last
        // caption are expected too.
        for (std::size_t c = 0; c < row.size(); ++c) {
            const sheet::Cell& cell = row[c];
            ReadCell read{.format = "General"};
            switch (cell.kind()) {
            case CellKind::Empty:
                // Inside the switch, continue moves on to the next cell of the row and so skips
                // the insertion below; break would record a cell.
                continue;
            case CellKind::Text:
                if (cell.asText().empty())
                    continue;
                read.type = "text";
                read.text = cell.asText();
                break;
            case CellKind::Number:
                // NaN and the infinities are expected to leave no cell at all, not a zero or an
                // error value.
                if (!std::isfinite(cell.asNumber()))
                    continue;
                read.type = "number";
                read.number = cell.asNumber();
                break;
            case CellKind::Integer:
                read.type = "number";
                // The reader reports integers as plain numbers, so only the format "0" tells them
                // from CellKind::Number. The conversion to double is exact up to 2^53.
                read.number = double(cell.asInteger());
                read.format = "0";
                break;
            case CellKind::Date:
                if (cell.dateDays() == 0)
                    continue;
                read.type = "date";
                read.text = isoDate(cell.dateDays());
                // The time of day picks the format: 15 March 2024 at midnight expects
                // "dd/mm/yyyy", at 14:30:15 the longer one.
                read.format = db::DateTime(cell.dateDays()).hasTime() ? "dd/mm/yyyy hh:mm:ss"
                                                                      : "dd/mm/yyyy";
                break;
            case CellKind::Boolean:
                read.type = "bool";
                read.boolean = cell.asBoolean();
                break;
            }
            expected[{r, int(c)}] = read;
        }
        ++r;
    }
    return expected;
}

// Two passes are needed: the first finds cells that are missing or different, the second those
// that nobody expected. The maps are ordered by position, so each pass reports row by row.
std::vector<std::string> differences(const std::map<Position, ReadCell>& expected,
                                     const std::map<Position, ReadCell>& read)
{
    std::vector<std::string> out;
    const auto where = [](const Position& p) {
        return "row " + std::to_string(p.first) + ", column " + std::to_string(p.second) + ": ";
    };
    for (const auto& [position, want] : expected) {
        std::ostringstream line;
        const auto got = read.find(position);
        if (got == read.end())
            line << where(position) << "expected " << want << ", read nothing";
        else if (!(got->second == want))
            line << where(position) << "expected " << want << ", read " << got->second;
        if (!line.str().empty())
            out.push_back(line.str());
    }
    for (const auto& [position, got] : read) {
        if (!expected.contains(position)) {
            std::ostringstream line;
            line << where(position) << "expected nothing, read " << got;
            out.push_back(line.str());
        }
    }
    return out;
}

}
