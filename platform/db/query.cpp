/*
 * Runs a statement on a Database and presents its rows as a dataset with a current record, fields
 * and attached data sources. Setting the SQL marks it unparsed; open() parses it, runs it, binds a
 * Field to each column and builds the record list, while execSql() runs it for the affected count
 * alone. Reads go through currentText, which chooses between the edit buffer, a record's changed
 * values and the server result. Closing replaces the whole of m_data, so records and text views
 * from an opening end with it. Data sources hear of changes through notify, which can be held back
 * by disableControls.
 */
#include "platform/db/query.hpp"

#include "platform/db/detail/case_fold.hpp"
#include "platform/db/detail/query_data.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/sql_parser.hpp"

#include <algorithm>
#include <cstdlib>

namespace db {

const char* dataSetStateName(DataSetState state)
{
    switch (state) {
    case DataSetState::Inactive: return "Inactive";
    case DataSetState::Browse: return "Browse";
    case DataSetState::Edit: return "Edit";
    case DataSetState::Insert: return "Insert";
    }
    return "Unknown";
}

// The callback captures this, so the object must stay at its address. m_data exists from the start
// and is replaced, not emptied to null, so closed queries can still read it.
Query::Query() : m_sql([this] { sqlChanged(); }), m_data(std::make_unique<Data>()) {}

Query::Query(Database& database) : Query()
{
    setDatabase(&database);
}

Query::~Query()
{
    // No events here: the handlers' owners may be half gone.
    closeSilently();
    // Iterates over a copy, so a source that detaches itself during the call does not disturb the
    // loop.
    const auto sources = m_sources;
    for (DataSource* source : sources)
        source->dataSetDestroyed();
    // The database would otherwise keep a pointer to a destroyed client.
    if (m_registered)
        m_registered->unregisterClient(this);
}

// --- database and SQL --------------------------------------------------------------------

void Query::setDatabase(Database* database)
{
    if (database == m_database)
        return;
    // Closes while the old database is still set, so the close handlers see the one the rows came
    // from.
    close();
    m_database = database;
    registerWith(database);
}

// A database set directly wins over the name. The name is looked up at each call, so it may refer
// to a database created later.
Database* Query::database() const
{
    if (m_database)
        return m_database;
    return m_databaseName.empty() ? nullptr : Database::find(m_databaseName);
}

void Query::setDatabaseName(std::string name)
{
    close();
    m_databaseName = std::move(name);
}

// Keeps the query registered with at most one database, leaving the old one before joining the
// next; null just leaves.
void Query::registerWith(Database* database)
{
    if (m_registered == database)
        return;
    if (m_registered)
        m_registered->unregisterClient(this);
    m_registered = database;
    if (database)
        database->registerClient(this);
}

Database& Query::requireDatabase()
{
    Database* db = database();
    if (!db)
        throw UsageError(m_databaseName.empty() ? "Query has no database"
                                                : "Database '" + m_databaseName + "' not found");
    // A database given by name is registered here, on first use, since setDatabaseName does not
    // look it up.
    registerWith(db);
    return *db;
}

// Parsing waits until the text is needed, so building the SQL in several steps costs one parse.
void Query::sqlChanged()
{
    close();
    m_parsed = false;
}

void Query::parseIfNeeded() const
{
    if (m_parsed)
        return;
    ParsedSql parsed = parseSql(m_sql.text());
    m_sentText = std::move(parsed.text);
    // Parameters whose names survive the new SQL keep their values.
    m_params.reset(parsed.names);
    // Set last: if parsing throws, the next call tries again.
    m_parsed = true;
}

// The SQL as written, without trailing spaces and newlines. It goes to the database beside
// m_sentText, the parser's version that is executed.
std::string Query::statementText() const
{
    std::string text = m_sql.text();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

const std::string& Query::sentText() const
{
    parseIfNeeded();
    return m_sentText;
}

Params& Query::params()
{
    parseIfNeeded();
    return m_params;
}

Param& Query::paramByName(std::string_view name)
{
    return params().byName(name);
}

// --- open and close ----------------------------------------------------------------------

void Query::open()
{
    if (active())
        return;
    Database& db = requireDatabase();
    if (beforeOpen)
        beforeOpen(*this);
    // Parsed after beforeOpen, so a handler may still change the SQL or the parameters of this
    // run.
    parseIfNeeded();
    takeMasterValues();
    if (fetching()) {
        openWindowed(db);
    } else {
        detail::ResultPtr result(db.run(m_sentText, m_params, statementText()));
        // Checked before anything is replaced: a statement without a result set throws and the
        // query stays closed.
        if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
            throw UsageError("The statement returned no rows to open; run it with execSql()");
        // Must come before the result is stored, because it swaps in a new m_data; bindFields then
        // reads the columns from that result.
        resetData();
        m_data->result = std::move(result);
        ++m_openId;
        bindFields();
        const int rows = PQntuples(m_data->result.get());
        for (int i = 0; i < rows; ++i) {
            Record& record = m_data->store.emplace_back();
            record.resultRow = i;
            // order and visible hold pointers into store, so store must not move its records as it
            // grows.
            m_data->order.push_back(&record);
        }
        m_data->visible = m_data->order;
    }
    const int rows = int(m_data->visible.size());
    m_state = DataSetState::Browse;
    m_current = rows > 0 ? 0 : -1;
    m_bof = true;
    // An empty result is at both ends at once, with m_current -1.
    m_eof = rows == 0;
    if (afterOpen)
        afterOpen(*this);
    if (afterScroll)
        afterScroll(*this);
    notify(DataChange::Active);
}

// Reuses Field objects from earlier openings by name, so pointers to them survive a reopen.
// m_bound ends up in column order: its index is the column number that the text readers take.
void Query::bindFields()
{
    ResultColumns& columns = m_data->columns;
    columns.load(m_data->result.get());
    for (Field* field : m_bound)
        field->unbind();
    m_bound.clear();
    for (int i = 0; i < columns.count(); ++i) {
        const auto& column = columns[i];
        Field* field = nullptr;
        for (auto& known : m_fields)
            if (!known->isBound() && detail::equalsIgnoreCase(known->fieldName(), column.name)) {
                field = known.get();
                break;
            }
        if (!field) {
            m_fields.push_back(std::unique_ptr<Field>(new Field(*this, column.name)));
            field = m_fields.back().get();
        }
        field->bind(i, column.oid, column.typeModifier);
        m_bound.push_back(field);
    }
    m_markColumn = m_markField.empty() ? -1 : columns.indexOf(m_markField);
}

// Returns to the state of a query without rows. Fields are unbound but stay in m_fields, for
// findField and the next opening.
void Query::resetData()
{
    for (Field* field : m_bound)
        field->unbind();
    m_bound.clear();
    m_data = std::make_unique<Data>();
    m_buffer.clear();
    m_modified = false;
    m_current = -1;
    m_eof = m_bof = true;
    m_changeSerial = 0;
    // Points to a record that went with the old m_data.
    m_applying = nullptr;
    clearFieldMarks();
}

void Query::close()
{
    if (!active())
        return;
    // Runs while the rows are still readable; if it throws, the query stays open.
    if (beforeClose)
        beforeClose(*this);
    m_state = DataSetState::Inactive;
    resetData();
    // With m_keepMarks set, the record marks outlast this close, for a reopen that wants them.
    if (!m_keepMarks) {
        m_marksAll = false;
        m_markSteps.clear();
    }
    if (afterClose)
        afterClose(*this);
    notify(DataChange::Active);
}

// Closes without events or notifications, for times when the listeners or the database may be
// going away. Marks are dropped whatever m_keepMarks says.
void Query::closeSilently()
{
    if (!active())
        return;
    m_state = DataSetState::Inactive;
    resetData();
    m_marksAll = false;
    m_markSteps.clear();
}

std::int64_t Query::execSql()
{
    if (active())
        throw UsageError("Cannot run execSql on an open query");
    Database& db = requireDatabase();
    parseIfNeeded();
    takeMasterValues();
    detail::ResultPtr result(db.run(m_sentText, m_params, statementText()));
    const char* tuples = PQcmdTuples(result.get());
    // libpq gives an empty string for commands that have no row count, such as CREATE TABLE; that
    // counts as 0. The text belongs to the result, so it is read before the result is freed.
    m_rowsAffected = tuples && *tuples ? std::strtoll(tuples, nullptr, 10) : 0;
    return m_rowsAffected;
}

// Closes and reopens, then returns to the same position, not the same row: from record 8 with 5
// rows left, it moves 4 on from the first, to record 5. Controls are disabled meanwhile, so
// sources get one Active change for both steps.
void Query::refresh()
{
    requireActive();
    checkBrowseMode();
    const int recNo = this->recNo();
    disableControls();
    try {
        close();
        open();
        if (recNo > 1 && recordCount() > 0)
            moveBy(std::min(recNo, recordCount()) - 1);
    } catch (...) {
        // Keeps the disable count balanced, or the sources would stay silent after a failed
        // reopen.
        enableControls();
        throw;
    }
    enableControls();
}

void Query::requireActive() const
{
    if (!active())
        throw UsageError("Cannot perform this operation on a closed dataset");
}

// --- records -----------------------------------------------------------------------------

Query::Record* Query::currentRecord() const
{
    if (m_current < 0 || m_current >= int(m_data->visible.size()))
        return nullptr;
    return m_data->visible[std::size_t(m_current)];
}

// The value before local edits: from the record's own window result if it has one, else the main
// result, else the stored base values. The view points into that storage and lives no longer than
// it.
std::optional<std::string_view> Query::baseText(const Record& record, int column) const
{
    if (record.resultRow >= 0) {
        const PGresult* result = record.window ? record.window : m_data->result.get();
        // Asked first, because PQgetvalue returns an empty string for a null too.
        if (PQgetisnull(result, record.resultRow, column))
            return std::nullopt;
        return std::string_view(PQgetvalue(result, record.resultRow, column),
                                std::size_t(PQgetlength(result, record.resultRow, column)));
    }
    // A base list too short for the column reads as null.
    if (std::size_t(column) >= record.base.size() || !record.base[std::size_t(column)])
        return std::nullopt;
    return std::string_view(*record.base[std::size_t(column)]);
}

// Local changes, once a record has them, hide the base for every column. The mark column comes
// from markText instead.
std::optional<std::string_view> Query::recordText(const Record& record, int column) const
{
    if (isMarkColumn(column))
        return markText(record);
    if (record.current) {
        const auto& value = (*record.current)[std::size_t(column)];
        return value ? std::optional<std::string_view>(*value) : std::nullopt;
    }
    return baseText(record, column);
}

// Copies the texts, so the snapshot does not depend on the result's memory.
Query::Values Query::recordValues(const Record& record) const
{
    Values values(m_bound.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        if (auto text = recordText(record, int(i)))
            values[i] = std::string(*text);
    return values;
}

// The value a Field shows. A record being applied comes first, then the buffer in Edit or Insert,
// then the current record.
std::optional<std::string_view> Query::currentText(int column) const
{
    if (column < 0 || column >= int(m_bound.size()))
        return std::nullopt;
    if (m_applying)
        return recordText(*m_applying, column);
    // While editing, a mark is read from the record and not from the buffer, which may hold an
    // older state.
    if (m_state == DataSetState::Edit && isMarkColumn(column) && currentRecord())
        return markText(*currentRecord());
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        const auto& value = m_buffer[std::size_t(column)];
        return value ? std::optional<std::string_view>(*value) : std::nullopt;
    }
    const Record* record = currentRecord();
    return record ? recordText(*record, column) : std::nullopt;
}

// The counterpart of currentText for the value before changes; a row being inserted has none.
std::optional<std::string_view> Query::oldText(int column) const
{
    if (column < 0 || column >= int(m_bound.size()))
        return std::nullopt;
    if (m_applying)
        return baseText(*m_applying, column);
    if (m_state == DataSetState::Insert)
        return std::nullopt;
    const Record* record = currentRecord();
    return record ? baseText(*record, column) : std::nullopt;
}

// Drops removed records from order for good, but keeps Deleted ones there, hidden, since their
// deletion is still on record. Positions can shift and m_current is not adjusted, so the caller
// must do that.
void Query::rebuildVisible()
{
    auto& order = m_data->order;
    order.erase(std::remove_if(order.begin(), order.end(), [](const Record* r) { return r->removed; }),
                order.end());
    m_data->visible.clear();
    for (Record* record : order)
        if (record->status != UpdateStatus::Deleted)
            m_data->visible.push_back(record);
}

int Query::visibleIndexOf(const Record* record) const
{
    const auto& visible = m_data->visible;
    const auto it = std::find(visible.begin(), visible.end(), record);
    return it == visible.end() ? -1 : int(it - visible.begin());
}

int Query::recordCount() const
{
    return active() ? int(m_data->visible.size()) : 0;
}

// Counts from 1, with 0 for no current row. An insert into an empty dataset reports 1.
int Query::recNo() const
{
    if (m_state == DataSetState::Insert)
        return m_current < 0 ? 1 : m_current + 1;
    return m_current < 0 ? 0 : m_current + 1;
}

int Query::insertPosition() const
{
    return m_state == DataSetState::Insert ? m_insertAt : -1;
}

bool Query::isEmpty() const
{
    return recordCount() == 0 && m_state != DataSetState::Insert;
}

// --- fields ------------------------------------------------------------------------------

Field& Query::fields(int index)
{
    // m_bound is empty on a closed query, so every index throws then.
    if (index < 0 || index >= int(m_bound.size()))
        throw UsageError("Field index out of range: " + std::to_string(index));
    return *m_bound[std::size_t(index)];
}

Field* Query::findField(std::string_view name)
{
    return const_cast<Field*>(static_cast<const Query*>(this)->findField(name));
}

// When open, the column index also serves as index into m_bound, which bindFields keeps in the
// same order.
const Field* Query::findField(std::string_view name) const
{
    if (active()) {
        const int index = m_data->columns.indexOf(name);
        return index < 0 ? nullptr : m_bound[std::size_t(index)];
    }
    // Closed: the fields of earlier openings still answer (and read as null).
    for (const auto& field : m_fields)
        if (detail::equalsIgnoreCase(field->fieldName(), name))
            return field.get();
    return nullptr;
}

Field& Query::fieldByName(std::string_view name)
{
    if (Field* field = findField(name))
        return *field;
    throw FieldNotFound(std::string(name));
}

// --- data sources ------------------------------------------------------------------------

void Query::addSource(DataSource* source)
{
    // Ignores a second attach, so a source is told once per change.
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
        m_sources.push_back(source);
}

void Query::removeSource(DataSource* source)
{
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), source), m_sources.end());
}

// While controls are disabled, changes shrink to two flags: the field is forgotten and
// UpdateRecord is dropped, not postponed.
void Query::notify(DataChange change, Field* field)
{
    if (m_disableCount > 0) {
        if (change == DataChange::Active)
            m_pendingActive = true;
        else if (change != DataChange::UpdateRecord)
            m_pendingRecord = true;
        return;
    }
    const auto sources = m_sources;
    for (DataSource* source : sources)
        if (std::find(m_sources.begin(), m_sources.end(), source) != m_sources.end())
            source->notify(change, field);
}

void Query::disableControls()
{
    // Calls nest; the outermost one starts with no pending changes.
    if (m_disableCount++ == 0)
        m_pendingActive = m_pendingRecord = false;
}

void Query::enableControls()
{
    // A call without a matching disableControls does nothing.
    if (m_disableCount == 0)
        return;
    if (--m_disableCount > 0)
        return;
    // The count is 0 by now, so notify gets through. A pending Active covers a pending Record, and
    // one notification goes out for the whole block.
    if (m_pendingActive)
        notify(DataChange::Active);
    else if (m_pendingRecord)
        notify(DataChange::Record);
    m_pendingActive = m_pendingRecord = false;
}

// --- database notifications --------------------------------------------------------------

void Query::databaseClosing()
{
    close();
}

// Sources are told, but the close events are not raised. The database is not asked to unregister
// this client, and a database name stays set, so a later open can look it up again.
void Query::databaseDestroyed()
{
    closeSilently();
    notify(DataChange::Active);
    if (m_database == m_registered)
        m_database = nullptr;
    m_registered = nullptr;
}

// After a rollback, clears the applied flag of records sent in that transaction; with serial 7,
// those applied in transaction 6 stay applied. It walks store, not visible, so that deleted rows
// are covered too.
void Query::transactionEnded(std::uint64_t serial, bool committed)
{
    if (committed || serial == 0 || !active())
        return;
    // Changes applied in a transaction that rolled back are not in the database: a retried
    // save must send them again.
    for (Record& record : m_data->store)
        if (record.applied && record.appliedIn == serial)
            record.applied = false;
}

}
