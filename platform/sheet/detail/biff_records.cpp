#include "platform/sheet/detail/biff_records.hpp"

#include "platform/sheet/detail/text.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sheet::detail::biff {

namespace {

constexpr std::uint16_t Biff8 = 0x0600;
constexpr std::uint16_t DefaultFontHeight = 200;  // twips: 10 points
constexpr std::uint16_t AutomaticColour = 0x7FFF;
constexpr std::uint16_t Utf16Codepage = 1200;
constexpr double MaxColumnWidth = 255.0;

void cellHeader(Bytes& p, CellAt at)
{
    p.u16(at.row);
    p.u16(at.column);
    p.u16(at.xf);
}

// ShortXLUnicodeString: a one-byte count (names and font names).
void shortString(Bytes& p, std::string_view utf8)
{
    const Text t = text(cutToUtf16Units(utf8, 255));
    p.u8(std::uint8_t(t.units.size()));
    p.u8(t.flags());
    t.appendChars(p, 0, t.units.size());
}

// XLUnicodeString: a two-byte count.
void longString(Bytes& p, std::string_view utf8)
{
    const Text t = text(utf8);
    p.u16(std::uint16_t(t.units.size()));
    p.u8(t.flags());
    t.appendChars(p, 0, t.units.size());
}

}

void record(Bytes& stream, std::uint16_t id, const Bytes& payload)
{
    if (payload.size() > MaxRecordData)
        throw std::logic_error("BIFF record longer than 8224 bytes");
    stream.u16(id);
    stream.u16(std::uint16_t(payload.size()));
    stream.append(payload.data());
}

void Text::appendChars(Bytes& out, std::size_t from, std::size_t count) const
{
    for (std::size_t i = from; i < from + count; ++i) {
        if (compressed)
            out.u8(std::uint8_t(units[i]));
        else
            out.u16(units[i]);
    }
}

Text text(std::string_view utf8)
{
    Text t;
    t.units = toUtf16(utf8);
    t.compressed = std::all_of(t.units.begin(), t.units.end(), [](char16_t u) { return u < 0x100; });
    return t;
}

void bof(Bytes& s, Substream kind)
{
    Bytes p;
    p.u16(Biff8);
    p.u16(std::uint16_t(kind));
    p.u16(0x0DBB);      // build
    p.u16(1996);        // build year
    p.u32(0);           // file history
    p.u32(0x00000006);  // lowest BIFF version that reads it: BIFF8
    record(s, id::Bof, p);
}

void eof(Bytes& s) { record(s, id::Eof, Bytes{}); }

void codepageUtf16(Bytes& s)
{
    Bytes p;
    p.u16(Utf16Codepage);
    record(s, id::Codepage, p);
}

void window1(Bytes& s)
{
    Bytes p;
    p.u16(0);       // left
    p.u16(0);       // top
    p.u16(0x4000);  // width, in twips
    p.u16(0x2000);  // height
    p.u16(0x0038);  // horizontal and vertical scroll bars, sheet tabs
    p.u16(0);       // selected sheet
    p.u16(0);       // first visible tab
    p.u16(1);       // selected tabs
    p.u16(600);     // tab bar width, per mille
    record(s, id::Window1, p);
}

void dateMode1900(Bytes& s)
{
    Bytes p;
    p.u16(0);
    record(s, id::DateMode, p);
}

void font(Bytes& s, Weight weight)
{
    Bytes p;
    p.u16(DefaultFontHeight);
    // Bit 0 is the old bold flag: BIFF8 takes the weight, but readers still look at it.
    p.u16(weight == Weight::Bold ? 0x0001 : 0x0000);
    p.u16(AutomaticColour);
    p.u16(std::uint16_t(weight));
    p.u16(0);  // neither super- nor subscript
    p.u8(0);   // no underline
    p.u8(2);   // family: swiss
    p.u8(0);   // character set: ANSI
    p.u8(0);
    shortString(p, "Arial");
    record(s, id::Font, p);
}

void format(Bytes& s, std::uint16_t index, std::string_view code)
{
    Bytes p;
    p.u16(index);
    longString(p, code);
    record(s, id::Format, p);
}

void xf(Bytes& s, const Xf& x)
{
    Bytes p;
    p.u16(x.font);
    p.u16(x.format);
    // Locked; a style XF has the parent 0xFFF, a cell XF the Normal style (XF 0).
    p.u16(x.style ? 0xFFF5 : 0x0001);
    p.u8(0x20);  // general horizontal, bottom vertical alignment
    p.u8(0);     // no rotation
    p.u8(0);     // no indent
    p.u8(x.used);
    p.u32(0);    // no borders
    p.u32(0);    // no diagonal, no fill
    p.u16(0x20C0);  // pattern colours: system foreground 0x40, background 0x41
    record(s, id::Xf, p);
}

void styleNormal(Bytes& s)
{
    Bytes p;
    p.u16(0x8000);  // built-in style of XF 0
    p.u8(0);        // Normal
    p.u8(0xFF);     // no outline level
    record(s, id::Style, p);
}

std::size_t boundSheet(Bytes& s, std::string_view name)
{
    Bytes p;
    p.u32(0);
    p.u8(0);  // visible
    p.u8(0);  // worksheet
    shortString(p, name);
    const std::size_t at = s.size() + 4;
    record(s, id::BoundSheet, p);
    return at;
}

void colInfo(Bytes& s, std::uint16_t column, double widthInCharacters, std::uint16_t xf)
{
    Bytes p;
    p.u16(column);
    p.u16(column);
    p.u16(std::uint16_t(std::lround(std::min(widthInCharacters, MaxColumnWidth) * 256.0)));
    p.u16(xf);
    p.u16(0);  // visible, no outline
    p.u16(0);
    record(s, id::ColInfo, p);
}

void dimensions(Bytes& s, std::uint32_t rows, std::uint16_t columns)
{
    Bytes p;
    p.u32(0);
    p.u32(rows);
    p.u16(0);
    p.u16(columns);
    p.u16(0);
    record(s, id::Dimensions, p);
}

void window2(Bytes& s)
{
    Bytes p;
    // Grid, headers, zeros, automatic grid colour, outline symbols; selected, shown.
    p.u16(0x06B6);
    p.u16(0);     // top row
    p.u16(0);     // left column
    p.u16(0x40);  // grid colour: automatic
    p.u16(0);
    p.u16(0);     // zoom of the page break preview: default
    p.u16(0);     // zoom of the normal view: default
    p.u32(0);
    record(s, id::Window2, p);
}

void labelSst(Bytes& s, CellAt at, std::uint32_t sstIndex)
{
    Bytes p;
    cellHeader(p, at);
    p.u32(sstIndex);
    record(s, id::LabelSst, p);
}

void number(Bytes& s, CellAt at, double value)
{
    Bytes p;
    cellHeader(p, at);
    p.f64(value);
    record(s, id::Number, p);
}

void integer(Bytes& s, CellAt at, std::int64_t value)
{
    constexpr std::int64_t RkMax = (std::int64_t(1) << 29) - 1;
    constexpr std::int64_t RkMin = -(std::int64_t(1) << 29);
    if (value < RkMin || value > RkMax) {
        number(s, at, double(value));
        return;
    }
    Bytes p;
    cellHeader(p, at);
    // Bits 2..31 hold the integer; bit 1 says integer, bit 0 (times 100) stays clear.
    p.u32((std::uint32_t(value) << 2) | 0x2);
    record(s, id::Rk, p);
}

void boolean(Bytes& s, CellAt at, bool value)
{
    Bytes p;
    cellHeader(p, at);
    p.u8(value ? 1 : 0);
    p.u8(0);  // a Boolean, not an error code
    record(s, id::BoolErr, p);
}

}
