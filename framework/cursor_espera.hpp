#pragma once

// The wait cursor for the length of a scope, put back also when the work throws.

#include <Qt>

namespace framework {

class CursorEspera {
public:
    // The searches show the SQL-wait cursor; the list windows' sorts the busy one.
    explicit CursorEspera(Qt::CursorShape shape = Qt::WaitCursor);
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

}
