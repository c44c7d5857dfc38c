/*
 * Moves the current row through a query's visible rows, searches them, keeps bookmarks to them and
 * reads cells by row and column. The position is m_current, an index into m_data->visible that is
 * -1 when there are no rows, with m_bof and m_eof kept as flags of their own beside it. Moves call
 * checkBrowseMode first, run the scroll handlers around the change and notify data sources only
 * when the record differs. Rows can arrive in windows, so last, moveBy, setRecNo and locate call
 * fetchMore while their target may lie past those read.
 */
#include "platform/db/detail/case_fold.hpp"
#include "platform/db/detail/decimal.hpp"
#include "platform/db/detail/query_data.hpp"
#include "platform/db/detail/value_text.hpp"
#include "platform/db/errors.hpp"

namespace db {

using detail::Decimal;

namespace {

// Cuts at semicolons, trims spaces and drops empty parts, so "id; name;" gives "id" and "name".
// The parts are views into the argument, whose text must outlive them.
std::vector<std::string_view> splitNames(std::string_view names)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string_view::npos)
            end = names.size();
        std::string_view part = names.substr(start, end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        if (!part.empty())
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::optional<Decimal> decimalOf(const Variant& value)
{
    switch (value.kind()) {
    case VariantKind::Currency:
        // The scaled integer carries four decimal places: 12500 stands for 1.25.
        return Decimal::fromScaled(value.toCurrency().scaled(), 4);
    case VariantKind::Single:
    case VariantKind::Double:
        return Decimal::fromDouble(value.toDouble());
    case VariantKind::String:
    case VariantKind::OleStr:
        return Decimal::parse(value.toString());
    default:
        return Decimal::parse(std::to_string(value.toInt64()));
    }
}

bool sameDecimal(const Decimal& a, const Decimal& b)
{
    return a.negative == b.negative && a.whole == b.whole && a.fraction == b.fraction;
}

// A null or empty value matches a null field and nothing else. Numbers compare as decimals, not as
// text, and the options count only for the types left to the default case.
bool valueMatches(FieldType type, std::optional<std::string_view> text, const Variant& value,
                  LocateOption options)
{
    if (value.isNull() || value.isEmpty())
        return !text;
    if (!text)
        return false;
    try {
        switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Numeric: {
            const auto mine = Decimal::parse(*text);
            const auto theirs = decimalOf(value);
            return mine && theirs && sameDecimal(*mine, *theirs);
        }
        case FieldType::Float:
            return detail::textAsFloat(type, *text) == value.toDouble();
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::DateTime:
            return detail::textAsDateTime(type, *text).sameInstant(value.toDateTime());
        case FieldType::Boolean:
            return detail::textAsBool(type, *text) == value.toBool();
        default: {
            const std::string mine = detail::textAsString(type, *text);
            const std::string theirs = value.toString();
            const bool partial = hasOption(options, LocateOption::PartialKey);
            if (hasOption(options, LocateOption::CaseInsensitive))
                return partial ? detail::startsWithIgnoreCase(mine, theirs)
                               : detail::equalsIgnoreCase(mine, theirs);
            // A text shorter than the value cannot match: "Smi" finds "Smith", "Smithson" does
            // not. An empty value matches any text that is not null.
            return partial ? mine.compare(0, theirs.size(), theirs) == 0 : mine == theirs;
        }
        }
    } catch (const ConversionError&) {
        return false;  // a value of another kind matches nothing
    }
}

}

// Moves to a visible index with the scroll events; data sources hear about a new record.
void Query::moveTo(int index, bool atBof, bool atEof)
{
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    const Record* before = currentRecord();
    const int count = int(m_data->visible.size());
    // An index out of range lands on the nearest row; with no rows the position is -1 and both
    // flags are set.
    m_current = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    m_bof = atBof || count == 0;
    m_eof = atEof || count == 0;
    clearFieldMarks();
    if (afterScroll)
        afterScroll(*this);
    // first() on the first row still runs the scroll handlers but notifies nobody.
    if (currentRecord() != before)
        notify(DataChange::Record);
}

void Query::first()
{
    requireActive();
    moveTo(0, true, false);
}

void Query::last()
{
    requireActive();
    checkBrowseMode();
    // The last row is known only once no window is left. canFetchMore refuses during an insert,
    // hence checkBrowseMode before the loop.
    while (canFetchMore())
        fetchMore();
    moveTo(int(m_data->visible.size()) - 1, false, true);
}

void Query::next()
{
    requireActive();
    checkBrowseMode();
    if (m_eof)
        return;
    moveBy(1);
}

void Query::prior()
{
    requireActive();
    checkBrowseMode();
    if (m_bof)
        return;
    moveBy(-1);
}

// Returns the signed number of rows really moved, which is smaller than asked when an end is hit.
int Query::moveBy(int distance)
{
    requireActive();
    checkBrowseMode();
    if (distance == 0 || (distance > 0 && m_eof) || (distance < 0 && m_bof))
        return 0;
    // A window may add few rows or none when their keys are already held, so one fetch need not
    // reach the target.
    while (distance > 0 && m_current + distance >= int(m_data->visible.size()) && canFetchMore())
        fetchMore();
    const int count = int(m_data->visible.size());
    const int from = m_current;
    const int target = from + distance;
    const Record* before = currentRecord();
    if (beforeScroll)
        beforeScroll(*this);
    m_current = std::clamp(target, 0, std::max(count - 1, 0));
    // The flags tell of a move past an end, not of standing on the end row. With 10 rows, going
    // from index 8 to 9 leaves m_eof false; one more step has target 10, stays on 9, sets m_eof
    // and returns 0.
    m_eof = target > count - 1;
    m_bof = target < 0;
    if (count == 0)
        m_current = -1;
    clearFieldMarks();
    if (afterScroll)
        afterScroll(*this);
    if (currentRecord() != before)
        notify(DataChange::Record);
    return m_current - from;
}

void Query::setRecNo(int recNo)
{
    requireActive();
    if (m_data->visible.empty())
        return;
    checkBrowseMode();
    while (recNo > int(m_data->visible.size()) && canFetchMore())
        fetchMore();
    // Record numbers start at 1: with 120 rows, 500 gives index 119 and 0 gives index 0. Landing
    // on the current row runs no scroll handlers.
    const int index = std::clamp(recNo, 1, int(m_data->visible.size())) - 1;
    if (index != m_current)
        moveTo(index);
}

// Fields and values pair by position, so values must be at least as long as fields; locate checks
// that the counts agree.
bool Query::matches(const Record& record, const std::vector<Field*>& fields,
                    const std::vector<Variant>& values, LocateOption options) const
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!valueMatches(fields[i]->dataType(), recordText(record, fields[i]->index()), values[i], options))
            return false;
    return true;
}

// Searches from the first row, not from the current one. Without a match the position stays,
// though the windows read on the way remain.
bool Query::locate(std::string_view fieldNames, const std::vector<Variant>& values, LocateOption options)
{
    requireActive();
    checkBrowseMode();
    const auto names = splitNames(fieldNames);
    if (names.size() != values.size())
        throw UsageError("locate: " + std::to_string(names.size()) + " fields but "
                         + std::to_string(values.size()) + " values");
    std::vector<Field*> fields;
    for (auto name : names)
        fields.push_back(&fieldByName(name));
    // The rows not fetched yet come after those read: fetching on keeps the first match.
    const auto& visible = m_data->visible;
    // visible is a reference and grows with each fetch; from skips the rows already compared.
    std::size_t from = 0;
    for (;;) {
        for (std::size_t i = from; i < visible.size(); ++i) {
            if (matches(*visible[i], fields, values, options)) {
                moveTo(int(i));
                return true;
            }
        }
        if (!canFetchMore())
            return false;
        from = visible.size();
        fetchMore();
    }
}

Bookmark Query::bookmark() const
{
    Bookmark mark;
    if (active() && currentRecord()) {
        // The record's address is paired with the number of this opening, because a reopened query
        // holds other records.
        mark.m_record = currentRecord();
        mark.m_openId = m_openId;
    }
    return mark;
}

bool Query::bookmarkValid(const Bookmark& bookmark) const
{
    // The opening is compared before the address is looked up, so a bookmark from an earlier
    // opening fails here. A record no longer visible fails below.
    if (!active() || bookmark.isNull() || bookmark.m_openId != m_openId)
        return false;
    return visibleIndexOf(static_cast<const Record*>(bookmark.m_record)) >= 0;
}

void Query::gotoBookmark(const Bookmark& bookmark)
{
    requireActive();
    if (!bookmarkValid(bookmark))
        throw UsageError("Record not found (the bookmark is not valid)");
    checkBrowseMode();
    moveTo(visibleIndexOf(static_cast<const Record*>(bookmark.m_record)));
}

std::optional<std::string_view> Query::textAt(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        throw UsageError("Row " + std::to_string(row) + ", column " + std::to_string(column)
                         + " is out of range");
    // The row being edited reads from the edit buffer, so unsaved input shows. The view points
    // into that buffer and lasts only as long as its string is unchanged.
    if (row == m_current && m_state == DataSetState::Edit && !isMarkColumn(column)) {
        const auto& value = m_buffer[std::size_t(column)];
        return value ? std::optional<std::string_view>(*value) : std::nullopt;
    }
    return recordText(*m_data->visible[std::size_t(row)], column);
}

// Null and empty text both come back as an empty string; textAt tells them apart.
std::string Query::stringAt(int row, int column) const
{
    const auto text = textAt(row, column);
    return text ? detail::textAsString(m_bound[std::size_t(column)]->dataType(), *text) : std::string();
}

std::string Query::displayTextAt(int row, int column) const
{
    const auto text = textAt(row, column);
    const Field& field = *m_bound[std::size_t(column)];
    return text ? detail::textAsDisplay(field.dataType(), *text, field.displayFormat()) : std::string();
}

// Unlike stringAt, this keeps a null field recognizable, as Variant::null().
Variant Query::valueAt(int row, int column) const
{
    const auto text = textAt(row, column);
    return text ? detail::textAsVariant(m_bound[std::size_t(column)]->dataType(), *text) : Variant::null();
}

UpdateStatus Query::updateStatusAt(int row) const
{
    if (row < 0 || row >= recordCount())
        throw UsageError("Row " + std::to_string(row) + " is out of range");
    return m_data->visible[std::size_t(row)]->status;
}

}
