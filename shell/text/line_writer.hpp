#pragma once

// GravaLinhaArquivo: the delimited line writer of the EFD writers (separator "|", mode 1) and
// of the PGVAT writer ("|", mode 0). Writes the first `columns` values of the current row as
// one line ended by CR LF:
//   - values are trimmed (blanks and control characters at both ends) only when the
//     separator, trimmed, is not empty and the mode is 1 or 9;
//   - mode 1 starts the line with the separator;
//   - columns > 0: the columns 0..columns-1, each followed by the separator, except the last
//     one in mode 0;
//   - columns <= 0: the columns up to the first whose text is "#FIM#" (not written, nor those
//     after it), each followed by the separator in every mode;
//   - a null value is an empty text; other values take the module's text (line_row.hpp);
//   - CR and LF inside a value become blanks, and so does the separator when it is visible
//     ("|" in "a|b" gives "a b"), before the trimming (field_value.hpp); with
//     LineBreaks::ControlsAsBlanks every other control character too (a TAB);
//   - a number that its mask could not hold never reaches the file: to_char writes a "#" for
//     each position of the mask ("################.##", with a "-" before it when negative,
//     blanks around it), and the database's checked forms (telva_fis.efd_mascara, efd_decimal)
//     write the value in parentheses after it; such a value throws ValueTooWide, naming the
//     column and, when it came along, the value.
//     A column of varchar or char, which no number form gives, is a text even when its value
//     is "#" characters alone; so is a "#" alone (or "-#") in any column, as no number form of
//     the module holds fewer than two positions.
// For "a", "b", "c" and "|": mode 1 "|a|b|c|", mode 0 "a|b|c" (or "a|b|c|" with the
// "#FIM#" end mark), mode 9 and any other mode "a|b|c|", mode 9 with the values trimmed.
//
// Throws FieldIndexOutOfRange or ValueTooWide when a column that the line needs does not exist (with
// columns <= 0: a row without "#FIM#"), after writing the columns before it: that part of the
// line stays in the file, without a line end. Throws TextFileError when the file fails
// (text_file.hpp says what stays then).
// Writes straight into the file's buffer: nothing is allocated per value for text and
// integer columns.

#include "platform/db/cursor.hpp"
#include "platform/db/errors.hpp"
#include "platform/db/query.hpp"
#include "platform/db/result_row.hpp"
#include "platform/db/statement.hpp"
#include "shell/text/field_value.hpp"
#include "shell/text/line_row.hpp"
#include "shell/text/text_file.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace shell {

// The modes the writers use; any other value writes the untrimmed form of mode 9.
namespace LineMode {
constexpr int Plain = 0;        // PGVAT: no separator after the last value
constexpr int Register = 1;     // EFD: leading separator, trimmed values
constexpr int Trimmed = 9;
}

// The end mark of a line for columns <= 0.
inline constexpr std::string_view EndOfLineMark = "#FIM#";

class FieldIndexOutOfRange : public db::UsageError {
public:
    explicit FieldIndexOutOfRange(int index);
    int index() const { return m_index; }

private:
    int m_index;
};

// A value of a line that a number mask overflowed (see above).
class ValueTooWide : public std::runtime_error {
public:
    ValueTooWide(int column, std::string text, std::string value);
    int column() const { return m_column; }
    // The text as the mask left it: "################,##".
    const std::string& text() const { return m_text; }
    // The value in full, or empty when only the mask's text came.
    const std::string& value() const { return m_value; }
    // What the user reads about the field (its name as given): the value, or how wide the mask
    // was.
    std::string describe(std::string_view field) const;
    // The same for a query's column, named in capitals as the guide names its fields.
    std::string describeColumn(std::string_view column) const;

private:
    int m_column;
    std::string m_text;
    std::string m_value;
};

// The value a number mask overflowed in `text` (without its blanks): nullopt when the text is
// no such overflow, an empty text when it names no value.
std::optional<std::string> maskOverflow(std::string_view text);

// Throws ValueTooWide (with `column`) when `text` is a value its number mask could not hold;
// `storedText`: the text is a varchar or char column's, an overflow only with its value.
inline void checkFieldWidth(std::string_view text, int column, bool storedText = false);

namespace detail {

struct LineForm {
    bool trimValues;
    bool leadingSeparator;
    TextFile::LineBreaks lineBreaks = TextFile::LineBreaks::AsBlanks;
};

constexpr LineForm lineFormOf(std::string_view separator, int mode, TextFile::LineBreaks lineBreaks)
{
    const bool trimmable = !trimBlanksAndControls(separator).empty();
    return {
        .trimValues = trimmable && (mode == LineMode::Register || mode == LineMode::Trimmed),
        .leadingSeparator = mode == LineMode::Register,
        .lineBreaks = lineBreaks,
    };
}

template <LineRow Row>
std::string_view valueTextOf(Row& row, int column)
{
    if (column >= row.columnCount())
        throw FieldIndexOutOfRange(column);
    if (row.isNull(column))
        return {};
    return row.valueText(column);
}

inline void writeValue(TextFile& file, std::string_view text, std::string_view separator, const LineForm& form,
                       int column, bool storedText)
{
    checkFieldWidth(text, column, storedText);
    writeSanitizedFieldValue(file, text, separator, form.trimValues, form.lineBreaks);
}

}

// A "#" first, after blanks and a sign, is rare enough to be looked at closely.
inline void checkFieldWidth(std::string_view text, int column, bool storedText)
{
    const std::string_view trimmed = trimBlanksAndControls(text);
    const std::string_view digits = trimmed.starts_with('-') ? trimmed.substr(1) : trimmed;
    if (!digits.starts_with('#'))
        return;
    std::optional<std::string> value = maskOverflow(trimmed);
    if (value && !(storedText && value->empty()))
        throw ValueTooWide(column, std::string(trimmed), std::move(*value));
}

template <LineRow Row>
void GravaLinhaArquivo(Row& row, int columns, std::string_view separator, TextFile& file, int mode,
                       TextFile::LineBreaks lineBreaks = TextFile::LineBreaks::AsBlanks)
{
    const detail::LineForm form = detail::lineFormOf(separator, mode, lineBreaks);
    if (form.leadingSeparator)
        file.write(separator);
    if (columns > 0) {
        const int last = columns - 1;
        for (int column = 0; column < columns; ++column) {
            const std::string_view text = detail::valueTextOf(row, column);
            detail::writeValue(file, text, separator, form, column, row.storedText(column));
            if (column < last || mode != LineMode::Plain)
                file.write(separator);
        }
    } else {
        for (int column = 0;; ++column) {
            const std::string_view text = detail::valueTextOf(row, column);
            if (text == EndOfLineMark)
                break;
            detail::writeValue(file, text, separator, form, column, row.storedText(column));
            file.write(separator);
        }
    }
    file.newLine();
}

// The current record of a query: the file writers' queries; PGVAT writes its texts with
// LineBreaks::ControlsAsBlanks.
void GravaLinhaArquivo(db::Query& query, int columns, std::string_view separator, TextFile& file, int mode,
                       TextFile::LineBreaks lineBreaks = TextFile::LineBreaks::AsBlanks);
// The current row of a streaming cursor: the fast path of the big writers.
void GravaLinhaArquivo(const db::Cursor& cursor, int columns, std::string_view separator, TextFile& file,
                       int mode);
// The current row of a statement prepared once (a child register per parent row).
void GravaLinhaArquivo(const db::Statement& statement, int columns, std::string_view separator, TextFile& file,
                       int mode);
// A row of a Cursor or Statement result.
void GravaLinhaArquivo(const db::ResultRow& row, int columns, std::string_view separator, TextFile& file,
                       int mode);

}
