#pragma once

// The demo company's data (erpdb/demo/*.sql) applied to a test database in name order and in
// one transaction, as `create-db --demo` applies it.

#include <libpq-fe.h>

#include <filesystem>
#include <string>

namespace testsupport {

void applyDemoData(PGconn* conn);

// What the host's demo script printed and its exit status.
struct DemoScriptRun {
    int status = -1;
    std::string output;
};

// Runs the host program `host` with the module `module` on the database of `conninfo` through
// the demo script, in Portuguese on the demo company, writing into `folder`, which it empties
// first.
DemoScriptRun runDemoScript(const std::string& host, const std::string& module, const std::string& conninfo,
                            const std::filesystem::path& folder);

}
