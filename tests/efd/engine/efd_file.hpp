#pragma once

// An EFD file read back as the validator reads it: lines of "|"-separated fields ended by
// CR LF, and the rules of its frame - first line 0000, last 9999, every block opened by X001
// and closed by X990 with its own line count, one 9900 per register written with its count,
// 9990 and 9999 right. Header-only, for the tests of the engine and of every layout.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace efdtest {

struct EfdLine {
    std::vector<std::string> fields;  // fields[0] is the register code
    const std::string& code() const { return fields.at(0); }
    const std::string& field(std::size_t number) const { return fields.at(number - 1); }  // 1 = REG
};

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits the file; a line without "|" at both ends or without CR LF fails the test.
inline std::vector<EfdLine> parseEfd(const std::string& bytes)
{
    std::vector<EfdLine> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "line without CR LF at byte " << at;
            break;
        }
        const std::string text = bytes.substr(at, end - at);
        at = end + 2;
        if (text.find('\n') != std::string::npos || text.find('\r') != std::string::npos)
            ADD_FAILURE() << "a line break inside the line " << text;
        if (text.size() < 2 || text.front() != '|' || text.back() != '|') {
            ADD_FAILURE() << "not a register line: " << text;
            continue;
        }
        EfdLine line;
        std::size_t from = 1;
        while (from < text.size()) {
            const std::size_t bar = text.find('|', from);
            line.fields.push_back(text.substr(from, bar - from));
            from = bar + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

inline std::vector<EfdLine> readEfd(const std::string& path)
{
    return parseEfd(readBytes(path));
}

inline std::vector<std::string> codesOf(const std::vector<EfdLine>& lines)
{
    std::vector<std::string> codes;
    for (const EfdLine& line : lines)
        codes.push_back(line.code());
    return codes;
}

// The lines of one register, in file order.
inline std::vector<EfdLine> withCode(const std::vector<EfdLine>& lines, const std::string& code)
{
    std::vector<EfdLine> out;
    for (const EfdLine& line : lines)
        if (line.code() == code)
            out.push_back(line);
    return out;
}

// The one line of a register: a failure when the file has none or several (the first, or an
// empty line of that code, stands in so the test goes on).
inline EfdLine onlyLine(const std::vector<EfdLine>& lines, const std::string& code)
{
    const std::vector<EfdLine> found = withCode(lines, code);
    if (found.size() != 1)
        ADD_FAILURE() << found.size() << " lines " << code;
    return found.empty() ? EfdLine{{code}} : found.front();
}

// Lines per register code, block 9's own 9900/9990/9999 left out as the file lists them.
inline std::map<std::string, long> countsOf(const std::vector<EfdLine>& lines)
{
    std::map<std::string, long> counts;
    for (const EfdLine& line : lines)
        ++counts[line.code()];
    return counts;
}

// The frame rules of the practical guide; `blocks` is the layout's block order ("0BCDEGHK19").
inline void expectValidFrame(const std::vector<EfdLine>& lines, const std::string& blocks)
{
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().code(), "0000");
    EXPECT_EQ(lines.back().code(), "9999");
    // Blocks in order, each from X001 (0000 for block 0) to X990 with its line count.
    std::size_t index = 0;
    for (const char block : blocks) {
        SCOPED_TRACE(std::string("block ") + block);
        ASSERT_LT(index, lines.size());
        const std::size_t first = index;
        if (block == '0')
            EXPECT_EQ(lines[index].code(), "0000");
        else
            EXPECT_EQ(lines[index].code(), std::string(1, block) + "001");
        const std::string closing = std::string(1, block) + (block == '9' ? "990" : "990");
        while (index < lines.size() && lines[index].code() != closing) {
            EXPECT_EQ(lines[index].code().front(), block) << "line " << index + 1;
            ++index;
        }
        ASSERT_LT(index, lines.size()) << "no " << closing;
        const long inBlock = long(index - first) + 1 + (block == '9' ? 1 : 0);
        EXPECT_EQ(lines[index].field(2), std::to_string(inBlock));
        ++index;
        if (block == '9')
            ++index;  // 9999
    }
    EXPECT_EQ(index, lines.size());
    // One 9900 per register with its count, and none for a register not in the file.
    std::map<std::string, long> counts = countsOf(lines);
    std::map<std::string, long> listed;
    for (const EfdLine& line : lines)
        if (line.code() == "9900") {
            EXPECT_EQ(listed.count(line.field(2)), 0u) << "listed twice: " << line.field(2);
            listed[line.field(2)] = std::stol(line.field(3));
        }
    EXPECT_EQ(listed, counts);
    EXPECT_EQ(lines.back().field(2), std::to_string(lines.size()));
}

}
