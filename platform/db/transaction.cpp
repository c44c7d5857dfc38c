#include "platform/db/transaction.hpp"

namespace db {

Transaction::Transaction(Database& database, Isolation isolation) : m_database(database)
{
    if (!m_database.inTransaction()) {
        m_database.startTransaction();
        m_owner = true;
        if (isolation == Isolation::RepeatableRead) {
            try {
                m_database.execute("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ");
            } catch (...) {
                // No destructor runs for a guard that was never made.
                try {
                    m_database.rollback();
                } catch (...) {
                    // A lost connection rolled back by itself; the first error is the one raised.
                }
                throw;
            }
        }
    }
}

Transaction::~Transaction()
{
    if (m_owner && !m_finished && m_database.inTransaction()) {
        try {
            m_database.rollback();
        } catch (...) {
            // Nothing to report from a destructor; a lost connection rolled back anyway.
        }
    }
}

void Transaction::commit()
{
    if (!m_owner) {
        m_committed = true;  // the owner of the transaction commits
        return;
    }
    if (m_finished)
        return;
    m_finished = true;
    m_database.commit();
    m_committed = true;
}

void Transaction::rollback()
{
    if (!m_owner || m_finished)
        return;
    m_finished = true;
    m_database.rollback();
}

}
