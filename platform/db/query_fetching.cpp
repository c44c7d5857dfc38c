// Fetching as shown: the query's rows in windows of statements of their own, and what works
// on every row of the query through the server (sort, filters, totals, marks).

#include "platform/db/cursor.hpp"
#include "platform/db/detail/query_data.hpp"
#include "platform/db/detail/value_text.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/sql_parser.hpp"

#include <algorithm>
#include <cstdlib>

namespace db {

namespace {

// Names of the parameters the wrapping adds; the query's own names cannot start so.
constexpr std::string_view LimitParam = "fetch__limit";
constexpr std::string_view OffsetParam = "fetch__offset";
constexpr std::string_view FilterParam = "fetch__filter";
constexpr std::string_view MarksParam = "fetch__mark";

std::string quotedName(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A text[] literal of the texts (nulls as NULL), bound as one parameter.
std::string arrayLiteral(const std::vector<std::optional<std::string>>& texts)
{
    std::string literal = "{";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            literal += ',';
        if (!texts[i]) {
            literal += "NULL";
            continue;
        }
        literal += '"';
        for (char c : *texts[i]) {
            if (c == '"' || c == '\\')
                literal += '\\';
            literal += c;
        }
        literal += '"';
    }
    return literal + '}';
}

// The text without its closing top-level ORDER BY, when nothing but that clause follows it
// (no LIMIT, OFFSET, FETCH or FOR that the order decides): the count, the sums, the distinct
// texts and the rows a statement takes over every row do not depend on the order, and the
// server then need not sort the whole result first. A clause inside parentheses (a window,
// an aggregate, a sub-select), a literal or a comment stays.
std::string_view withoutClosingOrder(std::string_view text)
{
    const std::vector<SqlWord> words = topLevelWords(text);
    std::size_t order = std::string_view::npos;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (isKeyword(text, words[w], "order") && w + 1 < words.size() && isKeyword(text, words[w + 1], "by"))
            order = words[w].at;
        else if (order != std::string_view::npos &&
                 (isKeyword(text, words[w], "limit") || isKeyword(text, words[w], "offset") ||
                  isKeyword(text, words[w], "fetch") || isKeyword(text, words[w], "for")))
            return text;
    }
    return order == std::string_view::npos ? text : text.substr(0, order);
}

std::string filterParamName(std::size_t index)
{
    return std::string(FilterParam) + std::to_string(index);
}

// The parameters of a step of the marks: the texts of its filter `index`, or its marked /
// unmarked keys.
std::string markFilterParamName(std::size_t step, std::size_t index)
{
    return std::string(MarksParam) + std::to_string(step) + "_" + std::to_string(index);
}

std::string markKeysParamName(std::size_t step, bool marked)
{
    return std::string(MarksParam) + std::to_string(step) + (marked ? "_on" : "_off");
}

// True where the row's column holds one of the texts of the parameter (a text[]).
std::string filterCondition(const std::string& name, const std::vector<std::optional<std::string>>& texts,
                            const std::string& param)
{
    const bool withNull = std::any_of(texts.begin(), texts.end(), [](const auto& t) { return !t; });
    std::string c = "(CAST(q." + quotedName(name) + " AS text) = ANY(CAST(:" + param + " AS text[]))";
    if (withNull)
        c += " OR q." + quotedName(name) + " IS NULL";
    return c + ")";
}

}

void Query::setFetchRows(int rows)
{
    m_fetchRows = std::max(rows, 0);
}

void Query::setKeyField(std::string name)
{
    m_keyField = std::move(name);
}

void Query::setMarkField(std::string name)
{
    m_markField = std::move(name);
    m_markColumn = active() && !m_markField.empty() ? m_data->columns.indexOf(m_markField) : -1;
}

// --- the wrapped text --------------------------------------------------------------------

std::string Query::wrappedText(std::string_view select, std::string_view condition, std::string_view tail,
                               bool ordered) const
{
    std::string text = statementText();
    if (!ordered)
        text = std::string(withoutClosingOrder(text));
    while (!text.empty() && (text.back() == ';' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    // The line break keeps a closing line comment of the text from swallowing the parenthesis.
    std::string wrapped = "SELECT " + std::string(select) + " FROM (" + text + "\n) q";
    std::vector<std::string> conditions;
    for (std::size_t i = 0; i < m_columnFilters.size(); ++i)
        conditions.push_back(filterCondition(m_columnFilters[i].first, m_columnFilters[i].second, filterParamName(i)));
    if (!condition.empty())
        conditions.emplace_back(condition);
    for (std::size_t i = 0; i < conditions.size(); ++i)
        wrapped += (i == 0 ? " WHERE " : " AND ") + conditions[i];
    if (!tail.empty())
        wrapped += " " + std::string(tail);
    return wrapped;
}

// The query's parameter values, the filters' and the marks' on a statement over the wrapped text.
void Query::bindWrapped(Params& params) const
{
    params.assignValues(m_params);
    for (std::size_t i = 0; i < m_columnFilters.size(); ++i)
        if (Param* p = params.find(filterParamName(i)))
            p->setAsString(arrayLiteral(m_columnFilters[i].second));
    for (std::size_t step = 0; step < m_markSteps.size(); ++step) {
        const MarkStep& s = m_markSteps[step];
        for (std::size_t i = 0; i < s.filters.size(); ++i)
            if (Param* p = params.find(markFilterParamName(step, i)))
                p->setAsString(arrayLiteral(s.filters[i].second));
        for (const bool marked : {true, false})
            if (Param* p = params.find(markKeysParamName(step, marked))) {
                std::vector<std::optional<std::string>> keys;
                for (const auto& [key, mark] : s.keys)
                    if (mark == marked)
                        keys.emplace_back(key);
                p->setAsString(arrayLiteral(keys));
            }
    }
}

detail::ResultPtr Query::runWindow(Database& db, int offset, int rows)
{
    std::string order;
    if (!m_sortField.empty()) {
        order = "ORDER BY q." + quotedName(m_sortField) + (m_sortDescending ? " DESC" : " ASC");
        if (!m_keyField.empty() && m_keyField != m_sortField)
            order += ", q." + quotedName(m_keyField);
    }
    const std::string text = wrappedText("*", {}, order + " LIMIT :" + std::string(LimitParam) + " OFFSET :" +
                                                      std::string(OffsetParam));
    ParsedSql parsed = parseSql(text);
    Params params;
    params.reset(parsed.names);
    bindWrapped(params);
    // One row more than shown tells whether another window follows.
    params.byName(LimitParam).setAsInteger(rows + 1);
    params.byName(OffsetParam).setAsInteger(offset);
    return db.run(parsed.text, params, text);
}

void Query::openWindowed(Database& db)
{
    detail::ResultPtr result = runWindow(db, 0, m_fetchRows);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw UsageError("The statement returned no rows to open; run it with execSql()");
    resetData();
    m_data->result = std::move(result);
    ++m_openId;
    bindFields();
    appendWindow(nullptr);
}

// Adds the rows of a window (null: the first, already the query's result) past those read.
int Query::appendWindow(detail::ResultPtr window)
{
    const PGresult* result = window ? window.get() : m_data->result.get();
    const int rows = PQntuples(result);
    const int shown = std::min(rows, m_fetchRows);
    m_data->more = rows > m_fetchRows;
    m_data->fetched += shown;
    const int key = m_keyField.empty() ? -1 : m_data->columns.indexOf(m_keyField);
    if (!m_keyField.empty() && key < 0)
        throw FieldNotFound(m_keyField);
    // A row typed in the client and stored since comes back in a later window: it is there already.
    if (key >= 0)
        for (const Record* record : m_data->order)
            if (record->resultRow < 0 && !record->removed)
                if (auto text = recordText(*record, key))
                    m_data->keys.emplace(*text);
    int added = 0;
    for (int i = 0; i < shown; ++i) {
        if (key >= 0) {
            std::string keyText(PQgetvalue(result, i, key), std::size_t(PQgetlength(result, i, key)));
            if (!m_data->keys.insert(std::move(keyText)).second)
                continue;
        }
        Record& record = m_data->store.emplace_back();
        record.resultRow = i;
        record.window = window ? result : nullptr;
        m_data->order.push_back(&record);
        m_data->visible.push_back(&record);
        ++added;
    }
    if (window)
        m_data->windows.push_back(std::move(window));
    return added;
}

bool Query::canFetchMore() const
{
    return active() && fetching() && m_data->more && m_state != DataSetState::Insert;
}

int Query::fetchMore()
{
    if (!canFetchMore())
        return 0;
    // The window grows with the rows read: reading a long query to its end costs a few
    // statements, not one per screen.
    const int rows = std::max(m_fetchRows, std::min(m_data->fetched, 50 * m_fetchRows));
    const int saved = m_fetchRows;
    detail::ResultPtr result = runWindow(requireDatabase(), m_data->fetched, rows);
    m_fetchRows = rows;
    int added = 0;
    try {
        added = appendWindow(std::move(result));
    } catch (...) {
        m_fetchRows = saved;
        throw;
    }
    m_fetchRows = saved;
    return added;
}

void Query::fetchAll()
{
    if (!canFetchMore())
        return;
    while (canFetchMore())
        fetchMore();
    notify(DataChange::Record);
}

void Query::reopenKeepingMarks()
{
    if (!active())
        return;
    checkBrowseMode();
    // The totals are of every row whatever the sort and the filters: they stay.
    auto count = m_data->serverCount;
    auto sums = std::move(m_data->serverSums);
    m_keepMarks = true;
    try {
        close();
        open();
    } catch (...) {
        m_keepMarks = false;
        throw;
    }
    m_keepMarks = false;
    m_data->serverCount = count;
    m_data->serverSums = std::move(sums);
}

void Query::setSortField(std::string name, bool descending)
{
    m_sortField = std::move(name);
    m_sortDescending = descending;
    reopenKeepingMarks();
}

void Query::setColumnFilter(const std::string& name, std::optional<std::vector<std::optional<std::string>>> texts)
{
    auto at = std::find_if(m_columnFilters.begin(), m_columnFilters.end(),
                           [&](const auto& filter) { return filter.first == name; });
    if (at != m_columnFilters.end())
        m_columnFilters.erase(at);
    if (texts)
        m_columnFilters.emplace_back(name, std::move(*texts));
    reopenKeepingMarks();
}

void Query::clearColumnFilters()
{
    if (m_columnFilters.empty())
        return;
    m_columnFilters.clear();
    reopenKeepingMarks();
}

// --- over every row ----------------------------------------------------------------------

void Query::withoutColumnFilters(const std::function<void()>& work)
{
    auto filters = std::move(m_columnFilters);
    m_columnFilters.clear();
    try {
        work();
    } catch (...) {
        m_columnFilters = std::move(filters);
        throw;
    }
    m_columnFilters = std::move(filters);
}

Query::Totals Query::totals(const std::vector<int>& sumColumns)
{
    requireActive();
    Totals result;
    result.sums.assign(sumColumns.size(), std::nullopt);
    if (!fetching() || (!m_data->more && m_columnFilters.empty())) {
        // Every row is in the client: the sums come from the records as they are now.
        result.count = recordCount();
        for (std::size_t i = 0; i < sumColumns.size(); ++i) {
            const int column = sumColumns[i];
            const bool isFloat = m_bound[std::size_t(column)]->dataType() == FieldType::Float;
            double floatSum = 0;
            Currency sum;
            bool any = false;
            for (int row = 0; row < recordCount(); ++row)
                if (auto text = textAt(row, column)) {
                    any = true;
                    if (isFloat)
                        floatSum += detail::textAsFloat(FieldType::Float, *text);
                    else
                        sum += detail::textAsCurrency(m_bound[std::size_t(column)]->dataType(), *text);
                }
            if (any)
                result.sums[i] = isFloat ? std::to_string(floatSum) : sum.toSqlText();
        }
        return result;
    }
    const bool known = m_data->serverCount && std::all_of(sumColumns.begin(), sumColumns.end(), [&](int column) {
        return m_data->serverSums.count(column) > 0;
    });
    if (!known) {
        // A column that holds no numbers has no sum.
        std::vector<int> columns;
        for (int column = 0; column < fieldCount(); ++column) {
            const FieldType type = m_bound[std::size_t(column)]->dataType();
            if ((isNumericType(type) || type == FieldType::Float) && !isMarkColumn(column))
                columns.push_back(column);
            else
                m_data->serverSums[column] = std::nullopt;
        }
        std::string select = "count(*)";
        for (int column : columns) {
            const bool isFloat = m_bound[std::size_t(column)]->dataType() == FieldType::Float;
            select += ", CAST(sum(CAST(q." + quotedName(m_data->columns[column].name) +
                      (isFloat ? " AS float8)) AS text)" : " AS numeric)) AS text)");
        }
        // Over every row of the query, as the footer of rows held in the client, whatever the
        // column filters leave.
        Query inner(requireDatabase());
        withoutColumnFilters([&] {
            inner.setSql(wrappedText(select, {}, {}, false));
            bindWrapped(inner.params());
            inner.open();
        });
        m_data->serverCount = inner.fields(0).asLargeInt();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Field& sum = inner.fields(int(i) + 1);
            m_data->serverSums[columns[i]] = sum.isNull() ? std::nullopt : std::optional<std::string>(sum.asString());
        }
    }
    result.count = *m_data->serverCount;
    for (std::size_t i = 0; i < sumColumns.size(); ++i)
        result.sums[i] = m_data->serverSums[sumColumns[i]];
    // Changes in the cache not yet sent are not in the server's rows.
    std::vector<Currency> delta(sumColumns.size());
    std::vector<bool> touched(sumColumns.size(), false);
    for (const Record* record : m_data->order) {
        if (record->status == UpdateStatus::Unmodified || record->applied)
            continue;
        const bool counted = record->status != UpdateStatus::Inserted;
        const bool counts = record->status != UpdateStatus::Deleted;
        result.count += (counts ? 1 : 0) - (counted ? 1 : 0);
        for (std::size_t i = 0; i < sumColumns.size(); ++i) {
            const int column = sumColumns[i];
            const FieldType type = m_bound[std::size_t(column)]->dataType();
            if (counts)
                if (auto text = recordText(*record, column)) {
                    delta[i] += detail::textAsCurrency(type, *text);
                    touched[i] = true;
                }
            if (counted)
                if (auto text = baseText(*record, column)) {
                    delta[i] -= detail::textAsCurrency(type, *text);
                    touched[i] = true;
                }
        }
    }
    for (std::size_t i = 0; i < sumColumns.size(); ++i)
        if (touched[i]) {
            const FieldType type = m_bound[std::size_t(sumColumns[i])]->dataType();
            const Currency base = result.sums[i] ? detail::textAsCurrency(type, *result.sums[i]) : Currency();
            result.sums[i] = (base + delta[i]).toSqlText();
        }
    return result;
}

std::vector<std::optional<std::string>> Query::distinctTexts(int column)
{
    requireActive();
    if (column < 0 || column >= fieldCount())
        throw UsageError("Column " + std::to_string(column) + " is out of range");
    std::vector<std::optional<std::string>> texts;
    if (!fetching()) {
        std::unordered_set<std::string> seen;
        bool null = false;
        for (int row = 0; row < recordCount(); ++row) {
            const auto text = textAt(row, column);
            if (!text)
                null = true;
            else if (seen.insert(std::string(*text)).second)
                texts.emplace_back(std::string(*text));
        }
        if (null)
            texts.emplace_back(std::nullopt);
        return texts;
    }
    // The choices of a filter are every text of the column, whatever the filters leave.
    const std::string name = "q." + quotedName(m_data->columns[column].name);
    Query inner(requireDatabase());
    withoutColumnFilters([&] {
        inner.setSql(wrappedText("DISTINCT CAST(" + name + " AS text)", {}, {}, false));
        bindWrapped(inner.params());
        inner.open();
    });
    for (int row = 0; row < inner.recordCount(); ++row) {
        const auto text = inner.textAt(row, 0);
        texts.push_back(text ? std::optional<std::string>(std::string(*text)) : std::nullopt);
    }
    return texts;
}

std::string Query::displayTextOf(int column, std::optional<std::string_view> text) const
{
    const Field& field = *m_bound.at(std::size_t(column));
    return text ? detail::textAsDisplay(field.dataType(), *text, field.displayFormat()) : std::string();
}

Variant Query::valueOf(int column, std::optional<std::string_view> text) const
{
    return text ? detail::textAsVariant(m_bound.at(std::size_t(column))->dataType(), *text) : Variant::null();
}

// --- marks -------------------------------------------------------------------------------

std::string Query::keyTextOf(const Record& record) const
{
    const int key = m_keyField.empty() ? -1 : m_data->columns.indexOf(m_keyField);
    if (key < 0)
        throw UsageError("Marks need the query's key field");
    const auto text = baseText(record, key);
    return text ? std::string(*text) : std::string();
}

std::optional<std::string_view> Query::markText(const Record& record) const
{
    static const std::string marked = "1", unmarked = "0";
    if (record.status == UpdateStatus::Inserted)
        return unmarked;
    bool mark = m_marksAll;
    std::optional<std::string> key;
    for (const MarkStep& step : m_markSteps) {
        if (step.kind == MarkStep::Kind::Keys) {
            if (!key)
                key = keyTextOf(record);
            if (const auto at = step.keys.find(*key); at != step.keys.end())
                mark = at->second;
        } else if (passes(record, step.filters)) {
            mark = step.kind == MarkStep::Kind::Invert ? !mark : step.kind == MarkStep::Kind::Set;
        }
    }
    return mark ? marked : unmarked;
}

// As the server's filter of the same texts: the row's stored text of each column is one of them.
bool Query::passes(const Record& record, const ColumnFilters& filters) const
{
    for (const auto& [name, texts] : filters) {
        const int column = m_data->columns.indexOf(name);
        if (column < 0)
            return false;
        const auto text = baseText(record, column);
        if (std::none_of(texts.begin(), texts.end(), [&](const auto& t) { return t == text; }))
            return false;
    }
    return true;
}

void Query::setMark(const Record& record, bool marked)
{
    if (record.status == UpdateStatus::Inserted)
        return;
    std::string key = keyTextOf(record);
    if (m_markSteps.empty() || m_markSteps.back().kind != MarkStep::Kind::Keys)
        m_markSteps.emplace_back();
    MarkStep& keys = m_markSteps.back();
    // Over the marks of every row alone, a key that marks as they do says nothing.
    if (m_markSteps.size() == 1 && marked == m_marksAll)
        keys.keys.erase(key);
    else
        keys.keys[std::move(key)] = marked;
    if (keys.keys.empty())
        m_markSteps.pop_back();
}

void Query::markAll(bool marked, MarkScope scope)
{
    if (scope == MarkScope::Filtered && !m_columnFilters.empty()) {
        m_markSteps.push_back({marked ? MarkStep::Kind::Set : MarkStep::Kind::Clear, m_columnFilters, {}});
    } else {
        m_marksAll = marked;
        m_markSteps.clear();
    }
    notify(DataChange::Record);
}

void Query::invertMarks(MarkScope scope)
{
    if (scope == MarkScope::Filtered && !m_columnFilters.empty()) {
        m_markSteps.push_back({MarkStep::Kind::Invert, m_columnFilters, {}});
    } else {
        // Every step inverted: what it set it clears, the keys it names take the other mark;
        // an inversion stays one.
        m_marksAll = !m_marksAll;
        for (MarkStep& step : m_markSteps) {
            if (step.kind == MarkStep::Kind::Set)
                step.kind = MarkStep::Kind::Clear;
            else if (step.kind == MarkStep::Kind::Clear)
                step.kind = MarkStep::Kind::Set;
            for (auto& [key, mark] : step.keys)
                mark = !mark;
        }
    }
    notify(DataChange::Record);
}

// The server's mark of a row: the steps folded over the mark of every row, as markText does.
std::string Query::marksCondition() const
{
    std::string mark = m_marksAll ? "TRUE" : "FALSE";
    for (std::size_t s = 0; s < m_markSteps.size(); ++s) {
        const MarkStep& step = m_markSteps[s];
        if (step.kind == MarkStep::Kind::Keys) {
            const std::string key = "CAST(q." + quotedName(m_keyField) + " AS text) = ANY(CAST(:";
            mark = "(CASE WHEN " + key + markKeysParamName(s, true) + " AS text[])) THEN TRUE WHEN " + key +
                   markKeysParamName(s, false) + " AS text[])) THEN FALSE ELSE " + mark + " END)";
            continue;
        }
        std::string in = "TRUE";
        for (std::size_t i = 0; i < step.filters.size(); ++i)
            in += " AND " + filterCondition(step.filters[i].first, step.filters[i].second, markFilterParamName(s, i));
        in = "COALESCE(" + in + ", FALSE)";
        switch (step.kind) {
        case MarkStep::Kind::Set:
            mark = "(" + in + " OR " + mark + ")";
            break;
        case MarkStep::Kind::Clear:
            mark = "(NOT " + in + " AND " + mark + ")";
            break;
        default:
            mark = "(" + in + " <> " + mark + ")";
        }
    }
    return mark;
}

std::int64_t Query::execOverRows(std::string_view head, std::string_view selectList, RowScope scope)
{
    requireActive();
    std::string condition;
    if (scope == RowScope::Marked) {
        if (m_markField.empty() || m_keyField.empty())
            throw UsageError("execOverRows of the marked rows needs a mark field and a key field");
        if (nothingMarked())
            return 0;
        condition = marksCondition();
    }
    Query inner(requireDatabase());
    inner.setSql(std::string(head) + " " + wrappedText(selectList, condition, {}, false));
    bindWrapped(inner.params());
    return inner.execSql();
}

std::unique_ptr<Cursor> Query::markedRows(std::string_view selectList)
{
    if (m_markField.empty() || m_keyField.empty())
        throw UsageError("markedRows needs a mark field and a key field");
    std::string text;
    withoutColumnFilters([&] { text = wrappedText(selectList, marksCondition(), {}); });
    auto cursor = std::make_unique<Cursor>(requireDatabase(), text);
    bindWrapped(cursor->params());
    return cursor;
}

}
