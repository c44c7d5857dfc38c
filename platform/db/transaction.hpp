#pragma once

// Transaction: a scope guard over Database transactions.
// The constructor starts a transaction (at `isolation`), or joins the one that is open (then
// the outer owner decides, its isolation included). commit() commits only when this guard started the transaction; a joined
// guard's commit is a no-op. The destructor rolls back when this guard started the
// transaction and did not commit; guards never commit in a destructor, so an early return
// or an exception undoes the work.
// Throws what Database::startTransaction/commit throw; the destructor throws nothing.

#include "platform/db/database.hpp"

namespace db {

// The isolation of a transaction a guard starts: the server's default (READ COMMITTED, where
// each statement sees what is committed when it starts), or REPEATABLE READ, where every
// statement sees what was committed when the first one started.
enum class Isolation { Default, RepeatableRead };

class Transaction {
public:
    explicit Transaction(Database& database, Isolation isolation = Isolation::Default);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    // Rolls back now when this guard started the transaction (a joined guard does nothing:
    // the error that makes the caller roll back reaches the owner).
    void rollback();
    bool owner() const { return m_owner; }
    bool committed() const { return m_committed; }

private:
    Database& m_database;
    bool m_owner = false;
    bool m_committed = false;
    bool m_finished = false;
};

}
