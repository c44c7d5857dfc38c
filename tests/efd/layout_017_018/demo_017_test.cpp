// The demo road's files of the layout 017 writer and of the inconsistency report: the June 2023
// period, computed, closed and written through the settlement window, follows guide 3.1.3 and
// carries its freight taken in block D and the CIAP instalment of its cold room in block G; the
// report of the demo month's run is a PDF file with the items without NCM.

#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace efdtest {
namespace {

// Every rule between registers holds on the demo files, and no fault of a writer passes.
RuleOptions demoRules()
{
    RuleOptions options;
    options.openWriterFaultsPass = false;
    return options;
}

class Demo017 : public testing::Test {
protected:
    void SetUp() override
    {
        // A folder of each test's own: ctest runs the two at once, and each clears its folder.
        Pasta = std::filesystem::path(DEMO_OUT_DIR).parent_path() /
                (std::string("demo-efd017-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        testsupport::Connection conn(database.connect());
        testsupport::applyDemoData(conn);
        const testsupport::DemoScriptRun run =
            testsupport::runDemoScript(HOST_BINARY, MODULE_LIBRARY, database.conninfo(), Pasta);
        output = run.output;
        ASSERT_EQ(run.status, 0) << output;
        conn2 = std::make_unique<testsupport::Connection>(database.connect());
    }

    std::filesystem::path Pasta;
    testsupport::TestDatabase database;
    std::unique_ptr<testsupport::Connection> conn2;
    std::string output;
};

TEST_F(Demo017, June2023IsClosedAndItsLayout017FileFollowsGuide313)
{
    const std::string path = (Pasta / "efd-017.txt").string();
    expectFileFollowsTheRules(path, EFD_GUIDE_DIR, "0BCDEGHK19", demoRules());

    const auto lines = readEfd(path);
    ASSERT_FALSE(lines.empty()) << output;
    EXPECT_EQ(lines.front().field(2), "017");
    EXPECT_EQ(lines.front().field(4), "01062023");
    EXPECT_EQ(lines.front().field(5), "30062023");
    EXPECT_EQ(withCode(lines, "C100").size(), 4u);
    // The freight taken, with its observation of a CAT 66 adjustment and no D197 for it.
    ASSERT_EQ(withCode(lines, "D100").size(), 1u) << output;
    EXPECT_EQ(withCode(lines, "D100").front().field(9), "45987");
    EXPECT_EQ(withCode(lines, "D001").front().field(2), "0");
    ASSERT_EQ(withCode(lines, "D195").size(), 1u);
    EXPECT_NE(withCode(lines, "D195").front().field(3).find("Portaria CAT 66 - junho"), std::string::npos);
    EXPECT_TRUE(withCode(lines, "D197").empty());
    EXPECT_EQ(withCode(lines, "E110").front().field(2), "3150,00");
    // The CIAP: the good bought before the month, its acquisition, and block 0's good, account
    // and cost centre.
    EXPECT_EQ(withCode(lines, "G001").front().field(2), "0");
    ASSERT_EQ(withCode(lines, "G110").size(), 1u) << output;
    EXPECT_EQ(withCode(lines, "G110").front().fields,
              (std::vector<std::string>{"G110", "01062023", "30062023", "4800,00", "100,00", "20000,00", "20000,00",
                                        "1,0000", "100,00", "0,00"}));
    ASSERT_EQ(withCode(lines, "G125").size(), 1u);
    EXPECT_EQ(withCode(lines, "G125").front().fields,
              (std::vector<std::string>{"G125", "CAM-0001", "01062023", "SI", "4800,00", "0,00", "0,00", "0,00", "006",
                                        "100,00"}));
    ASSERT_EQ(withCode(lines, "G130").size(), 1u);
    EXPECT_EQ(withCode(lines, "G130").front().field(6), "4502");
    ASSERT_EQ(withCode(lines, "G140").size(), 1u);
    EXPECT_EQ(withCode(lines, "G140").front().field(3), "M950001");
    for (const char* code : {"0300", "0305", "0500", "0600"})
        EXPECT_EQ(withCode(lines, code).size(), 1u) << code;
    EXPECT_EQ(withCode(lines, "0300").front().field(2), "CAM-0001");
    // Closed through the settlement, and stamped by the generation.
    EXPECT_EQ(testsupport::scalar(conn2->get(), "SELECT count(*) FROM telva_fis.apuracao_icms WHERE data_inicial = '2023-06-01'"
                                          " AND data_fechamento IS NOT NULL AND usuario_geracao_efd IS NOT NULL"),
              "1")
        << output;
}

TEST_F(Demo017, InconsistencyReportOfTheDemoMonthIsSavedAsPdf)
{
    const QString pdf = QString::fromStdString((Pasta / "efd-inconsistencias.pdf").string());
    ASSERT_TRUE(std::filesystem::exists(pdf.toStdString())) << output;
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    pdftotext.waitForFinished(30000);
    const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Inconsistências NCM")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Numero de inconsistências encontradas:")) << texto.toStdString();
}

}
}
