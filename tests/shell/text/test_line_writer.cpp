#include "shell/text/line_writer.hpp"

#include "comma_locale.hpp"
#include "output_folder.hpp"
#include "tests/support/test_database.hpp"

#include "platform/db/cursor.hpp"
#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "platform/db/statement.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <memory>
#include <optional>
#include <string>

using namespace shell;
using texttest::readBytes;

namespace {

// Where the row comes from: a Query's current record (the writers' queries), a Cursor's
// current row (the streaming writers) or a prepared Statement's row (child registers). All
// must give the same bytes.
enum class RowSource { Query, Cursor, Statement };

std::string sourceName(RowSource source)
{
    switch (source) {
    case RowSource::Query:
        return "Query";
    case RowSource::Cursor:
        return "Cursor";
    case RowSource::Statement:
        return "Statement";
    }
    return "?";
}

const auto AllSources = testing::Values(RowSource::Query, RowSource::Cursor, RowSource::Statement);

class LineWriterFixture : public testing::Test {
protected:
    LineWriterFixture() : m_conn(m_clone.connect()) { m_database.attach(m_conn.get()); }
    ~LineWriterFixture() override { m_database.detach(); }

    // Writes the first row of `sql` with the line writer and returns the file's bytes. An
    // exception of the writer is handed to `onError` after the file is closed.
    std::string lineOf(RowSource source, const std::string& sql, int columns, const std::string& separator,
                       int mode, const std::function<void(const std::exception&)>& onError = {})
    {
        const std::string path = m_folder.file("line.txt");
        {
            TextFile file(path);
            try {
                if (source == RowSource::Query) {
                    db::Query query(m_database);
                    query.setSql(sql);
                    query.open();
                    GravaLinhaArquivo(query, columns, separator, file, mode);
                } else if (source == RowSource::Cursor) {
                    db::Cursor cursor(m_database, sql);
                    cursor.open();
                    GravaLinhaArquivo(cursor, columns, separator, file, mode);
                } else {
                    db::Statement statement(m_database, sql);
                    statement.execute();
                    GravaLinhaArquivo(statement, columns, separator, file, mode);
                }
                if (onError)
                    ADD_FAILURE() << "the writer raised nothing";
            } catch (const std::exception& e) {
                file.close();
                if (!onError)
                    throw;
                onError(e);
            }
            file.close();
        }
        return readBytes(path);
    }

    db::Database& database() { return m_database; }
    texttest::OutputFolder& folder() { return m_folder; }

private:
    testsupport::TestDatabase m_clone;
    testsupport::Connection m_conn;
    db::Database m_database;
    texttest::OutputFolder m_folder;
};

struct LineCase {
    const char* name;
    const char* sql;
    int columns;
    const char* separator;
    int mode;
    std::string expected;  // Windows-1252 bytes
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}


const char* const ThreeValues = "select 'A' a, ' ' b, '12,50' c";
const char* const EndMarkRow = "select '0000' a, 'X' b, '#FIM#' c, 'Y' d";
const char* const PaddedValues = "select E'\\t A \\t' a, E' \\x01B\\x02 ' b, 'C D' c";

const LineCase LineCases[] = {
    {"Mode1", ThreeValues, 3, "|", 1, "|A||12,50|\r\n"},
    {"Mode0", ThreeValues, 3, "|", 0, "A| |12,50\r\n"},
    {"Mode9", ThreeValues, 3, "|", 9, "A||12,50|\r\n"},
    {"OtherMode", ThreeValues, 3, "|", 5, "A| |12,50|\r\n"},
    {"NegativeModeIsOther", ThreeValues, 3, "|", -1, "A| |12,50|\r\n"},
    {"FewerColumnsThanTheRow", ThreeValues, 2, "|", 1, "|A||\r\n"},
    {"OneColumnMode0", ThreeValues, 1, "|", 0, "A\r\n"},
    {"OneColumnMode1", ThreeValues, 1, "|", 1, "|A|\r\n"},
    // A separator whose trimmed form is empty: nothing is trimmed, the line starts with it.
    {"BlankSeparator", ThreeValues, 3, " ", 1, " A   12,50 \r\n"},
    {"TabSeparatorMode9", PaddedValues, 3, "\t", 9, "\t A \t\t \x01" "B\x02 \tC D\t\r\n"},
    {"LongerSeparator", ThreeValues, 3, ";;", 1, ";;A;;;;12,50;;\r\n"},
    {"EndMarkMode1", EndMarkRow, 0, "|", 1, "|0000|X|\r\n"},
    {"EndMarkMode0", EndMarkRow, 0, "|", 0, "0000|X|\r\n"},
    {"EndMarkNegativeCount", EndMarkRow, -4, "|", 0, "0000|X|\r\n"},
    {"EndMarkMode9", "select ' 0000 ' a, '#FIM#' b", 0, "|", 9, "0000|\r\n"},
    {"EndMarkFirst", "select '#FIM#' a, 'Y' b", 0, "|", 1, "|\r\n"},
    {"EndMarkIsAValueWithACount", EndMarkRow, 4, "|", 1, "|0000|X|#FIM#|Y|\r\n"},
    {"PaddedEndMarkIsNoEndMark", "select ' #FIM#' a, '#FIM#' b", 0, "|", 0, " #FIM#|\r\n"},
    {"BlanksAndControlsTrimmedMode1", PaddedValues, 3, "|", 1, "|A|B|C D|\r\n"},
    {"BlanksAndControlsKeptMode0", PaddedValues, 3, "|", 0, "\t A \t| \x01" "B\x02 |C D\r\n"},
    // A line break inside a value would split the register line.
    {"LineBreaksInsideValues", "select E'a\\r\\nb' a, E'\\nc' b", 2, "|", 0, "a  b| c\r\n"},
    {"LineBreaksAtTheEndsTrimmed", "select E'a\\r\\nb' a, E'\\nc\\r\\n' b", 2, "|", 1, "|a  b|c|\r\n"},
    // A separator inside a value would add a field: each becomes a blank, before trimming.
    {"SeparatorInsideValueMode1", "select 'a|b' a, '|c|' b", 2, "|", 1, "|a b|c|\r\n"},
    {"SeparatorInsideValueMode0", "select 'a|b' a, 'c|' b", 2, "|", 0, "a b|c \r\n"},
    {"LongerSeparatorInsideValue", "select 'a;;b;c' a", 1, ";;", 1, ";;a b;c;;\r\n"},
    {"NullsAreEmpty", "select 'A' a, cast(null as varchar) b, 'C' c", 3, "|", 1, "|A||C|\r\n"},
    {"NullsAreEmptyMode0", "select cast(null as text) a, 'B' b, cast(null as text) c", 3, "|", 0, "|B|\r\n"},
    {"NullIsNoEndMark", "select cast(null as text) a, '#FIM#' b", 0, "|", 1, "||\r\n"},
    // Values that the query leaves unformatted take the module's texts.
    {"UnformattedValues",
     "select cast(12.50 as numeric) a, 7 b, cast(-3 as int8) c, cast(2.5 as float8) d, date '2024-01-31' e,"
     " timestamp '2024-01-31 10:20:30' f, timestamp '2024-02-01 00:00:00' g, true h",
     8, "|", 1, "|12,5|7|-3|2,5|31/01/2024|31/01/2024 10:20:30|01/02/2024|True|\r\n"},
    {"Windows1252Bytes", "select 'ação' a, '€' b, 'Ж' c", 3, "|", 1, "|a\xE7\xE3o|\x80|?|\r\n"},
};

class LineForms : public LineWriterFixture,
                  public testing::WithParamInterface<std::tuple<LineCase, RowSource>> {};

TEST_P(LineForms, WritesTheLine)
{
    const auto& [c, source] = GetParam();
    EXPECT_EQ(lineOf(source, c.sql, c.columns, c.separator, c.mode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LineForms,
    testing::Combine(testing::ValuesIn(LineCases), AllSources),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + sourceName(std::get<1>(info.param));
    });

struct MissingColumnCase {
    const char* name;
    const char* sql;
    int columns;
    int mode;
    int missingIndex;
    std::string written;  // what stays in the file: no line end
};

void PrintTo(const MissingColumnCase& c, std::ostream* os)
{
    *os << c.name;
}


const MissingColumnCase MissingColumnCases[] = {
    {"NoEndMark", "select 'A' a, 'B' b", 0, 1, 2, "|A|B|"},
    {"NoEndMarkMode0", "select 'A' a, 'B' b", 0, 0, 2, "A|B|"},
    {"CountBeyondTheRow", "select 'A' a", 3, 1, 1, "|A|"},
};

class MissingColumn : public LineWriterFixture,
                      public testing::WithParamInterface<std::tuple<MissingColumnCase, RowSource>> {};

TEST_P(MissingColumn, RaisesAfterWritingWhatItCould)
{
    const auto& [c, source] = GetParam();
    int raisedIndex = -1;
    const std::string written = lineOf(source, c.sql, c.columns, "|", c.mode, [&](const std::exception& e) {
        const auto* error = dynamic_cast<const FieldIndexOutOfRange*>(&e);
        ASSERT_NE(error, nullptr) << e.what();
        raisedIndex = error->index();
        EXPECT_NE(std::string(e.what()).find(std::to_string(c.missingIndex)), std::string::npos);
    });
    EXPECT_EQ(raisedIndex, c.missingIndex);
    EXPECT_EQ(written, c.written);
}

INSTANTIATE_TEST_SUITE_P(Rows, MissingColumn,
    testing::Combine(testing::ValuesIn(MissingColumnCases), AllSources),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + sourceName(std::get<1>(info.param));
    });

using LineWriter = LineWriterFixture;

// What a number mask that could not hold its value leaves, and texts that only look like it.
TEST(MaskOverflow, TellsTheMasksHashesFromTexts)
{
    struct Caso {
        const char* texto;
        std::optional<std::string> valor;  // nullopt: no overflow
    };
    for (const Caso& caso : {Caso{"################,##", ""}, Caso{"-################.##", ""}, Caso{"###", ""},
                             Caso{"##", ""}, Caso{"#", std::nullopt}, Caso{"-#", std::nullopt}, Caso{"#(5)", std::nullopt},
                             Caso{"################,##(12345678901234567,00)", "12345678901234567,00"},
                             Caso{"#################,##########(-1e+20)", "-1e+20"}, Caso{"#FIM#", std::nullopt},
                             Caso{"#12", std::nullopt}, Caso{"##(1", std::nullopt}, Caso{"##()", std::nullopt},
                             Caso{"##(1)(2)", std::nullopt}, Caso{"-", std::nullopt}, Caso{",##", std::nullopt},
                             Caso{"12,00", std::nullopt}}) {
        EXPECT_EQ(maskOverflow(caso.texto), caso.valor) << caso.texto;
    }
}

// A value its mask could not hold, as the server writes it, never reaches the file: the writer
// names its column and, after efd_decimal's form, the value; a text that only starts with "#",
// a stored text of "#" alone, or a "#" alone of any column, is written.
class ValueTooWideForItsMask : public LineWriterFixture, public testing::WithParamInterface<RowSource> {};

TEST_P(ValueTooWideForItsMask, RaisesNamingColumnAndValue)
{
    struct Caso {
        const char* sql;
        int column;
        std::string value;
    };
    for (const Caso& caso :
         {Caso{"select '5220' a, to_char(1e16, ' 9999999999999990.00') b", 1, ""},
          Caso{"select '5220' a, '1,00' b, '-################,##(-100000000000000000,00)' c", 2,
               "-100000000000000000,00"},
          Caso{"select '1400' a, CAST('########,###(123456789,123)' AS varchar) b", 1, "123456789,123"}}) {
        std::optional<ValueTooWide> raised;
        lineOf(GetParam(), caso.sql, 0, "|", 1, [&](const std::exception& e) {
            const auto* error = dynamic_cast<const ValueTooWide*>(&e);
            ASSERT_NE(error, nullptr) << e.what();
            raised = *error;
        });
        ASSERT_TRUE(raised) << caso.sql;
        EXPECT_EQ(raised->column(), caso.column);
        EXPECT_EQ(raised->value(), caso.value);
    }
    EXPECT_EQ(lineOf(GetParam(), "select '#12' a, '#' || 'A' b, '#FIM#' c", 0, "|", 1), "|#12|#A|\r\n");
    // A stored text of "#" alone (a varchar or char column) is no number's form, nor is one "#"
    // of a text expression (an observation of "#"), which no mask of one position gives.
    EXPECT_EQ(lineOf(GetParam(), "select CAST('#' AS text) a, btrim(CAST(' -# ' AS varchar)) b", 2, "|", 1),
              "|#|-#|\r\n");
    EXPECT_EQ(lineOf(GetParam(), "select CAST('###' AS varchar) a, CAST('##,##' AS char(5)) b", 2, "|", 1),
              "|###|##,##|\r\n");
}

INSTANTIATE_TEST_SUITE_P(Rows, ValueTooWideForItsMask, AllSources,
                         [](const auto& info) { return sourceName(info.param); });

// PGVAT's texts keep their record on its line and its fields apart: every control character
// is a blank there, not only CR and LF.
TEST_F(LineWriter, ControlsAsBlanksForTheTextsThatAskIt)
{
    const std::string path = folder().file("controls.txt");
    {
        TextFile file(path);
        db::Query query(database());
        query.setSql("select E'a\\tb\\x01c' a, E'd\\r\\ne' b");
        query.open();
        GravaLinhaArquivo(query, 2, "|", file, LineMode::Plain, TextFile::LineBreaks::ControlsAsBlanks);
        GravaLinhaArquivo(query, 2, "|", file, LineMode::Plain);
        file.close();
    }
    EXPECT_EQ(readBytes(path), "a b c|d  e\r\na\tb\x01" "c|d  e\r\n");
}

// Rows of many fetch batches, each written as it arrives, against the same lines built by
// the server.
TEST_F(LineWriter, CursorStreamsEveryRowAcrossBatches)
{
    const char* rows = "select 'C170' reg, g num, 'ITEM ' || g item, to_char(g * 1.5, 'FM999990.00') vl"
                       " from generate_series(1, 4500) g order by g";
    const std::string path = folder().file("lines.txt");
    TextFile file(path);
    db::Cursor cursor(database(), rows);
    cursor.setBatchSize(1000);
    for (cursor.open(); !cursor.eof(); cursor.next())
        GravaLinhaArquivo(cursor, 4, "|", file, LineMode::Register);
    file.close();

    const std::string expected = testsupport::scalar(database().handle(),
        "select string_agg('|C170|' || g || '|ITEM ' || g || '|' || to_char(g * 1.5, 'FM999990.00') || '|', "
        "E'\\r\\n' order by g) || E'\\r\\n' from generate_series(1, 4500) g");
    EXPECT_EQ(readBytes(path), expected);
}

// The views hand the server's text out as it is for text and integer columns and format the
// rest; for every type the line must carry exactly the db layer's asString.
TEST_F(LineWriter, ValuesAreTheDbLayersText)
{
    const char* sql =
        "select cast(-7 as int2) a, cast(123456 as int4) b, cast(-9007199254740993 as int8) c, 'txt' d,"
        " cast('var' as varchar(10)) e, cast('ch' as char(4)) f, cast(12345678901234.5678 as numeric) g,"
        " cast(0.1 as float4) h, cast(1e20 as float8) i, date '1899-12-30' j,"
        " timestamp '2024-12-31 23:59:59' k, time '10:20:30' l, false m, cast('AB' as bytea) n";
    db::Cursor cursor(database(), sql);
    cursor.open();
    std::string expected;
    for (int i = 0; i < cursor.fieldCount(); ++i)
        expected += cursor.field(i).asString() + (i + 1 < cursor.fieldCount() ? "|" : "\r\n");
    cursor.close();
    ASSERT_NE(expected.find("12345678901234,5678"), std::string::npos) << expected;
    for (RowSource source : {RowSource::Query, RowSource::Cursor, RowSource::Statement})
        EXPECT_EQ(lineOf(source, sql, 14, "|", LineMode::Plain), expected) << sourceName(source);
}

// The machine's locale must not change a byte: decimal separators, dates and the encoding
// of the file stay as they are under a comma-decimal locale.
TEST_F(LineWriter, LocaleChangesNoByte)
{
    const char* sql = "select cast(12.50 as numeric) a, cast(2.5 as float8) b, 1234567 c, date '2024-01-31' d, 'ação' e,"
                      " timestamp '2024-01-31 10:20:30' f";
    const std::string expected = "|12,5|2,5|1234567|31/01/2024|a\xE7\xE3o|31/01/2024 10:20:30|\r\n";
    ASSERT_EQ(lineOf(RowSource::Query, sql, 6, "|", 1), expected);

    const texttest::CommaDecimalLocale locale;
    if (locale.name().empty())
        GTEST_SKIP() << "no comma-decimal locale (pt_BR or de_DE) installed or compilable";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");

    EXPECT_EQ(lineOf(RowSource::Query, sql, 6, "|", 1), expected) << locale.name();
    EXPECT_EQ(lineOf(RowSource::Cursor, sql, 6, "|", 1), expected) << locale.name();
    EXPECT_EQ(lineOf(RowSource::Statement, sql, 6, "|", 1), expected) << locale.name();
}

}
