// What only the XLS writer has: its string table split over CONTINUE records, the sheet's
// size limits and the compound file around the workbook.

#include "read_back.hpp"
#include "sheet_fixture.hpp"

#include "platform/sheet/detail/compound_file.hpp"
#include "platform/sheet/export_error.hpp"
#include "platform/sheet/xls_writer.hpp"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using sheet::Cell;
using sheettest::Format;

namespace {

// --- The string table at the end of a record ---------------------------------------------------

struct RecordEnd {
    const char* name;
    std::size_t roomLeft;   // bytes left in the SST record after the first string
    std::string character;  // of the second string: one byte or two in the file
};

class StringTableSplit : public testing::TestWithParam<RecordEnd> {
protected:
    sheettest::TempFolder m_folder;
};

TEST_P(StringTableSplit, KeepsEveryTextWhole)
{
    // The SST record holds 8224 bytes: 8 of counts, then 3 of header and one byte per
    // character of the first, single-byte string.
    const std::size_t firstLength = 8224 - 8 - 3 - GetParam().roomLeft;
    sheet::Table table;
    table.addRow({Cell::text(sheettest::repeat("a", firstLength))});
    table.addRow({Cell::text(sheettest::repeat(GetParam().character, 5000))});
    table.addRow({Cell::text("fim")});
    const std::string path = m_folder.path("split.xls");
    sheet::writeXls(path, table);
    sheettest::expectReadsBack(Format::Xls, path, table);
}

INSTANTIATE_TEST_SUITE_P(
    RecordEnds, StringTableSplit,
    testing::Values(RecordEnd{"FullRecord", 0, "b"}, RecordEnd{"NoRoomForTheCount", 1, "b"},
                    RecordEnd{"NoRoomForTheFlags", 2, "b"},
                    RecordEnd{"HeaderButNoCharacter", 3, "b"},
                    RecordEnd{"HeaderAndOneCharacter", 4, "b"},
                    RecordEnd{"Utf16HeaderButNoCharacter", 3, "€"},
                    RecordEnd{"Utf16HalfACharacter", 4, "€"},
                    RecordEnd{"Utf16OneCharacter", 5, "€"},
                    RecordEnd{"Utf16OneAndAHalfCharacters", 6, "€"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The limits of an XLS sheet ----------------------------------------------------------------

struct SheetSize {
    const char* name;
    std::size_t rows;
    std::size_t columns;
    bool fits;
};

class XlsLimits : public testing::TestWithParam<SheetSize> {
protected:
    sheettest::TempFolder m_folder;
};

TEST_P(XlsLimits, TableBeyondTheSheetIsRefusedBeforeAnythingIsWritten)
{
    const SheetSize size = GetParam();
    sheet::Table table;
    for (std::size_t c = 0; c < size.columns; ++c)
        table.addColumn("C" + std::to_string(c));
    for (std::size_t r = 0; r < size.rows; ++r)
        table.addRow({Cell::integer(std::int64_t(r))});
    const std::string path = m_folder.path("limits.xls");

    if (!size.fits) {
        EXPECT_THROW(sheet::writeXls(path, table), sheet::ExportError);
        EXPECT_FALSE(std::filesystem::exists(path));
        return;
    }
    sheet::writeXls(path, table);
    const auto read = sheettest::readBack(Format::Xls, path);
    EXPECT_EQ(read.warnings, "");
    EXPECT_TRUE(read.cells.contains({0, int(size.columns) - 1}));
    ASSERT_TRUE(read.cells.contains({int(size.rows), 0}));
    EXPECT_EQ(read.cells.at({int(size.rows), 0}).number, double(size.rows - 1));
}

INSTANTIATE_TEST_SUITE_P(Sizes, XlsLimits,
                         testing::Values(SheetSize{"LastRow", 65535, 1, true},
                                         SheetSize{"OneRowTooMany", 65536, 1, false},
                                         SheetSize{"LastColumn", 1, 256, true},
                                         SheetSize{"OneColumnTooMany", 1, 257, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XlsLimits, RowWiderThanTheSheetIsRefused)
{
    sheettest::TempFolder folder;
    sheet::Table table;
    table.addRow(sheet::Row(257, Cell::integer(1)));
    EXPECT_THROW(sheet::writeXls(folder.path("wide.xls"), table), sheet::ExportError);
}

// --- The compound file -------------------------------------------------------------------------

// Sizes at the container's boundaries: the mini-stream cutoff, the sector size, the FAT
// growing a second sector, the last FAT sector the header lists (109) and the DIFAT sectors
// beyond it (one, then a chain of two whose second lists FAT sectors of the stream).
class CompoundFile : public testing::TestWithParam<std::size_t> {
protected:
    sheettest::TempFolder m_folder;
};

TEST_P(CompoundFile, ReaderFindsTheStreamWithItsBytes)
{
    std::vector<std::uint8_t> stream(GetParam());
    std::uint32_t seed = 12345;
    for (auto& b : stream) {
        seed = seed * 1103515245u + 12345u;
        b = std::uint8_t(seed >> 24);
    }
    const auto file = sheet::detail::compoundFile("Workbook", stream);
    ASSERT_EQ(file.size() % 512, 0u);
    const std::string path = m_folder.path("container.bin");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));

    // Streams below the mini-stream cutoff come back padded with zeros to it.
    std::vector<std::uint8_t> expected = stream;
    expected.resize(std::max<std::size_t>(stream.size(), 4096), 0);
    const QByteArray sha = QCryptographicHash::hash(
        QByteArrayView(expected.data(), qsizetype(expected.size())), QCryptographicHash::Sha256);

    const auto read = sheettest::readStream(path, "Workbook");
    EXPECT_EQ(read.warnings, "");
    EXPECT_EQ(read.size, (long long)expected.size());
    EXPECT_EQ(read.sha256, sha.toHex().toStdString());
}

constexpr std::size_t Sector = 512;
INSTANTIATE_TEST_SUITE_P(
    Sizes, CompoundFile,
    testing::Values(std::size_t(0), std::size_t(1), std::size_t(4095), std::size_t(4096),
                    std::size_t(4097), 126 * Sector, 126 * Sector + 1, 127 * Sector,
                    13842 * Sector, 13842 * Sector + 1, 30300 * Sector + 7),
    [](const auto& info) { return "Bytes" + std::to_string(info.param); });

}
