#pragma once

// A dataset's cleanup statement (the CLOSE of its cursor, the DEALLOCATE of its statement) on a
// connection that no stream holds. Its failure means only that what it releases is gone already
// (with its transaction or its session), so its result is dropped; and it reads nothing, so the
// writes a caller holds back (Database::setDeferredWrites) are not sent before it but with the
// next statement, which raises their error. A lost connection shows at that statement too.

#include <libpq-fe.h>

#include <string>

namespace db::detail {

inline void runCleanup(PGconn* connection, const std::string& sql)
{
    PQclear(PQexec(connection, sql.c_str()));
}

}
