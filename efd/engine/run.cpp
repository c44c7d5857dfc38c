#include "efd/engine/run.hpp"

#include "efd/engine/array_text.hpp"
#include "efd/engine/output_file.hpp"
#include "efd/engine/run_node_state.hpp"
#include "platform/db/background_cursor.hpp"
#include "platform/db/currency.hpp"
#include "platform/db/cursor.hpp"
#include "platform/db/detail/case_fold.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/statement.hpp"
#include "platform/db/transaction.hpp"
#include "platform/ui/dialog_service.hpp"
#include "shell/text/line_writer.hpp"
#include "shell/text/text_file_error.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>
#include <optional>
#include <set>
#include <utility>

namespace efd::engine {

namespace {

// Lines between two reports to the observer.
constexpr std::int64_t ObserverInterval = 256;

// A line writer mode without the leading separator and without trimming.
constexpr int UntrimmedLine = 2;

// The settings of the run's own transaction that its streams take too (tuneTransaction).
constexpr std::pair<const char*, const char*> StreamSettings[] = {
    {"work_mem", "128MB"}, {"jit", "off"}, {"cursor_tuple_fraction", "1"}};

ui::MessageKind kindOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return ui::MessageKind::Warning;
    case MessageKind::Information:
        return ui::MessageKind::Information;
    case MessageKind::Error:
        break;
    }
    return ui::MessageKind::Error;
}

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}

RegisterError::RegisterError(std::string code, std::string query, std::string key, const std::string& cause)
    : std::runtime_error("Registro " + code + " (" + query + ")" + (key.empty() ? "" : ", " + key) + ": " + cause)
    , m_code(std::move(code))
    , m_query(std::move(query))
    , m_key(std::move(key))
{
}


Run::Run(const Layout& layout, Hooks hooks, db::Database& database, RunValues values, SqlSource sql,
         RunObserver* observer)
    : m_layout(layout)
    , m_hooks(std::move(hooks))
    , m_database(database)
    , m_sql(std::move(sql))
    , m_observer(observer ? observer : &m_quietObserver)
    , m_context(database, m_sql, std::string(layout.code), std::move(values))
{
    // The queries that two layouts share ask by this value where they differ.
    if (!m_context.values().has("leiaute"))
        m_context.values().set("leiaute", db::Variant(std::string(layout.code)));
}

Run::~Run() = default;

void Run::execute(const std::string& path)
{
    if (m_executed)
        throw db::UsageError("EFD: this run has written its file already; a new run writes another");
    m_tree = std::make_unique<ResolvedTree>(m_layout, m_hooks, m_sql);
    m_states.clear();
    m_completed = false;
    for (std::size_t i = 0; i < m_tree->nodes().size(); ++i)
        m_states.push_back(std::make_unique<NodeState>());

    // A folder at the path is refused before the run: nothing is written, nothing removed.
    OutputFile::checkTarget(path);
    m_executed = true;
    std::optional<OutputFile> output;
    std::optional<db::Transaction> transaction;
    std::function<void()> showReport;
    m_context.m_genericPlans = false;
    try {
        // One state of the database for the whole file: the snapshot of the run's first read,
        // which its streams take too.
        transaction.emplace(m_database, db::Isolation::RepeatableRead);
        m_ownTransaction = transaction->owner();
        if (m_ownTransaction) {
            tuneTransaction();
            // The bench alone measures the streams without it (bench/run-bench).
            if (!std::getenv("ERP_BENCH_STREAMS_WITHOUT_SNAPSHOT"))
                m_snapshot = db::exportSnapshot(m_database);
        }
        m_context.deferScratchRows();
        output.emplace(path);
        m_context.m_file = &output->file();
        startStreams();
        writeFile();
        closeStreams(-1);
        m_context.m_file = nullptr;
        for (auto& state : m_states)
            if (state->cursor)
                state->cursor->close();
        // The lists are complete for the report, also in a transaction someone else commits.
        m_context.sendScratchRows();
        m_context.stopDeferringScratchRows();
        // The report reads the state the file was written from.
        if (m_hooks.inconsistencyReport)
            showReport = m_hooks.inconsistencyReport(m_context);
        // The file in place only with the commit: a failure of either leaves the earlier
        // file at the path and none of the run's rows.
        output->complete([&] { transaction->commit(); });
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        m_context.stopDeferringScratchRows();
        m_context.m_file = nullptr;
        m_context.m_rows.clear();
        if (output)
            output->discard();
        try {
            if (transaction)
                transaction->rollback();
        } catch (...) {
            // A lost connection rolls back by itself; the first error is the one to raise.
        }
        m_states.clear();
        failed();
        std::rethrow_exception(error);
    }
    m_completed = true;
    // The file is in place and the run's rows committed: a failure of the report or of the
    // end message takes the failure path, but leaves the complete file where it is.
    try {
        if (showReport)
            showReport();
        ui::dialogs().messageDlg(qt(MensagemConcluido), ui::MessageKind::Information, ui::MessageButton::Ok);
    } catch (...) {
        if (m_layout.failure == FailurePolicy::ReportError)
            ui::dialogs().messageDlg(qt(MensagemErro), ui::MessageKind::Information, ui::MessageButton::Ok);
        throw;
    }
}

// A month of documents sorts and groups far more than the server's default memory holds, and
// the batch statements, run again and again with another array of keys, gain nothing from
// being planned afresh for each array: the first executions of a custom plan cost more than
// the rows they fetch. SET LOCAL ends with the run's own transaction, so the connection's
// settings stay as they were for the work after it; inside a transaction opened by someone
// else the run leaves them alone. The period queries are costly enough for the server to
// compile them just in time, which takes longer than running them: no JIT. Every cursor of the
// run is read to its end, so its plan is chosen for all its rows, not for the first tenth. The
// streams take the same memory, JIT and cursor settings in their own transactions. Hook
// queries are planned for their values the first time (RunContext::open).
void Run::tuneTransaction()
{
    for (const auto& [name, value] : StreamSettings)
        m_database.execute("SET LOCAL " + std::string(name) + " = '" + std::string(value) + "'");
    m_database.execute("SET LOCAL plan_cache_mode = force_generic_plan");
    m_context.m_genericPlans = true;
}

void Run::failed()
{
    if (m_layout.failure == FailurePolicy::ReportError) {
        ui::dialogs().messageDlg(qt(MensagemErro), ui::MessageKind::Information, ui::MessageButton::Ok);
        return;
    }
    if (m_hooks.inconsistencyReport) {
        try {
            if (const std::function<void()> show = m_hooks.inconsistencyReport(m_context))
                show();
        } catch (...) {
            // The run's own error is the one the user must see.
        }
    }
}

void Run::writeFile()
{
    for (const int key : m_layout.clearKeysAtStart)
        m_context.limpaClausulaIn(key);
    m_context.limpaClausulaIn(ChaveDiferencasApuracao);
    m_context.values().set(IcmsDocumentosDebitos, db::Variant(db::Currency()));
    m_context.values().set(IcmsDocumentosCreditos, db::Variant(db::Currency()));
    for (const ResolvedBlock& block : m_tree->blocks()) {
        if (!gateOpen(block.block->presence))
            continue;
        if (block.block->letter == '9')
            blockNine(block);
        else
            runBlock(block);
    }
}

bool Run::gateOpen(std::string_view gate)
{
    if (gate.empty())
        return true;
    return m_hooks.gates.find(gate)->second(m_context);
}

bool Run::gateOpen(const Node& node)
{
    return gateOpen(node.gate);
}

std::string Run::sqlOf(const Node& node)
{
    std::string text = m_sql.text(node.query);
    if (!node.sql.empty())
        text = m_hooks.sql.find(node.sql)->second(std::move(text), m_context);
    return text;
}

void Run::openCursor(int index)
{
    const Node& node = *m_tree->node(index).node;
    NodeState& state = *m_states[std::size_t(index)];
    if (state.opened)
        return;
    if (!state.cursor)
        state.cursor = std::make_unique<db::Cursor>(m_database, sqlOf(node));
    else
        state.cursor->close();
    bindTopLevel(index, state.cursor->params());
    state.cursor->open();
    state.opened = true;
    checkColumns(index, state, state.cursor->fieldCount());
}

// The node's own values, then the run's for every other parameter.
void Run::bindTopLevel(int index, db::Params& params)
{
    const ResolvedNode& resolved = m_tree->node(index);
    std::vector<bool> set(std::size_t(params.count()), false);
    for (const OwnParam& own : resolved.own) {
        bool found = false;
        for (int i = 0; i < params.count(); ++i)
            if (db::detail::FoldedEqual{}(params[i].name(), own.param)) {
                params[i].setValue(own.value);
                set[std::size_t(i)] = found = true;
            }
        if (!found)
            throw db::ParamNotFound(own.param);
    }
    for (int i = 0; i < params.count(); ++i)
        if (!set[std::size_t(i)])
            m_context.bindRunValue(params[i], resolved.node->query);
}

// The first result of a node that writes lines must have the columns its lines take; a query
// that lost a column would otherwise shift every later field of the register.
void Run::checkColumns(int index, NodeState& state, int fieldCount)
{
    if (state.checked)
        return;
    state.checked = true;
    const Node& node = *m_tree->node(index).node;
    if (node.output != Output::Lines || node.columns == ToEndMark || fieldCount >= node.columns)
        return;
    // Raised inside the node's own error scope, which names the register, query and parent row.
    throw std::runtime_error("a consulta devolve " + std::to_string(fieldCount) + " colunas, o registro tem "
                             + std::to_string(node.columns));
}

void Run::runTopLevel(int index)
{
    const Node& node = *m_tree->node(index).node;
    NodeState& state = *m_states[std::size_t(index)];
    nomeandoRegistro(index, [&] {
        if (!gateOpen(node)) {
            storeCounts(index);
            return;
        }
        state.ran = true;
        if (node.query.empty()) {
            runStep(index);
        } else {
            openCursor(index);
            const bool any = handleRows(index, state, *state.cursor);
            state.cursor->close();
            state.opened = false;
            // The streams under the node have served every row of it.
            closeStreams(index);
            if (!any && node.ifEmpty == IfEmpty::Stop) {
                ui::dialogs().messageDlg(qt(node.message), kindOf(node.messageKind), ui::MessageButton::Ok);
                throw db::SilentAbort();
            }
        }
        storeCounts(index);
    });
}

void Run::runChild(int index)
{
    const ResolvedNode& resolved = m_tree->node(index);
    const Node& node = *resolved.node;
    NodeState& state = *m_states[std::size_t(index)];
    nomeandoRegistro(index, [&] {
        // The first row of a batch of the parent: what was fetched ahead belongs to the
        // batch before it (also when the gate keeps this row out).
        if (node.fetch != Fetch::PerRow && m_states[std::size_t(resolved.parent)]->rowsChangedFor(state))
            state.aheadFrom = state.aheadTo = -1;
        if (!gateOpen(node))
            return;
        state.ran = true;
        if (node.query.empty()) {
            runStep(index);
            return;
        }
        // The children of a step have no parent row (tree.cpp refuses links to one).
        const bool parentHasRow = !m_tree->node(resolved.parent).node->query.empty();
        const db::ResultRow* parentRow = parentHasRow ? &m_context.m_rows.back().row : nullptr;
        if (node.fetch == Fetch::Stream) {
            handleStream(index, state, *parentRow);
            return;
        }
        if (!state.statement)
            prepareChild(index, state, parentRow);
        executeChild(index, state, parentRow);
        if (node.fetch == Fetch::Batch) {
            StatementRange range{*state.statement, state.rangeTo};
            handleRows(index, state, range);
        } else {
            handleRows(index, state, *state.statement);
        }
    });
}

// The statement, prepared on the first parent row, and its links to the parent's columns.
void Run::prepareChild(int index, NodeState& state, const db::ResultRow* parentRow)
{
    const ResolvedNode& resolved = m_tree->node(index);
    state.statement = std::make_unique<db::Statement>(m_database, sqlOf(*resolved.node));
    for (const ParamLink& link : resolved.links) {
        db::Params& params = state.statement->params();
        int param = -1;
        for (int i = 0; i < params.count(); ++i)
            if (db::detail::FoldedEqual{}(params[i].name(), link.param))
                param = i;
        if (param < 0)
            throw db::ParamNotFound(link.param);
        const int column = parentRow->indexOf(link.column);
        if (column < 0)
            throw db::FieldNotFound(link.column);
        state.links.emplace_back(param, column);
    }
    const db::Params& params = state.statement->params();
    for (std::size_t o = 0; o < resolved.own.size(); ++o) {
        bool found = false;
        for (int i = 0; i < params.count(); ++i)
            if (db::detail::FoldedEqual{}(params[i].name(), resolved.own[o].param)) {
                state.own.emplace_back(i, int(o));
                found = true;
            }
        if (!found)
            throw db::ParamNotFound(resolved.own[o].param);
    }
    const auto taken = [&](const auto& list, int i) {
        return std::any_of(list.begin(), list.end(), [&](const auto& item) { return item.first == i; });
    };
    for (int i = 0; i < params.count(); ++i)
        if (!taken(state.links, i) && !taken(state.own, i))
            state.fromRun.push_back(i);
}

void Run::bindChild(int index, NodeState& state, const db::ResultRow* parentRow)
{
    const Node& node = *m_tree->node(index).node;
    db::Params& params = state.statement->params();
    if (node.beforeOpen.empty()) {
        for (const int param : state.fromRun)
            m_context.bindRunValue(params[param], node.query);
    } else {
        for (int i = 0; i < params.count(); ++i)
            if (const db::Variant* value = m_context.values().find(params[i].name()))
                params[i].setValue(*value);
        for (const auto& [param, own] : state.own)
            params[param].setValue(m_tree->node(index).own[std::size_t(own)].value);
        m_hooks.params.find(node.beforeOpen)->second(*parentRow, params);
    }
    if (node.beforeOpen.empty())
        for (const auto& [param, own] : state.own)
            params[param].setValue(m_tree->node(index).own[std::size_t(own)].value);
    for (const auto& [param, column] : state.links)
        params[param].setValue(parentRow->field(column).asVariant());
}

// Runs the child for the current parent row; fetched ahead, for all the parent's rows still
// in the client at once, the first time one of them asks.
void Run::executeChild(int index, NodeState& state, const db::ResultRow* parentRow)
{
    const ResolvedNode& resolved = m_tree->node(index);
    db::Statement& statement = *state.statement;
    if (resolved.node->fetch == Fetch::Batch) {
        executeBatch(index, state, *parentRow);
        return;
    }
    if (resolved.node->fetch == Fetch::PerRow) {
        bindChild(index, state, parentRow);
        statement.execute();
        ++state.results;
        checkColumns(index, state, statement.fieldCount());
        return;
    }
    const NodeState& parent = *m_states[std::size_t(resolved.parent)];
    const int current = parent.batchRow();
    if (current < state.aheadFrom || current >= state.aheadTo) {
        const int end = parent.batchRows();
        state.aheadFrom = state.aheadTo = -1;
        statement.executeAhead(end - current, [&](int i) {
            const db::ResultRow row = parent.rowOfBatch(current + i);
            bindChild(index, state, &row);
        });
        state.aheadFrom = current;
        state.aheadTo = end;
        state.aheadOf = parent.rowsNow();
    }
    statement.useAhead(current - state.aheadFrom);
    ++state.results;
    checkColumns(index, state, statement.fieldCount());
}

// The key of a parent row in a batch: the texts of its linked columns; false when one is
// null (such a row has no rows, as "= null" selects none).
bool Run::batchKeyOf(const NodeState& state, const db::ResultRow& parentRow, std::string& key) const
{
    key.clear();
    for (const auto& [param, column] : state.links) {
        if (parentRow.field(column).isNull())
            return false;
        key += parentRow.raw(column);
        key += BatchKeySeparator;
    }
    return true;
}

// Runs the child once for the parent's rows still in the client, the first time one of them
// asks, then points at the rows of the current parent row.
void Run::executeBatch(int index, NodeState& state, const db::ResultRow& parentRow)
{
    const ResolvedNode& resolved = m_tree->node(index);
    const NodeState& parent = *m_states[std::size_t(resolved.parent)];
    db::Statement& statement = *state.statement;
    const int current = parent.batchRow();
    std::string key;
    if (current < state.aheadFrom || current >= state.aheadTo) {
        const int end = parent.batchRows();
        state.aheadFrom = state.aheadTo = -1;
        state.batchRanges.clear();
        std::vector<std::string> arrays(state.links.size());
        std::unordered_map<std::string, bool> seen;
        // Only the rows the node's gate lets in: each is made the parent's current row while
        // the gate is asked, as it will be when the row comes.
        db::ResultRow& asked = m_context.m_rows.back().row;
        const db::ResultRow handled = asked;
        for (int r = current; r < end; ++r) {
            const db::ResultRow row = parent.rowOfBatch(r);
            asked = row;
            const bool open = r == current || gateOpen(*resolved.node);
            if (!open || !batchKeyOf(state, row, key) || !seen.emplace(key, true).second)
                continue;
            for (std::size_t k = 0; k < state.links.size(); ++k)
                appendArrayElement(arrays[k], row.raw(state.links[k].second));
        }
        asked = handled;
        db::Params& params = statement.params();
        for (const int param : state.fromRun)
            m_context.bindRunValue(params[param], resolved.node->query);
        for (const auto& [param, own] : state.own)
            params[param].setValue(resolved.own[std::size_t(own)].value);
        for (std::size_t k = 0; k < state.links.size(); ++k)
            params[state.links[k].first].setValue(db::Variant(closedArray(arrays[k])));
        statement.execute();
        ++state.results;
        checkColumns(index, state, statement.fieldCount());
        indexBatch(index, state);
        state.aheadFrom = current;
        state.aheadTo = end;
        state.aheadOf = parent.rowsNow();
    }
    const auto found = batchKeyOf(state, parentRow, key) ? state.batchRanges.find(key) : state.batchRanges.end();
    if (found == state.batchRanges.end()) {
        statement.seek(statement.rowCount());
        state.rangeTo = statement.rowCount();
    } else {
        statement.seek(found->second.first);
        state.rangeTo = found->second.second;
    }
}

// Where each parent's rows lie in the batch's result; the rows of one parent must come
// together, or a parent would lose some of its lines.
void Run::indexBatch(int index, NodeState& state)
{
    db::Statement& statement = *state.statement;
    std::vector<int> columns;
    for (const auto& [param, column] : state.links) {
        const std::string& name = statement.params()[param].name();
        const int at = statement.indexOf(name);
        if (at < 0)
            throw db::FieldNotFound(name);
        columns.push_back(at);
    }
    std::string key;
    std::string previous;
    bool open = false;
    for (int r = 0; r < statement.rowCount(); ++r) {
        const db::ResultRow row = statement.row(r);
        key.clear();
        bool null = false;
        for (const int at : columns) {
            null = null || row.field(at).isNull();
            key += row.raw(at);
            key += BatchKeySeparator;
        }
        if (null) {
            open = false;
            continue;
        }
        if (open && key == previous) {
            ++state.batchRanges[key].second;
            continue;
        }
        if (!state.batchRanges.emplace(key, std::make_pair(r, r + 1)).second)
            throw std::runtime_error("as linhas de um registro pai não vêm juntas: a consulta de "
                                     + std::string(m_tree->node(index).node->code)
                                     + " deve ordenar primeiro pelas colunas dos parâmetros");
        previous = key;
        open = true;
    }
}

namespace {

// The order of two keys of a stream, whole numbers in the server's text: negative, zero or
// positive as `a` comes before, with or after `b`.
int compareWholeNumbers(std::string_view a, std::string_view b)
{
    const auto digits = [](std::string_view text) {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
            throw std::runtime_error("a chave \"" + std::string(text) + "\" das linhas lidas à parte não é um número inteiro");
        const std::size_t first = text.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : text.substr(first);
    };
    const std::string_view x = digits(a);
    const std::string_view y = digits(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

// The stream's rows of one parent row: those of its key, from where the stream stands.
struct StreamRange {
    StreamRows& stream;
    const std::vector<std::pair<int, int>>& keys;
    // A copy of the view: the rows that the parent's children push move the run's row stack.
    const db::ResultRow parent;

    // The order of the stream's current row against the parent row; a row without its key
    // comes before any parent.
    int compare() const
    {
        for (const auto& [parentColumn, own] : keys) {
            if (stream.isNull(own))
                return -1;
            if (const int order = compareWholeNumbers(stream.raw(own), parent.raw(parentColumn)))
                return order;
        }
        return 0;
    }
    bool eof() const { return stream.eof() || compare() != 0; }
    void next() { stream.next(); }
    db::ResultRow row() const { return stream.row(); }
};

}

// A stream whose values the run has from its start (none kept from a row, no SQL hook) opens
// with the run, so that the server computes its rows (the month's sort first) while the blocks
// before it are written; any other starts at the first parent row that asks for it, as does a
// stream read from the run's own connection.
void Run::startStreams()
{
    if (!m_ownTransaction)
        return;
    for (std::size_t i = 0; i < m_tree->nodes().size(); ++i) {
        const int index = int(i);
        const ResolvedNode& resolved = m_tree->node(index);
        if (resolved.node->fetch != Fetch::Stream || !resolved.node->sql.empty())
            continue;
        nomeandoRegistro(index, [&] {
            auto stream = std::make_unique<StreamRows>();
            stream->beside = std::make_unique<db::BackgroundCursor>(m_database, sqlOf(*resolved.node));
            const db::Params& params = stream->beside->params();
            for (int p = 0; p < params.count(); ++p) {
                const auto named = [&](std::string_view name) { return db::detail::FoldedEqual{}(name, params[p].name()); };
                const bool own = std::any_of(resolved.own.begin(), resolved.own.end(),
                                             [&](const OwnParam& o) { return named(o.param); });
                // A value that a row of the run keeps comes later, or changes.
                const bool kept = std::any_of(m_tree->nodes().begin(), m_tree->nodes().end(), [&](const ResolvedNode& n) {
                    return std::any_of(n.kept.begin(), n.kept.end(), named);
                });
                if (!own && (kept || !m_context.values().find(params[p].name())))
                    return;
            }
            NodeState& state = *m_states[i];
            state.stream = std::move(stream);
            beginStream(index, state);
        });
    }
}

// The stream's query with the run's values and the node's own, on a connection of its own
// (with the snapshot and settings of the run's transaction) or, in someone else's
// transaction, on the run's.
void Run::beginStream(int index, NodeState& state)
{
    const ResolvedNode& resolved = m_tree->node(index);
    if (!state.stream) {
        state.stream = std::make_unique<StreamRows>();
        if (m_ownTransaction)
            state.stream->beside = std::make_unique<db::BackgroundCursor>(m_database, sqlOf(*resolved.node));
        else
            state.stream->inRun = std::make_unique<db::Cursor>(m_database, sqlOf(*resolved.node));
    }
    if (state.stream->beside) {
        // The month's query on its own connection reads the run's state, sorts as much as the
        // run's and is compiled just in time no more than the run's are (tuneTransaction).
        state.stream->beside->setSnapshot(m_snapshot);
        for (const auto& [name, value] : StreamSettings)
            state.stream->beside->setSetting(name, value);
    }
    bindTopLevel(index, state.stream->params());
    state.stream->open();
}

// At the first parent row: the columns that match the stream's rows to the parent's.
void Run::openStream(int index, NodeState& state, const db::ResultRow& parentRow)
{
    const ResolvedNode& resolved = m_tree->node(index);
    if (!state.stream)
        beginStream(index, state);
    state.streamKeys.clear();
    for (const ParamLink& link : resolved.links) {
        const int parentColumn = parentRow.indexOf(link.column);
        if (parentColumn < 0)
            throw db::FieldNotFound(link.column);
        const int own = state.stream->indexOf(link.param);
        if (own < 0)
            throw db::FieldNotFound(link.param);
        state.streamKeys.emplace_back(parentColumn, own);
    }
    checkColumns(index, state, state.stream->fieldCount());
}

// Passes over the rows that belong to no parent row before this one, then hands on the rows
// of this parent row. A parent row with a null key has none.
void Run::handleStream(int index, NodeState& state, const db::ResultRow& parentRow)
{
    if (!state.stream || state.streamKeys.empty())
        openStream(index, state, parentRow);
    for (const auto& [parentColumn, own] : state.streamKeys)
        if (parentRow.isNull(parentColumn))
            return;
    StreamRange range{*state.stream, state.streamKeys, parentRow};
    while (!state.stream->eof() && range.compare() < 0)
        state.stream->next();
    handleRows(index, state, range);
}

// The streams under a top-level node once it has served its rows (all of them: at the end of
// the run).
void Run::closeStreams(int top)
{
    for (const int index : top < 0 ? std::vector<int>() : m_tree->group(top))
        closeStream(*m_states[std::size_t(index)]);
    if (top < 0)
        for (const auto& state : m_states)
            closeStream(*state);
}

void Run::closeStream(NodeState& state)
{
    if (state.stream) {
        state.stream->close();
        state.stream.reset();
        state.streamKeys.clear();
    }
}

// Hands the rows of the node's query (all, or the first) to handleRow; whether it had any.
template <class Source>
bool Run::handleRows(int index, NodeState& state, Source& rows)
{
    const Node& node = *m_tree->node(index).node;
    bool any = false;
    for (; !rows.eof(); rows.next()) {
        any = true;
        m_context.m_rows.push_back({std::string(node.code), rows.row()});
        handleRow(index, state);
        m_context.m_rows.pop_back();
        if (node.rows == Rows::First)
            break;
    }
    return any;
}

void Run::runStep(int index)
{
    const ResolvedNode& resolved = m_tree->node(index);
    m_hooks.steps.find(resolved.node->hook)->second(m_context);
    for (const int child : resolved.children)
        runChild(child);
}

void Run::handleRow(int index, NodeState& state)
{
    const ResolvedNode& resolved = m_tree->node(index);
    const Node& node = *resolved.node;
    const db::ResultRow& row = m_context.m_rows.back().row;
    if (node.output == Output::Lines) {
        writeRow(row, node.columns, node.line == Line::Layout ? m_layout.line : node.line);
        m_context.stepLine(node.code);
        if (m_context.fileLines() % ObserverInterval == 0)
            m_observer->linesWritten(m_context.fileLines());
        if (!state.compared) {
            state.compared = true;
            state.comparisons = computedColumns(row, node.columns);
            state.analytical = analyticalRegister(node.code);
        }
        for (const auto& [written, computed] : state.comparisons)
            noteDifference(node.code, row, written, computed);
        if (state.analytical)
            addDocumentIcms(row);
    }
    if (node.intoKey != 0) {
        const db::ResultField field = row.fieldByName(node.keyColumn);
        if (!field.isNull())
            m_context.gravaClausulaIn(node.intoKey, field.asVariant());
    }
    if (node.keep == Keep::FirstRow && !state.kept) {
        state.kept = true;
        for (const std::string& column : resolved.kept) {
            const int at = row.indexOf(column);
            if (at < 0)
                throw db::FieldNotFound(column);
            m_context.values().set(column, row.field(at).asVariant());
        }
    }
    if (!node.hook.empty())
        m_hooks.rows.find(node.hook)->second(m_context, row);
    for (const int child : resolved.children)
        runChild(child);
}

// The written columns that the query also gives as the documents compute them
// (PrefixoCalculado followed by the column's name): (written, computed) column pairs.
std::vector<std::pair<int, int>> Run::computedColumns(const db::ResultRow& row, int columns)
{
    std::vector<std::pair<int, int>> pairs;
    const int written = columns == ToEndMark ? row.fieldCount() : std::min(columns, row.fieldCount());
    for (int at = 0; at < written; ++at) {
        const int computed = row.indexOf(std::string(PrefixoCalculado) + row.field(at).fieldName());
        if (computed >= written)
            pairs.push_back({at, computed});
    }
    return pairs;
}

// A field whose stored value the computed one does not match goes to the inconsistency report:
// "register|state|field|stored|computed", the state of the row or of the row it hangs from
// (ICMS-ST, DIFAL) when there is one.
void Run::noteDifference(std::string_view code, const db::ResultRow& row, int written, int computed)
{
    const std::string_view stored = row.raw(written);
    const std::string_view calculated = row.raw(computed);
    if (stored == calculated)
        return;
    std::string uf;
    for (auto current = m_context.m_rows.rbegin(); current != m_context.m_rows.rend() && uf.empty(); ++current)
        if (const int at = current->row.indexOf("uf"); at >= 0)
            uf = std::string(current->row.raw(at));
    const std::string fieldName = row.field(written).fieldName();
    std::string line = std::string(code) + "|" + uf + "|";
    for (const char c : fieldName)
        line += char(std::toupper(static_cast<unsigned char>(c)));
    line += "|" + std::string(stored) + "|" + std::string(calculated);
    m_context.gravaClausulaIn(ChaveDiferencasApuracao, db::Variant(line));
}

// The analytical registers of the documents, whose ICMS by CFOP makes the debits and credits
// of the period.
bool Run::analyticalRegister(std::string_view code)
{
    static const std::set<std::string, std::less<>> codes{"C190", "C320", "C390", "C490", "C590", "C690",
                                                          "C790", "C850", "C890", "D190", "D300", "D390",
                                                          "D410", "D590", "D690", "D696"};
    return codes.count(code) != 0;
}

// The ICMS of an analytical line added to the debits (exits, and the transfer of credit 1605)
// or the credits (entries, and 5605) of the documents, as E110 compares them with the stored
// totals. An exit of another period (the document's COD_SIT 01 or 07) is left out: the
// settlement of its own period took it.
void Run::addDocumentIcms(const db::ResultRow& row)
{
    const int cfopAt = row.indexOf("cfop");
    const int icmsAt = row.indexOf("vl_icms");
    if (cfopAt < 0 || icmsAt < 0 || row.isNull(icmsAt))
        return;
    std::string value(row.raw(icmsAt));
    std::replace(value.begin(), value.end(), ',', '.');
    const std::optional<db::Currency> icms = db::Currency::tryParse(value);
    std::string_view cfop = row.raw(cfopAt);
    while (!cfop.empty() && cfop.front() == ' ')
        cfop.remove_prefix(1);
    if (!icms || cfop.empty())
        return;
    std::string situation;
    for (auto current = m_context.m_rows.rbegin() + 1; current != m_context.m_rows.rend(); ++current)
        if (const int at = current->row.indexOf("cod_sit"); at >= 0) {
            situation = std::string(current->row.raw(at));
            break;
        }
    const char first = cfop.front();
    const bool exitCode = first == '5' || first == '6' || first == '7';
    const bool exit = cfop.substr(0, 4) == "1605" || (exitCode && cfop.substr(0, 4) != "5605");
    const bool entry = !exit && (first == '1' || first == '2' || first == '3' || cfop.substr(0, 4) == "5605");
    if ((situation == "01" || situation == "07") && exitCode)
        return;
    if (!exit && !entry)
        return;
    const char* name = exit ? IcmsDocumentosDebitos : IcmsDocumentosCreditos;
    m_context.values().set(name, db::Variant(m_context.value(name).toCurrency() + *icms));
}

// A value its mask could not hold stops the run in the register's error scope, which names the
// register, its query and the parent row; the field is the query's column.
void Run::writeRow(const db::ResultRow& row, int columns, Line form)
{
    shell::TextFile& file = *m_context.m_file;
    try {
        if (form == Line::AsReturned) {
            // Field by field: the leading "|" here, then every value as it is, each with its "|".
            file.write("|");
            shell::GravaLinhaArquivo(row, columns, "|", file, UntrimmedLine);
            return;
        }
        shell::GravaLinhaArquivo(row, columns, "|", file, shell::LineMode::Register);
    } catch (const shell::ValueTooWide& error) {
        throw std::runtime_error(error.describeColumn(row.field(error.column()).fieldName()));
    }
}

void Run::storeCounts(int top)
{
    std::set<std::string_view> stored;
    for (const int index : m_tree->group(top)) {
        const Node& node = *m_tree->node(index).node;
        const NodeState& state = *m_states[std::size_t(index)];
        if (node.output != Output::Lines)
            continue;
        const std::int64_t count = m_context.count(node.code);
        bool store = false;
        switch (node.count) {
        case Count::WhenRun:
            store = state.ran;
            break;
        case Count::Always:
            store = true;
            break;
        case Count::WhenWritten:
            store = count > 0;
            break;
        case Count::Never:
            break;
        }
        if (store && stored.insert(node.code).second)
            storeCount(node.code, count);
    }
}

void Run::storeCount(std::string_view code, std::int64_t count)
{
    m_context.storeCount(code, count);
}

std::string Run::keyOf(int index) const
{
    const ResolvedNode& resolved = m_tree->node(index);
    if (resolved.parent < 0)
        return {};
    const Node& parent = *m_tree->node(resolved.parent).node;
    const db::ResultRow* row = m_context.row(parent.code);
    if (!row)
        return {};
    std::string key;
    const auto add = [&](const std::string& column) {
        const int at = row->indexOf(column);
        if (at < 0)
            return;
        key += (key.empty() ? "" : ", ") + column + "=" + std::string(row->raw(at));
    };
    for (const ParamLink& link : resolved.links)
        add(link.column);
    if (key.empty() && row->fieldCount() > 1)
        add(row->field(1).fieldName());
    return key.empty() ? key : "linha de " + std::string(parent.code) + " " + key;
}

void Run::raiseFor(int index, const std::exception& error)
{
    const Node& node = *m_tree->node(index).node;
    throw RegisterError(std::string(node.code), std::string(node.query), keyOf(index), error.what());
}

}
