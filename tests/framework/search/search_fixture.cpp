/*
 * Brings the module up over the test's connection and takes it down again after each test. Loading
 * comes before the database sync, and the error handler is set last. From then on, the messages of
 * exceptions caught by the hook collect in errors for the test to inspect.
 */
#include "tests/framework/search/search_fixture.hpp"

#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"

namespace searchtest {

QString shotPath(const QString& name)
{
    return QStringLiteral(SHOTS_DIR "/") + name;
}

ModuleTest::ModuleTest()
{
    shell::CarregaModulo();
    shell::DBSync(host);
    ui::setExceptionHandler([this](const std::exception& error) { errors.emplace_back(error.what()); });
}

ModuleTest::~ModuleTest()
{
    shell::LibExit();
    ui::Application::shutdown();
    // The handler captures this fixture, so it must not outlive it.
    ui::setExceptionHandler({});
}

void ModuleTest::companies()
{
    // The rows vary on purpose: accents, an apostrophe, "abc" in different case and position, and
    // a missing trade name.
    exec("insert into telva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, uf) values "
         "(1, 'Cooperativa Agrícola Sul', 'Coopersul', 'RS'),"
         "(2, 'Comercial D''Ávila Ltda', 'D''Ávila', 'SC'),"
         "(3, 'Abcde Indústria', 'Abc', 'PR'),"
         "(4, 'Laticínios Serra Azul', 'Serra Azul', 'RS'),"
         "(5, 'Transportes abc', NULL, 'SP')");
    exec("create table public.nota (id integer primary key, numero numeric(10), emissao timestamp(0),"
         " cliente varchar(40), valor numeric(15,2))");
    exec("insert into public.nota values "
         "(1, 100, '2024-01-05', 'Coopersul', 10.50),"
         "(2, 101, '2024-01-31', 'D''Ávila', 20.00),"
         "(3, 102, '2024-02-01', 'Serra Azul', 30.25),"
         "(4, 103, NULL, NULL, 40.00)");
}

}
