// Sub-reports: a child band set per master record over a detail query that follows the
// master through the db layer's link or through beforeDetailOpen.

#include "platform/db/data_source.hpp"
#include "platform/report/report.hpp"
#include "platform/report/sub_report.hpp"
#include "tests/platform/report/report_fixture.hpp"

namespace {

using namespace report;

// The two ways the detail query gets its :id parameter; each test of the suite runs once with
// either.
enum class Follow { DataSourceLink, BeforeDetailOpen };

class MasterDetail : public reporttest::ReportDbTest, public ::testing::WithParamInterface<Follow> {
protected:
    MasterDetail()
        : m_masters(query("select * from (values (1, 'Alfa'), (2, 'Beta'), (3, 'Gama'))"
                          " m(id, nome) order by id")),
          m_items(query("select * from (values (1, 'a1'), (1, 'a2'), (3, 'g1')) d(mestre, item)"
                        " where mestre = :id order by item"))
    {
        m_report.setQuery(m_masters.get());
        Band& master = m_report.detail();
        master.setHeight(6);
        master.addLabel(QStringLiteral("Mestre"), 0, 0, 20);
        master.addDataText("nome", 20, 0, 30);

        SubReport& items = master.addSubReport(m_items.get());
        items.detail().setHeight(5);
        items.detail().addDataText("item", 10, 0, 20);
        items.footer().setHeight(5);
        items.footer().addLabel(QStringLiteral("Itens de"), 10, 0, 20);
        // The sub-report's own query has only mestre and item, so nome is read from the master
        // query, which must still stand on the same record when this footer prints.
        items.footer().addDataText("nome", 30, 0, 20).setDataSet(m_masters.get());
        items.footer().addCalcText(Aggregate::Count, {}, 50, 0, 10).setAlign(Align::Left);

        if (GetParam() == Follow::DataSourceLink) {
            // No parameter is set by hand on this path: the link fills :id from the master's
            // column of the same name.
            m_items->setDataSource(&m_masterSource);
        } else {
            // The id is read when the hook runs, not when it is assigned, so it follows the
            // master's current record.
            items.beforeDetailOpen = [this](db::Query& detail) {
                detail.paramByName("id").setAsInteger(m_masters->fieldByName("id").asInteger());
            };
        }
    }

    // Declared before m_masterSource, whose initializer needs the pointer; m_report comes last, so
    // it is destroyed before the queries it was given.
    std::unique_ptr<db::Query> m_masters;
    db::DataSource m_masterSource{m_masters.get()};
    std::unique_ptr<db::Query> m_items;
    Report m_report;
};

TEST_P(MasterDetail, EachMasterPrintsItsOwnDetailsAndAnEmptyOneNone)
{
    // The three items of the footer share one height and read back as one line. Beta has no detail
    // rows and gets no footer either.
    EXPECT_EQ(reporttest::allLines(*m_report.pages()),
              QStringList({"Mestre Alfa", "a1", "a2", "Itens de Alfa 2",
                           "Mestre Beta",
                           "Mestre Gama", "g1", "Itens de Gama 1"}));
}

TEST_P(MasterDetail, ProducedAgainAfterResetReadsTheDetailsAgain)
{
    m_report.pages();
    m_report.reset();

    // Alfa gives 4 lines, Beta 1 and Gama 3; details not read a second time would leave fewer than
    // 8.
    EXPECT_EQ(reporttest::allLines(*m_report.pages()).size(), 8);
}

INSTANTIATE_TEST_SUITE_P(Follows, MasterDetail,
                         ::testing::Values(Follow::DataSourceLink, Follow::BeforeDetailOpen));

}
