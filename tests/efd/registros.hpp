#pragma once

// The lines of one register of a written file, as the layout families' tests compare them.

#include "tests/efd/engine/efd_file.hpp"

#include <string>
#include <vector>

namespace efdtest {

// Field `field` of every line of register `code`, in file order.
inline std::vector<std::string> camposDoRegistro(const std::vector<EfdLine>& lines, const std::string& code,
                                                 std::size_t field)
{
    std::vector<std::string> out;
    for (const EfdLine& line : withCode(lines, code))
        out.push_back(line.field(field));
    return out;
}

// Every line of register `code` with all its fields, REG first, in file order.
inline std::vector<std::vector<std::string>> linhasDoRegistro(const std::vector<EfdLine>& lines,
                                                              const std::string& code)
{
    std::vector<std::vector<std::string>> out;
    for (const EfdLine& line : withCode(lines, code))
        out.push_back(line.fields);
    return out;
}

}
