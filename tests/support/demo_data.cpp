/*
 * Fills a test database from the demo SQL files and runs the host program's demo script as a child
 * process, gathering its output and status.
 */
#include "tests/support/demo_data.hpp"

#include "tests/support/test_database.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace testsupport {

void applyDemoData(PGconn* conn)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ERPDB_DEMO_DIR))
        if (entry.path().extension() == ".sql")
            files.push_back(entry.path());
    // Directory iteration has no defined order, so the sort is what fixes the order of the
    // scripts.
    std::sort(files.begin(), files.end());
    // A failing file makes exec throw before the commit, which leaves the transaction open on the
    // caller's connection.
    exec(conn, "begin");
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        exec(conn, text.str());
    }
    exec(conn, "commit");
}

DemoScriptRun runDemoScript(const std::string& host, const std::string& module, const std::string& conninfo,
                            const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string command = "'" + host + "' --conninfo '" + conninfo + "' --module '" + module +
                                "' --script demo --out '" + folder.string() +
                                "' --param LANGUAGE=1 --param 'DEFAULT COMPANY=1' 2>&1";
    DemoScriptRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        run.output.append(buffer, n);
    // release keeps the smart pointer from closing the pipe a second time. The value is a wait
    // status, so on Linux an exit code of 1 reads as 256.
    run.status = pclose(pipe.release());
    return run;
}

}
