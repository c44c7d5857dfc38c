#pragma once

// The BIFF8 records an XLS export needs, each appended to a stream as id, length and payload.
// Payloads stay within 8224 bytes; only the shared string table is longer, and it splits
// itself into CONTINUE records (shared_strings.hpp).

#include "platform/sheet/detail/bytes.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace sheet::detail::biff {

inline constexpr std::size_t MaxRecordData = 8224;

namespace id {
inline constexpr std::uint16_t Bof = 0x0809;
inline constexpr std::uint16_t Eof = 0x000A;
inline constexpr std::uint16_t Codepage = 0x0042;
inline constexpr std::uint16_t Window1 = 0x003D;
inline constexpr std::uint16_t DateMode = 0x0022;
inline constexpr std::uint16_t Font = 0x0031;
inline constexpr std::uint16_t Format = 0x041E;
inline constexpr std::uint16_t Xf = 0x00E0;
inline constexpr std::uint16_t Style = 0x0293;
inline constexpr std::uint16_t BoundSheet = 0x0085;
inline constexpr std::uint16_t Sst = 0x00FC;
inline constexpr std::uint16_t Continue = 0x003C;
inline constexpr std::uint16_t ColInfo = 0x007D;
inline constexpr std::uint16_t Dimensions = 0x0200;
inline constexpr std::uint16_t Window2 = 0x023E;
inline constexpr std::uint16_t LabelSst = 0x00FD;
inline constexpr std::uint16_t Number = 0x0203;
inline constexpr std::uint16_t Rk = 0x027E;
inline constexpr std::uint16_t BoolErr = 0x0205;
}

void record(Bytes& stream, std::uint16_t id, const Bytes& payload);

// Characters as BIFF8 keeps them: one byte each when every one is below U+0100
// ("compressed"), UTF-16LE otherwise.
struct Text {
    std::u16string units;
    bool compressed = true;

    std::size_t charSize() const { return compressed ? 1 : 2; }
    std::uint8_t flags() const { return compressed ? 0x00 : 0x01; }
    void appendChars(Bytes& out, std::size_t from, std::size_t count) const;
};
Text text(std::string_view utf8);

enum class Substream : std::uint16_t { Globals = 0x0005, Worksheet = 0x0010 };
enum class Weight : std::uint16_t { Normal = 400, Bold = 700 };

// What a cell record points at: row, column and XF index.
struct CellAt {
    std::uint16_t row;
    std::uint16_t column;
    std::uint16_t xf;
};

// An XF record; a style XF (the first 16 of every file) has no parent.
struct Xf {
    std::uint16_t font = 0;
    std::uint16_t format = 0;
    bool style = false;
    // The attributes this XF sets apart from its parent style (fAtrNum 0x04, fAtrFnt 0x08).
    std::uint8_t used = 0;
};
inline constexpr std::uint8_t UsesFormat = 0x04;
inline constexpr std::uint8_t UsesFont = 0x08;

void bof(Bytes& s, Substream kind);
void eof(Bytes& s);
void codepageUtf16(Bytes& s);
void window1(Bytes& s);
void dateMode1900(Bytes& s);
void font(Bytes& s, Weight weight);
void format(Bytes& s, std::uint16_t index, std::string_view code);
void xf(Bytes& s, const Xf& x);
void styleNormal(Bytes& s);
// Returns the offset of the sheet's stream position within s, to be patched once known.
std::size_t boundSheet(Bytes& s, std::string_view name);

void colInfo(Bytes& s, std::uint16_t column, double widthInCharacters, std::uint16_t xf);
// rows and columns: one past the last used.
void dimensions(Bytes& s, std::uint32_t rows, std::uint16_t columns);
void window2(Bytes& s);

void labelSst(Bytes& s, CellAt at, std::uint32_t sstIndex);
void number(Bytes& s, CellAt at, double value);
// RK when the value fits its 30 bits, NUMBER otherwise.
void integer(Bytes& s, CellAt at, std::int64_t value);
void boolean(Bytes& s, CellAt at, bool value);

}
