/*
 * Builds the table shared by the round-trip tests and asserts that a file reads back equal to its
 * table. The table starts with hand-picked awkward rows, followed by generated ones whose number
 * the caller chooses. expectReadsBack takes its expectations from the table itself, so new rows
 * are checked without touching the assertions.
 */
#include "sheet_fixture.hpp"

#include "platform/db/date_time.hpp"

#include <cmath>
#include <limits>

namespace sheettest {

using sheet::Cell;
using db::DateTime;

sheet::Table everyKindOfCell(int bulk)
{
    sheet::Table table("Relatório");
    table.addColumn("Código", 8);
    table.addColumn("Descrição", 40);
    table.addColumn("Valor", 14.5);
    table.addColumn("Data", 12);
    table.addColumn("Ativo", 6);
    table.addColumn("Observação", 30);

    const double march15 = DateTime::fromDate(2024, 3, 15).days();
    const double afternoon = DateTime::fromParts(2024, 3, 15, 14, 30, 15).days();
    std::string longText;
    while (longText.size() < 300)
        longText += "Apuração ICMS/IPI ";
    // resize counts bytes. The phrase takes 20 in UTF-8, so fifteen copies give exactly 300 and
    // nothing is cut; another phrase or length could split a character and make the text invalid.
    longText.resize(300);

    table.addRow({Cell::integer(1), Cell::text("São Paulo"), Cell::number(-1234.5678),
                  Cell::date(march15), Cell::boolean(true), Cell::text("Descrição: ç ã é ü")});
    table.addRow({Cell::integer(-42), Cell::text(longText), Cell::number(0.1),
                  Cell::date(afternoon), Cell::boolean(false), Cell::text("€ 10,00 Ω")});
    // 536870911 is 2^29 - 1 and, in the next row, -536870912 is -2^29: the two ends of a signed
    // 30-bit integer. The rows after that, with 536870912 and -2^40, lie outside it.
    table.addRow({Cell::integer(536870911), Cell::text("linha 1\nlinha 2\tcom tab"),
                  Cell::number(1e-10), Cell::date(DateTime::fromDate(1900, 1, 15).days()),
                  Cell(), Cell::text("😀 fora do plano básico")});
    table.addRow({Cell::integer(-536870912), Cell::text("beyond the compact integer:"),
                  Cell::number(-0.5), Cell::date(DateTime::fromDate(1900, 3, 1).days())});
    table.addRow({Cell::integer(536870912), Cell(), Cell::number(1e15)});
    table.addRow({Cell::integer(-(std::int64_t(1) << 40)), Cell::text(""),
                  Cell::number(std::numeric_limits<double>::quiet_NaN()), Cell::date(0.0),
                  Cell(), Cell::text("NaN, zero date and '' are empty")});
    table.addRow({Cell::integer(7), Cell::text("a row longer than the captions"), Cell(), Cell(),
                  Cell(), Cell(), Cell::text("no caption above")});
    // An empty row still takes up a row number, so the row after it must not move up.
    table.addRow({});
    table.addRow({Cell(), Cell::number(std::numeric_limits<double>::infinity())});

    for (int i = 0; i < bulk; ++i) {
        // The date advances one day per row, and (i % 4) * 0.125 adds 0, 3, 6 or 9 hours, so every
        // fourth row is a pure date and the rest carry a time.
        sheet::Row row{Cell::integer(1000 + i), Cell::text("Descrição do item " + std::to_string(i)),
                       Cell::number(i * 1.25 - 1000), Cell::date(march15 + i + (i % 4) * 0.125),
                       Cell::boolean(i % 2 == 0)};
        // Every third row gets a sixth cell. Its € lies outside Latin-1 while "Descrição do item"
        // fits in it, so both sorts of text alternate among the strings.
        if (i % 3 == 0)
            row.push_back(Cell::text("Item € " + std::to_string(i)));
        table.addRow(std::move(row));
    }
    return table;
}

std::string repeat(const std::string& text, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// A file the reader refuses makes readBack throw, which fails the calling test before any
// comparison.
void expectReadsBack(Format format, const std::string& path, const sheet::Table& table)
{
    const ReadSheet read = readBack(format, path);
    EXPECT_EQ(read.warnings, "");
    EXPECT_EQ(read.name, table.sheetName());

    const auto diff = differences(expectedCells(table), read.cells);
    std::string shown;
    // Shows at most 20 differences, so that a fault repeated over thousands of cells stays
    // readable; the total is still printed.
    for (std::size_t i = 0; i < diff.size() && i < 20; ++i)
        shown += diff[i] + "\n";
    EXPECT_TRUE(diff.empty()) << diff.size() << " differences, the first:\n" << shown;

    for (std::size_t c = 0; c < table.columns().size(); ++c) {
        const double width = table.columns()[c].width;
        // A width of zero or less sets no expectation for that column.
        if (width <= 0)
            continue;
        // Leaves this function, not the calling test, before at() could throw for a missing
        // column.
        ASSERT_TRUE(read.widths.contains(int(c))) << "no width for column " << c;
        // XLSX adds the cell padding to the width it stores.
        EXPECT_NEAR(read.widths.at(int(c)), width, 1.0) << "column " << c;
    }
}

}
