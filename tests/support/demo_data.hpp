#pragma once

// The demo company's data (erpdb/demo/*.sql) applied to a test database in name order and in
// one transaction, as `create-db --demo` applies it.

#include <libpq-fe.h>

namespace testsupport {

void applyDemoData(PGconn* conn);

}
