#include "tests/efd/demo/demo_road.hpp"

#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

#include <cstdio>
#include <memory>

namespace efdtest {

const DemoRoad& demoRoad()
{
    // The road is the slow part: every test of the process reads the files of one run.
    static const DemoRoad road = [] {
        DemoRoad run;
        run.folder = DEMO_OUT_DIR;
        static testsupport::TestDatabase database;
        testsupport::Connection conn(database.connect());
        testsupport::applyDemoData(conn);
        std::filesystem::remove_all(run.folder);
        std::filesystem::create_directories(run.folder);
        const std::string command = std::string("'") + HOST_BINARY + "' --conninfo '" + database.conninfo()
                                    + "' --module '" + MODULE_LIBRARY + "' --script demo --out '"
                                    + run.folder.string() + "' --param LANGUAGE=1 --param 'DEFAULT COMPANY=1' 2>&1";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
            run.output.append(buffer, n);
        run.status = pclose(pipe.release());
        return run;
    }();
    return road;
}

}
