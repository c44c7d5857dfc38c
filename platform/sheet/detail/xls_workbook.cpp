/*
 * Lays out the one-sheet workbook stream from a Table. The worksheet is built in a buffer of its
 * own, and its cells register their texts in SharedStrings as they are written. The globals
 * follow, holding the finished string table, and the sheet is appended behind them. Records refer
 * to one another by position, so the order in which globals writes fonts and XFs has to agree with
 * the constants below.
 */
#include "platform/sheet/detail/xls_workbook.hpp"

#include "platform/sheet/detail/biff_records.hpp"
#include "platform/sheet/detail/date_serial.hpp"
#include "platform/sheet/detail/shared_strings.hpp"
#include "platform/sheet/detail/text.hpp"

#include <algorithm>

namespace sheet::detail {

namespace {

// Custom number formats start at 164; "0" is built-in format 1.
constexpr std::uint16_t DateFormat = 164;
constexpr std::uint16_t DateTimeFormat = 165;
constexpr std::uint16_t IntegerFormat = 1;

constexpr std::uint16_t BoldFont = 5;

// Each value is the position of an XF record in globals, counted from 0; adding or moving a record
// there shifts them.
constexpr std::uint16_t GeneralXf = 15;
constexpr std::uint16_t CaptionXf = 16;
constexpr std::uint16_t DateXf = 17;
constexpr std::uint16_t DateTimeXf = 18;
constexpr std::uint16_t IntegerXf = 19;

// sheetPos receives what boundSheet returns, the place where the caller later patches in the
// sheet's offset.
void globals(Bytes& s, const Table& table, const SharedStrings& strings, std::size_t& sheetPos)
{
    biff::bof(s, biff::Substream::Globals);
    biff::codepageUtf16(s);
    biff::window1(s);
    biff::dateMode1900(s);
    for (int i = 0; i < 4; ++i)
        biff::font(s, biff::Weight::Normal);
    biff::font(s, biff::Weight::Bold);
    biff::format(s, DateFormat, "dd/mm/yyyy");
    biff::format(s, DateTimeFormat, "dd/mm/yyyy hh:mm:ss");

    biff::xf(s, {.style = true});
    // Writes XFs 1 to 14, so that the plain one after the loop becomes number 15, GeneralXf.
    for (int i = 1; i < GeneralXf; ++i)
        biff::xf(s, {.style = true, .used = 0xF4});
    biff::xf(s, {});
    biff::xf(s, {.font = BoldFont, .used = biff::UsesFont});
    biff::xf(s, {.format = DateFormat, .used = biff::UsesFormat});
    biff::xf(s, {.format = DateTimeFormat, .used = biff::UsesFormat});
    biff::xf(s, {.format = IntegerFormat, .used = biff::UsesFormat});
    biff::styleNormal(s);

    sheetPos = biff::boundSheet(s, table.sheetName());
    if (!strings.empty())
        strings.write(s);
    biff::eof(s);
}

void cell(Bytes& s, SharedStrings& strings, std::uint16_t row, std::uint16_t column,
          const Cell& c)
{
    // Such a cell must leave before the switch, or its text could enter the string table without a
    // record pointing to it.
    if (c.writesNothing())
        return;
    const biff::CellAt at{row, column, GeneralXf};
    switch (c.kind()) {
    case CellKind::Text:
        // The cut comes before add, so texts that differ only beyond the limit share one entry.
        biff::labelSst(s, at, strings.add(cutToUtf16Units(c.asText(), MaxCellTextUnits)));
        break;
    case CellKind::Number:
        biff::number(s, at, c.asNumber());
        break;
    case CellKind::Integer:
        biff::integer(s, {row, column, IntegerXf}, c.asInteger());
        break;
    case CellKind::Date:
        // The serial is an ordinary number; only the XF makes it show as a date.
        biff::number(s, {row, column, hasTimeOfDay(c.dateDays()) ? DateTimeXf : DateXf},
                     spreadsheetSerial(c.dateDays()));
        break;
    case CellKind::Boolean:
        biff::boolean(s, at, c.asBoolean());
        break;
    case CellKind::Empty:
        break;
    }
}

void worksheet(Bytes& s, const Table& table, SharedStrings& strings)
{
    const auto& columns = table.columns();
    std::size_t width = columns.size();
    // A row may be longer than the list of columns, and the dimensions must cover its cells too.
    for (const Row& r : table.rows())
        width = std::max(width, r.size());
    // The caption row counts even when every caption is empty: 10 rows give a height of 11.
    // Without any column or cell the sheet is 0 by 0.
    const std::size_t height = width ? table.rows().size() + 1 : 0;

    biff::bof(s, biff::Substream::Worksheet);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].width > 0)
            biff::colInfo(s, std::uint16_t(c), columns[c].width, GeneralXf);
    }
    biff::dimensions(s, std::uint32_t(height), std::uint16_t(width));

    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string caption = cutToUtf16Units(columns[c].caption, MaxCellTextUnits);
        if (!caption.empty())
            biff::labelSst(s, {0, std::uint16_t(c), CaptionXf}, strings.add(caption));
    }
    // Row 0 belongs to the captions. With the largest permitted table, 65535 rows, the last one
    // gets 65535, the highest value this type holds.
    std::uint16_t row = 1;
    for (const Row& r : table.rows()) {
        for (std::size_t c = 0; c < r.size(); ++c)
            cell(s, strings, row, std::uint16_t(c), r[c]);
        ++row;
    }
    biff::window2(s);
    biff::eof(s);
}

}

std::vector<std::uint8_t> xlsWorkbookStream(const Table& table)
{
    // The sheet comes first so that its texts are in the table before the globals hold it.
    SharedStrings strings;
    Bytes sheet;
    worksheet(sheet, table, strings);

    Bytes stream;
    std::size_t sheetPos = 0;
    globals(stream, table, strings, sheetPos);
    // Before the append, the stream's size is exactly the offset at which the sheet's first record
    // will stand.
    stream.patchU32(sheetPos, std::uint32_t(stream.size()));
    stream.append(sheet.data());
    return stream.release();
}

}
