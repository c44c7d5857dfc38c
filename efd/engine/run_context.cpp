/*
 * Holds the counters, values, prepared queries and pending scratch rows that the blocks and hooks
 * of one run share. Lines are counted through stepLine, and storeCount copies a register's total
 * into key 2 of the scratch table. Scratch rows are written at once or, while deferral is on,
 * gathered and sent as one INSERT when the buffer fills or the database calls back. Hook queries
 * take their parameters from the run values, so a value must be set before the query that uses it
 * is opened. m_file starts null and has to be set before the first writeLine.
 */
#include "efd/engine/run_context.hpp"

#include "efd/engine/array_text.hpp"

#include "platform/db/errors.hpp"
#include "shell/clausula_in.hpp"
#include "shell/text/field_value.hpp"
#include "shell/text/line_writer.hpp"

namespace efd::engine {

RunContext::RunContext(db::Database& database, const SqlSource& sql, std::string layoutCode, RunValues values)
    : m_database(database)
    , m_sql(sql)
    , m_layoutCode(std::move(layoutCode))
    , m_values(std::move(values))
{
}

// The deferral callbacks capture this object, so they must be gone from the database before it is,
// also when an exception ends the run early.
RunContext::~RunContext()
{
    if (m_deferScratch)
        m_database.clearDeferredWrites();
}

std::int64_t RunContext::count(std::string_view code) const
{
    const auto it = m_counts.find(code);
    return it == m_counts.end() ? 0 : it->second;
}

void RunContext::setCount(std::string_view code, std::int64_t value)
{
    m_counts[std::string(code)] = value;
}

// Searched from the back, so when a code appears twice the row added last wins. The pointer refers
// into m_rows and holds only until that vector changes.
const db::ResultRow* RunContext::row(std::string_view code) const
{
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
        if (it->code == code)
            return &it->row;
    return nullptr;
}

void RunContext::stepLine(std::string_view code)
{
    ++m_blockLines;
    ++m_fileLines;
    const auto it = m_counts.find(code);
    if (it == m_counts.end())
        m_counts.emplace(std::string(code), 1);
    else
        ++it->second;
}

// All fields are checked before the first byte is written, so a value that is too wide leaves no
// partial line in the file. REG being 01, the first field is 02.
void RunContext::writeLine(std::string_view code, std::initializer_list<std::string_view> fields)
{
    // A value its mask could not hold stops the run as the line writer's do, the field named by
    // its number in the register (REG is 01).
    int number = 1;
    for (const std::string_view field : fields) {
        ++number;
        try {
            shell::checkFieldWidth(field, number);
        } catch (const shell::ValueTooWide& error) {
            // The second field of register 9900 is reported as "03 de 9900".
            throw std::runtime_error(error.describe((number < 10 ? "0" : "") + std::to_string(number) + " de "
                                                    + std::string(code)));
        }
    }
    m_file->write("|");
    m_file->write(code);
    m_file->write("|");
    for (const std::string_view field : fields) {
        shell::writeSanitizedFieldValue(*m_file, field, "|", false);
        m_file->write("|");
    }
    m_file->newLine();
    stepLine(code);
}

void RunContext::incluirClausulaIn(int key, std::string_view caracter, std::int64_t numero)
{
    if (m_deferScratch) {
        // The number is held as text because the batch sends each column as one array text, cast
        // to numeric[] by the INSERT.
        holdScratchRow({key, std::string(caracter), std::to_string(numero), {}});
        return;
    }
    if (!m_insertKey)
        m_insertKey = std::make_unique<db::Statement>(
            m_database, "INSERT INTO /*PRG# 8819*/ TELVA.CLAUSULA_IN ( CHAVE , CARACTER, NUMERO ) "
                        "VALUES ( :CHAVE , CAST(:CARACTER AS varchar), :NUMERO)");
    m_insertKey->paramByName("CHAVE").setAsInteger(key);
    m_insertKey->paramByName("CARACTER").setAsString(std::string(caracter));
    m_insertKey->paramByName("NUMERO").setAsLargeInt(numero);
    m_insertKey->execute();
}

// Callers pass the running total, so a later store replaces and does not add: a register stored
// with 3 and then with 5 ends as one row holding 5.
void RunContext::storeCount(std::string_view code, std::int64_t count)
{
    if (m_stored.insert(std::string(code)).second) {
        incluirClausulaIn(2, code, count);
        return;
    }
    if (!m_replaceCount)
        m_replaceCount = std::make_unique<db::Statement>(
            m_database, "UPDATE /*PRG# 8819*/ TELVA.CLAUSULA_IN SET NUMERO = :NUMERO "
                        "WHERE CHAVE = 2 AND CARACTER = CAST(:CARACTER AS varchar)");
    m_replaceCount->paramByName("NUMERO").setAsLargeInt(count);
    m_replaceCount->paramByName("CARACTER").setAsString(std::string(code));
    // The row to replace may still be in the deferred buffer; the update finds it because held
    // rows are sent before the connection's next statement.
    m_replaceCount->execute();
}

void RunContext::gravaClausulaIn(int key, const db::Variant& value)
{
    if (!m_deferScratch) {
        shell::GravaClausulaIn(key, value);
        return;
    }
    // The conversion gives the text and the column it belongs to; whatever is neither "numero" nor
    // "data" goes to CARACTER, and the other two columns stay without a value.
    shell::ValorClausulaIn valor = shell::ValorParaClausulaIn(value);
    ScratchRow row{key, {}, {}, {}};
    (valor.coluna == "numero" ? row.numero : valor.coluna == "data" ? row.data : row.caracter) = std::move(valor.texto);
    holdScratchRow(std::move(row));
}

void RunContext::gravaNumeroClausulaIn(int key, std::int64_t number)
{
    if (m_deferScratch)
        holdScratchRow({key, {}, std::to_string(number), {}});
    else
        shell::GravaClausulaIn(key, db::Variant(static_cast<long long>(number)));
}

namespace {

// Held back rows at most: a pass of a whole month stays a few statements and little memory.
constexpr std::size_t ScratchRowsPerStatement = 5000;

}

// The 5000th row triggers the send.
void RunContext::holdScratchRow(ScratchRow row)
{
    m_scratchRows.push_back(std::move(row));
    if (m_scratchRows.size() >= ScratchRowsPerStatement)
        sendScratchRows();
}

// The first callback sends the held rows, the second throws them away; both act on this object's
// buffer.
void RunContext::deferScratchRows()
{
    m_deferScratch = true;
    m_database.setDeferredWrites([this] { sendScratchRows(); }, [this] { m_scratchRows.clear(); });
}

// Rows still in the buffer once the callbacks are cleared are dropped, not sent. Later scratch
// rows go straight to the table.
void RunContext::stopDeferringScratchRows()
{
    m_database.clearDeferredWrites();
    m_deferScratch = false;
    m_scratchRows.clear();
}

// The rows go in the order they came, in one INSERT; they are gone from the buffer before it
// runs, so a failure never sends them twice.
void RunContext::sendScratchRows()
{
    if (m_scratchRows.empty())
        return;
    std::vector<ScratchRow> rows;
    // Emptying the buffer before the INSERT also covers re-entry: if executing it triggers the
    // deferral callback, that call finds no rows and returns.
    rows.swap(m_scratchRows);
    std::string keys, caracteres, numeros, datas;
    // Each row adds one element to all four arrays, even where it has no value. unnest pairs them
    // by position, so skipping one would shift later values onto other rows.
    for (const ScratchRow& row : rows) {
        appendArrayElement(keys, std::to_string(row.key));
        appendArrayElement(caracteres, row.caracter);
        appendArrayElement(numeros, row.numero);
        appendArrayElement(datas, row.data);
    }
    if (!m_insertScratchRows)
        m_insertScratchRows = std::make_unique<db::Statement>(
            m_database, "INSERT INTO /*PRG# 8819*/ TELVA.CLAUSULA_IN (CHAVE, CARACTER, NUMERO, DATA) "
                        "SELECT * FROM unnest(CAST(:CHAVES AS integer[]), CAST(:CARACTERES AS varchar[]), "
                        "CAST(:NUMEROS AS numeric[]), CAST(:DATAS AS timestamp[]))");
    m_insertScratchRows->paramByName("CHAVES").setAsString(closedArray(keys));
    m_insertScratchRows->paramByName("CARACTERES").setAsString(closedArray(caracteres));
    m_insertScratchRows->paramByName("NUMEROS").setAsString(closedArray(numeros));
    m_insertScratchRows->paramByName("DATAS").setAsString(closedArray(datas));
    m_insertScratchRows->execute();
}

void RunContext::limpaClausulaIn(int key)
{
    shell::LimpaClausulaIn(key);
}

void RunContext::bindRunValues(db::Params& params, std::string_view owner) const
{
    for (int i = 0; i < params.count(); ++i)
        bindRunValue(params[i], owner);
}

// Only an absent name is an error; a name stored with a null value is bound as null.
void RunContext::bindRunValue(db::Param& param, std::string_view owner) const
{
    const db::Variant* value = m_values.find(param.name());
    if (!value)
        throw db::UsageError("EFD: " + std::string(owner) + ": parameter " + param.name() + " has no value");
    param.setValue(*value);
}

// The statement stays owned by the map and is reused by name, so opening the same query again
// re-executes it under anyone still reading the earlier result. Finish with the rows first.
db::Statement& RunContext::open(std::string_view queryName, const std::function<void(db::Params&)>& adjust)
{
    auto it = m_statements.find(queryName);
    const bool first = it == m_statements.end();
    if (first)
        it = m_statements.emplace(std::string(queryName), std::make_unique<db::Statement>(m_database, m_sql.text(queryName)))
                 .first;
    db::Statement& statement = *it->second;
    if (adjust) {
        // The hook gives what the run does not have (the values of a row to insert).
        db::Params& params = statement.params();
        // Clearing the parameters without a run value keeps those of the previous execution from
        // carrying over when the hook does not set them.
        for (int i = 0; i < params.count(); ++i)
            if (const db::Variant* value = m_values.find(params[i].name()))
                params[i].setValue(*value);
            else
                params[i].clear();
        adjust(params);
    } else {
        bindRunValues(statement.params(), queryName);
    }
    // Most hook queries run once, over the whole period: a plan made for any period would
    // guess a few documents where the month has thousands (nested loops over every item).
    // Those run again (a row inserted per participant) keep the run's plan once planned.
    if (first && m_genericPlans) {
        // SET LOCAL lasts until the transaction ends, so the generic mode has to be put back right
        // after this one execution.
        m_database.execute("SET LOCAL plan_cache_mode = force_custom_plan");
        statement.execute();
        m_database.execute("SET LOCAL plan_cache_mode = force_generic_plan");
    } else {
        statement.execute();
    }
    return statement;
}

// The first answer is kept by query name, so changing a run value afterwards does not change it.
bool RunContext::hasRows(std::string_view queryName)
{
    if (const auto it = m_probes.find(queryName); it != m_probes.end())
        return it->second;
    const bool rows = !open(queryName).eof();
    m_probes.emplace(std::string(queryName), rows);
    return rows;
}

}
