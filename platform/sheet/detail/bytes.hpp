/*
 * Every wider write splits into two narrower ones, low half first, until u8 appends the single
 * bytes. Doubles take the same path through their 64-bit pattern.
 */
#pragma once

// A growing byte buffer written little-endian, as both the compound file and BIFF are.

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace sheet::detail {

class Bytes {
public:
    void u8(std::uint8_t v) { m_data.push_back(v); }
    void u16(std::uint16_t v)
    {
        u8(std::uint8_t(v));
        u8(std::uint8_t(v >> 8));
    }
    void u32(std::uint32_t v)
    {
        u16(std::uint16_t(v));
        u16(std::uint16_t(v >> 16));
    }
    void u64(std::uint64_t v)
    {
        u32(std::uint32_t(v));
        u32(std::uint32_t(v >> 32));
    }
    void f64(double v) { u64(std::bit_cast<std::uint64_t>(v)); }
    void zeros(std::size_t count) { m_data.insert(m_data.end(), count, 0); }
    void append(std::span<const std::uint8_t> bytes)
    {
        m_data.insert(m_data.end(), bytes.begin(), bytes.end());
    }

    // Overwrites four bytes that were appended earlier, so offset + 4 may not exceed size().
    // Patching 0x0102 at offset 10 leaves 02 01 00 00 in bytes 10 to 13.
    void patchU32(std::size_t offset, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_data[offset + i] = std::uint8_t(v >> (8 * i));
    }

    std::size_t size() const { return m_data.size(); }
    const std::vector<std::uint8_t>& data() const { return m_data; }
    // Hands the storage over without copying it; the buffer has served its purpose afterwards.
    std::vector<std::uint8_t> release() { return std::move(m_data); }

private:
    std::vector<std::uint8_t> m_data;
};

}
