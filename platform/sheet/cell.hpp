#pragma once

// Cell: one typed value of an exported table. Plain value type.
//
//   Empty    nothing is written.
//   Text     UTF-8; invalid sequences become U+FFFD when the cell is made, so every writer
//            gets valid text. An empty text is written as an empty cell (the ERP treats ''
//            as null).
//   Number   double; NaN and infinities are written as empty cells (no spreadsheet stores
//            them as numbers).
//   Integer  int64, shown with the format "0"; spreadsheets keep numbers as doubles, so
//            magnitudes above 2^53 lose their last digits.
//   Date     a day count with fraction from 30/12/1899, as db::DateTime keeps it; 0 means
//            "no date" and is written empty. Midnight shows "dd/mm/yyyy", any other time
//            "dd/mm/yyyy hh:mm:ss".
//   Boolean
//
// The accessor of another kind than the cell's throws std::logic_error.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace sheet {

enum class CellKind { Empty, Text, Number, Integer, Date, Boolean };

class Cell {
public:
    Cell() = default;

    static Cell text(std::string_view utf8);
    static Cell number(double value);
    static Cell integer(std::int64_t value);
    static Cell date(double days);
    static Cell boolean(bool value);

    CellKind kind() const { return CellKind(m_value.index()); }
    // Nothing is written for this cell (Empty, an empty text, a non-finite number, the zero
    // date).
    bool writesNothing() const;

    const std::string& asText() const;
    double asNumber() const;
    std::int64_t asInteger() const;
    double dateDays() const;
    bool asBoolean() const;

private:
    struct Days {
        double value;
    };
    // The order of the alternatives is that of CellKind.
    using Value = std::variant<std::monostate, std::string, double, std::int64_t, Days, bool>;

    explicit Cell(Value value) : m_value(std::move(value)) {}
    template <class T> const T& get(CellKind kind) const;

    Value m_value;
};

}
