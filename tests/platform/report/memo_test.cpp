// Memos that grow: the band stretches to the memo's lines, a memo longer than the page goes
// on over the next pages, and a band kept together moves whole instead of splitting.

#include "platform/report/report.hpp"
#include "tests/platform/report/report_fixture.hpp"

#include <algorithm>

namespace {

using namespace report;

class Memos : public reporttest::ReportDbTest {
protected:
    // A detail band 5 mm high: the number at the left, the memo of field "texto" beside it.
    void useTexts(const std::string& select)
    {
        m_rows = query(select);
        m_report.setQuery(m_rows.get());
        m_report.detail().setHeight(5);
        m_report.detail().addDataText("n", 0, 0, 10);
        m_report.detail().addMemo(20, 0, 60).setFieldName("texto");
    }

    // Texts of the memo's lines on one page, top to bottom.
    static std::vector<const TextOp*> textsOf(const Page& page, double left)
    {
        std::vector<const TextOp*> texts;
        for (const PaintOp& op : page.ops) {
            if (const auto* text = std::get_if<TextOp>(&op); text && text->box.left() == left)
                texts.push_back(text);
        }
        return texts;
    }

    std::unique_ptr<db::Query> m_rows;
    Report m_report;
};

TEST_F(Memos, MemoStretchesItsBandAndTheNextRecordFollowsBelowIt)
{
    useTexts("select 1 as n, repeat('palavra ', 40) as texto"
             " union all select 2, 'curto' order by 1");

    const auto pages = m_report.pages();
    const Page& page = pages->front();
    const auto memo = textsOf(page, 10.0 + 20.0);

    ASSERT_GT(memo.size(), 3u);
    EXPECT_EQ(memo.back()->text, QStringLiteral("curto"));
    const TextOp* lastOfFirst = memo[memo.size() - 2];
    EXPECT_GE(reporttest::topOfText(page, QStringLiteral("2")), lastOfFirst->box.bottom() - 0.001);
    EXPECT_DOUBLE_EQ(reporttest::topOfText(page, QStringLiteral("curto")),
                     reporttest::topOfText(page, QStringLiteral("2")));
    QStringList words;
    for (std::size_t i = 0; i + 1 < memo.size(); ++i) {
        EXPECT_LE(reporttest::textWidthOf(*memo[i]), 60.0 + 0.001) << memo[i]->text.toStdString();
        words += memo[i]->text.split(u' ', Qt::SkipEmptyParts);
    }
    EXPECT_EQ(words.size(), 40);
}

TEST_F(Memos, MemoLongerThanAPageContinuesOnTheNextPagesWithEveryLineOnce)
{
    m_report.pageFooter().setHeight(10);
    m_report.pageFooter().addLabel(QStringLiteral("Rodapé"), 0, 0, 40);
    useTexts("select 1 as n, string_agg('linha ' || g, chr(10) order by g) as texto"
             " from generate_series(1, 200) g");

    const auto pages = m_report.pages();
    ASSERT_GE(pages->size(), 3u);

    QStringList memoLines;
    for (const Page& page : *pages) {
        const auto memo = textsOf(page, 30.0);
        ASSERT_FALSE(memo.empty());
        for (const TextOp* line : memo) {
            memoLines.append(line->text);
            EXPECT_LE(line->box.bottom(), 297.0 - 10.0 - 10.0 + 0.001);
        }
    }
    QStringList expected;
    for (int i = 1; i <= 200; ++i)
        expected.append(QStringLiteral("linha %1").arg(i));
    EXPECT_EQ(memoLines, expected);
    // The band's other items print once, with the memo's first line.
    EXPECT_EQ(reporttest::allLines(*pages).filter(QRegularExpression(QStringLiteral("^1 linha 1$"))).size(), 1);
}

TEST_F(Memos, WrappedTextOfFixedHeightShowsTheLinesThatFit)
{
    Report report;
    report.detail().setHeight(5);
    Label& label = report.detail().addLabel(QStringLiteral("palavra ").repeated(40), 0, 0, 40);
    label.setWrap(Wrap::Words);
    label.setHeight(2 * reporttest::lineHeightOf(report.page().font()));

    const QStringList lines = reporttest::allLines(*report.pages());

    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("palavra palavra")));
}

struct SplitCase {
    const char* name;
    bool keepTogether;
    int firstLinePage;
};

class GrownBand : public Memos, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(GrownBand, SplitsAtThePageEndUnlessKeptTogether)
{
    // 250 mm of title leave 27 mm for a memo of 20 lines.
    m_report.title().setHeight(250);
    useTexts("select 1 as n, string_agg('linha ' || g, chr(10) order by g) as texto"
             " from generate_series(1, 20) g");
    m_report.detail().setKeepTogether(GetParam().keepTogether);

    const auto pages = m_report.pages();

    ASSERT_EQ(pages->size(), 2u);
    EXPECT_EQ(reporttest::pageWithLine(*pages, QStringLiteral("1 linha 1")), GetParam().firstLinePage);
    EXPECT_EQ(reporttest::pageWithLine(*pages, QStringLiteral("linha 20")), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Memos, GrownBand,
    ::testing::Values(SplitCase{"Splits", false, 1}, SplitCase{"KeptTogether", true, 2}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(Memos, BandWhoseDesignedHeightDoesNotFitStartsOnTheNextPage)
{
    // 280 mm of title leave 7 mm: a band designed 10 mm high cannot start there.
    m_report.title().setHeight(280);
    useTexts("select 1 as n, 'curto' as texto");
    m_report.detail().setHeight(10);

    const auto pages = m_report.pages();

    EXPECT_EQ(reporttest::pageWithLine(*pages, QStringLiteral("1 curto")), 2);
}

}
