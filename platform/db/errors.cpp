/*
 * Stores the parts of a server error separately, joins them into one technical text on request,
 * and recognizes the SQLSTATEs meant for the user.
 */
#include "platform/db/errors.hpp"

namespace db {

// The base class is built before the members, so what() has its own copy of the primary text
// before the move into m_primary empties the argument.
DatabaseError::DatabaseError(std::string sqlState, std::string primary, std::string detail,
                             std::string hint, std::string statement)
    : std::runtime_error(primary)
    , m_sqlState(std::move(sqlState))
    , m_primary(std::move(primary))
    , m_detail(std::move(detail))
    , m_hint(std::move(hint))
    , m_statement(std::move(statement))
{
}

std::string DatabaseError::technicalText() const
{
    // Empty parts add no line, so an error with just a primary text comes out as that text alone.
    std::string text = m_primary;
    if (!m_detail.empty())
        text += "\nDetail: " + m_detail;
    if (!m_hint.empty())
        text += "\nHint: " + m_hint;
    if (!m_sqlState.empty())
        text += "\nSQLSTATE: " + m_sqlState;
    if (!m_statement.empty())
        text += "\nStatement: " + m_statement;
    return text;
}

FieldNotFound::FieldNotFound(const std::string& fieldName)
    : UsageError("Field '" + fieldName + "' not found"), m_fieldName(fieldName)
{
}

ParamNotFound::ParamNotFound(const std::string& paramName)
    : UsageError("Parameter '" + paramName + "' not found"), m_paramName(paramName)
{
}

bool isUserRaisedState(const std::string& sqlState)
{
    // The length test comes with the prefix test so that a bare "UE" is not taken for a state;
    // "UE001" passes.
    return sqlState == "P0001" || (sqlState.size() == 5 && sqlState.compare(0, 2, "UE") == 0);
}

}
