/*
 * Exports tables as XLSX and XLS and judges the files by what an outside reader makes of them.
 * Tests of content share one path: build a table, name a file in the fixture's own temporary
 * folder, write it with sheettest::write, then read it back and compare. Their format is a test
 * parameter, so the same body runs for both writers. The others aim at paths that cannot be
 * written, or drive sheet::XlsxWriter directly to pin what happens when it is dropped without
 * close() or used after it.
 */
#include "read_back.hpp"
#include "sheet_fixture.hpp"

#include "platform/sheet/export_error.hpp"
#include "platform/sheet/xlsx_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using sheet::Cell;
using sheettest::Format;

namespace {

// GoogleTest accepts only letters, digits and underscores here and needs a distinct name per
// parameter; the bare extensions "xlsx" and "xls" meet both rules.
std::string formatName(const testing::TestParamInfo<Format>& info)
{
    return sheettest::extension(info.param);
}

class Export : public testing::TestWithParam<Format> {
protected:
    std::string file(const std::string& stem) const
    {
        // GetParam() is valid only while a parameterized test runs, so the path is built on
        // request and not stored by a constructor.
        return m_folder.path(stem + "." + sheettest::extension(GetParam()));
    }

    // GoogleTest builds a new fixture object for each test, so every run has its own folder, and
    // QTemporaryDir deletes it with the fixture.
    sheettest::TempFolder m_folder;
};

TEST_P(Export, ReadsBackEveryCellWithItsTypeAndFormat)
{
    const sheet::Table table = sheettest::everyKindOfCell();
    const std::string path = file("relatorio");
    sheettest::write(GetParam(), path, table);
    sheettest::expectReadsBack(GetParam(), path, table);
}

TEST_P(Export, TableOfCaptionsOnlyIsAValidFile)
{
    sheet::Table table("Vazio");
    table.addColumn("Código", 10);
    table.addColumn("Descrição");
    const std::string path = file("captions");
    sheettest::write(GetParam(), path, table);
    sheettest::expectReadsBack(GetParam(), path, table);
}

TEST_P(Export, TableWithoutColumnsOrRowsIsAValidFile)
{
    // No name, no columns and no rows. The results are compared with literals instead of through
    // expectReadsBack, which pins the fallback name "Planilha1" itself and not merely its
    // agreement with table.sheetName().
    const sheet::Table table;
    const std::string path = file("nothing");
    sheettest::write(GetParam(), path, table);
    const auto read = sheettest::readBack(GetParam(), path);
    EXPECT_EQ(read.name, "Planilha1");
    EXPECT_TRUE(read.cells.empty());
    EXPECT_EQ(read.warnings, "");
}

TEST_P(Export, OverwritesAnExistingFile)
{
    const std::string path = file("again");
    // The temporary stream closes at the end of this statement, so the filler is on disk before
    // the export starts. Its 100000 bytes are there so that a writer which failed to shorten the
    // old file would leave a tail of x behind the new content.
    std::ofstream(path) << std::string(100000, 'x');
    sheet::Table table;
    table.addColumn("Único");
    sheettest::write(GetParam(), path, table);
    sheettest::expectReadsBack(GetParam(), path, table);
}

TEST_P(Export, SheetNameIsCleanedToOneTheReaderAccepts)
{
    sheet::Table table("Apuração: 01/2024 [ICMS] * período completo");
    table.addColumn("Código");
    table.addRow({Cell::integer(1)});
    const std::string path = file("name");
    sheettest::write(GetParam(), path, table);
    // Each of the five forbidden characters (: / [ ] *) becomes an underscore, then the name is
    // cut to 31 characters, which ends it inside "período". The limit is not in bytes: the kept
    // name takes 34 in UTF-8, because ç, ã and í need two each.
    EXPECT_EQ(table.sheetName(), "Apuração_ 01_2024 _ICMS_ _ perí");
    sheettest::expectReadsBack(GetParam(), path, table);
}

INSTANTIATE_TEST_SUITE_P(Formats, Export, testing::Values(Format::Xlsx, Format::Xls), formatName);

// --- Texts beyond what a cell holds ----------------------------------------------------------

struct LongText {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string text;
    // Counted in UTF-16 units, not bytes or characters: "é" and "€" count one each, "😀" counts
    // two.
    std::size_t keptUtf16Units;
};

class LongTexts : public testing::TestWithParam<std::tuple<Format, LongText>> {
protected:
    sheettest::TempFolder m_folder;
};

TEST_P(LongTexts, AreCutAtTheCellLimitOnWholeCharacters)
{
    const auto& [format, c] = GetParam();
    sheet::Table table;
    table.addColumn("Texto");
    table.addRow({Cell::text(c.text)});
    // A short text after the cut one shows that the shortened string leaves the reader in step for
    // what follows it.
    table.addRow({Cell::text("after the long one")});
    const std::string path = m_folder.path(std::string("long.") + sheettest::extension(format));
    sheettest::write(format, path, table);

    const auto read = sheettest::readBack(format, path);
    // Stops the test with a clear message; without it, at() below would throw std::out_of_range
    // when the cell is missing.
    ASSERT_TRUE(read.cells.contains({1, 0}));
    // QString stores UTF-16, so its size() gives the very unit the limit is expressed in.
    const QString text = QString::fromStdString(read.cells.at({1, 0}).text);
    EXPECT_EQ(std::size_t(text.size()), c.keptUtf16Units);
    // The length alone would not notice altered characters; being a prefix of the original shows
    // that the text was only cut.
    EXPECT_TRUE(QString::fromStdString(c.text).startsWith(text));
    EXPECT_EQ(read.cells.at({2, 0}).text, "after the long one");
}

// Two formats by four texts give eight tests. PairAtTheLimit holds 32766 + 2 = 32768 units, one
// too many; keeping 32767 would split the emoji's surrogate pair, so the whole pair goes and 32766
// units remain.
INSTANTIATE_TEST_SUITE_P(
    Formats, LongTexts,
    testing::Combine(
        testing::Values(Format::Xlsx, Format::Xls),
        testing::Values(
            LongText{"Latin1", sheettest::repeat("é", 40000), 32767},
            // Two bytes a character: the text spans several CONTINUE records.
            LongText{"Utf16", sheettest::repeat("€", 40000), 32767},
            LongText{"ExactlyAtTheLimit", sheettest::repeat("a", 32767), 32767},
            // A character outside the basic plane needs two units: it may not be halved.
            LongText{"PairAtTheLimit", sheettest::repeat("a", 32766) + "😀", 32766})),
    [](const auto& info) {
        return sheettest::extension(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

// --- Errors ------------------------------------------------------------------------------------

struct BadPath {
    const char* name;
    // Returns the path without its extension, which the test appends. It is a function and not a
    // string because the temporary folder exists only once the test runs; the lambdas must stay
    // free of captures to convert to this pointer type.
    std::string (*make)(const sheettest::TempFolder&);
};

class UnwritablePath : public testing::TestWithParam<std::tuple<Format, BadPath>> {
protected:
    sheettest::TempFolder m_folder;
};

TEST_P(UnwritablePath, ThrowsExportErrorNamingThePath)
{
    const auto& [format, bad] = GetParam();
    const std::string path = bad.make(m_folder) + "." + sheettest::extension(format);
    sheet::Table table;
    table.addColumn("Código");
    table.addRow({Cell::integer(1)});
    try {
        sheettest::write(format, path, table);
        // Reached only when the export succeeds. An exception of another type is not caught below,
        // and GoogleTest then fails the test as well.
        FAIL() << "no error for " << path;
    } catch (const sheet::ExportError& e) {
        EXPECT_EQ(e.path(), path);
        // The message has to carry the path by itself, since what() may be all that a caller
        // shows.
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_FALSE(e.reason().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, UnwritablePath,
    testing::Combine(testing::Values(Format::Xlsx, Format::Xls),
                     testing::Values(
                         BadPath{"MissingFolder",
                                 [](const sheettest::TempFolder& f) {
                                     // The parent folder is never created, so the case also
                                     // requires that the export does not create it.
                                     return f.path("no such folder/export");
                                 }},
                         BadPath{"ParentIsAFile",
                                 [](const sheettest::TempFolder& f) {
                                     std::ofstream(f.path("plain")) << "x";
                                     return f.path("plain/export");
                                 }},
                         BadPath{"PathIsAFolder",
                                 [](const sheettest::TempFolder& f) {
                                     // Both folders are made because this function is not told the
                                     // format; the test then appends either extension and hits an
                                     // existing folder.
                                     std::filesystem::create_directories(f.path("folder.xlsx"));
                                     std::filesystem::create_directories(f.path("folder.xls"));
                                     return f.path("folder");
                                 }})),
    [](const auto& info) {
        return sheettest::extension(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

// --- Streaming to XLSX ---------------------------------------------------------------------------

TEST(XlsxWriter, AbandonedWriterLeavesNoFile)
{
    sheettest::TempFolder folder;
    const std::string path = folder.path("abandoned.xlsx");
    {
        // The inner block ends the writer's life before the check, so its destructor has run, with
        // a row added and close() never called.
        const sheet::Column columns[] = {{"Código", 8}};
        sheet::XlsxWriter writer(path, "Parcial", columns);
        writer.addRow(std::vector{Cell::integer(1)});
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(XlsxWriter, RowsAfterCloseAreAUsageError)
{
    sheettest::TempFolder folder;
    const sheet::Column columns[] = {{"Código", 8}};
    sheet::XlsxWriter writer(folder.path("closed.xlsx"), "Fechada", columns);
    // A successful close() is final: both a further row and a second close() must throw
    // std::logic_error.
    writer.close();
    EXPECT_THROW(writer.addRow(std::vector{Cell::integer(1)}), std::logic_error);
    EXPECT_THROW(writer.close(), std::logic_error);
}

}
