/*
 * Reads INI text into sections and entries and looks values up in them. load takes the raw bytes
 * of a file and hands them to parse, which first brings them to UTF-8 and then splits them line by
 * line. Nothing is merged or overwritten while parsing; repeated names are settled at lookup,
 * where the first match wins.
 */
#include "shell/ini_file.hpp"

#include "shell/text_replace.hpp"

#include <QString>

#include <fstream>
#include <sstream>

namespace shell {

namespace {

// Folds only A to Z; accented letters are compared byte by byte, so "É" and "é" differ.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The characters that Windows-1252 puts at 0x80..0x9F; 0 where it has none (kept as the C1
// control of that code).
constexpr char16_t cp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

std::string asUtf8(std::string_view content)
{
    const QByteArray bytes(content.data(), qsizetype(content.size()));
    // Invalid UTF-8 decodes to replacement characters, which do not encode back to the same bytes,
    // so the comparison fails and the Windows-1252 path below is taken.
    if (QString::fromUtf8(bytes).toUtf8() == bytes)
        return std::string(content);
    QString text;
    text.reserve(bytes.size());
    for (char c : content) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x80 becomes U+20AC through the table, 0x81 has no entry and stays U+0081, and 0xE7
        // lies outside the range and is already its own code point.
        const char16_t high = byte >= 0x80 && byte <= 0x9F ? cp1252High[byte - 0x80] : 0;
        text += QChar(high ? high : char16_t(byte));
    }
    return text.toStdString();
}

}

IniFile IniFile::parse(std::string_view raw)
{
    const std::string content = asUtf8(raw);
    IniFile ini;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string text = Trim(line);
        if (text.empty() || text.front() == ';' || text.front() == '#')
            continue;
        // A lone "[" fails the second test, so the text has at least two characters here and
        // size() - 2 cannot wrap. "[]" starts a section with an empty name.
        if (text.front() == '[' && text.back() == ']') {
            ini.m_sections.push_back({Trim(std::string_view(text).substr(1, text.size() - 2)), {}});
            continue;
        }
        // Only the first equals sign separates: "a=b=c" gives the key "a" and the value "b=c".
        const std::size_t eq = text.find('=');
        if (eq == std::string::npos || ini.m_sections.empty())
            continue;
        ini.m_sections.back().entries.emplace_back(Trim(std::string_view(text).substr(0, eq)),
                                                   Trim(std::string_view(text).substr(eq + 1)));
    }
    return ini;
}

std::optional<IniFile> IniFile::load(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes unchanged for the encoding test in parse.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    // An empty file gives an IniFile without sections, not nullopt.
    content << file.rdbuf();
    return parse(content.str());
}

const IniFile::Section* IniFile::section(std::string_view name) const
{
    // When a section name occurs twice, only the first one is found; the later one is reachable
    // through sections().
    for (const Section& s : m_sections)
        if (equalsIgnoringCase(s.name, name))
            return &s;
    return nullptr;
}

std::optional<std::string> IniFile::Section::value(std::string_view key) const
{
    for (const auto& [name, text] : entries)
        if (equalsIgnoringCase(name, key))
            return text;
    return std::nullopt;
}

std::optional<std::string> IniFile::value(std::string_view sectionName, std::string_view key) const
{
    // A missing section and a missing key give the same nullopt, while "key=" gives an empty text.
    const Section* s = section(sectionName);
    return s ? s->value(key) : std::nullopt;
}

}
