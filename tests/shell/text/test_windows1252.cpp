/*
 * Checks a UTF-8 to Windows-1252 encoder with tables of cases, with a sweep over the Unicode
 * characters against iconv, and with texts cut in two. The table cases share one parameterised
 * body that compares both the bytes and the number of '?' put in. encode writes into a buffer the
 * test supplies, as long as the input, and reports how much it wrote, while toWindows1252 returns
 * a finished string. The split test uses both, so it fails too if they disagree.
 */
#include "shell/text/windows1252.hpp"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <string>

using namespace shell::windows1252;

namespace {

struct EncodeCase {
    const char* name;
    std::string utf8;
    std::string expected;
    std::size_t replaced;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure
// instead of a dump of the struct's bytes.
void PrintTo(const EncodeCase& c, std::ostream* os)
{
    *os << c.name;
}


class Encoding : public testing::TestWithParam<EncodeCase> {};

TEST_P(Encoding, GivesTheCodePageBytes)
{
    const auto& c = GetParam();
    // The input's size is enough room because a character or ill-formed sequence takes at least
    // one byte and gives exactly one: "€" is three bytes in and one out. The resize below cuts the
    // unused tail, which would otherwise break the comparison.
    std::string out(c.utf8.size(), '\0');
    const auto result = encode(c.utf8, out.data());
    out.resize(result.written);
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(result.replaced, c.replaced);
}

// Some expected strings are split in two because a hex escape swallows every hex digit after it:
// "\x93a" would be one escape, not 0x93 and 'a'. The case names become test name suffixes, so they
// must be unique within a suite and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Mapped, Encoding, testing::Values(
    EncodeCase{"Ascii", "C170|01|", "C170|01|", 0},
    EncodeCase{"AsciiControlsStay", "\t\x01\x7F\r\n", "\t\x01\x7F\r\n", 0},
    EncodeCase{"Latin1Block", "ação ÇÃO º ª", "a\xE7\xE3o \xC7\xC3O \xBA \xAA", 0},
    EncodeCase{"NoBreakSpace", "\u00A0", "\xA0", 0},
    EncodeCase{"LastLatin1", "ÿ", "\xFF", 0},
    EncodeCase{"Euro", "€", "\x80", 0},
    EncodeCase{"TypographicQuotesAndDashes", "“a” ‘b’ – — …", "\x93" "a\x94 \x91" "b\x92 \x96 \x97 \x85", 0},
    EncodeCase{"HighBlockLetters", "ŠšŒœŽžŸƒ", "\x8A\x9A\x8C\x9C\x8E\x9E\x9F\x83", 0},
    EncodeCase{"Empty", "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A replaced character counts once however many bytes it had: the four bytes of U+1F600 give a
// single '?'.
INSTANTIATE_TEST_SUITE_P(Unmappable, Encoding, testing::Values(
    EncodeCase{"C1Control", "\u0081", "?", 1},
    EncodeCase{"LatinExtended", "Ā", "?", 1},
    EncodeCase{"Cyrillic", "Жa", "?a", 1},
    EncodeCase{"OutsideTheBasicPlane", "a\U0001F600b", "a?b", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One '?' per maximal ill-formed subsequence; what follows is read as usual.
INSTANTIATE_TEST_SUITE_P(Malformed, Encoding, testing::Values(
    EncodeCase{"StrayContinuation", "a\x80" "b", "a?b", 1},
    EncodeCase{"TruncatedAtEnd", "a\xC3", "a?", 1},
    EncodeCase{"TruncatedBeforeAscii", "\xE2\x82" "A", "?A", 1},
    EncodeCase{"TruncatedBeforeLead", "\xE2\x82\xC3\xA7", "?\xE7", 1},
    EncodeCase{"OverlongTwoBytes", "\xC0\xAF", "??", 2},
    EncodeCase{"OverlongThreeBytes", "\xE0\x80\x80", "???", 3},
    EncodeCase{"Surrogate", "\xED\xA0\x80", "???", 3},
    EncodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", "????", 4},
    EncodeCase{"InvalidLead", "\xFF\xFE", "??", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Each break byte becomes its own blank, so CR LF gives two and the text keeps its seven bytes.
// The last check holds the default to leaving breaks alone.
TEST(Encoding, LineBreaksCanBecomeBlanks)
{
    const std::string text = "a\r\nb\nc\r";
    std::string out(text.size(), '\0');
    out.resize(encode(text, out.data(), LineBreaks::AsBlanks).written);
    EXPECT_EQ(out, "a  b c ");
    EXPECT_EQ(toWindows1252(text), text);
}

// The UTF-8 of `cp`, by the system converter `deUtf32` (from UTF-32LE to UTF-8).
std::string utf8Of(iconv_t deUtf32, char32_t cp)
{
    // Shifting puts the low byte first on any host, as UTF-32LE wants: U+20AC becomes AC 20 00 00.
    const unsigned char le[4] = {static_cast<unsigned char>(cp), static_cast<unsigned char>(cp >> 8),
                                 static_cast<unsigned char>(cp >> 16), static_cast<unsigned char>(cp >> 24)};
    char* inPtr = const_cast<char*>(reinterpret_cast<const char*>(le));
    std::size_t inLeft = sizeof le;
    char out[4];
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    // The call with null buffers resets the converter, so a failed character leaves no state
    // behind for the next.
    iconv(deUtf32, nullptr, nullptr, nullptr, nullptr);
    if (iconv(deUtf32, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1))
        ADD_FAILURE() << "no UTF-8 for U+" << std::hex << std::uint32_t(cp);
    return std::string(out, sizeof out - outLeft);
}

// glibc's converter is an independent statement of the code page: every character it
// converts to a byte must give that byte, every other character a '?'.
TEST(Encoding, AgreesWithTheSystemConverterOnEveryCharacter)
{
    iconv_t cd = iconv_open("WINDOWS-1252", "UTF-8");
    ASSERT_NE(cd, iconv_t(-1));
    iconv_t deUtf32 = iconv_open("UTF-8", "UTF-32LE");
    ASSERT_NE(deUtf32, iconv_t(-1));
    int mismatches = 0;
    // Stopping at ten mismatches keeps a broken table from printing a failure for over a million
    // characters.
    for (char32_t cp = 0; cp <= 0x10FFFF && mismatches < 10; ++cp) {
        // Surrogates are not characters and have no valid UTF-8, so the converter would refuse
        // them.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        std::string in = utf8Of(deUtf32, cp);
        char outByte = 0;
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = &outByte;
        std::size_t outLeft = 1;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
        // glibc drops a few characters without a byte (the tag characters U+E0000..U+E007F);
        // the file keeps a '?' for them as for any other character it cannot hold.
        const bool gaveByte = converted && outLeft == 0;
        // The byte is judged by outLeft and not by its value, since U+0000 rightly converts to a
        // zero byte; the length of one keeps that byte in the comparison.
        const std::string expected = gaveByte ? std::string(1, outByte) : std::string("?");
        const std::string actual = toWindows1252(in);
        if (actual != expected) {
            ++mismatches;
            ADD_FAILURE() << "U+" << std::hex << std::uint32_t(cp) << ": expected 0x"
                          << int(static_cast<unsigned char>(expected[0])) << ", got 0x"
                          << int(static_cast<unsigned char>(actual[0]));
        }
    }
    iconv_close(deUtf32);
    iconv_close(cd);
}

// A long text is encoded in parts that fit the buffer; the parts must give the same bytes
// and the same count of '?' as the whole, wherever the limit falls.
TEST(SafeSplit, PartsEncodeLikeTheWhole)
{
    const std::string texts[] = {
        "ação€\U0001F600x",
        "\xF0\x90\x80\x80\x80\x80z",   // a four-byte character followed by strays
        "\xE2\x82" "a\xC3",             // truncated sequences
        "\x80\x80\x80\x80\x80",
    };
    for (const std::string& text : texts) {
        const std::string whole = toWindows1252(text);
        std::string buffer(text.size(), '\0');
        const std::size_t wholeReplaced = encode(text, buffer.data()).replaced;
        // Four is the length of the longest UTF-8 character, so even the smallest limit leaves
        // room for a whole one. In the first text a cut at 4 would fall inside "ã" (bytes 3 and 4)
        // and give two '?' in place of 0xE3, which both comparisons below would catch.
        for (std::size_t limit = 4; limit <= text.size(); ++limit) {
            const std::size_t split = safeSplit(text, limit);
            ASSERT_LE(split, limit);
            // An empty first part would keep a caller that encodes part by part from ever
            // advancing.
            ASSERT_GT(split, 0u);
            const std::string_view view(text);
            std::string first(split, '\0');
            const auto a = encode(view.substr(0, split), first.data());
            first.resize(a.written);
            std::string second(text.size() - split, '\0');
            const auto b = encode(view.substr(split), second.data());
            second.resize(b.written);
            EXPECT_EQ(first + second, whole) << "limit " << limit;
            EXPECT_EQ(a.replaced + b.replaced, wholeReplaced) << "limit " << limit;
        }
    }
}

}
