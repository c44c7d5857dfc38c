/*
 * Sends the changed records of a query to the database and then keeps or drops the changes.
 * applyUpdates gathers the records not yet applied, sorts them by changeOrder and hands each to
 * applyRecord, which calls onUpdateRecord when it is set and runUpdate otherwise. Applying only
 * marks a record; its status stays until commitUpdates moves the current values into the base, or
 * cancelUpdates and revertRecord throw them away. All of them share the per-record state (status,
 * applied, changeOrder, current) and must reset it together.
 */
#include "platform/db/detail/case_fold.hpp"
#include "platform/db/detail/query_data.hpp"
#include "platform/db/detail/value_text.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/sql_parser.hpp"
#include "platform/db/update_sql.hpp"

#include <algorithm>

namespace db {

namespace {

// Nothing but blanks and comments: an update object whose statement only says why it is
// there ("/* inserido para permitir alterar */") makes the change editable without sending it.
bool blank(const std::string& text)
{
    // Each pass skips blanks and then one comment, so any mix of the two is walked through; the
    // first other character ends the search with false. An unclosed block comment, or a line
    // comment without a newline, reaches the end of the text and counts as blank. So does an empty
    // text.
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos)
            return true;
        if (text.compare(at, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", at + 2);
            if (end == std::string::npos)
                return true;
            at = end + 2;
        } else if (text.compare(at, 2, "--") == 0) {
            at = text.find('\n', at);
            if (at == std::string::npos)
                return true;
        } else {
            return false;
        }
    }
}

// INSERT, UPDATE, DELETE and MERGE report their rows; none of them may hit nothing.
bool affectedNothing(const PGresult* result)
{
    // The command tag decides whether the count matters: "UPDATE 0" is a failure, while a SELECT
    // that returns no rows passes. The const_casts are there because libpq declares both functions
    // with a non-const result, though they only read it.
    const std::string_view status = PQcmdStatus(const_cast<PGresult*>(result));
    const bool counted = status.starts_with("INSERT") || status.starts_with("UPDATE")
        || status.starts_with("DELETE") || status.starts_with("MERGE");
    const char* tuples = PQcmdTuples(const_cast<PGresult*>(result));
    return counted && tuples && std::string_view(tuples) == "0";
}

const char* kindName(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Insert: return "insert";
    case UpdateKind::Delete: return "delete";
    case UpdateKind::Modify: break;
    }
    return "modify";
}

}

// The column index doubles as the index into m_bound, so both must keep the same order. Gives null
// for a name that is no column.
Field* Query::boundField(std::string_view name) const
{
    const int index = m_data->columns.indexOf(name);
    return index < 0 ? nullptr : m_bound[std::size_t(index)];
}

// Fills the parameters of the update statement by name from the record and runs it. A blank
// statement returns before anything is sent, and applyRecord then marks the record as applied like
// any other.
void Query::runUpdate(const Record& record, UpdateKind kind)
{
    if (!m_updateObject)
        throw UsageError(std::string("No update object to ") + kindName(kind) + " the record");
    const std::string text = m_updateObject->sql(kind).text();
    if (blank(text))
        return;
    const ParsedSql parsed = parseSql(text);
    Params params;
    params.reset(parsed.names);
    for (int i = 0; i < params.count(); ++i) {
        Param& param = params[i];
        const std::string& name = param.name();
        Field* field = nullptr;
        bool old = false;
        // :OLD_ID takes the base value of field ID, and :ID the value the record has now. When no
        // field has the shortened name, the full name is tried, so a column really called
        // OLD_PRICE still gets its present value if there is no PRICE.
        if (detail::startsWithIgnoreCase(name, "OLD_")) {
            field = boundField(std::string_view(name).substr(4));
            old = field != nullptr;
        }
        if (!field)
            field = boundField(name);
        if (!field)
            throw FieldNotFound(name);
        // A missing value goes on as nullopt, which is how a null is kept apart from an empty
        // string.
        const auto value = old ? baseText(record, field->index()) : recordText(record, field->index());
        param.setServerValue(value ? std::optional<std::string>(std::string(*value)) : std::nullopt,
                             detail::bindingOid(field->dataType(), field->typeOid()), field->dataType());
    }
    Database& db = requireDatabase();
    detail::ResultPtr result(db.run(parsed.text, params, text));
    // The statement can succeed on the server and still match no row, for example when its WHERE
    // compares old values that somebody else has changed. Without this check the lost update would
    // look like a success.
    if (affectedNothing(result.get()))
        throw UpdateFailed({}, std::string("Update failed: the ") + kindName(kind)
                                   + " statement affected no row (the record was changed or deleted meanwhile)",
                           {}, {}, text);
}

void Query::setCachedUpdates(bool cached)
{
    if (cached == m_cached)
        return;
    // A record that is applied but not committed still has its status and counts as pending, so
    // the mode cannot change between applyUpdates and commitUpdates either.
    if (updatesPending())
        throw UsageError("Cannot switch cached updates while updates are pending");
    m_cached = cached;
}

bool Query::updatesPending() const
{
    if (!active())
        return false;
    return std::any_of(m_data->order.begin(), m_data->order.end(),
                       [](const Record* r) { return r->status != UpdateStatus::Unmodified; });
}

UpdateStatus Query::updateStatus() const
{
    const Record* record = currentRecord();
    return record && active() ? record->status : UpdateStatus::Unmodified;
}

// Sends one record, repeating for as long as a handler answers Retry. There is no limit on the
// attempts, so the handler has to stop asking. Skip returns before the record is marked, which
// leaves it for the next applyUpdates.
void Query::applyRecord(Record& record)
{
    const UpdateKind kind = record.status == UpdateStatus::Inserted ? UpdateKind::Insert
        : record.status == UpdateStatus::Deleted                  ? UpdateKind::Delete
                                                                  : UpdateKind::Modify;
    // Clears m_applying on each way out, the early returns and the exceptions included, so it
    // never points at a record after its turn is over.
    struct Applying {
        Query& query;
        ~Applying() { query.m_applying = nullptr; }
    } applying{*this};
    m_applying = &record;
    for (;;) {
        try {
            if (onUpdateRecord) {
                switch (onUpdateRecord(*this, kind)) {
                case UpdateAction::Applied:
                    break;
                case UpdateAction::Skip:
                    return;  // stays pending
                case UpdateAction::Retry:
                    continue;
                case UpdateAction::Abort:
                    throw SilentAbort();
                case UpdateAction::Fail:
                    throw UpdateFailed({}, std::string("Update failed: the handler refused to ")
                                               + kindName(kind) + " the record");
                }
            } else {
                runUpdate(record, kind);
            }
            // The break under Applied only leaves the switch; this one leaves the retry loop. The
            // continue under Retry goes straight to the loop.
            break;
        } catch (const DatabaseError& error) {
            if (!onUpdateError)
                throw;
            const UpdateAction action = onUpdateError(*this, error, kind);
            if (action == UpdateAction::Retry)
                continue;
            if (action == UpdateAction::Skip)
                return;
            if (action == UpdateAction::Abort)
                throw SilentAbort();
            // Any answer not handled above, Fail among them, rethrows the original error with its
            // type intact.
            if (action != UpdateAction::Applied)
                throw;
            break;
        }
    }
    // Reached only when the statement ran or a handler answered Applied. The transaction is noted
    // beside the mark because the stored change lasts only if that transaction does.
    record.applied = true;
    record.appliedIn = requireDatabase().currentTransaction();
}

void Query::applyUpdates()
{
    requireActive();
    if (!m_cached)
        throw UsageError("applyUpdates needs cached updates");
    if (!m_updateObject && !onUpdateRecord)
        throw UsageError("applyUpdates needs an update object");
    checkBrowseMode();
    std::vector<Record*> changes;
    // Records already applied are left out, so a call repeated after an error goes on with the
    // rest instead of sending the first ones twice.
    for (Record* record : m_data->order)
        if (record->status != UpdateStatus::Unmodified && !record->applied)
            changes.push_back(record);
    // Later changes may depend on earlier ones, so they are sent by rising changeOrder and not by
    // their position in the query.
    std::sort(changes.begin(), changes.end(),
              [](const Record* a, const Record* b) { return a->changeOrder < b->changeOrder; });
    // The server's totals of a query fetched as shown change with what is sent.
    m_data->clearServerTotals();
    for (Record* record : changes)
        applyRecord(*record);
}

void Query::commitUpdates()
{
    requireActive();
    checkBrowseMode();
    // Rows stored by statements of their own become the base here: the server's totals of a
    // query fetched as shown are read again.
    m_data->clearServerTotals();
    for (Record* record : m_data->order) {
        switch (record->status) {
        case UpdateStatus::Deleted:
            // The record is only flagged here and not erased, so the loop over order and the
            // pointers to records stay good.
            record->removed = true;
            break;
        case UpdateStatus::Inserted:
        case UpdateStatus::Modified:
            // An inserted or modified record must have current values here, as they are moved
            // without a test. The move has to come before the reset below.
            record->base = std::move(*record->current);
            record->resultRow = -1;
            record->current.reset();
            break;
        case UpdateStatus::Unmodified:
            break;
        }
        record->status = UpdateStatus::Unmodified;
        record->applied = false;
        record->changeOrder = 0;
    }
    // The record is remembered by pointer because rebuildVisible can shift the indexes.
    const Record* current = currentRecord();
    rebuildVisible();
    m_current = current ? visibleIndexOf(current) : m_current;
}

void Query::cancelUpdates()
{
    if (!active())
        return;
    cancel();
    const Record* current = currentRecord();
    const int index = m_current;
    for (Record* record : m_data->order) {
        // An inserted record has no stored row to go back to, so it is removed. The others fall
        // back to their base once current is gone.
        if (record->status == UpdateStatus::Inserted)
            record->removed = true;
        record->current.reset();
        record->status = UpdateStatus::Unmodified;
        record->applied = false;
        record->changeOrder = 0;
    }
    rebuildVisible();
    const int count = int(m_data->visible.size());
    const int found = current ? visibleIndexOf(current) : -1;
    // Stays on the same record if it is still visible, otherwise near the old position: with index
    // 5 and 3 rows left, the clamp gives 2.
    m_current = count == 0 ? -1 : (found >= 0 ? found : std::clamp(index, 0, count - 1));
    m_bof = m_current <= 0;
    m_eof = count == 0;
    notify(DataChange::Record);
}

void Query::revertRecord()
{
    requireActive();
    // An edit in progress is cancelled first, so the status tested below is that of the record
    // itself.
    cancel();
    Record* record = currentRecord();
    if (!record || record->status == UpdateStatus::Unmodified)
        return;
    if (record->status == UpdateStatus::Inserted)
        record->removed = true;
    record->current.reset();
    record->status = UpdateStatus::Unmodified;
    record->applied = false;
    record->changeOrder = 0;
    const int index = m_current;
    rebuildVisible();
    const int count = int(m_data->visible.size());
    // Reverting an inserted last row at index 4 leaves 4 rows, and the position moves to 3. In the
    // middle the index stays and the next row takes its place.
    m_current = count == 0 ? -1 : std::min(index, count - 1);
    m_eof = count == 0;
    notify(DataChange::Record);
}

}
