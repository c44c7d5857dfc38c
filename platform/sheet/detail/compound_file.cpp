/*
 * Wraps one byte stream in a compound file. The sector counts are settled first by layoutFor;
 * compoundFile then appends header, stream, directory, FAT and DIFAT in exactly that order. Layout
 * turns the counts into sector numbers, and the order of writing has to agree with them because
 * nothing is patched later. Sector 0 follows the 512-byte header, so sector n begins at byte (n +
 * 1) * 512.
 */
#include "platform/sheet/detail/compound_file.hpp"

#include "platform/sheet/detail/bytes.hpp"

#include <algorithm>

namespace sheet::detail {

namespace {

constexpr std::uint32_t SectorSize = 512;
constexpr std::uint32_t MiniStreamCutoff = 4096;
constexpr std::uint32_t EntriesPerFatSector = SectorSize / 4;
constexpr std::uint32_t HeaderDifatEntries = 109;
// The last entry of a DIFAT sector chains to the next one.
constexpr std::uint32_t FatNumbersPerDifatSector = EntriesPerFatSector - 1;

constexpr std::uint32_t FreeSect = 0xFFFFFFFF;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FatSect = 0xFFFFFFFD;
constexpr std::uint32_t DifSect = 0xFFFFFFFC;
constexpr std::uint32_t NoStream = 0xFFFFFFFF;

enum class EntryType : std::uint8_t { Unused = 0, Stream = 2, Root = 5 };

// Rounds up: 4097 bytes in sectors of 512 give (4097 + 511) / 512 = 9.
std::uint32_t ceilDiv(std::uint64_t a, std::uint64_t b) { return std::uint32_t((a + b - 1) / b); }

struct Layout {
    std::uint32_t streamSectors;
    std::uint32_t directory;  // the sector of the directory
    std::uint32_t fatSectors;
    std::uint32_t difatSectors;

    std::uint32_t firstFat() const { return directory + 1; }
    std::uint32_t firstDifat() const { return firstFat() + fatSectors; }
    std::uint32_t total() const { return firstDifat() + difatSectors; }
};

// The FAT covers every sector, its own included, so its size is found by iteration; it
// only grows, and settles within a few rounds.
Layout layoutFor(std::uint64_t streamBytes)
{
    Layout l{ceilDiv(streamBytes, SectorSize), 0, 1, 0};
    l.directory = l.streamSectors;
    // For 65536 bytes there are 128 stream sectors. With one FAT sector the total is 130, which
    // needs two; with two it is 131, which still needs two, and the loop ends.
    for (;;) {
        const std::uint32_t fat = ceilDiv(l.total(), EntriesPerFatSector);
        // The header lists the first 109 FAT sectors. The 110th calls for a DIFAT sector, which
        // serves up to 236 in all; the 237th needs a second one.
        const std::uint32_t difat = fat > HeaderDifatEntries
            ? ceilDiv(fat - HeaderDifatEntries, FatNumbersPerDifatSector)
            : 0;
        if (fat == l.fatSectors && difat == l.difatSectors)
            return l;
        l.fatSectors = fat;
        l.difatSectors = difat;
    }
}

// Appends exactly 128 bytes, so four entries fill the directory sector.
void directoryEntry(Bytes& out, std::string_view name, EntryType type, std::uint32_t child,
                    std::uint32_t start, std::uint64_t size)
{
    for (char c : name)
        out.u16(std::uint8_t(c));
    // The padding also supplies the terminating zero, which is why a name may have 31 characters
    // at most.
    out.zeros(64 - 2 * name.size());
    // The length is in bytes and includes the terminator: "Root Entry" gives 2 * (10 + 1) = 22, an
    // unused entry 0.
    out.u16(name.empty() ? 0 : std::uint16_t(2 * (name.size() + 1)));
    out.u8(std::uint8_t(type));
    out.u8(type == EntryType::Unused ? 0 : 1);  // black: a one-node tree is trivially valid
    out.u32(NoStream);  // left sibling
    out.u32(NoStream);  // right sibling
    out.u32(child);
    out.zeros(16 + 4 + 8 + 8);  // class id, state bits, creation and modification times
    out.u32(type == EntryType::Unused ? 0 : start);
    out.u64(size);
}

// Appends exactly one sector: 76 bytes of fields and 109 FAT sector numbers of 4 bytes each.
void header(Bytes& out, const Layout& l)
{
    for (std::uint8_t b : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1})
        out.u8(b);
    out.zeros(16);       // class id
    out.u16(0x003E);     // minor version
    out.u16(0x0003);     // major version 3
    out.u16(0xFFFE);     // little-endian
    out.u16(9);          // 2^9 = 512-byte sectors
    out.u16(6);          // 2^6 = 64-byte mini sectors
    out.zeros(6);
    out.u32(0);          // directory sectors: always 0 in version 3
    out.u32(l.fatSectors);
    out.u32(l.directory);
    out.u32(0);          // transaction signature
    out.u32(MiniStreamCutoff);
    out.u32(EndOfChain); // no mini FAT
    out.u32(0);
    out.u32(l.difatSectors ? l.firstDifat() : EndOfChain);
    out.u32(l.difatSectors);
    for (std::uint32_t i = 0; i < HeaderDifatEntries; ++i)
        out.u32(i < l.fatSectors ? l.firstFat() + i : FreeSect);
}

}

std::vector<std::uint8_t> compoundFile(std::string_view streamName,
                                       std::span<const std::uint8_t> stream)
{
    // The padded size is also the one the directory states, since a smaller figure would send
    // readers to the mini stream.
    const std::uint64_t streamBytes = std::max<std::uint64_t>(stream.size(), MiniStreamCutoff);
    const Layout l = layoutFor(streamBytes);

    Bytes out;
    header(out, l);

    out.append(stream);
    out.zeros(std::size_t(l.streamSectors) * SectorSize - stream.size());

    // Child 1 is the index of the stream's entry just below; the root has no sectors of its own
    // without a mini stream.
    directoryEntry(out, "Root Entry", EntryType::Root, 1, EndOfChain, 0);
    directoryEntry(out, streamName, EntryType::Stream, NoStream, 0, streamBytes);
    directoryEntry(out, {}, EntryType::Unused, NoStream, 0, 0);
    directoryEntry(out, {}, EntryType::Unused, NoStream, 0, 0);

    // Entry s of the FAT names the sector after s: eight stream sectors give 1 to 7, then
    // EndOfChain.
    for (std::uint32_t s = 0; s < l.streamSectors; ++s)
        out.u32(s + 1 == l.streamSectors ? EndOfChain : s + 1);
    out.u32(EndOfChain);  // the directory
    for (std::uint32_t s = 0; s < l.fatSectors; ++s)
        out.u32(FatSect);
    for (std::uint32_t s = 0; s < l.difatSectors; ++s)
        out.u32(DifSect);
    // Fills the last FAT sector; a file of 10 sectors leaves 118 of its 128 entries free.
    for (std::uint32_t s = l.total(); s < l.fatSectors * EntriesPerFatSector; ++s)
        out.u32(FreeSect);

    for (std::uint32_t d = 0; d < l.difatSectors; ++d) {
        for (std::uint32_t i = 0; i < FatNumbersPerDifatSector; ++i) {
            // Continues where the header's list stops. With 110 FAT sectors only i = 0 names one,
            // firstFat() + 109.
            const std::uint32_t fat = HeaderDifatEntries + d * FatNumbersPerDifatSector + i;
            out.u32(fat < l.fatSectors ? l.firstFat() + fat : FreeSect);
        }
        out.u32(d + 1 < l.difatSectors ? l.firstDifat() + d + 1 : EndOfChain);
    }
    return out.release();
}

}
