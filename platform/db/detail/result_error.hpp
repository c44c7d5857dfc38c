#pragma once

// The typed error (errors.hpp) of a server error: by its SQLSTATE, with its message, detail and
// hint. For the connections the data layer keeps of its own, beside those of a Database.

#include <libpq-fe.h>

#include <string>

namespace db::detail {

// A notice receiver that drops the server's notices.
void swallowNotice(void*, const PGresult*);
// libpq's message without its trailing newlines and blanks.
std::string trimmedMessage(std::string text);
// Every occurrence of `secret` in `text` masked as "***".
void hideSecret(std::string& text, const std::string& secret);

[[noreturn]] void throwServerError(const std::string& sqlState, const std::string& primary, const std::string& detail,
                                   const std::string& hint, const std::string& statement);
// The error of a failed result (null: the connection's last error); a connection that broke
// without a SQLSTATE gives ConnectionLost.
[[noreturn]] void throwResultError(const PGresult* result, PGconn* connection, const std::string& statement);

}
