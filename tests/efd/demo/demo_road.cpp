#include "tests/efd/demo/demo_road.hpp"

#include "tests/support/demo_data.hpp"
#include "tests/support/test_database.hpp"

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
        const testsupport::DemoScriptRun demo =
            testsupport::runDemoScript(HOST_BINARY, MODULE_LIBRARY, database.conninfo(), run.folder);
        run.output = demo.output;
        run.status = demo.status;
        return run;
    }();
    return road;
}

}
