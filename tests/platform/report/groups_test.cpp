// Groups over a pipeline: breaks, nesting, totals per group, footers on the group's last
// record, keeping a group together and starting groups on new pages.

#include "platform/report/report.hpp"
#include "tests/platform/report/report_fixture.hpp"

namespace {

using namespace report;
using reporttest::allLines;

// Holds the query and the report together so that helpers, key functions and test bodies all work
// on the same pair.
class Groups : public reporttest::ReportDbTest {
protected:
    // Both arguments are SQL text, and the columns must include n, which sets the record order and
    // fills the detail line. Rows of one group must be adjacent in that order, because a group
    // breaks whenever its key changes.
    void useRows(const std::string& values, const std::string& columns)
    {
        m_rows = query("select * from (values " + values + ") r(" + columns + ") order by n");
        m_report.setQuery(m_rows.get());
        m_report.detail().setHeight(5);
        m_report.detail().addDataText("n", 0, 0, 20);
    }

    // "Grupo <key>" over the group, "Fim <key> <n of the last record> <count> <sum>" under it.
    void frame(Group& group, const std::string& keyField, const QString& caption)
    {
        // Items at the same height read as one line from left to right. For group A with records 1
        // and 2 the footer gives "Fim A 2 2 3": the key, the last n, the count and the sum.
        group.header().setHeight(5);
        group.header().addLabel(caption, 0, 0, 20);
        group.header().addDataText(keyField, 20, 0, 20);
        group.footer().setHeight(5);
        group.footer().addLabel(QStringLiteral("Fim"), 0, 0, 20);
        group.footer().addDataText(keyField, 20, 0, 20);
        group.footer().addDataText("n", 40, 0, 20);
        group.footer().addCalcText(Aggregate::Count, {}, 60, 0, 20);
        group.footer().addCalcText(Aggregate::Sum, "n", 80, 0, 20);
    }

    // Declared before the report, so it is destroyed after it. The report keeps only a raw
    // pointer.
    std::unique_ptr<db::Query> m_rows;
    Report m_report;
};

enum class KeyKind { FieldName, Function };

// Runs the same test with the key given as a field name and as a function, which must break at the
// same records.
class GroupKeys : public Groups, public ::testing::WithParamInterface<KeyKind> {};

TEST_P(GroupKeys, BreakOnEveryChangeOfKeyWithFootersOnTheLastRecord)
{
    useRows("('A', 1), ('A', 2), ('B', 3), ('C', 4), ('C', 5)", "chave, n");
    // The function takes no record argument. It reads the query's current record, so it works
    // because the report moves that same query as it prints.
    Group& group = GetParam() == KeyKind::FieldName
        ? m_report.addGroup("chave")
        : m_report.addGroup([this] { return m_rows->fieldByName("chave").asString(); });
    frame(group, "chave", QStringLiteral("Grupo"));
    m_report.summary().setHeight(5);
    m_report.summary().addLabel(QStringLiteral("Total"), 0, 0, 20);
    m_report.summary().addCalcText(Aggregate::Count, {}, 60, 0, 20);
    m_report.summary().addCalcText(Aggregate::Sum, "n", 80, 0, 20);

    // Group totals restart at each break while the summary covers all records: group C has 2
    // records adding up to 9, and the whole report has 5 adding up to 15.
    EXPECT_EQ(allLines(*m_report.pages()),
              QStringList({"Grupo A", "1", "2", "Fim A 2 2 3",
                           "Grupo B", "3", "Fim B 3 1 3",
                           "Grupo C", "4", "5", "Fim C 5 2 9",
                           "Total 5 15"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, GroupKeys, ::testing::Values(KeyKind::FieldName, KeyKind::Function));

TEST_F(Groups, OuterBreakBreaksTheInnerGroupEvenWithTheSameKey)
{
    useRows("('A', 'x', 1), ('A', 'x', 2), ('A', 'y', 3), ('B', 'y', 4)", "chave, sub, n");
    // The group added first is the outer one. Swapping these two lines would reverse the nesting.
    frame(m_report.addGroup("chave"), "chave", QStringLiteral("Grupo"));
    frame(m_report.addGroup("sub"), "sub", QStringLiteral("Sub"));

    // Records 3 and 4 share sub y, yet the change from A to B closes it. Inner footers print
    // before the outer footer, and outer headers before inner ones. "Fim A 3 3 6" totals across
    // both inner groups: 3 records, 1 + 2 + 3.
    EXPECT_EQ(allLines(*m_report.pages()),
              QStringList({"Grupo A", "Sub x", "1", "2", "Fim x 2 2 3", "Sub y", "3", "Fim y 3 1 3",
                           "Fim A 3 3 6",
                           "Grupo B", "Sub y", "4", "Fim y 4 1 4", "Fim B 4 1 4"}));
}

TEST_F(Groups, EmptyPipelinePrintsNoGroupsButTheSummaryOnOnePage)
{
    // "where false" keeps the columns chave and n, so the field names still resolve, but returns
    // no record.
    m_rows = query("select 'A' as chave, 1 as n where false");
    m_report.setQuery(m_rows.get());
    m_report.detail().setHeight(5);
    m_report.detail().addDataText("n", 0, 0, 20);
    frame(m_report.addGroup("chave"), "chave", QStringLiteral("Grupo"));
    m_report.summary().setHeight(5);
    m_report.summary().addLabel(QStringLiteral("Total"), 0, 0, 20);
    m_report.summary().addCalcText(Aggregate::Count, {}, 60, 0, 20);

    EXPECT_EQ(allLines(*m_report.pages()), QStringList({"Total 0"}));
    EXPECT_EQ(m_report.pageCount(), 1);
}

TEST_F(Groups, OpenPipelineGetsItsRecordBackAndAClosedOneIsOpened)
{
    useRows("('A', 1), ('B', 2), ('C', 3), ('D', 4)", "chave, n");
    m_rows->open();
    // Production walks all four records, so finding record 3 again afterwards shows that the
    // position was restored.
    m_rows->setRecNo(3);

    m_report.pages();
    EXPECT_EQ(m_rows->recNo(), 3);

    // Without the reset, pages() would hand back the pages already made and would not touch the
    // closed query.
    m_report.reset();
    m_rows->close();
    EXPECT_EQ(allLines(*m_report.pages()), QStringList({"1", "2", "3", "4"}));
    EXPECT_TRUE(m_rows->active());
}

// A first group of 200 mm leaves 77 mm of the 277 mm page body; the second group follows.
struct KeepCase {
    const char* name;
    // With 6 mm per record and 20 mm of header and footer, 15 rows take 110 mm: too much for the
    // 77 mm left, but less than a page. 60 rows take 380 mm, more than any page holds.
    int secondGroupRows;
    bool keepTogether;
    // Stays 1 when the group is not kept together, because the header alone fits in the space left
    // and only the later records flow on.
    int secondHeaderPage;
};

class KeepTogether : public Groups, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepTogether, GroupThatDoesNotFitStartsOnTheNextPageUnlessTallerThanAPage)
{
    const KeepCase& c = GetParam();
    // Records 1 to 30 form lot 1 and the rest form lot 2, numbered on without a gap.
    m_rows = query("select case when g <= 30 then 1 else 2 end as lote, g as n"
                   " from generate_series(1, " + std::to_string(30 + c.secondGroupRows) + ") g");
    m_report.setQuery(m_rows.get());
    m_report.detail().setHeight(6);
    m_report.detail().addDataText("n", 0, 0, 20);
    Group& lot = m_report.addGroup("lote");
    lot.setKeepTogether(c.keepTogether);
    lot.header().setHeight(10);
    lot.header().addLabel(QStringLiteral("Lote"), 0, 0, 20);
    lot.header().addDataText("lote", 20, 0, 20);
    lot.footer().setHeight(10);
    lot.footer().addLabel(QStringLiteral("Fim do lote"), 0, 0, 40);

    const auto pages = m_report.pages();

    EXPECT_EQ(reporttest::pageWithLine(*pages, QStringLiteral("Lote 1")), 1);
    EXPECT_EQ(reporttest::pageWithLine(*pages, QStringLiteral("Lote 2")), c.secondHeaderPage);
    EXPECT_EQ(allLines(*pages).count(QStringLiteral("Fim do lote")), 2);
    // The pattern matches lines made of digits only, which are the detail lines. Their number
    // shows that moving a group neither drops nor repeats records.
    EXPECT_EQ(allLines(*pages).filter(QRegularExpression(QStringLiteral("^\\d+$"))).size(),
              30 + c.secondGroupRows);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, KeepTogether,
    ::testing::Values(KeepCase{"FlowsWithoutKeep", 15, false, 1},
                      KeepCase{"MovesWhenKept", 15, true, 2},
                      KeepCase{"TallerThanAPageStaysWhereItIs", 60, true, 1}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.name); });

TEST_F(Groups, KeptTogetherInnerGroupMovesInsideAnOuterOneTallerThanAPage)
{
    // Lot 1 takes 210 mm. Lot 2 (330 mm: four inner groups of 80 mm) cannot fit any page, so
    // it starts under lot 1; its inner groups each move to where they fit whole.
    m_rows = query("select case when g <= 30 then 1 else 2 end as lote,"
                   " case when g <= 30 then 0 else (g - 31) / 10 + 1 end as sub, g as n"
                   " from generate_series(1, 70) g");
    // Lot 2's inner groups hold 10 records each: g = 31 to 40 gives sub 1, since (40 - 31) / 10 is
    // 0 in integer division, and g = 61 to 70 gives sub 4.
    m_report.setQuery(m_rows.get());
    m_report.detail().setHeight(6);
    m_report.detail().addDataText("n", 0, 0, 20);
    Group& lot = m_report.addGroup("lote");
    lot.setKeepTogether(true);
    lot.header().setHeight(10);
    lot.header().addLabel(QStringLiteral("Lote"), 0, 0, 20);
    lot.header().addDataText("lote", 20, 0, 20);
    Group& sub = m_report.addGroup("sub");
    sub.setKeepTogether(true);
    sub.header().setHeight(10);
    sub.header().addLabel(QStringLiteral("Sub"), 0, 0, 20);
    sub.header().addDataText("sub", 20, 0, 20);
    sub.footer().setHeight(10);

    const auto pages = m_report.pages();

    EXPECT_EQ(reporttest::pageWithLine(*pages, QStringLiteral("Lote 2")), 1);
    // After lot 1 and the header of lot 2, 57 mm of the first page are left, so sub 1 with its 80
    // mm moves to page 2. Three such groups take 240 mm of 277, and the fourth has to go to page
    // 3.
    const int expectedPage[] = {2, 2, 2, 3};
    for (int group = 1; group <= 4; ++group) {
        SCOPED_TRACE("sub " + std::to_string(group));
        EXPECT_EQ(reporttest::pageWithLine(*pages, QStringLiteral("Sub %1").arg(group)),
                  expectedPage[group - 1]);
        // The records of the inner group: 31 to 40 for group 1, 61 to 70 for group 4. Each must be
        // on the page of its header, so no group is split.
        for (int n = 21 + group * 10; n <= 30 + group * 10; ++n)
            EXPECT_EQ(reporttest::pageWithLine(*pages, QString::number(n)), expectedPage[group - 1]);
    }
}

TEST_F(Groups, StartNewPageGivesEachGroupItsOwnPageAndNoBlankFirstPage)
{
    useRows("('A', 1), ('B', 2), ('B', 3), ('C', 4)", "chave, n");
    Group& group = m_report.addGroup("chave");
    // The break applies between groups. The first group stays on the page already begun, giving
    // three pages for three keys.
    group.setStartNewPage(true);
    frame(group, "chave", QStringLiteral("Grupo"));

    const auto lines = reporttest::linesPerPage(*m_report.pages());

    // Must stop the test on a mismatch, as the lines below index the pages directly.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], QStringList({"Grupo A", "1", "Fim A 1 1 1"}));
    EXPECT_EQ(lines[1], QStringList({"Grupo B", "2", "3", "Fim B 3 2 5"}));
    EXPECT_EQ(lines[2], QStringList({"Grupo C", "4", "Fim C 4 1 4"}));
}

}
