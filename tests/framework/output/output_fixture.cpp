/*
 * Gives the output tests their window helpers and database setup. The fixture attaches the named
 * database to its own connection, and grids are then built over queries on that name. The
 * exception handler is cleared after each test.
 */
#include "tests/framework/output/output_fixture.hpp"

#include "platform/ui/exception_hook.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace outputtest {

QString shotPath(const QString& name)
{
    return QStringLiteral(SHOTS_DIR "/") + name;
}

void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    // Activation comes from the window system, so the wait ends after two seconds instead of
    // hanging.
    while (!window.isActiveWindow() && waited.elapsed() < 2000)
        QApplication::processEvents();
    QApplication::processEvents();
}

GridOverQuery::GridOverQuery(const std::string& sql)
{
    query.setDatabaseName("Data_Base");
    query.setSql(sql);
    grid.setDataSource(&source);
}

OutputTest::OutputTest()
{
    Database1.attach(host);
}

OutputTest::~OutputTest()
{
    ui::setExceptionHandler({});
}

std::unique_ptr<GridOverQuery> OutputTest::grid(const std::string& sql, std::vector<ui::GridColumn> columns)
{
    auto made = std::make_unique<GridOverQuery>(sql);
    made->query.open();
    // Without columns the grid keeps its own.
    if (!columns.empty())
        made->grid.setColumns(std::move(columns));
    return made;
}

}
