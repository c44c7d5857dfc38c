// The start-up block and LibExit inside the test process: what is created, in which order,
// what LibExit frees and what stays with the application object.

#include "tests/shell/module_fixture.hpp"

#include "framework/pesquisa_global.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "shell/datamodule_library.hpp"
#include "shell/erro.hpp"
#include "module/lifecycle.hpp"

#include <QPointer>

#include <stdexcept>

namespace shelltest {
namespace {

using namespace framework;

TEST_F(ModuleTest, StartUpCreatesTheInstancesInOrderOwnedByTheApplicationObject)
{
    QStringList names;
    for (QObject* child : ui::Application::owner().children())
        names << child->objectName();
    EXPECT_EQ(names, QStringList({"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                  "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"}));
    EXPECT_EQ(shell::DataModule_Library->Database1.databaseName(), "Data_Base");
    EXPECT_EQ(db::Database::find("data_base"), &shell::DataModule_Library->Database1);
    EXPECT_FALSE(shell::DataModule_Library->Database1.connected());
    // None of them is the main form: that is the first list window.
    EXPECT_EQ(ui::Application::mainForm(), nullptr);
}

TEST_F(SyncedTest, LibExitFreesFiveInstancesAndLeavesTheRestToTheApplicationObject)
{
    shell::Ex_F_ApuracaoIcmsIPI(0);
    QPointer<settlement::TF_ApuracaoIcmsIPI> list = settlement::F_ApuracaoIcmsIPI;
    QPointer<TF_PesquisaGlobal> search = F_PesquisaGlobal;
    QPointer<shell::TF_Erro> error = shell::F_Erro;
    QPointer<shell::TDataModule_Library> dataModule = shell::DataModule_Library;
    QPointer<TF_PesquisaGlobal5Report> report = F_PesquisaGlobal5Report;

    shell::LibExit();

    EXPECT_TRUE(F_PesquisaGlobal.isNull() && F_PesquisaGlobal2.isNull() && F_PesquisaGlobal5.isNull());
    EXPECT_TRUE(shell::F_Erro.isNull());
    EXPECT_TRUE(shell::DataModule_Library.isNull());
    EXPECT_TRUE(search.isNull() && error.isNull() && dataModule.isNull());
    EXPECT_FALSE(report.isNull());
    EXPECT_FALSE(list.isNull());
    // Borrowed: freeing the data module leaves the host's connection open.
    EXPECT_EQ(testsupport::scalar(host, "select 1"), "1");

    ui::Application::shutdown();
    EXPECT_TRUE(report.isNull());
    EXPECT_TRUE(list.isNull());
}

TEST_F(SyncedTest, ErrorsAfterLibExitStillReachTheUser)
{
    shell::LibExit();

    ui::handleException(std::runtime_error("Depois do LibExit"));

    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, QStringLiteral("Depois do LibExit"));
    EXPECT_TRUE(user->modalRuns().empty());
}

}
}
