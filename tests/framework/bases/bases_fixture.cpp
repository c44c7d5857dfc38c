/*
 * Sets up the table and database the window tests work on. The host connection creates and fills
 * the table, then Database1 attaches to that same connection, so rights set through the host hold
 * for the windows' queries too. Reads of committed rows go through a separate connection.
 */
#include "bases_fixture.hpp"

#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"

namespace basestest {

QString shotPath(const QString& name)
{
    return QStringLiteral(SHOTS_DIR "/") + name;
}

BaseWindowTest::BaseWindowTest()
{
    exec("CREATE TABLE telva.teste_registro (id numeric PRIMARY KEY, nome varchar(40), obs varchar(200))");
    exec("INSERT INTO telva.teste_registro VALUES (1, 'Beta', 'b'), (2, 'Alfa', 'a'), (3, 'Gama', 'g')");
    Database1.attach(host);
}

BaseWindowTest::~BaseWindowTest()
{
    // A derived fixture's handler may capture its own members, which are already destroyed here,
    // so it must not outlive the test.
    ui::setExceptionHandler({});
}

std::string BaseWindowTest::committed(const std::string& sql)
{
    testsupport::Connection other(database.connect());
    return testsupport::scalar(other, sql);
}

void BaseWindowTest::direito(const std::string& name, const std::string& value)
{
    exec("SELECT set_config('telva." + name + "', '" + value + "', false)");
}

void BaseWindowTest::preparaRegistros(db::Query& query, db::UpdateSql& update)
{
    query.setDatabaseName("Data_Base");
    query.setSql("SELECT id, nome, obs FROM telva.teste_registro ORDER BY id");
    update.insertSql().setText(
        "INSERT INTO telva.teste_registro (id, nome, obs) VALUES (:ID, :NOME, :OBS)");
    // The row is found by its old key, so an edit may change the id itself.
    update.modifySql().setText(
        "UPDATE telva.teste_registro SET id = :ID, nome = :NOME, obs = :OBS WHERE id = :OLD_ID");
    update.deleteSql().setText("DELETE FROM telva.teste_registro WHERE id = :OLD_ID");
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
}

}
