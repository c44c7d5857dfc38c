#pragma once

// The shared string table of a BIFF8 workbook: every text cell is a LABELSST pointing into
// it, since not every reader of BIFF8 takes LABEL records.
//
// A record holds at most 8224 bytes, so a long table goes on in CONTINUE records. A string's
// count and flags never straddle two records; its characters may, and the part in the next
// record starts again with a flags byte (characters are never cut in half).

#include "platform/sheet/detail/bytes.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sheet::detail {

class SharedStrings {
public:
    // The index of the text in the table; equal texts share one entry.
    std::uint32_t add(std::string_view utf8);

    bool empty() const { return m_strings.empty(); }
    // The SST record and its CONTINUE records.
    void write(Bytes& stream) const;

private:
    std::vector<std::string> m_strings;
    std::unordered_map<std::string, std::uint32_t> m_index;
    std::uint32_t m_references = 0;
};

}
