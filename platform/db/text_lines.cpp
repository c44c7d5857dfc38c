/*
 * Holds the lines in one vector and reports every change to an optional watcher. Each modifying
 * method checks its index first, then alters the vector, then calls changed() last, so the watcher
 * sees the new lines and a rejected call neither alters nor reports anything. The name lookups
 * rest on indexOfName(): value() reads the line it finds, and setValue() passes on to set() or
 * add(), which gives one notification per call.
 */
#include "platform/db/text_lines.hpp"

#include "platform/db/detail/case_fold.hpp"

#include <stdexcept>

namespace db {

namespace {

// A line without '=' comes back whole, so callers that need a real name must check for the '='
// themselves.
std::string_view nameOf(std::string_view line)
{
    const std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? line : line.substr(0, eq);
}

}

// The target keeps its own watcher and tells it about the new lines; assigning an object to itself
// reports nothing.
TextLines& TextLines::operator=(const TextLines& other)
{
    if (this != &other) {
        m_lines = other.m_lines;
        changed();
    }
    return *this;
}

TextLines& TextLines::operator=(std::string_view text)
{
    setText(text);
    return *this;
}

const std::string& TextLines::operator[](int index) const
{
    // The signed check comes before the cast, since a negative index would turn into a huge
    // unsigned one.
    if (index < 0 || index >= count())
        throw std::out_of_range("Line index out of range: " + std::to_string(index));
    return m_lines[std::size_t(index)];
}

std::string TextLines::text() const
{
    std::string text;
    for (const auto& line : m_lines) {
        text += line;
        text += '\n';
    }
    return text;
}

void TextLines::setText(std::string_view text)
{
    // Built aside because `text` may view one of the current lines, which must stay alive until
    // the splitting is done.
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\nb\n" the first pass finds '\n' at 2, strips the '\r' and stores "a"; the second
    // stores "b" and sets start to 5, the size, so the final line end adds nothing.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    m_lines = std::move(lines);
    // Reported even when the new lines equal the old ones.
    changed();
}

void TextLines::setLines(std::vector<std::string> lines)
{
    m_lines = std::move(lines);
    changed();
}

void TextLines::add(std::string line)
{
    m_lines.push_back(std::move(line));
    changed();
}

void TextLines::insert(int index, std::string line)
{
    // An index equal to count() is accepted and appends.
    if (index < 0 || index > count())
        throw std::out_of_range("Line index out of range: " + std::to_string(index));
    m_lines.insert(m_lines.begin() + index, std::move(line));
    changed();
}

void TextLines::remove(int index)
{
    if (index < 0 || index >= count())
        throw std::out_of_range("Line index out of range: " + std::to_string(index));
    m_lines.erase(m_lines.begin() + index);
    changed();
}

void TextLines::set(int index, std::string line)
{
    if (index < 0 || index >= count())
        throw std::out_of_range("Line index out of range: " + std::to_string(index));
    m_lines[std::size_t(index)] = std::move(line);
    changed();
}

void TextLines::clear()
{
    m_lines.clear();
    changed();
}

int TextLines::indexOf(std::string_view line) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i] == line)
            return int(i);
    return -1;
}

int TextLines::indexOfName(std::string_view name) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view line = m_lines[i];
        // The '=' is required, so a line "HOST" never matches the name "HOST"; value() relies on
        // this when it cuts after the '='.
        if (line.find('=') != std::string_view::npos && detail::equalsIgnoreCase(nameOf(line), name))
            return int(i);
    }
    return -1;
}

std::optional<std::string> TextLines::value(std::string_view name) const
{
    const int index = indexOfName(name);
    if (index < 0)
        return std::nullopt;
    const std::string& line = m_lines[std::size_t(index)];
    // Cuts at the first '=' only: "A=b=c" gives "b=c", and "A=" gives an empty string rather than
    // nullopt.
    return line.substr(line.find('=') + 1);
}

void TextLines::setValue(std::string_view name, std::string_view value)
{
    // The whole line is rebuilt, so a replaced line takes the spelling of `name` given here, even
    // if the old one differed in case.
    std::string line = std::string(name) + "=" + std::string(value);
    const int index = indexOfName(name);
    if (index < 0)
        add(std::move(line));
    else
        set(index, std::move(line));
}

void TextLines::changed()
{
    // Calling an empty std::function would throw, and an object without a watcher has one.
    if (m_onChange)
        m_onChange();
}

}
