#pragma once

// Run: one run of an EFD writer - the whole file of one settlement in one pass.
//
//   1. the layout's tables are resolved (tree.hpp; a fault of the tables throws TreeError
//      before anything happens);
//   2. the run's database work is one transaction (or joins the caller's): the scratch
//      lists and staging rows it writes are the connection's own, and a failed run leaves
//      none of them, no count included. Its own transaction is at REPEATABLE READ, and the
//      streams read on connections of their own the snapshot it exports, so that the whole
//      file is formed from the state of the run's start whatever others commit meanwhile; in
//      the caller's transaction the run reads as that transaction does;
//   3. the file is written beside its path and put there only when complete (output_file.hpp);
//   4. the keys of clearKeysAtStart are deleted, in order;
//   5. each block present, in order: the lines counter of the block set to 0; its opening
//      line (from its query with :tem_movimento 1 when the block has movement, else 0;
//      stored as a count at once); its registers, unless Body::WithMovement finds none; its
//      clearKeysBeforeClosing; its closing line |X990|block lines + 1| (file lines + 1 only,
//      count 1 stored), or from its closing query;
//   6. block 9: 9001 (tem_movimento 1), one 9900 per register of key 2 with a count above 0
//      in the text order of the codes, |9900|9900|n + 3|, |9900|9990|1|, |9900|9999|1|,
//      |9990|block lines + 2|, |9999|file lines + 1|;
//   7. the file flushed and closed, put in place, then the commit (a fault at any of these
//      rolls everything back and moves the earlier file back to the path), the
//      inconsistency report, "Processamento Concluído!".
//      A failure of these last two shows "Erro ao tentar gerar o arquivo!" (ReportError) and
//      is raised again; the file stays complete at its path and completed() says so.
// A target path that is a folder is refused before all this (TargetIsFolder).
// Each register: a line step per row (line writer, trimmed EFD form or field by field), its
// row hook, then its children per row; its count (key 2) after its top-level group.
//
// Stored and computed: a written column that the query also gives under PrefixoCalculado and
// its name (columns after the written ones: "calculado_vl_icms_recolher") holds the value of
// the stored settlement; where the computed value differs, the register, its state (the row's
// or its parent's uf), the field and both values go to the scratch list
// ChaveDiferencasApuracao as "E110||VL_ICMS_RECOLHER|150,00|120,00", for the inconsistency
// report. The key is cleared at the start of every run. The ICMS of the documents' analytical
// lines as they are written, exits and entries, is kept in the run values IcmsDocumentosDebitos
// and IcmsDocumentosCreditos (0 at the start), for E110 to compare with the stored totals.
//
// Failure (any exception from 3 until the file is put in place, db::SilentAbort included):
// the file is discarded, the transaction rolled back, then by the layout's policy "Erro ao
// tentar gerar o arquivo!" (information, OK) or the inconsistency report, and the exception
// is raised again. An error of a register that is not the database's own is raised as
// RegisterError, which names the register, its query and the parent row's key.
//
// Owns its context (run_context.hpp) and the statements and cursors of the run; borrows the
// database, the observer and the layout's tables. Runs on the UI thread; the observer keeps
// the window painted. One execute() per Run object: the context keeps the counts, values and
// stored registers of its run, so a second is refused (db::UsageError) before it touches
// anything.

#include "efd/engine/hooks.hpp"
#include "efd/engine/progress.hpp"
#include "efd/engine/register_tree.hpp"
#include "efd/engine/run_context.hpp"
#include "efd/engine/run_values.hpp"
#include "efd/engine/sql_source.hpp"
#include "efd/engine/tree.hpp"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace db {
class Database;
}

namespace efd::engine {

inline constexpr char MensagemConcluido[] = "Processamento Concluído!";
inline constexpr char MensagemErro[] = "Erro ao tentar gerar o arquivo!";

class RegisterError : public std::runtime_error, public std::nested_exception {
public:
    RegisterError(std::string code, std::string query, std::string key, const std::string& cause);

    const std::string& code() const { return m_code; }
    const std::string& query() const { return m_query; }
    // "ID_NOTA_FISCAL=123" of the parent row, or empty for a top-level register.
    const std::string& key() const { return m_key; }

private:
    std::string m_code;
    std::string m_query;
    std::string m_key;
};

class Run {
public:
    Run(const Layout& layout, Hooks hooks, db::Database& database, RunValues values, SqlSource sql,
        RunObserver* observer = nullptr);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Writes the file to `path`; returns when it is complete there. Throws after the
    // failure path as said above.
    void execute(const std::string& path);

    RunContext& context() { return m_context; }
    // The file is complete at its path and the run's rows committed; true also when the
    // report or the end message failed afterwards.
    bool completed() const { return m_completed; }

private:
    struct NodeState;

    void writeFile();
    void runBlock(const ResolvedBlock& block);
    bool movementOf(const ResolvedBlock& block);
    void openBlock(const Block& block, bool movement);
    void closeBlock(const Block& block);
    void blockNine(const ResolvedBlock& block);
    void runTopLevel(int index);
    template <class Body>
    void nomeandoRegistro(int index, Body&& body);
    void runChild(int index);
    void prepareChild(int index, NodeState& state, const db::ResultRow* parentRow);
    void bindChild(int index, NodeState& state, const db::ResultRow* parentRow);
    void executeChild(int index, NodeState& state, const db::ResultRow* parentRow);
    void executeBatch(int index, NodeState& state, const db::ResultRow& parentRow);
    void indexBatch(int index, NodeState& state);
    bool batchKeyOf(const NodeState& state, const db::ResultRow& parentRow, std::string& key) const;
    void startStreams();
    void beginStream(int index, NodeState& state);
    void openStream(int index, NodeState& state, const db::ResultRow& parentRow);
    void handleStream(int index, NodeState& state, const db::ResultRow& parentRow);
    void closeStreams(int top);
    void closeStream(NodeState& state);
    void runStep(int index);
    void handleRow(int index, NodeState& state);
    bool gateOpen(const Node& node);
    bool gateOpen(std::string_view gate);
    void openCursor(int index);
    void bindTopLevel(int index, db::Params& params);
    void checkColumns(int index, NodeState& state, int fieldCount);
    void storeCounts(int top);
    void storeCount(std::string_view code, std::int64_t count);
    std::string sqlOf(const Node& node);
    std::string keyOf(int index) const;
    template <class Source>
    bool handleRows(int index, NodeState& state, Source& rows);
    void writeRow(const db::ResultRow& row, int columns, Line form);
    static std::vector<std::pair<int, int>> computedColumns(const db::ResultRow& row, int columns);
    void noteDifference(std::string_view code, const db::ResultRow& row, int written, int computed);
    static bool analyticalRegister(std::string_view code);
    void addDocumentIcms(const db::ResultRow& row);
    void tuneTransaction();
    void failed();
    [[noreturn]] void raiseFor(int index, const std::exception& error);

    const Layout& m_layout;
    Hooks m_hooks;
    db::Database& m_database;
    SqlSource m_sql;
    RunObserver* m_observer;
    RunObserver m_quietObserver;
    RunContext m_context;
    std::unique_ptr<ResolvedTree> m_tree;
    std::vector<std::unique_ptr<NodeState>> m_states;
    bool m_completed = false;
    // The run opened its transaction: what it reads was committed before it began.
    bool m_ownTransaction = false;
    // The snapshot of the run's own transaction, which its streams read.
    std::string m_snapshot;
    bool m_executed = false;
};

}
