#pragma once

// A database clone with two small tables, a db::Database attached to it, a query over the
// items with an update object, its data source, a window to put controls in and the test
// dialog service.

#include "platform/db/database.hpp"
#include "platform/db/data_source.hpp"
#include "platform/db/query.hpp"
#include "platform/db/update_sql.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace uitest {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() : m_conn(m_clone.connect())
    {
        sql("CREATE TABLE ctl_grupo (id integer PRIMARY KEY, descricao varchar(30))");
        sql("INSERT INTO ctl_grupo VALUES (10, 'Materiais'), (20, 'Serviços'), (30, 'Ativos')");
        sql("CREATE TABLE ctl_item (id integer PRIMARY KEY, nome varchar(40), ativo varchar(1),"
            " tipo varchar(2), valor numeric(12,2), data date, obs varchar(200), grupo integer,"
            " situacao integer)");
        sql("INSERT INTO ctl_item VALUES"
            " (1, 'Primeiro', 'S', 'E', 10.50, DATE '2024-01-31', 'linha um', 10, 0),"
            " (2, 'Segundo', 'N', 'S', 20.25, NULL, NULL, 20, 1),"
            " (3, 'Terceiro', 'S', 'E', 1000.00, DATE '2024-03-01', NULL, 30, 2)");
        m_db.attach(m_conn.get());
        items.setDatabase(&m_db);
        items.setSql("SELECT id, nome, ativo, tipo, valor, data, obs, grupo, situacao"
                     " FROM ctl_item ORDER BY id");
        update.modifySql().setText(
            "UPDATE ctl_item SET nome = :nome, ativo = :ativo, tipo = :tipo, valor = :valor,"
            " data = :data, obs = :obs, grupo = :grupo, situacao = :situacao WHERE id = :old_id");
        update.insertSql().setText(
            "INSERT INTO ctl_item (id, nome, ativo, tipo, valor, data, obs, grupo, situacao)"
            " VALUES (:id, :nome, :ativo, :tipo, :valor, :data, :obs, :grupo, :situacao)");
        items.setUpdateObject(&update);
        source.setDataSet(&items);
        items.open();
        window.resize(640, 480);
    }

    void sql(const std::string& text) { testsupport::exec(m_conn, text); }
    std::string scalar(const std::string& text) { return testsupport::scalar(m_conn, text); }
    std::string stored(int id, const std::string& column)
    {
        return scalar("SELECT " + column + " FROM ctl_item WHERE id = " + std::to_string(id));
    }

    testsupport::TestDatabase m_clone;
    testsupport::Connection m_conn;
    db::Database m_db;
    db::Query items;
    db::UpdateSql update;
    db::DataSource source;
    ui::ScopedTestDialogs user;
    QWidget window;
};

} // namespace uitest
