#pragma once

// TextLines: an ordered list of text lines, the form in which a query holds its SQL
// (SqlLines) and a database its parameters ("NAME=VALUE" lines).
// text() writes every line followed by '\n', so setText(text()) gives the same lines;
// setText() splits at "\n" or "\r\n" and a final line end adds no empty line.
// An owner may watch changes (a query closes and re-parses when its SQL changes).
// Throws std::out_of_range for an index outside 0..count()-1 (insert: 0..count()).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class TextLines {
public:
    TextLines() = default;
    explicit TextLines(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}
    // Copies the lines, never the change watcher.
    TextLines(const TextLines& other) : m_lines(other.m_lines) {}
    TextLines& operator=(const TextLines& other);
    TextLines& operator=(std::string_view text);

    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }
    const std::string& operator[](int index) const;
    const std::vector<std::string>& lines() const { return m_lines; }

    std::string text() const;
    void setText(std::string_view text);
    void setLines(std::vector<std::string> lines);
    void add(std::string line);
    void insert(int index, std::string line);
    void remove(int index);
    void set(int index, std::string line);
    void clear();
    // Index of the first line equal to `line` (exact comparison), or -1.
    int indexOf(std::string_view line) const;

    // "NAME=VALUE" lines. The name before the first '=' is compared without regard to
    // case; the first matching line counts.
    std::optional<std::string> value(std::string_view name) const;
    // Replaces the value of the first matching line, or adds a line.
    void setValue(std::string_view name, std::string_view value);
    int indexOfName(std::string_view name) const;

private:
    void changed();

    std::vector<std::string> m_lines;
    std::function<void()> m_onChange;
};

using SqlLines = TextLines;

}
