#pragma once

// The engine over a database of its own: "Data_Base" attached to a connection the test
// holds, two small tables of notes and items, the texts of a small tree's queries, and a
// test dialog service that stands for the user. The tree itself is each test's.

#include "efd/engine/hooks.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/engine/run.hpp"
#include "efd/engine/run_values.hpp"
#include "efd/engine/sql_source.hpp"
#include "platform/db/database.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/efd/engine/efd_file.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>
#include <string>

namespace enginetest {

using namespace efd::engine;

class EngineTest : public testing::Test {
protected:
    EngineTest();

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }

    // The run's values: company 7, "EMPRESA".
    static RunValues values();
    // Runs `layout` into path() with the fixture's query texts plus `extra`.
    void run(const Layout& layout, Hooks hooks = {}, std::map<std::string, std::string, std::less<>> extra = {},
             RunValues runValues = values(), RunObserver* observer = nullptr);
    std::string path() const { return m_dir.filePath("efd.txt").toStdString(); }
    std::vector<efdtest::EfdLine> lines() const { return efdtest::readEfd(path()); }
    std::vector<std::string> codes() const { return efdtest::codesOf(lines()); }
    // Key 2 as "CODE=count" in text order, as this connection sees it.
    std::string storedCounts();

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    db::Database Database1{"Data_Base"};
    ui::ScopedTestDialogs user;

private:
    QTemporaryDir m_dir;
};

// The fixture's queries by name: Q_0000 (company and name, a kept row), Q_0001, Q_C001,
// Q_C100 (the notes by id: REG, NUMERO, DESCRICAO, then ID unwritten), Q_C170 (the items of
// :id_nota), Q_C190 (their number), Q_D001, Q_D100 (no rows).
std::map<std::string, std::string, std::less<>> fixtureQueries();

// Blocks 0 (0000 first), C (movement from C100), D (movement from D100, body only with
// movement) and 9.
extern const Block SmallBlocks[4];

}
