#include "tests/support/demo_data.hpp"

#include "tests/support/test_database.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace testsupport {

void applyDemoData(PGconn* conn)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ERPDB_DEMO_DIR))
        if (entry.path().extension() == ".sql")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    exec(conn, "begin");
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        exec(conn, text.str());
    }
    exec(conn, "commit");
}

}
