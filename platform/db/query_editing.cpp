/*
 * Implements the edit cycle of a query: starting an edit or insert, setting field values, posting,
 * cancelling and deleting. Values typed in Edit or Insert go to m_buffer, one slot per bound
 * field, and the record stays as it was until postRecord() hands the buffer to writeRecord(). That
 * either stores it in the client cache or runs the update statement at once. endEdit() is the
 * common way back to Browse. Before* handlers run ahead of the state change they announce, so one
 * that throws leaves the state in place.
 */
#include "platform/db/detail/query_data.hpp"
#include "platform/db/errors.hpp"

namespace db {

bool Query::canModify() const
{
    return m_updateObject != nullptr || m_cached;
}

void Query::requireEditable(const char* operation) const
{
    requireActive();
    if (!canModify())
        throw UsageError(std::string("Cannot ") + operation
                         + ": the query is read-only (it has no update object and no cached updates)");
}

void Query::checkWritable(const Field& field) const
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw UsageError("Dataset not in edit or insert mode (field '" + field.fieldName() + "')");
    if (!field.isBound())
        throw UsageError("Field '" + field.fieldName() + "' is not part of the open result");
    if (field.readOnly())
        throw UsageError("Field '" + field.fieldName() + "' cannot be modified");
}

void Query::setFieldValue(Field& field, std::optional<std::string> text)
{
    checkWritable(field);
    // In Edit the mark takes effect at once and cancel() does not take it back; onValidate,
    // onChange and m_modified are bypassed. Null and "0" unmark, other text marks. In Insert the
    // value goes to the buffer like the rest.
    if (m_state == DataSetState::Edit && isMarkColumn(field.index()) && currentRecord()) {
        // A mark is kept by key outside the record: it changes nothing to post.
        setMark(*currentRecord(), text && *text != "0");
        notify(DataChange::Field, &field);
        return;
    }
    // The new text is in the buffer before onValidate runs, so the handler can read it through the
    // field. If it throws, the previous text returns and the modified marks stay as they were.
    auto& slot = m_buffer[std::size_t(field.index())];
    std::optional<std::string> previous = std::move(slot);
    slot = std::move(text);
    if (field.onValidate) {
        try {
            field.onValidate(field);
        } catch (...) {
            m_buffer[std::size_t(field.index())] = std::move(previous);
            throw;
        }
    }
    // Set before onChange, so a handler that throws there leaves the new value in place and
    // counted as a change.
    m_modified = true;
    field.setModified(true);
    if (field.onChange)
        field.onChange(field);
    notify(DataChange::Field, &field);
}

void Query::clearFieldMarks()
{
    for (Field* field : m_bound)
        field->setModified(false);
}

void Query::edit()
{
    requireActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    // There is no record to copy into the buffer; insert() makes its own editable check.
    if (m_data->visible.empty()) {
        insert();
        return;
    }
    requireEditable("edit");
    if (beforeEdit)
        beforeEdit(*this);
    m_buffer = recordValues(*currentRecord());
    m_state = DataSetState::Edit;
    m_modified = false;
    clearFieldMarks();
    if (afterEdit)
        afterEdit(*this);
    notify(DataChange::State);
}

void Query::insert()
{
    startInsert(false);
}

void Query::append()
{
    startInsert(true);
}

void Query::startInsert(bool atEnd)
{
    requireEditable("insert");
    // Must come before the position is worked out, because posting or cancelling the open record
    // can move the current one.
    checkBrowseMode();
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    auto& order = m_data->order;
    // m_current indexes the visible records but m_insertAt indexes order, so the place is looked
    // up by pointer. With no current record the new one goes to the end.
    const Record* at = atEnd ? nullptr : currentRecord();
    m_insertAt = int(order.size());
    if (at)
        m_insertAt = int(std::find(order.begin(), order.end(), at) - order.begin());
    m_returnTo = m_current;
    m_buffer.assign(m_bound.size(), std::nullopt);
    m_state = DataSetState::Insert;
    m_bof = m_eof = false;
    clearFieldMarks();
    // A failing handler abandons the insert: back to Browse at the former record, with AfterInsert
    // and AfterScroll not sent.
    if (onNewRecord) {
        try {
            onNewRecord(*this);
        } catch (...) {
            endEdit();
            m_current = m_returnTo;
            m_bof = m_current <= 0;
            m_eof = m_data->visible.empty();
            throw;
        }
    }
    // Defaults set by OnNewRecord are no change of the user's: an untouched new record
    // goes away on the next move.
    m_modified = false;
    // Runs after the reset above, so values set in AfterInsert do count as a modification.
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
    notify(DataChange::State);
    notify(DataChange::Record);
}

void Query::post()
{
    requireActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    // Controls push their text into the buffer first. Unlike checkBrowseMode(), post() writes the
    // record even when nothing was modified.
    notify(DataChange::UpdateRecord);
    postRecord();
}

void Query::postRecord()
{
    if (beforePost)
        beforePost(*this);
    // Checked after BeforePost, so that handler may still fill in required fields. Only null
    // fails; an empty text passes. This error does not go through onPostError.
    for (Field* field : m_bound)
        if (field->required() && !m_buffer[std::size_t(field->index())])
            throw UsageError("Field '" + field->displayLabel() + "' must have a value");
    const UpdateKind kind = m_state == DataSetState::Insert ? UpdateKind::Insert : UpdateKind::Modify;
    // Until a write succeeds the state and the buffer are kept, so Retry writes whatever the
    // buffer holds by then, and a failure that propagates leaves the user still editing.
    // SilentAbort skips the handler.
    for (;;) {
        try {
            writeRecord(kind);
            break;
        } catch (const std::exception& error) {
            if (!onPostError || dynamic_cast<const SilentAbort*>(&error))
                throw;
            const ErrorAction action = onPostError(*this, error);
            if (action == ErrorAction::Retry)
                continue;
            if (action == ErrorAction::Abort)
                throw SilentAbort();
            throw;
        }
    }
    endEdit();
    if (afterPost)
        afterPost(*this);
    notify(DataChange::State);
    notify(DataChange::Record);
}

// Moves the buffer into the record: base holds the values as the database has them, current the
// changed ones.
void Query::writeRecord(UpdateKind kind)
{
    if (kind == UpdateKind::Modify) {
        Record* record = currentRecord();
        if (m_cached) {
            if (record->applied)
                throw UsageError("The record's cached change was applied and not committed yet: "
                                 "call commitUpdates() before changing it again");
            // Only the first change sets status and order. Changing A, B, then A again leaves A at
            // 1 and B at 2, and a cached insert edited later stays Inserted.
            if (record->status == UpdateStatus::Unmodified) {
                record->status = UpdateStatus::Modified;
                record->changeOrder = nextChange();
            }
            record->current = std::make_unique<Values>(m_buffer);
            return;
        }
        // The new values must be in the record before its statement runs; on failure they are
        // dropped and base applies again.
        record->current = std::make_unique<Values>(m_buffer);
        try {
            runUpdate(*record, UpdateKind::Modify);
        } catch (...) {
            record->current.reset();
            throw;
        }
        record->base = std::move(*record->current);
        record->resultRow = -1;
        record->current.reset();
        return;
    }
    // A new record.
    Record& record = m_data->store.emplace_back();
    record.current = std::make_unique<Values>(m_buffer);
    if (m_cached) {
        record.status = UpdateStatus::Inserted;
        record.changeOrder = nextChange();
    } else {
        try {
            runUpdate(record, UpdateKind::Insert);
        } catch (...) {
            // The failed record stays in the store flagged as removed and never enters order; a
            // Retry adds a fresh one.
            record.removed = true;
            throw;
        }
        record.base = std::move(*record.current);
        record.current.reset();
    }
    auto& order = m_data->order;
    // The clamp keeps the iterator in range: with 3 records, position 3 appends. order keeps the
    // record's address, so the store must not relocate its elements.
    order.insert(order.begin() + std::min<std::ptrdiff_t>(m_insertAt, std::ptrdiff_t(order.size())), &record);
    rebuildVisible();
    m_current = visibleIndexOf(&record);
}

// Leaves m_current and m_returnTo alone, since callers still need them to restore the position,
// and sends no events.
void Query::endEdit()
{
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_modified = false;
    clearFieldMarks();
}

void Query::cancel()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    if (beforeCancel)
        beforeCancel(*this);
    // Read before endEdit(), which sets the state to Browse.
    const bool inserting = m_state == DataSetState::Insert;
    endEdit();
    if (inserting) {
        const int count = int(m_data->visible.size());
        m_current = count == 0 ? -1 : std::clamp(m_returnTo, 0, count - 1);
        m_bof = m_current <= 0;
        m_eof = count == 0;
    }
    if (afterCancel)
        afterCancel(*this);
    notify(DataChange::State);
    notify(DataChange::Record);
}

void Query::checkBrowseMode()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    // The push comes before the test because the text it delivers may be what sets m_modified.
    notify(DataChange::UpdateRecord);
    if (m_modified)
        postRecord();
    else
        cancel();
}

void Query::deleteRecord()
{
    requireActive();
    // A record being inserted was never stored, so deleting it is a plain cancel, without the
    // delete events.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_data->visible.empty())
        throw UsageError("Cannot perform this operation on an empty dataset");
    requireEditable("delete");
    if (m_state == DataSetState::Edit)
        notify(DataChange::UpdateRecord);
    if (beforeDelete)
        beforeDelete(*this);
    if (beforeScroll)
        beforeScroll(*this);
    Record* record = currentRecord();
    if (m_cached) {
        if (record->applied)
            throw UsageError("The record's cached change was applied and not committed yet: "
                             "call commitUpdates() before deleting it");
        // A record that exists only in the cache just disappears. Others stay as Deleted and keep
        // an earlier place in the order: modified as change 3, then deleted, it is still 3.
        if (record->status == UpdateStatus::Inserted) {
            record->removed = true;
        } else {
            record->status = UpdateStatus::Deleted;
            if (record->changeOrder == 0)
                record->changeOrder = nextChange();
        }
    } else {
        // If the statement throws, the record, the state and the edit buffer are untouched.
        runUpdate(*record, UpdateKind::Delete);
        record->removed = true;
    }
    // Values of an open edit are dropped here, not posted.
    const bool wasEditing = m_state == DataSetState::Edit;
    if (wasEditing)
        endEdit();
    // The index is kept, so the following record becomes current. Of 5 records, deleting index 1
    // stays at 1, while deleting index 4 goes to 3, the new last one.
    const int index = m_current;
    rebuildVisible();
    const int count = int(m_data->visible.size());
    m_current = count == 0 ? -1 : std::min(index, count - 1);
    m_bof = m_current <= 0;
    m_eof = count == 0;  // so that "while (!eof()) deleteRecord();" empties the query
    clearFieldMarks();
    if (afterDelete)
        afterDelete(*this);
    if (afterScroll)
        afterScroll(*this);
    if (wasEditing)
        notify(DataChange::State);
    notify(DataChange::Record);
}

}
