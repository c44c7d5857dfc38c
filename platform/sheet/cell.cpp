/*
 * Builds cells through one factory per kind and reads them back through accessors that check the
 * kind first. The factories pick the variant's alternative by position, and kind() is that same
 * position, so the indices here must change together with CellKind.
 */
#include "platform/sheet/cell.hpp"

#include "platform/sheet/detail/text.hpp"

#include <cmath>
#include <stdexcept>

namespace sheet {

Cell Cell::text(std::string_view utf8)
{
    return Cell(Value(std::in_place_index<1>, detail::validUtf8(utf8)));
}

Cell Cell::number(double value)
{
    return Cell(Value(std::in_place_index<2>, value));
}

Cell Cell::integer(std::int64_t value)
{
    return Cell(Value(std::in_place_index<3>, value));
}

Cell Cell::date(double days)
{
    return Cell(Value(std::in_place_index<4>, Days{days}));
}

Cell Cell::boolean(bool value)
{
    return Cell(Value(std::in_place_index<5>, value));
}

bool Cell::writesNothing() const
{
    switch (kind()) {
    case CellKind::Empty:
        return true;
    case CellKind::Text:
        return asText().empty();
    case CellKind::Number:
        return !std::isfinite(asNumber());
    case CellKind::Date:
        // Only exactly 0 counts as no date: 0.5, noon of day zero, is written.
        return dateDays() == 0.0 || !std::isfinite(dateDays());
    case CellKind::Integer:
    case CellKind::Boolean:
        // An integer 0 and a false are real values, so they are written.
        return false;
    }
    return true;
}

// T must be the alternative that belongs to the wanted kind; a wrong pair would pass the check and
// fail in std::get with std::bad_variant_access instead.
template <class T> const T& Cell::get(CellKind wanted) const
{
    if (kind() != wanted)
        throw std::logic_error("sheet::Cell: the cell holds another kind of value");
    return std::get<T>(m_value);
}

const std::string& Cell::asText() const { return get<std::string>(CellKind::Text); }
double Cell::asNumber() const { return get<double>(CellKind::Number); }
std::int64_t Cell::asInteger() const { return get<std::int64_t>(CellKind::Integer); }
double Cell::dateDays() const { return get<Days>(CellKind::Date).value; }
bool Cell::asBoolean() const { return get<bool>(CellKind::Boolean); }

}
