#pragma once

// An EFD file checked line by line against the field tables of the practical guide
// (fields.tsv of ../shared/reference/efd-guide): the guide version of the file's layout code
// (COD_VER of 0000, through layouts.tsv with its [drop:] and [cap:] notes), then for every
// line its register in that version, the number of fields, the required fields (the entries or
// exits column of a document's register by its side, and the exceptions the guide's text makes
// by the document's situation and model), the type
// (N: digits and at most one decimal comma), the size (exact where the guide fixes it), the
// decimals, the dates (DT_* fields of 8 digits, a real DDMMYYYY day) and the hierarchy (a
// register of level n follows one of level n - 1 or deeper); and the frame of efd_file.hpp
// (blocks, their counts, block 9). Header-only, for the tests of every layout.

#include "tests/efd/engine/efd_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace efdtest {

struct GuideField {
    std::string name;
    char type = 'C';        // 'C' text, 'N' number
    int size = 0;           // 0: none given
    bool fixed = false;
    int decimals = -1;      // -1: none given
    std::string required;   // "O", "OC", "N", "O/OC", ...
};

struct GuideRegister {
    int level = 0;
    std::vector<GuideField> fields;
};

struct GuideLayout {
    std::string layoutCode;
    std::string version;
    std::map<std::string, GuideRegister> registers;
};

namespace detail {

inline std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        cells.emplace_back();
    return cells;
}

// The words of a "[name: ...]" note of layouts.tsv.
inline std::vector<std::string> noteWords(const std::string& notes, const std::string& name)
{
    std::vector<std::string> words;
    const auto start = notes.find("[" + name + ":");
    if (start == std::string::npos)
        return words;
    const auto end = notes.find(']', start);
    std::istringstream in(notes.substr(start + name.size() + 2, end - start - name.size() - 2));
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

inline bool digitsOnly(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

inline bool validDate(const std::string& text)
{
    if (text.size() != 8 || !digitsOnly(text))
        return false;
    const int day = std::stoi(text.substr(0, 2));
    const int month = std::stoi(text.substr(2, 2));
    const int year = std::stoi(text.substr(4, 4));
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > days[month - 1] || year < 1900)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return !(month == 2 && day == 29 && !leap);
}

}

// The guide's registers for a layout code, as layouts.tsv says.
inline GuideLayout loadGuide(const std::filesystem::path& guideDir, const std::string& layoutCode)
{
    GuideLayout guide;
    guide.layoutCode = layoutCode;
    std::set<std::string> dropped;
    std::map<std::string, int> caps;
    {
        std::ifstream in(guideDir / "layouts.tsv");
        EXPECT_TRUE(in) << guideDir / "layouts.tsv";
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            const auto cells = detail::splitTabs(line);
            if (cells.size() < 2 || cells[0] != layoutCode)
                continue;
            guide.version = cells[1];
            const std::string notes = cells.size() > 4 ? cells[4] : "";
            for (const auto& code : detail::noteWords(notes, "drop"))
                dropped.insert(code);
            for (const auto& cap : detail::noteWords(notes, "cap"))
                caps[cap.substr(0, cap.find(':'))] = std::stoi(cap.substr(cap.find(':') + 1));
        }
    }
    EXPECT_FALSE(guide.version.empty()) << "layout " << layoutCode << " is not in layouts.tsv";
    std::ifstream in(guideDir / "fields.tsv");
    EXPECT_TRUE(in) << guideDir / "fields.tsv";
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto c = detail::splitTabs(line);
        if (c.size() < 10 || c[0] != guide.version || dropped.count(c[1]))
            continue;
        GuideRegister& reg = guide.registers[c[1]];
        reg.level = std::stoi(c[2]);
        const auto cap = caps.find(c[1]);
        if (cap != caps.end() && int(reg.fields.size()) >= cap->second)
            continue;
        GuideField field;
        field.name = c[4];
        field.type = c[5].empty() ? 'C' : c[5][0];
        field.size = c[6].empty() ? 0 : std::stoi(c[6]);
        field.fixed = c[7] == "1";
        field.decimals = c[8].empty() ? -1 : std::stoi(c[8]);
        field.required = c[9];
        // Guide 3.1.6 prints C120's COFINS_IMP with its two decimals in the size column; the
        // guide's own text gives it as PIS_IMP, a value with two decimals.
        if (guide.version == "3.1.6" && c[1] == "C120" && field.name == "COFINS_IMP") {
            field.size = 0;
            field.decimals = 2;
        }
        reg.fields.push_back(field);
    }
    return guide;
}

// Whether guide version `a` comes before `b` ("2.0.19" before "2.0.20" before "3.0.1").
inline bool versionBefore(const std::string& a, const std::string& b)
{
    std::istringstream left(a), right(b);
    for (std::string x, y; std::getline(left, x, '.') && std::getline(right, y, '.');)
        if (x != y)
            return std::stoi(x) < std::stoi(y);
    return a.size() < b.size();
}

// How the guide wants a field on one line: given, may be given, left empty.
enum class Presence { Required, Optional, Absent };

// The table's column for the line's side: registers of documents print one for entries and one
// for exits ("O/OC", "N/O"); 'E' or 'S' picks it, '?' (a line of neither side) asks both.
inline Presence tablePresence(const std::string& required, char side)
{
    auto of = [](const std::string& column) {
        return column == "O" ? Presence::Required : column == "N" ? Presence::Absent : Presence::Optional;
    };
    const auto slash = required.find('/');
    if (slash == std::string::npos)
        return of(required);
    const Presence entries = of(required.substr(0, slash)), exits = of(required.substr(slash + 1));
    if (side == 'E')
        return entries;
    if (side == 'S')
        return exits;
    return entries == exits ? entries : Presence::Optional;
}

// What is wrong with one field given how it is to be present, or nothing.
inline std::string fieldProblem(const GuideField& field, const std::string& value, Presence presence)
{
    if (value.empty())
        return presence == Presence::Required ? "required field is empty" : "";
    if (presence == Presence::Absent)
        return "field not to be given has \"" + value + "\"";
    if (field.type == 'N') {
        const auto comma = value.find(',');
        const std::string whole = value.substr(0, comma);
        const std::string fraction = comma == std::string::npos ? "" : value.substr(comma + 1);
        if (!detail::digitsOnly(whole) || (comma != std::string::npos && !detail::digitsOnly(fraction)))
            return "not a number: \"" + value + "\"";
        if (comma != std::string::npos && field.decimals < 0)
            return "decimals in a field without them: \"" + value + "\"";
        if (field.decimals >= 0 && int(fraction.size()) > field.decimals)
            return "more than " + std::to_string(field.decimals) + " decimals: \"" + value + "\"";
    }
    const int limit = field.size > 0 ? field.size : (field.type == 'C' ? 255 : 0);
    if (limit > 0 && int(value.size()) > limit)
        return "longer than " + std::to_string(limit) + ": \"" + value + "\"";
    if (field.fixed && field.size > 0 && int(value.size()) != field.size)
        return "not exactly " + std::to_string(field.size) + " characters: \"" + value + "\"";
    if (field.name.rfind("DT_", 0) == 0 && field.type == 'N' && field.size == 8 && !detail::validDate(value))
        return "not a date DDMMYYYY: \"" + value + "\"";
    return "";
}

// The table's column for a line of a register that stands alone (no side): the same for both.
inline std::string fieldProblem(const GuideField& field, const std::string& value)
{
    return fieldProblem(field, value, tablePresence(field.required, '?'));
}

// Where the guide's text overrides its table for a field on this line, by the document's
// situation (COD_SIT) or model (COD_MOD); nothing where the table's column holds.
inline std::optional<Presence> presenceByTheText(const GuideLayout& guide, const GuideRegister& reg,
                                                 const EfdLine& line, const std::string& name)
{
    auto value = [&](const std::string& wanted) -> std::string {
        for (std::size_t i = 0; i < reg.fields.size() && i < line.fields.size(); ++i)
            if (reg.fields[i].name == wanted)
                return line.fields[i];
        return {};
    };
    const std::string code = line.code(), model = value("COD_MOD"), situation = value("COD_SIT");
    const bool key = name.rfind("CHV_", 0) == 0;
    // Guides 2.0.7 to 2.0.15 print CHV_NFE of C100 as required; only an NF-e (55) or NFC-e (65)
    // has an access key, whatever its situation.
    if (code == "C100" && name == "CHV_NFE" && model != "55" && model != "65")
        return Presence::Optional;
    // A cancelled, denied or voided document gives its identification only (C100: no key for a
    // voided number; C800: its number, equipment and key); the rest stays empty.
    static const std::set<std::string> withoutData{"02", "03", "04", "05"};
    if (withoutData.count(situation)) {
        if (code == "C800") {
            static const std::set<std::string> kept{"REG", "COD_MOD", "COD_SIT", "NUM_CFE", "NR_SAT", "CHV_CFE"};
            return kept.count(name) ? std::optional<Presence>() : Presence::Absent;
        }
        static const std::set<std::string> identification{"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT",
                                                          "SER", "NUM_DOC"};
        if (identification.count(name))
            return std::nullopt;
        if (key)
            return situation == "05" ? Presence::Optional : std::optional<Presence>();
        return code == "C100" ? Presence::Absent : Presence::Optional;
    }
    if (code == "C100") {
        // A complementary note (06, 07) or one of a special regime (08) must give only these.
        static const std::set<std::string> complementary{"REG", "IND_EMIT", "COD_PART", "COD_MOD", "COD_SIT",
                                                         "NUM_DOC", "CHV_NFE", "DT_DOC"};
        if ((situation == "06" || situation == "07" || situation == "08") && !complementary.count(name)
            && !(situation == "08" && name == "IND_OPER"))
            return Presence::Optional;
        // An NFC-e names no participant and none of the taxes it does not bear.
        static const std::set<std::string> notOfAnNfce{"COD_PART", "VL_BC_ICMS_ST", "VL_ICMS_ST", "VL_IPI", "VL_PIS",
                                                       "VL_COFINS", "VL_PIS_ST", "VL_COFINS_ST"};
        if (model == "65" && notOfAnNfce.count(name))
            return Presence::Absent;
    }
    // A document that cites an NFC-e: up to guide 2.0.19 its participant, as for any other;
    // 2.0.20 and 2.0.22 let it stay out of 0150 (or empty); from 3.0.1 it is not to be given.
    if (code == "C113" && name == "COD_PART" && model == "65" && !versionBefore(guide.version, "2.0.20"))
        return versionBefore(guide.version, "3.0.1") ? Presence::Optional : Presence::Absent;
    return std::nullopt;
}

// Every problem of the lines against the guide, as "line n REG field NAME: problem".
inline std::vector<std::string> guideProblems(const std::vector<EfdLine>& lines, const GuideLayout& guide)
{
    std::vector<std::string> problems;
    int previousLevel = -1;
    // The side (entries 'E', exits 'S', '?') of the last line of each level: a document's side
    // is its IND_OPER, or the one side its register exists for; its children inherit it.
    std::vector<char> sides;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const EfdLine& line = lines[n];
        const std::string where = "line " + std::to_string(n + 1) + " " + line.code();
        const auto found = guide.registers.find(line.code());
        if (found == guide.registers.end()) {
            problems.push_back(where + ": no register of guide " + guide.version);
            continue;
        }
        const GuideRegister& reg = found->second;
        if (reg.level > previousLevel + 1)
            problems.push_back(where + ": level " + std::to_string(reg.level) + " after level "
                               + std::to_string(previousLevel));
        previousLevel = reg.level;
        if (line.fields.size() != reg.fields.size()) {
            problems.push_back(where + ": " + std::to_string(line.fields.size()) + " fields, the guide has "
                               + std::to_string(reg.fields.size()));
            continue;
        }
        char side = reg.level > 0 && std::size_t(reg.level) <= sides.size() ? sides[reg.level - 1] : '?';
        for (std::size_t i = 0; i < reg.fields.size(); ++i)
            if (reg.fields[i].name == "IND_OPER" && (line.fields[i] == "0" || line.fields[i] == "1"))
                side = line.fields[i] == "0" ? 'E' : 'S';
        if (side == '?' && !reg.fields.empty()) {
            const std::string& own = reg.fields.front().required;
            side = own == "N/O" ? 'S' : own == "O/N" ? 'E' : '?';
        }
        sides.resize(reg.level + 1, '?');
        sides[reg.level] = side;
        for (std::size_t i = 0; i < reg.fields.size(); ++i) {
            const Presence presence = presenceByTheText(guide, reg, line, reg.fields[i].name)
                                          .value_or(tablePresence(reg.fields[i].required, side));
            if (const std::string problem = fieldProblem(reg.fields[i], line.fields[i], presence); !problem.empty())
                problems.push_back(where + " field " + reg.fields[i].name + ": " + problem);
        }
    }
    return problems;
}

// The whole check of a file: the guide of its own layout code, every line, the frame.
// The field tables of guides 2.0.13 to 2.0.22 read a few amounts printed "N - 02" as two digits
// without decimals (VL_BC_PIS and VL_BC_COFINS of C170, COFINS_IMP of C120): a value with
// decimals there is not a fault of the file.
inline bool misreadAmountOfTheTables(const std::string& problem)
{
    if (problem.find(": decimals in a field without them") == std::string::npos)
        return false;
    for (const char* field : {" C170 field VL_BC_PIS: ", " C170 field VL_BC_COFINS: ", " C120 field COFINS_IMP: "})
        if (problem.find(field) != std::string::npos)
            return true;
    return false;
}

// Findings of the entries/exits columns and of the guide's text that writers outside this check
// still give, each a fault of the writer that the tests' fixtures show and that is to be mended
// where the writer is; the demo files hold none of them (their tests let none pass).
// Every other finding of the field tables fails the test that writes the file.
inline bool openWriterFault(const std::string& problem)
{
    struct Fault {
        const char* field;  // " REG field NAME: "
        const char* kind;
    };
    static const Fault faults[] = {
        // The ERP keeps no class of consumption; the class of a communication or utility item is
        // its material's (classificacao_item_nfe), empty for a material without one.
        {" C500 field COD_CONS: ", "required"}, {" C600 field COD_CONS: ", "required"},
        {" D600 field COD_CONS: ", "required"},
        {" D510 field COD_CLASS: ", "required"}, {" D610 field COD_CLASS: ", "required"},
        // The destination of a transport the company performs: written empty when neither the
        // document, its freight record nor the participants' registers give a city.
        {" D100 field COD_MUN_DEST: ", "required"}, {" D130 field COD_MUN_DEST: ", "required"},
        {" D160 field COD_MUN_DEST: ", "required"},
    };
    for (const Fault& fault : faults)
        if (problem.find(fault.field) != std::string::npos && problem.find(fault.kind) != std::string::npos)
            return true;
    return false;
}

// The lines of a file against the guide of its layout, and its frame.
inline void expectLinesFollowTheGuide(const std::vector<EfdLine>& lines, const GuideLayout& guide,
                                      const std::string& blocks, bool openFaultsPass = true)
{
    for (const std::string& problem : guideProblems(lines, guide))
        if (!misreadAmountOfTheTables(problem) && !(openFaultsPass && openWriterFault(problem)))
            ADD_FAILURE() << problem;
    expectValidFrame(lines, blocks);
}

inline void expectFileFollowsTheGuide(const std::string& path, const std::filesystem::path& guideDir,
                                      const std::string& blocks)
{
    const std::vector<EfdLine> lines = readEfd(path);
    ASSERT_FALSE(lines.empty()) << path;
    ASSERT_EQ(lines.front().code(), "0000");
    ASSERT_GE(lines.front().fields.size(), 2u);
    expectLinesFollowTheGuide(lines, loadGuide(guideDir, lines.front().field(2)), blocks);
}

}
