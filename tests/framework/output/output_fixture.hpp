#pragma once

// The listing, preview, numeric edit and grid export tests over a database of their own:
// "Data_Base" attached to a connection the test holds, queries over it, a grid over a query,
// and a test dialog service that stands for the user.

#include "platform/db/data_source.hpp"
#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace outputtest {

QString shotPath(const QString& name);

// Shows the window and makes it the active one, so focus moves as it does for a user.
void showActive(QWidget& window);

// A grid over its own query, as a list window has it.
struct GridOverQuery {
    explicit GridOverQuery(const std::string& sql);
    db::Query query;
    db::DataSource source{&query};
    ui::DataGrid grid;
};

class OutputTest : public testing::Test {
protected:
    OutputTest();
    ~OutputTest() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::unique_ptr<GridOverQuery> grid(const std::string& sql,
                                        std::vector<ui::GridColumn> columns = {});

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    db::Database Database1{"Data_Base"};
    ui::ScopedTestDialogs user;
};

}
