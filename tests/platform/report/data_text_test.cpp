// What data texts, totals and system texts print: the db layer's formats, never the
// machine's locale.

#include "platform/db/date_time.hpp"
#include "platform/db/errors.hpp"
#include "platform/report/errors.hpp"
#include "platform/report/report.hpp"
#include "tests/platform/report/report_fixture.hpp"

namespace {

using namespace report;

// One value, the mask applied to it and the text expected on the page. The expression is pasted
// into SQL, so its cast decides the field type being formatted.
struct FormatCase {
    const char* name;
    const char* expression;
    const char* mask;
    const char* shown;  // "" prints nothing
};

// The database fixture already brings the testing::Test base, so the parameter comes through
// WithParamInterface. TestWithParam would add a second one.
class DataTextFormat : public reporttest::ReportDbTest,
                       public ::testing::WithParamInterface<FormatCase> {};

TEST_P(DataTextFormat, PrintsTheValueThroughTheMask)
{
    const FormatCase& c = GetParam();
    // The column is aliased to v so that one data text serves every expression. The query is
    // declared before the report, which holds only a raw pointer to it, and so outlives it.
    auto row = query(std::string("select ") + c.expression + " as v");
    Report report;
    report.setQuery(row.get());
    report.detail().addDataText("v", 0, 0, 60).setDisplayFormat(c.mask);

    const QStringList lines = reporttest::allLines(*report.pages());

    // An empty expected text means no line at all, not a blank line. fromUtf8 is needed for
    // accented texts such as "Não".
    EXPECT_EQ(lines, *c.shown ? QStringList({QString::fromUtf8(c.shown)}) : QStringList());
}

// Masks are written with a comma for thousands and a point for decimals, while the output swaps
// them: 1234.5 through "#,##0.00" gives "1.234,50". The 17-digit value lies above 2 to the power
// 53, so its ",25" would be lost if the formatting went through a double.
INSTANTIATE_TEST_SUITE_P(
    Masks, DataTextFormat,
    ::testing::Values(
        FormatCase{"NumericWithThousands", "cast(1234.5 as numeric)", "#,##0.00", "1.234,50"},
        FormatCase{"NumericWithoutMask", "cast(1234.50 as numeric)", "", "1234,5"},
        FormatCase{"NumericBeyondDouble", "cast(12345678901234567.25 as numeric)", "0.00",
                   "12345678901234567,25"},
        FormatCase{"NullPrintsNothing", "cast(null as numeric)", "#,##0.00", ""},
        FormatCase{"IntegerWithLeadingZeros", "7", "000", "007"},
        FormatCase{"Double", "cast(0.1 as float8)", "0.00", "0,10"},
        FormatCase{"Date", "date '2024-03-05'", "dd/mm/yyyy", "05/03/2024"},
        FormatCase{"DateTime", "timestamp '2024-03-05 14:30:00'", "dd/mm/yyyy hh:nn", "05/03/2024 14:30"},
        FormatCase{"BooleanTrue", "true", "Sim;Não", "Sim"},
        FormatCase{"BooleanFalse", "false", "Sim;Não", "Não"},
        FormatCase{"TextIgnoresANumberMask", "'texto'", "#,##0.00", "texto"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

class DataTexts : public reporttest::ReportDbTest {};

TEST_F(DataTexts, WithoutAMaskTheFieldsOwnDisplayFormatApplies)
{
    auto row = query("select cast(1234.5 as numeric) as valor");
    // The field's format is set in afterOpen because the query is not open yet at this point. The
    // report opens it while producing the pages.
    row->afterOpen = [](db::Query& q) { q.fieldByName("valor").setDisplayFormat("#,0.00"); };
    Report report;
    report.setQuery(row.get());
    report.detail().addDataText("valor", 0, 0, 60);

    EXPECT_EQ(reporttest::allLines(*report.pages()), QStringList({"1.234,50"}));
}

TEST_F(DataTexts, FormatterOfTheCallerWinsOverTheMask)
{
    auto row = query("select '12345678000195' as cgc");
    Report report;
    report.setQuery(row.get());
    DataText& cgc = report.detail().addDataText("cgc", 0, 0, 60);
    cgc.setDisplayFormat("#,##0.00");
    // The caller's function replaces the mask entirely. It cuts 14 digits into 2, 3, 3, 4 and 2,
    // so 12345678000195 becomes 12.345.678/0001-95. Text shorter than 12 characters would make
    // substr throw std::out_of_range.
    cgc.setFormatter([](const db::Field& field) {
        const std::string d = field.asString();
        return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4)
            + "-" + d.substr(12);
    });

    EXPECT_EQ(reporttest::allLines(*report.pages()), QStringList({"12.345.678/0001-95"}));
}

TEST_F(DataTexts, UnknownFieldAndMissingPipelineThrow)
{
    auto row = query("select 1 as n");
    Report withPipeline;
    withPipeline.setQuery(row.get());
    // Adding a text for an unknown field is accepted. The name is resolved only when pages() runs,
    // which then throws and leaves the report marked as not produced.
    withPipeline.detail().addDataText("nada", 0, 0, 20);
    EXPECT_THROW(withPipeline.pages(), db::FieldNotFound);
    EXPECT_FALSE(withPipeline.produced());

    Report without;
    without.detail().addDataText("n", 0, 0, 20);
    EXPECT_THROW(without.pages(), ReportError);
}

TEST_F(DataTexts, SumsAreExactOverNumericValues)
{
    // Ten times 0.1 must give exactly 1, where adding doubles would give 0.9999999999999999. The
    // extra null row adds nothing to the sum.
    auto rows = query("select cast(0.1 as numeric) as v from generate_series(1, 10)"
                      " union all select cast(null as numeric)");
    Report report;
    report.setQuery(rows.get());
    report.summary().addCalcText(Aggregate::Sum, "v", 0, 0, 30);
    // Count takes no field name and counts records, so the null row is included: 11 records print
    // as "011" through the mask. Both texts sit at the same height and therefore read as one line,
    // "1 011".
    report.summary().addCalcText(Aggregate::Count, {}, 40, 0, 30).setDisplayFormat("000");

    EXPECT_EQ(reporttest::allLines(*report.pages()), QStringList({"1 011"}));
}

struct SystemCase {
    const char* name;
    SystemValue value;
    const char* format;  // nullptr keeps the kind's own
    const char* shown;
};

// Needs no database: a report without data texts can be produced with no query set.
class SystemTexts : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemTexts, ShowThePrintMomentAndThePages)
{
    const SystemCase& c = GetParam();
    Report report;
    // A fixed print moment makes the date and time cases independent of the clock.
    report.setPrintDateTime(db::DateTime::fromParts(2024, 3, 5, 14, 30, 15));
    // Two pages: a title as high as the first page's room, then the footer's page.
    report.title().setHeight(280);
    report.detail().setHeight(10);
    report.pageFooter().setHeight(5);
    SystemText& text = report.pageFooter().addSystemText(c.value, 0, 0, 80);
    if (c.format)
        text.setFormat(QString::fromUtf8(c.format));

    const auto lines = reporttest::linesPerPage(*report.pages());

    ASSERT_EQ(lines.size(), 2u);
    // The last page holds nothing but the footer, so its single line is the system text under
    // test.
    EXPECT_EQ(lines.back(), QStringList({QString::fromUtf8(c.shown)}));
}

// In a page format %1 is the page and %2 the page count, so "Pág. %1/%2" gives "Pág. 2/2" on the
// second page. The default PrintDateTime stops at the minutes, while PrintTime shows the seconds
// as well.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SystemTexts,
    ::testing::Values(
        SystemCase{"PageNumber", SystemValue::PageNumber, nullptr, "2"},
        SystemCase{"PageCount", SystemValue::PageCount, nullptr, "2"},
        SystemCase{"PageNofM", SystemValue::PageNofM, nullptr, "Página 2 de 2"},
        SystemCase{"PageNofMOwnFormat", SystemValue::PageNofM, "Pág. %1/%2", "Pág. 2/2"},
        SystemCase{"PrintDate", SystemValue::PrintDate, nullptr, "05/03/2024"},
        SystemCase{"PrintTime", SystemValue::PrintTime, nullptr, "14:30:15"},
        SystemCase{"PrintDateTime", SystemValue::PrintDateTime, nullptr, "05/03/2024 14:30"}),
    [](const ::testing::TestParamInfo<SystemCase>& info) { return std::string(info.param.name); });

}
