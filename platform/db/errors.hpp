#pragma once

// The exceptions of the data-access layer.
//
//   DatabaseError (std::runtime_error)  the server refused a statement, or a login failed.
//       Carries SQLSTATE, the statement text as the caller wrote it (with its :names), and
//       the server's primary, detail and hint texts; what() is the primary text. A password
//       never appears in any of them.
//     ConnectionLost    SQLSTATE class 08 or a connection that died (also a failed own
//                       login: 08001).
//     UniqueViolation   23505.
//     UserRaised        a RAISE of our own routines meant for the user: SQLSTATE P0001 (RAISE
//                       EXCEPTION without ERRCODE) or any code of the class "UE" that our
//                       routines use for their messages ('UE001', ...). The primary text is
//                       the message to show; the hint, when present, says what to do.
//     UpdateFailed      an update statement of cached updates or of an update object
//                       affected no row: the record was changed or deleted meanwhile. Never
//                       silent. SQLSTATE is empty.
//     TransactionAborted  a COMMIT that the server answered with ROLLBACK (an earlier
//                       statement of the transaction had failed). SQLSTATE 40000.
//   UsageError (std::logic_error)  misuse of the API: a statement sent while a single-row
//       stream is open, editing a read-only query, an operation in the wrong state.
//     FieldNotFound     "Field 'X' not found".
//     ParamNotFound     "Parameter 'X' not found".
//   ConversionError (std::runtime_error)  a value that does not convert (Variant, field,
//       parameter, parsed text).
//   SilentAbort (std::exception)  ends an operation without a message; an event handler
//       throws it to cancel (a Before* handler) and the user interface drops it.

#include <stdexcept>
#include <string>

namespace db {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(std::string sqlState, std::string primary, std::string detail = {},
                  std::string hint = {}, std::string statement = {});

    const std::string& sqlState() const { return m_sqlState; }
    const std::string& primary() const { return m_primary; }
    const std::string& detail() const { return m_detail; }
    const std::string& hint() const { return m_hint; }
    const std::string& statement() const { return m_statement; }
    // Every part on its own line, for the error window's "technical information".
    std::string technicalText() const;

private:
    std::string m_sqlState;
    std::string m_primary;
    std::string m_detail;
    std::string m_hint;
    std::string m_statement;
};

class ConnectionLost : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class UniqueViolation : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class UserRaised : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class UpdateFailed : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class TransactionAborted : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class UsageError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FieldNotFound : public UsageError {
public:
    explicit FieldNotFound(const std::string& fieldName);
    const std::string& fieldName() const { return m_fieldName; }

private:
    std::string m_fieldName;
};

class ParamNotFound : public UsageError {
public:
    explicit ParamNotFound(const std::string& paramName);
    const std::string& paramName() const { return m_paramName; }

private:
    std::string m_paramName;
};

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// True for SQLSTATEs that our routines raise for the user (P0001 and class UE).
bool isUserRaisedState(const std::string& sqlState);

}
