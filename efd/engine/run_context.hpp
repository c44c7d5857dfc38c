#pragma once

// RunContext: what a hook (hooks.hpp) may see and do during one run of a layout: the run's
// values, the line counters, the current rows of the nodes being read, hand-built lines
// (counted like every line), the scratch lists, and queries of its own.
//
// Counting: a line step adds 1 to the lines of the block, of the file and of its register;
// a closing line adds 1 to the file only. Owned by the Run (run.hpp); valid during the run.
// Hook queries are prepared once per run (by query name) and bound from the run values.
// Throws what the database and the file throw; db::UsageError for a query name that has no
// .sql text or a parameter without a value.

#include "efd/engine/run_values.hpp"
#include "efd/engine/sql_source.hpp"
#include "platform/db/database.hpp"
#include "platform/db/result_row.hpp"
#include "platform/db/statement.hpp"
#include "shell/text/text_file.hpp"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace efd::engine {

// The scratch-list key of the fields whose stored settlement value the documents contradict,
// and the prefix of the columns that give the computed value (run.hpp).
inline constexpr int ChaveDiferencasApuracao = 18;
inline constexpr std::string_view PrefixoCalculado = "calculado_";
// The run values of the ICMS of the documents' analytical lines written so far (run.hpp).
inline constexpr char IcmsDocumentosDebitos[] = "icms_doc_debitos";
inline constexpr char IcmsDocumentosCreditos[] = "icms_doc_creditos";

class RunContext {
public:
    RunContext(db::Database& database, const SqlSource& sql, std::string layoutCode, RunValues values);
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    db::Database& database() { return m_database; }
    const std::string& layoutCode() const { return m_layoutCode; }

    RunValues& values() { return m_values; }
    db::Variant value(std::string_view name) const { return m_values.get(name); }

    // Lines written so far: of the register (0 when none), of the current block, of the file.
    std::int64_t count(std::string_view code) const;
    std::int64_t blockLines() const { return m_blockLines; }
    std::int64_t fileLines() const { return m_fileLines; }

    // The current row of a node being read (the running node or one of its ancestors), by
    // its code; null when that node has no current row.
    const db::ResultRow* row(std::string_view code) const;

    // A hand-built register line: "|" code "|" and each field followed by "|"; a line step.
    void writeLine(std::string_view code, std::initializer_list<std::string_view> fields);

    // Scratch lists (the connection's own rows). incluirClausulaIn writes CARACTER and
    // NUMERO together (the writers' IncluirClausulaIN), gravaClausulaIn one typed value.
    void incluirClausulaIn(int key, std::string_view caracter, std::int64_t numero);
    void gravaClausulaIn(int key, const db::Variant& value);
    // A whole number (an entity key) into NUMERO, bound as an integer.
    void gravaNumeroClausulaIn(int key, std::int64_t number);
    void limpaClausulaIn(int key);

    // A query of a hook: prepared once per run, its parameters set from the run values,
    // then `adjust` may change them; executed and positioned on its first row. Its first
    // execution is planned for its values, also where the run plans statements once. Without
    // `adjust` a parameter that no run value gives is an error; with it, the hook gives the
    // values the run lacks (the others start null).
    db::Statement& open(std::string_view queryName, const std::function<void(db::Params&)>& adjust = {});
    // Whether the query returns a row with the run's values; asked once per run.
    bool hasRows(std::string_view queryName);

    // The statement's parameters (or one of them) from the run values. Throws
    // db::UsageError naming `owner` and the parameter when a value is missing.
    void bindRunValues(db::Params& params, std::string_view owner) const;
    void bindRunValue(db::Param& param, std::string_view owner) const;

private:
    friend class Run;

    // The line step after a line was written for `code`.
    void stepLine(std::string_view code);
    // A line counted for the file only (closing lines, block 9's fixed lines are steps).
    void fileLine() { ++m_fileLines; }
    void resetBlock() { m_blockLines = 0; }
    void setCount(std::string_view code, std::int64_t value);
    // While a run holds the connection, the scratch-list rows its passes add one by one are
    // held back and sent in one statement before the next statement of the connection
    // (db::Database::setDeferredWrites): thousands of round trips become a few.
    void deferScratchRows();
    void sendScratchRows();
    void stopDeferringScratchRows();
    // The register's count into key 2, once per register and run: a register stored again
    // (a second group of the same code) has its row replaced, so block 9 lists it once.
    void storeCount(std::string_view code, std::int64_t count);

    struct CurrentRow {
        std::string code;
        db::ResultRow row;
    };

    db::Database& m_database;
    const SqlSource& m_sql;
    std::string m_layoutCode;
    RunValues m_values;
    shell::TextFile* m_file = nullptr;
    std::map<std::string, std::int64_t, std::less<>> m_counts;
    std::int64_t m_blockLines = 0;
    std::int64_t m_fileLines = 0;
    std::vector<CurrentRow> m_rows;
    std::map<std::string, std::unique_ptr<db::Statement>, std::less<>> m_statements;
    std::map<std::string, bool, std::less<>> m_probes;
    // Set when the run's own transaction plans its prepared statements once for all values.
    bool m_genericPlans = false;
    std::unique_ptr<db::Statement> m_insertKey;
    struct ScratchRow {
        int key;
        std::optional<std::string> caracter;
        std::optional<std::string> numero;
        std::optional<std::string> data;
    };
    void holdScratchRow(ScratchRow row);
    bool m_deferScratch = false;
    std::vector<ScratchRow> m_scratchRows;
    std::unique_ptr<db::Statement> m_insertScratchRows;
    std::unique_ptr<db::Statement> m_replaceCount;
    std::set<std::string, std::less<>> m_stored;
};

}
