// beforePrint hooks: hiding bands, changing texts per record, and the page number they see.

#include "platform/report/errors.hpp"
#include "platform/report/report.hpp"
#include "tests/platform/report/report_fixture.hpp"

namespace {

using namespace report;

// Keeps the query and the report as members, since the hooks run during pages() and capture the
// fixture to read the current record.
class Hooks : public reporttest::ReportDbTest {
protected:
    // Makes records numbered 1 to count. The height lets a test choose how many of them fit on a
    // page.
    void useNumbers(int count, double detailHeight = 5)
    {
        m_rows = query("select g as n from generate_series(1, " + std::to_string(count) + ") g");
        m_report.setQuery(m_rows.get());
        m_report.detail().setHeight(detailHeight);
        m_report.detail().addDataText("n", 0, 0, 20);
    }

    // Reads the query's current record. Inside a detail hook that is the record about to be
    // printed.
    int n() const { return m_rows->fieldByName("n").asInteger(); }

    std::unique_ptr<db::Query> m_rows;
    Report m_report;
};

TEST_F(Hooks, DetailHookHidesRecordsThatStillCountInTotals)
{
    useNumbers(5);
    // Sets the visibility both ways at every record, so each one is decided on its own number.
    // Records 2 and 4 do not print but are still counted, hence "Registros 5".
    m_report.detail().beforePrint = [this](Band& band) { band.setVisible(n() % 2 == 1); };
    m_report.summary().setHeight(5);
    m_report.summary().addLabel(QStringLiteral("Registros"), 0, 0, 30);
    m_report.summary().addCalcText(Aggregate::Count, {}, 40, 0, 20);

    EXPECT_EQ(reporttest::allLines(*m_report.pages()), QStringList({"1", "3", "5", "Registros 5"}));
}

TEST_F(Hooks, HookChangesItemTextsAndHidesItemsPerRecord)
{
    useNumbers(3);
    // Created without text, as the hook fills it in for each record. The name is what the hook
    // uses to find it.
    Label& label = m_report.detail().addLabel({}, 30, 0, 40);
    label.setName("L_Valor");
    m_report.detail().addLabel(QStringLiteral("par"), 80, 0, 20).setName("L_Par");
    m_report.detail().beforePrint = [this](Band& band) {
        // item<Label> gives access to setText, while plain item is enough for visibility. Record 2
        // prints "2 valor 20 par", and the odd ones print without "par".
        band.item<Label>("L_Valor").setText(QStringLiteral("valor %1").arg(n() * 10));
        band.item("L_Par").setVisible(n() % 2 == 0);
    };

    EXPECT_EQ(reporttest::allLines(*m_report.pages()),
              QStringList({"1 valor 10", "2 valor 20 par", "3 valor 30"}));
}

TEST_F(Hooks, LookupOfAMissingOrMistypedItemThrows)
{
    Band& band = m_report.detail();
    band.addLabel(QStringLiteral("x"), 0, 0, 10).setName("L_X");

    // item() throws both for an unknown name and for an item of another type, whereas find()
    // reports an unknown name with a null pointer.
    EXPECT_THROW(band.item("L_Nenhum"), ReportError);
    EXPECT_THROW(band.item<DataText>("L_X"), ReportError);
    EXPECT_EQ(band.find("L_Nenhum"), nullptr);
}

TEST_F(Hooks, HiddenSummaryAndFooterHiddenOnTheFirstPageOnly)
{
    // 80 records of 6 mm take 480 mm, which needs two pages whether or not the footer takes its 8
    // mm.
    useNumbers(80, 6);
    m_report.summary().setHeight(5);
    m_report.summary().addLabel(QStringLiteral("Resumo"), 0, 0, 30);
    m_report.summary().beforePrint = [](Band& band) { band.setVisible(false); };
    m_report.pageFooter().setHeight(8);
    m_report.pageFooter().addLabel(QStringLiteral("Rodapé"), 0, 0, 30);
    // The hook runs for each page's footer and sees that page's number, so only page 1 loses it.
    m_report.pageFooter().beforePrint = [](Band& band) { band.setVisible(band.report().pageNumber() != 1); };

    const auto pages = m_report.pages();
    const auto lines = reporttest::linesPerPage(*pages);

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].contains(QStringLiteral("Rodapé")));
    EXPECT_EQ(lines[1].back(), QStringLiteral("Rodapé"));
    EXPECT_FALSE(reporttest::allLines(*pages).contains(QStringLiteral("Resumo")));
}

// Every hook writes the page number it sees; the texts must land on that very page.
TEST_F(Hooks, HooksSeeThePageTheirBandGoesTo)
{
    // At 20 mm each, 13 records fit under the 8 mm header, so the 60 records fill several pages
    // and the page change is crossed more than once.
    useNumbers(60, 20);
    m_report.pageHeader().setHeight(8);
    m_report.pageHeader().addLabel({}, 0, 0, 40).setName("L_Folha");
    m_report.pageHeader().beforePrint = [](Band& band) {
        // Pads the number with zeros to three digits, so page 2 reads "Folha 002".
        band.item<Label>("L_Folha").setText(QStringLiteral("Folha %1").arg(band.report().pageNumber(), 3, 10, QLatin1Char('0')));
    };
    m_report.detail().addLabel({}, 30, 0, 40).setName("L_Pagina");
    m_report.detail().beforePrint = [](Band& band) {
        band.item<Label>("L_Pagina").setText(QStringLiteral("na página %1").arg(band.report().pageNumber()));
    };

    const auto lines = reporttest::linesPerPage(*m_report.pages());

    ASSERT_GT(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int page = int(i) + 1;
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(lines[i].front(), QStringLiteral("Folha %1").arg(page, 3, 10, QLatin1Char('0')));
        // Skips the page header's line. The rest begin with the record number, as in "14 na página
        // 2", so only the ending is compared.
        for (const QString& line : lines[i].mid(1))
            EXPECT_TRUE(line.endsWith(QStringLiteral("na página %1").arg(page))) << line.toStdString();
    }
}

TEST_F(Hooks, GroupHeaderStartingANewPageSeesTheNewPage)
{
    // Each record has its own key, so three records make three groups. The detail band has no
    // items, which leaves the header's text as the only line on each page.
    m_rows = query("select g as n, g as chave from generate_series(1, 3) g");
    m_report.setQuery(m_rows.get());
    Group& group = m_report.addGroup("chave");
    // The page change must come before the header's hook runs. In the opposite order the second
    // group would write "Folha 1" onto page 2.
    group.setStartNewPage(true);
    group.header().setHeight(8);
    group.header().addLabel({}, 0, 0, 40).setName("L_Folha");
    group.header().beforePrint = [](Band& band) {
        band.item<Label>("L_Folha").setText(QStringLiteral("Folha %1").arg(band.report().pageNumber()));
    };

    const auto lines = reporttest::linesPerPage(*m_report.pages());

    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], QStringList({QStringLiteral("Folha %1").arg(i + 1)}));
}

TEST_F(Hooks, ReportHookRunsAtEachProductionAndCannotProduceItself)
{
    useNumbers(2);
    int runs = 0;
    m_report.beforePrint = [&](Report&) { ++runs; };

    m_report.pages();
    // The second call returns the pages already produced and does not run the hook again. Only
    // reset() allows a new production.
    m_report.pages();
    EXPECT_EQ(runs, 1);
    m_report.reset();
    m_report.pages();
    EXPECT_EQ(runs, 2);

    m_report.reset();
    // The hook runs while production is under way, so asking for the pages from inside it is
    // refused. The error leaves the report as not produced, with page number 0.
    m_report.beforePrint = [](Report& report) { report.pages(); };
    EXPECT_THROW(m_report.pages(), ReportError);
    EXPECT_FALSE(m_report.produced());
    EXPECT_EQ(m_report.pageNumber(), 0);
}

}
