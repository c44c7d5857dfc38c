/*
 * Loads and unloads the module around each test: the constructor runs its start-up block, sync()
 * hands it the host connection through DBSync, and the destructor undoes the loading.
 */
#include "tests/shell/module_fixture.hpp"

#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "shell/datamodule_library.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"

namespace shelltest {

QString shotPath(const QString& name)
{
    return QStringLiteral(SHOTS_DIR "/") + name;
}

ModuleTest::ModuleTest()
{
    shell::CarregaModulo();
}

ModuleTest::~ModuleTest()
{
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

void ModuleTest::sync()
{
    shell::DBSync(host);
}

db::Database& ModuleTest::database1()
{
    return shell::DataModule_Library->Database1;
}

std::string ModuleTest::committed(const std::string& sql)
{
    testsupport::Connection other(database.connect());
    return testsupport::scalar(other, sql);
}

void ModuleTest::loseConnection()
{
    testsupport::Connection other(database.connect());
    // PQbackendPID reads the number libpq already holds, so host runs no statement here and meets
    // the loss at its next use.
    testsupport::exec(other, "select pg_terminate_backend(" + std::to_string(PQbackendPID(host)) + ")");
}

}
