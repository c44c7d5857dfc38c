/*
 * Numbers distinct texts in order of first use and writes them as a chain of size-limited records.
 * The map holds each text's position in m_strings, so a repeated text gets its earlier index and
 * only raises the reference count. write follows that same order, and RecordSplitter starts new
 * records as the payload fills up.
 */
#include "platform/sheet/detail/shared_strings.hpp"

#include "platform/sheet/detail/biff_records.hpp"

#include <algorithm>

namespace sheet::detail {

namespace {

constexpr std::size_t StringHeader = 3;  // count (2) and flags (1)

// Fills records up to the BIFF limit and starts a CONTINUE record when one is full.
class RecordSplitter {
public:
    explicit RecordSplitter(Bytes& stream) : m_stream(stream) {}

    Bytes& current() { return m_payload; }
    std::size_t room() const { return biff::MaxRecordData - m_payload.size(); }
    // Only the first record carries the Sst id; those after it are Continue.
    void next()
    {
        biff::record(m_stream, m_id, m_payload);
        m_payload = Bytes{};
        m_id = biff::id::Continue;
    }
    // The last payload is still pending here and would be lost without this call.
    void finish() { biff::record(m_stream, m_id, m_payload); }

private:
    Bytes& m_stream;
    Bytes m_payload;
    std::uint16_t m_id = biff::id::Sst;
};

}

std::uint32_t SharedStrings::add(std::string_view utf8)
{
    ++m_references;
    const auto [it, inserted] =
        m_index.try_emplace(std::string(utf8), std::uint32_t(m_strings.size()));
    if (inserted)
        m_strings.emplace_back(utf8);
    return it->second;
}

void SharedStrings::write(Bytes& stream) const
{
    RecordSplitter out(stream);
    out.current().u32(m_references);
    out.current().u32(std::uint32_t(m_strings.size()));

    for (const std::string& s : m_strings) {
        const biff::Text t = biff::text(s);
        const std::size_t count = t.units.size();
        // The header and at least one character start in the same record.
        if (out.room() < StringHeader + (count ? t.charSize() : 0))
            out.next();
        out.current().u16(std::uint16_t(count));
        out.current().u8(t.flags());

        std::size_t done = 0;
        for (;;) {
            // Counts whole characters: with 5 bytes of room and two-byte characters, 2 fit and one
            // byte stays unused. An empty string leaves the loop on its first pass.
            const std::size_t fit = std::min(count - done, out.room() / t.charSize());
            t.appendChars(out.current(), done, fit);
            done += fit;
            if (done == count)
                break;
            out.next();
            out.current().u8(t.flags());
        }
    }
    out.finish();
}

}
