#pragma once

// The Compound File Binary container (OLE2, version 3: 512-byte sectors) of an XLS file:
// a Root Entry holding one stream. Layout: the stream's sectors first, then the directory
// sector, the FAT sectors and, past 109 FAT sectors, the DIFAT sectors.
//
// A stream shorter than the mini-stream cutoff (4096 bytes) would have to live in the mini
// stream; it is padded with zeros to the cutoff instead, which is just as valid and needs no
// mini FAT (a BIFF reader stops at the last EOF record).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sheet::detail {

// streamName is ASCII, at most 31 characters.
std::vector<std::uint8_t> compoundFile(std::string_view streamName,
                                       std::span<const std::uint8_t> stream);

}
