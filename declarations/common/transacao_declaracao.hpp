#pragma once

// The queries of a declaration's run inside one transaction (the caller's, when one is open),
// with the settings that a month's aggregates need, as the EFD runs have them: no just-in-time
// compilation, which the planner's estimate of a month of items switches on and which then
// takes longer than many a query runs, and the memory to sort and hash a month's items
// without spilling to disk. The settings end with the transaction. The run ends it with
// conclui() as the last step of concluiDeclaracao; a run that fails rolls it back.

#include "platform/db/database.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/transaction.hpp"
#include "shell/data_base.hpp"

#include <string>

namespace declaracoes {

class TransacaoDeclaracao {
public:
    // `declaracao` names the writer in the error of a missing connection.
    explicit TransacaoDeclaracao(const char* declaracao)
        : m_base(base(declaracao))
        , m_transacao(m_base)
    {
        m_base.execute("SET LOCAL jit = off");
        m_base.execute("SET LOCAL work_mem = '128MB'");
    }

    db::Database& database() { return m_base; }

    // Commits the run's transaction, unless the settlement's save of the stamp, which joins
    // it, committed it already.
    void conclui()
    {
        if (m_base.inTransaction())
            m_transacao.commit();
    }

private:
    static db::Database& base(const char* declaracao)
    {
        db::Database* encontrada = db::Database::find(shell::DataBaseName);
        if (!encontrada)
            throw db::UsageError(std::string(declaracao) + ": no database named Data_Base");
        return *encontrada;
    }

    db::Database& m_base;
    db::Transaction m_transacao;
};

}
