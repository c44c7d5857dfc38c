#pragma once

// Query: the dataset of the module. SQL text with named parameters (sql_parser.hpp), run on
// a Database; the whole result is kept in the client (use Cursor for big streams).
//
// Database: given in the constructor or by setDatabase(), or found at open by name
// (setDatabaseName("Data_Base"), ignoring case). A query that opens while its database is
// not connected makes it log in by itself.
//
// SQL: sql() is a list of lines; any change closes the query and re-parses the parameters
// (values of names that stay are kept). One statement per text. Values are bound as $n with
// the types of param.hpp, never spliced into the text.
//
// States: Inactive -> open() -> Browse <-> Edit / Insert; open() of an open query does
// nothing; close() from any state discards an unposted record and the update cache; the
// destructor closes without running events (their owners may be half gone). Navigation
// from Edit or Insert first posts the record when it was modified, and cancels it otherwise
// (values set by OnNewRecord alone are no modification). A record changed in the cache and
// applied cannot change again until commitUpdates() (UsageError).
//
// Editing: a query is editable when it has an update object (setUpdateObject) or cached
// updates (setCachedUpdates); otherwise edit/insert/append/delete throw UsageError.
//   without cached updates: post() and deleteRecord() run the update object's statement
//   at once (in the caller's transaction, or autocommit);
//   with cached updates: they change the client cache; applyUpdates() runs one statement
//   per changed record, in the order of the first change of each record, on the query's
//   database inside the caller's transaction (it opens none). A change applied stays applied
//   until commitUpdates(), so applying twice sends nothing twice; when the transaction in
//   which it was applied rolls back, it counts as not applied again. A record inserted and
//   deleted in the cache sends nothing. An update object whose statement for a kind is empty
//   sends nothing for that kind (the change stays in the client only). An INSERT, UPDATE or
//   DELETE that affects no row throws UpdateFailed.
//   commitUpdates() makes the cached state the base (old values) and clears the marks;
//   cancelUpdates() returns every record to the state before the changes.
//
// Events run in the classic order:
//   open    BeforeOpen, AfterOpen, AfterScroll
//   close   BeforeClose, AfterClose
//   move    BeforeScroll, AfterScroll (first, last, next, prior, moveBy, recNo, locate,
//           gotoBookmark; a next at Eof or prior at Bof moves nothing and sends nothing)
//   insert  BeforeInsert, BeforeScroll, OnNewRecord, AfterInsert, AfterScroll
//   edit    BeforeEdit, AfterEdit (edit of an empty dataset inserts)
//   post    BeforePost, AfterPost;  OnPostError decides on a failed post
//   cancel  BeforeCancel, AfterCancel
//   delete  BeforeDelete, BeforeScroll, AfterDelete, AfterScroll
// A Before* handler that throws (SilentAbort for a quiet stop) aborts the operation, leaves
// the state as it was, and the exception propagates. Data sources hear after the events.
//
// Master/detail: setDataSource(master) makes this query a detail: parameters whose names
// match fields of the master (ignoring case) take the master record's values, and an open
// detail reopens when the master moves to another record (after the master's AfterScroll)
// or reopens, and closes when the master closes. While the master's controls are disabled
// the detail follows at enableControls.
//
// Fetching as shown (setFetchRows(n), n > 0): open() reads only the first n rows and
// fetchMore() the next n, each a statement of its own over the query's text, "SELECT * FROM
// (text) LIMIT .. OFFSET ..", so no result or cursor stays open on the connection between two
// fetches (other statements, transactions and cached updates go on as always). The text's
// ORDER BY must be total (end in a unique column), and setKeyField names that column: a row a
// later window returns again (the rows moved on the server, or the row was typed in the client
// and stored) is not added twice. recordCount() and the reads by row are the rows fetched so
// far; next() past the last one fetches on; last() and locate() fetch every row first. Over every row of the query, on the server:
//   setSortField    the windows are sorted by that column (then the key), re-opening;
//   setColumnFilter only rows whose column holds one of the given server texts, re-opening;
//   totals          the count and the sums of columns over every row, whatever the column
//                   filters leave (cached changes not yet applied counted on top of the
//                   server's rows);
//   distinctTexts   the different server texts of a column (for a filter's choices);
//   marks           setMarkField names an integer column (1 marked, 0 not) that lives in the
//                   client only, kept per key: markAll / invertMarks act on every row, or on
//                   the rows the column filters leave (MarkScope::Filtered), fetched or not;
//                   execOverRows runs a statement over the marked rows (or all rows) the
//                   filters leave, markedRows gives a cursor over the marked rows of the whole
//                   query. Marks survive a re-opening by sort or filter and are cleared by
//                   close().
// Without setFetchRows every row is read at open, and these work on the rows in the client.
//
// Throws: DatabaseError and subclasses from the server, UsageError for calls in the wrong
// state, FieldNotFound / ParamNotFound for unknown names, ConversionError from values.

#include "platform/db/data_source.hpp"
#include "platform/db/database.hpp"
#include "platform/db/field.hpp"
#include "platform/db/param.hpp"
#include "platform/db/text_lines.hpp"
#include "platform/db/variant.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace db {


class Cursor;
class UpdateSql;
class DatabaseError;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };
// What a failed post does next.
enum class ErrorAction { Fail, Abort, Retry };
// What a failed update of applyUpdates does next (onUpdateError): Applied counts it as done,
// Skip leaves it pending and goes on.
enum class UpdateAction { Fail, Abort, Skip, Retry, Applied };

enum class LocateOption : unsigned { None = 0, CaseInsensitive = 1, PartialKey = 2 };
constexpr LocateOption operator|(LocateOption a, LocateOption b)
{
    return LocateOption(unsigned(a) | unsigned(b));
}
constexpr bool hasOption(LocateOption set, LocateOption option)
{
    return (unsigned(set) & unsigned(option)) != 0;
}

const char* dataSetStateName(DataSetState state);

// A place in a query, valid until the query closes; the record it names may be deleted.
class Bookmark {
public:
    Bookmark() = default;
    bool isNull() const { return m_record == nullptr; }
    friend bool operator==(const Bookmark&, const Bookmark&) = default;

private:
    friend class Query;
    const void* m_record = nullptr;
    std::uint64_t m_openId = 0;
};

class Query : private DatabaseClient {
public:
    using Event = std::function<void(Query&)>;
    using PostErrorEvent = std::function<ErrorAction(Query&, const std::exception& error)>;
    using UpdateErrorEvent =
        std::function<UpdateAction(Query&, const DatabaseError& error, UpdateKind kind)>;
    // Replaces the update object's statement for one record of applyUpdates (the fields read
    // that record): Applied when done, Skip leaves it pending, Retry calls again, Abort stops
    // silently, Fail raises UpdateFailed.
    using UpdateRecordEvent = std::function<UpdateAction(Query&, UpdateKind kind)>;

    Query();
    explicit Query(Database& database);
    ~Query() override;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // --- database and SQL ----------------------------------------------------------------
    void setDatabase(Database* database);
    // The database this query runs on: the one set, else the one found by name (or null).
    Database* database() const;
    void setDatabaseName(std::string name);
    const std::string& databaseName() const { return m_databaseName; }

    SqlLines& sql() { return m_sql; }
    const SqlLines& sql() const { return m_sql; }
    void setSql(std::string_view text) { m_sql.setText(text); }
    // The text as sent, with $n placeholders.
    const std::string& sentText() const;

    Params& params();
    Param& paramByName(std::string_view name);

    // --- open and run ----------------------------------------------------------------------
    void open();
    void close();
    bool active() const { return m_state != DataSetState::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    // Runs a statement that returns no dataset (the query must be closed); rows affected.
    std::int64_t execSql();
    std::int64_t rowsAffected() const { return m_rowsAffected; }
    // Reopens and returns to the same record number (or the last one).
    void refresh();
    DataSetState state() const { return m_state; }

    // --- navigation ------------------------------------------------------------------------
    void first();
    void last();
    void next();
    void prior();
    // Moves up to `distance` records; returns how many it moved (negative backwards).
    int moveBy(int distance);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recordCount() const;
    // 1-based; 0 when there is no current record.
    int recNo() const;
    void setRecNo(int recNo);
    // While inserting: the 0-based position the new record takes in the record order (the
    // current record's for insert, recordCount() for append); -1 in any other state.
    int insertPosition() const;
    bool isEmpty() const;
    // Fields ";"-separated, one value per field. Moves to the first matching record and
    // returns true; stays and returns false when none matches. Null matches null; texts
    // compare exactly unless CaseInsensitive / PartialKey (prefix); numbers and dates by
    // value.
    bool locate(std::string_view fieldNames, const std::vector<Variant>& values,
                LocateOption options = LocateOption::None);
    Bookmark bookmark() const;
    // Throws UsageError when the record is gone or the bookmark is of another opening.
    void gotoBookmark(const Bookmark& bookmark);
    bool bookmarkValid(const Bookmark& bookmark) const;
    // Nesting counter; data sources hear nothing while it is above 0.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // --- fields ----------------------------------------------------------------------------
    int fieldCount() const { return int(m_bound.size()); }
    Field& fields(int index);
    Field& fieldByName(std::string_view name);
    Field* findField(std::string_view name);
    const Field* findField(std::string_view name) const;

    // Reads for grids, without moving the current record: column `column` of visible record
    // `row` (0-based, as recNo() - 1). The current record in Edit reads its edit buffer; a
    // record being inserted is not among the rows (read it through the fields).
    // Throws UsageError for a row or column out of range.
    std::optional<std::string_view> textAt(int row, int column) const;
    std::string stringAt(int row, int column) const;       // as Field::asString
    std::string displayTextAt(int row, int column) const;  // as Field::displayText
    Variant valueAt(int row, int column) const;
    UpdateStatus updateStatusAt(int row) const;

    // --- editing ---------------------------------------------------------------------------
    bool canModify() const;
    void edit();
    // A new record before the current one.
    void insert();
    // A new record after the last one.
    void append();
    void post();
    void cancel();
    void deleteRecord();
    // Edit or Insert and a field was set since.
    bool modified() const { return m_modified; }
    // In Edit or Insert: the current record takes values.
    bool editing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    // In Edit or Insert: lets the controls push their text, then posts when modified and
    // cancels otherwise.
    void checkBrowseMode();

    // --- cached updates --------------------------------------------------------------------
    // Throws UsageError while updates are pending.
    void setCachedUpdates(bool cached);
    bool cachedUpdates() const { return m_cached; }
    void setUpdateObject(UpdateSql* updateObject) { m_updateObject = updateObject; }
    UpdateSql* updateObject() const { return m_updateObject; }
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();
    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    // Undoes the cached change of the current record.
    void revertRecord();

    // --- fetching as shown (see the header) ------------------------------------------------
    // 0: every row at open. Takes effect at the next open.
    void setFetchRows(int rows);
    int fetchRows() const { return m_fetchRows; }
    bool fetching() const { return m_fetchRows > 0; }
    void setKeyField(std::string name);
    const std::string& keyField() const { return m_keyField; }
    // More rows on the server than fetched (never while inserting).
    bool canFetchMore() const;
    // Appends the next window of rows; the current record stays. Data sources hear nothing:
    // the caller (a grid model) announces the new rows. Returns the rows added.
    int fetchMore();
    void fetchAll();
    // An empty name goes back to the text's own order.
    void setSortField(std::string name, bool descending = false);
    const std::string& sortField() const { return m_sortField; }
    bool sortDescending() const { return m_sortDescending; }
    // nullopt texts clear the column's filter; a nullopt among the texts is null.
    void setColumnFilter(const std::string& name, std::optional<std::vector<std::optional<std::string>>> texts);
    void clearColumnFilters();
    struct Totals {
        std::int64_t count = 0;
        // Per asked column: the sum as server text (nullopt when every value is null).
        std::vector<std::optional<std::string>> sums;
    };
    // The count and the sums of the given result columns over every row of the query.
    Totals totals(const std::vector<int>& sumColumns);
    // Every text of the column over the whole query, whatever the column filters leave.
    std::vector<std::optional<std::string>> distinctTexts(int column);
    // The display text and value of a server text of a column, as a field shows it.
    std::string displayTextOf(int column, std::optional<std::string_view> text) const;
    Variant valueOf(int column, std::optional<std::string_view> text) const;

    void setMarkField(std::string name);
    const std::string& markField() const { return m_markField; }
    // Every row of the query, or only the rows the column filters leave now (every row when
    // there is none): a row that a filter set later hides keeps the mark it was given.
    enum class MarkScope { Every, Filtered };
    void markAll(bool marked, MarkScope scope = MarkScope::Every);
    void invertMarks(MarkScope scope = MarkScope::Every);
    // Every row marked / none, whatever the key: nothing marked by row or by filter.
    bool allMarked() const { return m_marksAll && m_markSteps.empty(); }
    enum class RowScope { All, Marked };
    // Runs "head SELECT selectList FROM (text) q WHERE <filters> [AND <marked>]" with the
    // query's parameters; the select list names the query's columns as q."column". Returns
    // the rows affected. A Marked run with nothing marked sends nothing and returns 0.
    std::int64_t execOverRows(std::string_view head, std::string_view selectList, RowScope scope);
    // A cursor, not open yet, over "SELECT selectList FROM (text) q WHERE <marked>": the marked
    // rows of the whole query whatever the column filters leave, in the text's order, with the
    // query's parameter values and the marks as they are now (a writer reads the rows ticked,
    // fetched or not). Needs a mark field and a key field.
    std::unique_ptr<Cursor> markedRows(std::string_view selectList);

    // --- master / detail -------------------------------------------------------------------
    void setDataSource(DataSource* master);
    DataSource* dataSource() const { return m_masterLink.dataSource(); }

    // --- events ----------------------------------------------------------------------------
    Event beforeOpen, afterOpen, beforeClose, afterClose, beforeScroll, afterScroll;
    Event beforeInsert, onNewRecord, afterInsert, beforeEdit, afterEdit;
    Event beforePost, afterPost, beforeCancel, afterCancel, beforeDelete, afterDelete;
    PostErrorEvent onPostError;
    UpdateErrorEvent onUpdateError;
    UpdateRecordEvent onUpdateRecord;

private:
    // The server text of a column of the current record (the edit buffer in Edit/Insert);
    // nullopt for null or when there is no current record.
    std::optional<std::string_view> currentText(int column) const;
    // The same column as last read from or written to the database.
    std::optional<std::string_view> oldText(int column) const;

    struct Record;
    struct Data;
    using Values = std::vector<std::optional<std::string>>;
    // Per column name: the server texts a row's column must hold (a nullopt is null).
    using ColumnFilters = std::vector<std::pair<std::string, std::vector<std::optional<std::string>>>>;
    // A change of marks, in the order the user made them: a row's mark is m_marksAll changed by
    // each step in turn. Set, Clear and Invert act on the rows the step's filters leave; Keys
    // gives the rows it names their mark.
    struct MarkStep {
        enum class Kind { Set, Clear, Invert, Keys };
        Kind kind = Kind::Keys;
        ColumnFilters filters;
        std::unordered_map<std::string, bool> keys;
    };

    class MasterLink : public DataLink {
    public:
        explicit MasterLink(Query& query) : m_query(query) {}

    protected:
        void activeChanged() override;
        void recordChanged() override;

    private:
        Query& m_query;
    };

    friend class Field;
    friend class DataSource;

    void databaseClosing() override;
    void databaseDestroyed() override;
    void transactionEnded(std::uint64_t serial, bool committed) override;

    // query.cpp
    Database& requireDatabase();
    void registerWith(Database* database);
    void sqlChanged();
    void parseIfNeeded() const;
    std::string statementText() const;
    void bindFields();
    void resetData();
    void closeSilently();
    void requireActive() const;
    Record* currentRecord() const;
    std::optional<std::string_view> recordText(const Record& record, int column) const;
    std::optional<std::string_view> baseText(const Record& record, int column) const;
    Values recordValues(const Record& record) const;
    void rebuildVisible();
    int visibleIndexOf(const Record* record) const;
    void notify(DataChange change, Field* field = nullptr);
    void addSource(DataSource* source);
    void removeSource(DataSource* source);
    // query_navigation.cpp
    void moveTo(int index, bool atBof = false, bool atEof = false);
    bool matches(const Record& record, const std::vector<Field*>& fields,
                 const std::vector<Variant>& values, LocateOption options) const;
    // query_editing.cpp
    void requireEditable(const char* operation) const;
    void checkWritable(const Field& field) const;
    void setFieldValue(Field& field, std::optional<std::string> text);
    void startInsert(bool atEnd);
    void postRecord();
    void writeRecord(UpdateKind kind);
    void endEdit();
    void clearFieldMarks();
    // query_updates.cpp
    void runUpdate(const Record& record, UpdateKind kind);
    Field* boundField(std::string_view name) const;
    void applyRecord(Record& record);
    std::uint64_t nextChange() { return ++m_changeSerial; }
    // query_fetching.cpp
    // The query's text wrapped: "SELECT select FROM (text) q WHERE <filters> [and] tail";
    // unless `ordered`, without the text's closing ORDER BY.
    std::string wrappedText(std::string_view select, std::string_view condition, std::string_view tail,
                            bool ordered = true) const;
    void bindWrapped(Params& params) const;
    void withoutColumnFilters(const std::function<void()>& work);
    void openWindowed(Database& db);
    int appendWindow(detail::ResultPtr result);
    detail::ResultPtr runWindow(Database& db, int offset, int rows);
    void reopenKeepingMarks();
    bool isMarkColumn(int column) const { return column >= 0 && column == m_markColumn; }
    std::optional<std::string_view> markText(const Record& record) const;
    bool passes(const Record& record, const ColumnFilters& filters) const;
    void setMark(const Record& record, bool marked);
    std::string marksCondition() const;
    bool nothingMarked() const { return !m_marksAll && m_markSteps.empty(); }
    std::string keyTextOf(const Record& record) const;
    // query_master.cpp
    void masterChanged();
    void takeMasterValues();

    Database* m_database = nullptr;
    Database* m_registered = nullptr;
    std::string m_databaseName;
    SqlLines m_sql;
    mutable bool m_parsed = false;
    mutable std::string m_sentText;
    mutable Params m_params;

    DataSetState m_state = DataSetState::Inactive;
    std::unique_ptr<Data> m_data;
    std::uint64_t m_openId = 0;
    std::int64_t m_rowsAffected = 0;

    std::vector<std::unique_ptr<Field>> m_fields;  // every field this query ever had
    std::vector<Field*> m_bound;                   // the current result's, in column order
    int m_current = -1;                            // index into the visible records
    bool m_eof = true;
    bool m_bof = true;

    // Edit / Insert
    Values m_buffer;
    bool m_modified = false;
    int m_insertAt = -1;  // index in the record order where a new record goes
    int m_returnTo = -1;  // current record to come back to when an insert is cancelled
    const Record* m_applying = nullptr;  // the record fields read while its update runs

    bool m_cached = false;
    UpdateSql* m_updateObject = nullptr;
    std::uint64_t m_changeSerial = 0;

    int m_fetchRows = 0;
    std::string m_keyField;
    std::string m_sortField;
    bool m_sortDescending = false;
    ColumnFilters m_columnFilters;
    std::string m_markField;
    int m_markColumn = -1;
    bool m_marksAll = false;
    std::vector<MarkStep> m_markSteps;
    bool m_keepMarks = false;

    int m_disableCount = 0;
    bool m_pendingActive = false;
    bool m_pendingRecord = false;
    std::vector<DataSource*> m_sources;
    MasterLink m_masterLink{*this};
};

}
