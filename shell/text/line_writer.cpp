/*
 * Recognises values that overflowed a number mask, words the error about them, and adapts each row
 * source to the line template in the header. That template runs checkFieldWidth on a value before
 * writing it; a text that starts with "#" after any sign goes to maskOverflow, whose result
 * becomes part of ValueTooWide. describe later builds the user's message from what the exception
 * kept.
 */
#include "shell/text/line_writer.hpp"

#include <cctype>
#include <string>

namespace shell {

FieldIndexOutOfRange::FieldIndexOutOfRange(int index)
    : db::UsageError("Field index out of range: " + std::to_string(index))
    , m_index(index)
{
}

// The base class is initialised first, so the message reads `text` and `value` before the members
// move from them.
ValueTooWide::ValueTooWide(int column, std::string text, std::string value)
    : std::runtime_error("Value too wide for its mask in column " + std::to_string(column) + ": " + text
                         + (value.empty() ? "" : " (" + value + ")"))
    , m_column(column)
    , m_text(std::move(text))
    , m_value(std::move(value))
{
}

std::string ValueTooWide::describeColumn(std::string_view column) const
{
    std::string name(column);
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return describe(name);
}

std::string ValueTooWide::describe(std::string_view field) const
{
    const std::string name(field);
    if (!m_value.empty())
        return "o valor " + m_value + " não cabe no campo " + name;
    // Counts positions up to the first point or comma, without the sign: "-####,##" gives 4.
    std::size_t digits = 0;
    for (const char c : m_text) {
        if (c == '.' || c == ',')
            break;
        digits += c == '#';
    }
    return "o valor do campo " + name + " passa de " + std::to_string(digits) + " dígitos inteiros (" + m_text + ")";
}

// For "##,##(123,45)" the scan counts four positions, stops at the parenthesis and returns
// "123,45"; "##,##" alone returns an empty string.
std::optional<std::string> maskOverflow(std::string_view text)
{
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t hashes = at;
    std::size_t positions = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '#') {
            ++positions;
            continue;
        }
        // One decimal mark is accepted, and only after a "#"; a second one ends the scan.
        if ((c == '.' || c == ',') && !point && at > hashes) {
            point = true;
            continue;
        }
        break;
    }
    // Every number form of the module holds two positions or more: a "#" alone is a text.
    if (positions < 2)
        return std::nullopt;
    if (at == text.size())
        return std::string();
    // The checked forms' "(value)" after the mask's text, and nothing after it.
    const std::string_view rest = text.substr(at);
    // At least one character must stand between the parentheses, and the first parenthesis found
    // after the opening one must be the final character.
    if (rest.size() < 3 || rest.front() != '(' || rest.back() != ')'
        || rest.find_first_of("()", 1) != rest.size() - 1)
        return std::nullopt;
    return std::string(rest.substr(1, rest.size() - 2));
}

void GravaLinhaArquivo(db::Query& query, int columns, std::string_view separator, TextFile& file, int mode,
                       TextFile::LineBreaks lineBreaks)
{
    QueryLineRow row(query);
    GravaLinhaArquivo(row, columns, separator, file, mode, lineBreaks);
}

void GravaLinhaArquivo(const db::Cursor& cursor, int columns, std::string_view separator, TextFile& file,
                       int mode)
{
    ResultLineRow view(cursor.row(), &cursor.columns());
    GravaLinhaArquivo(view, columns, separator, file, mode);
}

void GravaLinhaArquivo(const db::Statement& statement, int columns, std::string_view separator, TextFile& file,
                       int mode)
{
    GravaLinhaArquivo(statement.row(), columns, separator, file, mode);
}

void GravaLinhaArquivo(const db::ResultRow& row, int columns, std::string_view separator, TextFile& file,
                       int mode)
{
    // Without a column list the view asks the row's field for each type.
    ResultLineRow view(row);
    GravaLinhaArquivo(view, columns, separator, file, mode);
}

}
