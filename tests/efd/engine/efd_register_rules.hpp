#pragma once

// An EFD file checked against the practical guide's rules between registers, as the tax
// office's validator applies them on top of the field tables of efd_guide_check.hpp:
//   references   every code a register names is listed in block 0 (participants in 0150,
//                items in 0200, units in 0190, natures in 0400, texts in 0450/0460, accounts
//                in 0500, cost centres in 0600, CIAP goods in 0300);
//   unique       each code of those block-0 registers is listed once;
//   listed       each code those block-0 registers list is named by some other register;
//   settlement   E110, E210, E310 and E520 follow their own arithmetic, their adjustment
//                lines (E111, E220, E311, E530), their obligations (E116, E250, E316) and, for
//                E110 and E520, the analytical and adjustment registers of the documents;
//   documents    C100/C500/C600 against their C190/C590/C690, D100/D500 against D190/D590, H005
//                against its H010 lines;
//   identifiers  CNPJ and CPF check digits, access keys (check digit, state, year and month,
//                issuer, model, series and number of the document they stand for), state
//                registrations through the check library.
// Fields are found by name in the guide version of the file, so a rule whose registers or
// fields a version lacks is simply not applied. Amounts are read as exact decimals.
// Header-only, for the tests of every layout.

#include "tests/efd/engine/efd_guide_check.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace efdtest {

struct RuleOptions {
    // Rule families left out: "references", "unique", "listed", "settlement", "documents",
    // "identifiers".
    std::set<std::string> skip;
    // Whether the writer faults of openWriterFault() pass (not on the demo files, which hold none).
    bool openWriterFaultsPass = true;
    // The state-registration check library; empty: registrations are not checked.
#ifdef INSCRICAO_PATH
    std::string inscricaoLibrary = INSCRICAO_PATH;
#else
    std::string inscricaoLibrary;
#endif
};

namespace rules {

// An amount in millionths: exact for the guide's amounts (at most 6 decimals).
using Amount = std::int64_t;

inline std::optional<Amount> parseAmount(const std::string& text)
{
    if (text.empty())
        return Amount{0};
    const auto comma = text.find(',');
    const std::string whole = text.substr(0, comma);
    std::string fraction = comma == std::string::npos ? "" : text.substr(comma + 1);
    if (!detail::digitsOnly(whole) || (comma != std::string::npos && !detail::digitsOnly(fraction))
        || fraction.size() > 6 || whole.size() > 12)
        return std::nullopt;
    fraction.resize(6, '0');
    return std::stoll(whole) * 1000000 + std::stoll(fraction);
}

inline std::string formatAmount(Amount amount)
{
    const Amount absolute = amount < 0 ? -amount : amount;
    std::string fraction = std::to_string(absolute % 1000000);
    fraction.insert(0, 6 - fraction.size(), '0');
    while (fraction.size() > 2 && fraction.back() == '0')
        fraction.pop_back();
    return (amount < 0 ? "-" : "") + std::to_string(absolute / 1000000) + "," + fraction;
}

// A line of the file with its fields by the names of its guide register.
struct Line {
    std::size_t number = 0;  // 1-based
    const EfdLine* line = nullptr;
    const GuideRegister* reg = nullptr;

    const std::string& code() const { return line->code(); }
    bool has(const std::string& name) const
    {
        if (!reg)
            return false;
        for (const GuideField& field : reg->fields)
            if (field.name == name)
                return true;
        return false;
    }
    std::string operator[](const std::string& name) const
    {
        if (!reg)
            return {};
        for (std::size_t i = 0; i < reg->fields.size() && i < line->fields.size(); ++i)
            if (reg->fields[i].name == name)
                return line->fields[i];
        return {};
    }
    Amount amount(const std::string& name) const { return parseAmount((*this)[name]).value_or(0); }
    std::string where() const { return "line " + std::to_string(number) + " " + code(); }
};

// Every line with its register, the registers a guide version lacks left without one.
inline std::vector<Line> namedLines(const std::vector<EfdLine>& lines, const GuideLayout& guide)
{
    std::vector<Line> named;
    named.reserve(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto found = guide.registers.find(lines[n].code());
        const GuideRegister* reg = found == guide.registers.end() ? nullptr : &found->second;
        // A line of another field count is the field tables' finding; names would not match.
        if (reg && reg->fields.size() != lines[n].fields.size())
            reg = nullptr;
        named.push_back(Line{n + 1, &lines[n], reg});
    }
    return named;
}

// --- references and unique ---------------------------------------------------------------

// The block-0 register that lists a code, and the field that names it there.
struct Listing {
    const char* reg;
    const char* field;
    const char* what;
};

inline const std::vector<Listing>& listings()
{
    static const std::vector<Listing> all{
        {"0150", "COD_PART", "participant"}, {"0190", "UNID", "unit"},
        {"0200", "COD_ITEM", "item"},        {"0300", "COD_IND_BEM", "CIAP good"},
        {"0400", "COD_NAT", "nature"},       {"0450", "COD_INF", "complementary text"},
        {"0460", "COD_OBS", "observation"},  {"0500", "COD_CTA", "account"},
        {"0600", "COD_CCUS", "cost centre"},
    };
    return all;
}

// The listing register a field refers to, or null.
inline const char* referredRegister(const std::string& name)
{
    auto startsWith = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (name == "COD_PART" || startsWith("COD_PART_"))
        return "0150";
    if (name == "COD_ITEM_IPM")  // the state's own table of items, not block 0
        return nullptr;
    if (name == "COD_ITEM" || startsWith("COD_ITEM_") || name == "COD_INS_SUBST")
        return "0200";
    if (name == "UNID" || name == "UNID_INV" || name == "UNID_CONV")
        return "0190";
    if (name == "COD_NAT")
        return "0400";
    if (name == "COD_INF")
        return "0450";
    if (name == "COD_OBS")
        return "0460";
    if (name == "COD_CTA")
        return "0500";
    if (name == "COD_CCUS")
        return "0600";
    if (name == "COD_IND_BEM" || name == "COD_PRNC")
        return "0300";
    return nullptr;
}

inline bool isListingField(const std::string& reg, const std::string& name)
{
    for (const Listing& listing : listings())
        if (reg == listing.reg && name == listing.field)
            return true;
    return false;
}

// A code is looked up only where the guide version has the register that lists it (the
// accounts of 0500 came with 2.0.1: before it COD_CTA names an account of the books alone).
inline void checkReferences(const std::vector<Line>& lines, const GuideLayout& guide, bool references, bool unique,
                            std::vector<std::string>& problems)
{
    std::map<std::string, std::set<std::string>> listed;
    for (const Listing& listing : listings())
        listed[listing.reg];
    for (const Line& line : lines)
        for (const Listing& listing : listings())
            if (line.code() == listing.reg && line.reg) {
                const std::string code = line[listing.field];
                if (!listed[listing.reg].insert(code).second && unique)
                    problems.push_back(line.where() + ": " + listing.what + " \"" + code
                                       + "\" listed more than once");
            }
    if (!references)
        return;
    for (const Line& line : lines) {
        if (!line.reg)
            continue;
        for (std::size_t i = 0; i < line.reg->fields.size(); ++i) {
            const std::string& name = line.reg->fields[i].name;
            const char* target = referredRegister(name);
            if (!target || isListingField(line.code(), name) || !guide.registers.count(target))
                continue;
            const std::string& value = line.line->fields[i];
            if (value.empty() || listed[target].count(value))
                continue;
            problems.push_back(line.where() + " field " + name + ": \"" + value + "\" is not listed in "
                               + target);
        }
    }
}

// Block 0 lists only what the file names elsewhere: a participant, item, unit, nature, text,
// account or cost centre that no other register names is a listing the validator refuses.
inline void checkListingsNamed(const std::vector<Line>& lines, std::vector<std::string>& problems)
{
    std::map<std::string, std::set<std::string>> named;
    for (const Line& line : lines) {
        if (!line.reg)
            continue;
        for (std::size_t i = 0; i < line.reg->fields.size(); ++i) {
            const std::string& name = line.reg->fields[i].name;
            const char* target = referredRegister(name);
            if (target && !isListingField(line.code(), name) && !line.line->fields[i].empty())
                named[target].insert(line.line->fields[i]);
        }
    }
    for (const Line& line : lines)
        for (const Listing& listing : listings())
            if (line.code() == listing.reg && line.reg) {
                const std::string code = line[listing.field];
                if (!named[listing.reg].count(code))
                    problems.push_back(line.where() + ": " + listing.what + " \"" + code
                                       + "\" is listed but no register names it");
            }
}

// --- settlement ----------------------------------------------------------------------------

inline Amount positive(Amount value) { return value > 0 ? value : 0; }

inline void expectAmount(std::vector<std::string>& problems, const Line& line, const std::string& field,
                         Amount expected, const std::string& rule)
{
    const Amount value = line.amount(field);
    if (value != expected)
        problems.push_back(line.where() + " field " + field + ": " + formatAmount(value) + ", " + rule + " gives "
                           + formatAmount(expected));
}

inline Amount sumOf(const std::vector<Line>& lines, const std::string& field,
                    const std::function<bool(const Line&)>& take)
{
    Amount sum = 0;
    for (const Line& line : lines)
        if (take(line))
            sum += line.amount(field);
    return sum;
}

// The lines from each line of `head` up to the next one, or to the end of its block.
inline std::vector<std::pair<Line, std::vector<Line>>> groupsUnder(const std::vector<Line>& lines,
                                                                   const std::string& head)
{
    std::vector<std::pair<Line, std::vector<Line>>> groups;
    const char block = head.front();
    bool open = false;
    for (const Line& line : lines) {
        if (line.code() == head) {
            groups.push_back({line, {}});
            open = true;
        } else if (open && (line.code().front() != block || line.code() == std::string(1, block) + "990")) {
            open = false;
        } else if (open) {
            groups.back().second.push_back(line);
        }
    }
    return groups;
}

// Adjustment codes: Table 5.1.1 (E111, E220, E311) reads its 3rd character as the tax and its
// 4th as the kind; Table 5.3 (C197 and the like) reads its 3rd as the effect on the
// settlement and its 4th as the tax.
inline char at(const std::string& code, std::size_t position)  // 1-based
{
    return code.size() >= position ? code[position - 1] : '\0';
}

inline bool oneOf(char c, const char* set) { return c != '\0' && std::string(set).find(c) != std::string::npos; }

inline const std::set<std::string>& documentAdjustmentRegisters()
{
    static const std::set<std::string> all{"C197", "C597", "C857", "C897", "D197", "D737"};
    return all;
}

inline const std::set<std::string>& analyticalRegisters()
{
    static const std::set<std::string> all{"C190", "C320", "C390", "C490", "C590", "C690", "C790", "C850",
                                           "C890", "D190", "D300", "D390", "D410", "D590", "D690", "D696"};
    return all;
}

// The analytical lines that count in the settlement: exits of another period (COD_SIT 01,
// 07) are left out; an entry of another period takes its credit now. Every document register
// is on level 2.
inline std::vector<Line> settledAnalyticalLines(const std::vector<Line>& lines)
{
    std::vector<Line> taken;
    std::string situation;
    for (const Line& line : lines) {
        if (line.reg && line.reg->level == 2)
            situation = line["COD_SIT"];
        const bool late = situation == "01" || situation == "07";
        if (analyticalRegisters().count(line.code()) && !(late && oneOf(at(line["CFOP"], 1), "567")))
            taken.push_back(line);
    }
    return taken;
}

inline void checkE110(const std::vector<Line>& all, std::vector<std::string>& problems)
{
    const auto groups = groupsUnder(all, "E100");
    for (const auto& [head, children] : groups) {
        for (const Line& e110 : children) {
            if (e110.code() != "E110" || !e110.reg || !e110.has("DEB_ESP"))
                continue;
            auto e111 = [&](char kind) {
                return sumOf(children, "VL_AJ_APUR", [&](const Line& l) {
                    return l.code() == "E111" && at(l["COD_AJ_APUR"], 3) == '0' && at(l["COD_AJ_APUR"], 4) == kind;
                });
            };
            // Document adjustments and analytical registers count only where one settlement
            // period takes the whole file.
            const bool wholeFile = groups.size() == 1;
            auto documentAdjustments = [&](const char* effect, const char* tax) {
                return sumOf(all, "VL_ICMS", [&](const Line& l) {
                    return documentAdjustmentRegisters().count(l.code()) && oneOf(at(l["COD_AJ"], 3), effect)
                           && oneOf(at(l["COD_AJ"], 4), tax);
                });
            };
            expectAmount(problems, e110, "VL_TOT_AJ_DEBITOS", e111('0'), "the E111 lines of kind 0");
            expectAmount(problems, e110, "VL_ESTORNOS_CRED", e111('1'), "the E111 lines of kind 1");
            expectAmount(problems, e110, "VL_TOT_AJ_CREDITOS", e111('2'), "the E111 lines of kind 2");
            expectAmount(problems, e110, "VL_ESTORNOS_DEB", e111('3'), "the E111 lines of kind 3");
            if (wholeFile) {
                const std::vector<Line> analytical = settledAnalyticalLines(all);
                auto cfopSum = [&](bool exits) {
                    return sumOf(analytical, "VL_ICMS", [&](const Line& l) {
                        const std::string cfop = l["CFOP"];
                        if (cfop == "1605")
                            return exits;
                        if (cfop == "5605")
                            return !exits;
                        return exits ? oneOf(at(cfop, 1), "567") : oneOf(at(cfop, 1), "123");
                    });
                };
                expectAmount(problems, e110, "VL_TOT_DEBITOS", cfopSum(true), "the ICMS of the exits' analytical lines");
                expectAmount(problems, e110, "VL_TOT_CREDITOS", cfopSum(false),
                             "the ICMS of the entries' analytical lines");
                expectAmount(problems, e110, "VL_AJ_DEBITOS", documentAdjustments("345", "0345678"),
                             "the document adjustments of effect 3-5");
                expectAmount(problems, e110, "VL_AJ_CREDITOS", documentAdjustments("012", "0345678"),
                             "the document adjustments of effect 0-2");
                expectAmount(problems, e110, "VL_TOT_DED", e111('4') + documentAdjustments("6", "0"),
                             "the E111 deductions and the document adjustments of effect 6");
                expectAmount(problems, e110, "DEB_ESP", e111('5') + documentAdjustments("7", "0"),
                             "the E111 special debits and the document adjustments of effect 7");
            }
            const Amount balance = e110.amount("VL_TOT_DEBITOS") + e110.amount("VL_AJ_DEBITOS")
                                   + e110.amount("VL_TOT_AJ_DEBITOS") + e110.amount("VL_ESTORNOS_CRED")
                                   - (e110.amount("VL_TOT_CREDITOS") + e110.amount("VL_AJ_CREDITOS")
                                      + e110.amount("VL_TOT_AJ_CREDITOS") + e110.amount("VL_ESTORNOS_DEB")
                                      + e110.amount("VL_SLD_CREDOR_ANT"));
            expectAmount(problems, e110, "VL_SLD_APURADO", positive(balance), "debits less credits");
            const Amount due = e110.amount("VL_SLD_APURADO") - e110.amount("VL_TOT_DED");
            expectAmount(problems, e110, "VL_ICMS_RECOLHER", positive(due), "VL_SLD_APURADO less VL_TOT_DED");
            expectAmount(problems, e110, "VL_SLD_CREDOR_TRANSPORTAR", positive(-balance) + positive(-due),
                         "the credit balance and the deductions over the balance");
            const Amount obligations = sumOf(children, "VL_OR", [](const Line& l) { return l.code() == "E116"; });
            if (obligations != e110.amount("VL_ICMS_RECOLHER") + e110.amount("DEB_ESP"))
                problems.push_back(e110.where() + ": VL_ICMS_RECOLHER + DEB_ESP "
                                   + formatAmount(e110.amount("VL_ICMS_RECOLHER") + e110.amount("DEB_ESP"))
                                   + ", the E116 lines " + formatAmount(obligations));
        }
    }
}

// E210 (ICMS-ST), E310 (DIFAL and FCP): the same balance with their own names; `tax` is the
// 3rd character of their adjustment codes.
struct SideOfSettlement {
    std::vector<const char*> debits, credits;
    const char* balance;
    const char* deductions;
    const char* due;
    const char* carried;
    const char* outDebits;
    const char* outCredits;
    const char* special;
    char tax;
};

inline void checkSide(const Line& line, const std::vector<Line>& children, const char* adjustment,
                      const SideOfSettlement& side, std::vector<std::string>& problems)
{
    auto adjustments = [&](const char* kinds) {
        return sumOf(children, "VL_AJ_APUR", [&](const Line& l) {
            return l.code() == adjustment && at(l["COD_AJ_APUR"], 3) == side.tax && oneOf(at(l["COD_AJ_APUR"], 4), kinds);
        });
    };
    const std::string lines = std::string("the ") + adjustment + " lines of kind ";
    expectAmount(problems, line, side.outDebits, adjustments("01"), lines + "0-1");
    expectAmount(problems, line, side.outCredits, adjustments("23"), lines + "2-3");
    expectAmount(problems, line, side.deductions, adjustments("4"), lines + "4");
    if (side.special)
        expectAmount(problems, line, side.special, adjustments("5"), lines + "5");
    Amount balance = 0;
    for (const char* field : side.debits)
        balance += line.amount(field);
    for (const char* field : side.credits)
        balance -= line.amount(field);
    expectAmount(problems, line, side.balance, positive(balance), "debits less credits");
    const Amount due = line.amount(side.balance) - line.amount(side.deductions);
    expectAmount(problems, line, side.due, positive(due), std::string(side.balance) + " less " + side.deductions);
    // The deductions over the balance go on as credit where the state allows it.
    const Amount carried = line.amount(side.carried);
    if (carried != positive(-balance) && carried != positive(-balance) + positive(-due))
        problems.push_back(line.where() + " field " + side.carried + ": " + formatAmount(carried)
                           + ", the credit balance gives " + formatAmount(positive(-balance)));
}

inline void checkE210E310(const std::vector<Line>& all, std::vector<std::string>& problems)
{
    // The ST document adjustments count only where one state takes the whole file.
    const auto states = groupsUnder(all, "E200");
    auto documentAdjustments = [&](const char* effect) {
        return sumOf(all, "VL_ICMS", [&](const Line& l) {
            return documentAdjustmentRegisters().count(l.code()) && oneOf(at(l["COD_AJ"], 3), effect)
                   && at(l["COD_AJ"], 4) == '1';
        });
    };
    for (const auto& [head, children] : states)
        for (const Line& e210 : children) {
            if (e210.code() != "E210" || !e210.reg)
                continue;
            const SideOfSettlement st{
                {"VL_RETENCAO_ST", "VL_OUT_DEB_ST", "VL_AJ_DEBITOS_ST"},
                {"VL_SLD_CRED_ANT_ST", "VL_DEVOL_ST", "VL_RESSARC_ST", "VL_OUT_CRED_ST", "VL_AJ_CREDITOS_ST"},
                "VL_SLD_DEV_ANT_ST", "VL_DEDUCOES_ST", "VL_ICMS_RECOL_ST", "VL_SLD_CRED_ST_TRANSPORTAR",
                "VL_OUT_DEB_ST", "VL_OUT_CRED_ST", nullptr, '1'};
            checkSide(e210, children, "E220", st, problems);
            if (states.size() == 1) {
                expectAmount(problems, e210, "VL_AJ_DEBITOS_ST", documentAdjustments("345"),
                             "the ST document adjustments of effect 3-5");
                expectAmount(problems, e210, "VL_AJ_CREDITOS_ST", documentAdjustments("012"),
                             "the ST document adjustments of effect 0-2");
            }
            const Amount obligations = sumOf(children, "VL_OR", [](const Line& l) { return l.code() == "E250"; });
            const Amount due = e210.amount("VL_ICMS_RECOL_ST") + e210.amount("DEB_ESP_ST");
            if (obligations != due)
                problems.push_back(e210.where() + ": VL_ICMS_RECOL_ST + DEB_ESP_ST " + formatAmount(due)
                                   + ", the E250 lines " + formatAmount(obligations));
        }
    for (const auto& [head, children] : groupsUnder(all, "E300"))
        for (const Line& e310 : children) {
            if (e310.code() != "E310" || !e310.reg || !e310.has("DEB_ESP_FCP"))
                continue;
            const SideOfSettlement difal{
                {"VL_TOT_DEBITOS_DIFAL", "VL_OUT_DEB_DIFAL"},
                {"VL_SLD_CRED_ANT_DIFAL", "VL_TOT_CREDITOS_DIFAL", "VL_OUT_CRED_DIFAL"},
                "VL_SLD_DEV_ANT_DIFAL", "VL_DEDUCOES_DIFAL", "VL_RECOL_DIFAL", "VL_SLD_CRED_TRANSPORTAR_DIFAL",
                "VL_OUT_DEB_DIFAL", "VL_OUT_CRED_DIFAL", "DEB_ESP_DIFAL", '2'};
            const SideOfSettlement fcp{
                {"VL_TOT_DEB_FCP", "VL_OUT_DEB_FCP"},
                {"VL_SLD_CRED_ANT_FCP", "VL_TOT_CRED_FCP", "VL_OUT_CRED_FCP"},
                "VL_SLD_DEV_ANT_FCP", "VL_DEDUCOES_FCP", "VL_RECOL_FCP", "VL_SLD_CRED_TRANSPORTAR_FCP",
                "VL_OUT_DEB_FCP", "VL_OUT_CRED_FCP", "DEB_ESP_FCP", '3'};
            checkSide(e310, children, "E311", difal, problems);
            checkSide(e310, children, "E311", fcp, problems);
            const Amount obligations = sumOf(children, "VL_OR", [](const Line& l) { return l.code() == "E316"; });
            const Amount due = e310.amount("VL_RECOL_DIFAL") + e310.amount("DEB_ESP_DIFAL")
                               + e310.amount("VL_RECOL_FCP") + e310.amount("DEB_ESP_FCP");
            if (obligations != due)
                problems.push_back(e310.where() + ": VL_RECOL_DIFAL + DEB_ESP_DIFAL + VL_RECOL_FCP + DEB_ESP_FCP "
                                   + formatAmount(due) + ", the E316 lines " + formatAmount(obligations));
        }
}

inline void checkE520(const std::vector<Line>& all, std::vector<std::string>& problems)
{
    for (const auto& [head, children] : groupsUnder(all, "E500"))
        for (const Line& e520 : children) {
            if (e520.code() != "E520" || !e520.reg)
                continue;
            auto byCfop = [&](const char* first) {
                return sumOf(children, "VL_IPI",
                             [&](const Line& l) { return l.code() == "E510" && oneOf(at(l["CFOP"], 1), first); });
            };
            auto adjustments = [&](const char* kind) {
                return sumOf(children, "VL_AJ", [&](const Line& l) { return l.code() == "E530" && l["IND_AJ"] == kind; });
            };
            expectAmount(problems, e520, "VL_DEB_IPI", byCfop("567"), "the IPI of the E510 exits");
            expectAmount(problems, e520, "VL_CRED_IPI", byCfop("123"), "the IPI of the E510 entries");
            expectAmount(problems, e520, "VL_OD_IPI", adjustments("0"), "the E530 debit adjustments");
            expectAmount(problems, e520, "VL_OC_IPI", adjustments("1"), "the E530 credit adjustments");
            const Amount balance = e520.amount("VL_DEB_IPI") + e520.amount("VL_OD_IPI")
                                   - (e520.amount("VL_SD_ANT_IPI") + e520.amount("VL_CRED_IPI") + e520.amount("VL_OC_IPI"));
            expectAmount(problems, e520, "VL_SD_IPI", positive(balance), "debits less credits");
            expectAmount(problems, e520, "VL_SC_IPI", positive(-balance), "credits less debits");
        }
}

// --- documents -----------------------------------------------------------------------------

struct DocumentTotals {
    const char* parent;
    const char* child;
    std::vector<std::pair<const char*, const char*>> fields;  // parent's, sum of the child's
};

inline void checkDocuments(const std::vector<Line>& all, std::vector<std::string>& problems)
{
    static const std::vector<DocumentTotals> totals{
        {"C100", "C190",
         {{"VL_BC_ICMS", "VL_BC_ICMS"}, {"VL_ICMS", "VL_ICMS"}, {"VL_BC_ICMS_ST", "VL_BC_ICMS_ST"},
          {"VL_ICMS_ST", "VL_ICMS_ST"}, {"VL_IPI", "VL_IPI"}}},
        {"C500", "C590",
         {{"VL_BC_ICMS", "VL_BC_ICMS"}, {"VL_ICMS", "VL_ICMS"}, {"VL_BC_ICMS_ST", "VL_BC_ICMS_ST"},
          {"VL_ICMS_ST", "VL_ICMS_ST"}}},
        {"C600", "C690",
         {{"VL_BC_ICMS", "VL_BC_ICMS"}, {"VL_ICMS", "VL_ICMS"}, {"VL_BC_ICMS_ST", "VL_BC_ICMS_ST"},
          {"VL_ICMS_ST", "VL_ICMS_ST"}}},
        {"D100", "D190", {{"VL_BC_ICMS", "VL_BC_ICMS"}, {"VL_ICMS", "VL_ICMS"}}},
        {"D500", "D590", {{"VL_BC_ICMS", "VL_BC_ICMS"}, {"VL_ICMS", "VL_ICMS"}}},
        {"H005", "H010", {{"VL_INV", "VL_ITEM"}}},
    };
    static const std::set<std::string> withoutData{"02", "03", "04", "05"};
    for (const DocumentTotals& rule : totals) {
        std::optional<Line> parent;
        std::map<std::string, Amount> sums;
        auto close = [&] {
            if (parent && parent->reg && !withoutData.count((*parent)["COD_SIT"]))
                for (const auto& [own, child] : rule.fields)
                    if (parent->has(own))
                        expectAmount(problems, *parent, own, sums[child], std::string("the sum of its ") + rule.child);
            parent.reset();
            sums.clear();
        };
        // Every parent is on level 2: a line of level 2 or above ends its children.
        for (const Line& line : all) {
            if (line.code() == rule.parent) {
                close();
                parent = line;
            } else if (parent && line.code() == rule.child) {
                for (const auto& field : rule.fields)
                    sums[field.second] += line.amount(field.second);
            } else if (parent && line.reg && line.reg->level <= 2) {
                close();
            }
        }
        close();
    }
}

// --- identifiers ---------------------------------------------------------------------------

inline bool sameDigits(const std::string& digits)
{
    return digits.find_first_not_of(digits.front()) == std::string::npos;
}

inline bool validCnpj(const std::string& cnpj)
{
    if (cnpj.size() != 14 || !detail::digitsOnly(cnpj) || sameDigits(cnpj))
        return false;
    auto digit = [&](std::size_t count) {
        static const int weights[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        int sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            sum += (cnpj[i] - '0') * weights[i + 13 - count];
        const int rest = sum % 11;
        return rest < 2 ? 0 : 11 - rest;
    };
    return digit(12) == cnpj[12] - '0' && digit(13) == cnpj[13] - '0';
}

inline bool validCpf(const std::string& cpf)
{
    if (cpf.size() != 11 || !detail::digitsOnly(cpf) || sameDigits(cpf))
        return false;
    auto digit = [&](std::size_t count) {
        int sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            sum += (cpf[i] - '0') * int(count + 1 - i);
        return sum * 10 % 11 % 10;
    };
    return digit(9) == cpf[9] - '0' && digit(10) == cpf[10] - '0';
}

// The access key's own check digit (modulo 11 over the first 43 digits, weights 2 to 9 from
// the right).
inline bool validKeyDigit(const std::string& key)
{
    int sum = 0;
    int weight = 2;
    for (std::size_t i = 43; i-- > 0;) {
        sum += (key[i] - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return (rest < 2 ? 0 : 11 - rest) == key[43] - '0';
}

inline const std::map<std::string, std::string>& stateCodes()  // IBGE code -> state
{
    static const std::map<std::string, std::string> codes{
        {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
        {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
        {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
        {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"}};
    return codes;
}

inline std::string stateCodeOf(const std::string& state)
{
    for (const auto& [code, name] : stateCodes())
        if (name == state)
            return code;
    return {};
}

// A participant as 0150 gives it.
struct Participant {
    std::string cnpj, cpf, municipality;
};

// The state-registration library, loaded once per check of a file.
class RegistrationLibrary {
public:
    explicit RegistrationLibrary(const std::string& path)
    {
        if (path.empty())
            return;
        m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (m_handle)
            m_check = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(m_handle, "ConsisteInscricaoEstadual"));
    }
    ~RegistrationLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    RegistrationLibrary(const RegistrationLibrary&) = delete;
    RegistrationLibrary& operator=(const RegistrationLibrary&) = delete;

    bool loaded() const { return m_check != nullptr; }
    bool valid(const std::string& registration, const std::string& state) const
    {
        return !m_check || m_check(registration.c_str(), state.c_str()) != 1;
    }

private:
    void* m_handle = nullptr;
    int (*m_check)(const char*, const char*) = nullptr;
};

inline void checkIdentifiers(const std::vector<Line>& all, const RuleOptions& options,
                             std::vector<std::string>& problems)
{
    std::string ownCnpj, ownState;
    std::map<std::string, Participant> participants;
    for (const Line& line : all) {
        if (line.code() == "0000") {
            ownCnpj = line["CNPJ"].empty() ? line["CPF"] : line["CNPJ"];
            ownState = line["UF"];
        } else if (line.code() == "0150") {
            participants[line["COD_PART"]] = {line["CNPJ"], line["CPF"], line["COD_MUN"]};
        }
    }
    const RegistrationLibrary library(options.inscricaoLibrary);
    if (!options.inscricaoLibrary.empty() && !library.loaded())
        problems.push_back("the state-registration library " + options.inscricaoLibrary + " does not load");

    for (const Line& line : all) {
        if (!line.reg)
            continue;
        for (std::size_t i = 0; i < line.reg->fields.size(); ++i) {
            const std::string& name = line.reg->fields[i].name;
            const std::string& value = line.line->fields[i];
            if (value.empty())
                continue;
            const std::string where = line.where() + " field " + name + ": \"" + value + "\" ";
            const bool cnpj = name == "CNPJ" || name.rfind("CNPJ_", 0) == 0;
            const bool cpf = name == "CPF" || name.rfind("CPF_", 0) == 0;
            const bool either = name.find("CNPJ_CPF") != std::string::npos || name.find("CPF_CNPJ") != std::string::npos;
            if (either) {
                if (!(value.size() == 14 ? validCnpj(value) : validCpf(value)))
                    problems.push_back(where + "fails its check digits");
            } else if (cnpj && !validCnpj(value)) {
                problems.push_back(where + "is not a CNPJ with its check digits");
            } else if (cpf && !validCpf(value)) {
                problems.push_back(where + "is not a CPF with its check digits");
            }
            if (name == "IE" || name.rfind("IE_", 0) == 0) {
                std::string state;
                const std::string suffix = name.size() > 2 ? name.substr(2) : "";
                if (line.code() == "0000")
                    state = line["UF"];
                else if (line.has("UF" + suffix))
                    state = line["UF" + suffix];
                else if (const std::string municipality = line["COD_MUN" + suffix]; municipality.size() >= 2)
                    state = stateCodes().count(municipality.substr(0, 2)) ? stateCodes().at(municipality.substr(0, 2)) : "";
                if (!state.empty() && !library.valid(value, state))
                    problems.push_back(where + "is not a state registration of " + state);
            }
            if (name.rfind("CHV_", 0) != 0 || name == "CHV_COD_DIG")
                continue;
            // An access key: 2 state, 4 year and month, 14 issuer, 2 model, then series and
            // number (3 and 9; a CF-e: its SAT number), the check digit last.
            if (value.size() != 44 || !detail::digitsOnly(value)) {
                problems.push_back(where + "is not a key of 44 digits");
                continue;
            }
            if (!validKeyDigit(value))
                problems.push_back(where + "fails its check digit");
            const std::string state = value.substr(0, 2), yearMonth = value.substr(2, 4), issuer = value.substr(6, 14),
                              model = value.substr(20, 2);
            if (!stateCodes().count(state))
                problems.push_back(where + "names no state");
            if (yearMonth.substr(2) < "01" || yearMonth.substr(2) > "12")
                problems.push_back(where + "names no month");
            if (!validCnpj(issuer) && !(issuer.compare(0, 3, "000") == 0 && validCpf(issuer.substr(3))))
                problems.push_back(where + "names an issuer without valid check digits");
            // The key of the document on the line: its model, date, series, number and issuer.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, "_REF") == 0)
                continue;
            if (line.has("COD_MOD") && !line["COD_MOD"].empty() && line["COD_MOD"] != model)
                problems.push_back(where + "is a key of model " + model + ", the document's is " + line["COD_MOD"]);
            const std::string date = line["DT_DOC"];
            if (date.size() == 8 && date.substr(6, 2) + date.substr(2, 2) != yearMonth)
                problems.push_back(where + "is dated " + yearMonth + ", the document " + date);
            if (model != "59") {
                auto padded = [](const std::string& text, std::size_t size) {
                    return text.size() >= size ? text : std::string(size - text.size(), '0') + text;
                };
                if (line.has("SER") && padded(line["SER"], 3) != value.substr(22, 3))
                    problems.push_back(where + "has series " + value.substr(22, 3) + ", the document " + line["SER"]);
                if (line.has("NUM_DOC") && padded(line["NUM_DOC"], 9) != value.substr(25, 9))
                    problems.push_back(where + "has number " + value.substr(25, 9) + ", the document " + line["NUM_DOC"]);
            }
            std::string expectedIssuer, expectedState;
            const std::string emitter = line["IND_EMIT"];
            if (emitter == "0" || model == "59" || model == "65") {
                expectedIssuer = ownCnpj;
                expectedState = stateCodeOf(ownState);
            } else if (emitter == "1") {
                const auto found = participants.find(line["COD_PART"]);
                if (found != participants.end()) {
                    expectedIssuer = !found->second.cnpj.empty() ? found->second.cnpj : found->second.cpf;
                    expectedState = found->second.municipality.substr(0, 2);
                }
            }
            if (expectedIssuer.size() == 11)
                expectedIssuer = "000" + expectedIssuer;
            if (!expectedIssuer.empty() && issuer != expectedIssuer)
                problems.push_back(where + "names the issuer " + issuer + ", the document's is " + expectedIssuer);
            if (!expectedState.empty() && state != expectedState)
                problems.push_back(where + "names the state " + state + ", the issuer's is " + expectedState);
        }
    }
}

}

// Every finding of the guide's rules between registers, as "line n REG ...: problem".
inline std::vector<std::string> registerRuleProblems(const std::vector<EfdLine>& lines, const GuideLayout& guide,
                                                     const RuleOptions& options = {})
{
    auto on = [&](const char* family) { return !options.skip.count(family); };
    const std::vector<rules::Line> named = rules::namedLines(lines, guide);
    std::vector<std::string> problems;
    if (on("references") || on("unique"))
        rules::checkReferences(named, guide, on("references"), on("unique"), problems);
    if (on("listed"))
        rules::checkListingsNamed(named, problems);
    if (on("settlement")) {
        rules::checkE110(named, problems);
        rules::checkE210E310(named, problems);
        rules::checkE520(named, problems);
    }
    if (on("documents"))
        rules::checkDocuments(named, problems);
    if (on("identifiers"))
        rules::checkIdentifiers(named, options, problems);
    return problems;
}

// The whole check of the lines read from `path`: the field tables of `guide`, the frame of
// `blocks` and the rules between registers, where a finding that contains one of `gaps` is a
// writer fault the caller names and lets pass.
inline void expectLinesFollowTheRules(const std::string& path, const std::vector<EfdLine>& lines,
                                      const GuideLayout& guide, const std::string& blocks,
                                      const RuleOptions& options, const std::vector<std::string>& gaps)
{
    auto known = [&](const std::string& problem) {
        return std::any_of(gaps.begin(), gaps.end(),
                           [&](const std::string& gap) { return problem.find(gap) != std::string::npos; });
    };
    for (const std::string& problem : guideProblems(lines, guide))
        if (!misreadAmountOfTheTables(problem) && !(options.openWriterFaultsPass && openWriterFault(problem))
            && !known(problem))
            ADD_FAILURE() << path << ": " << problem;
    expectValidFrame(lines, blocks);
    for (const std::string& problem : registerRuleProblems(lines, guide, options))
        if (!known(problem))
            ADD_FAILURE() << path << ": " << problem;
}

// The findings of one family of the rules between registers on the file at `path`, each without
// the number of its line ("E110 field VL_TOT_DEBITOS: ..."): for a case the rule has to flag.
inline std::vector<std::string> findingsOf(const std::string& path, const std::filesystem::path& guideDir,
                                           const std::string& family)
{
    const std::vector<EfdLine> lines = readEfd(path);
    if (lines.empty())
        return {"no line in " + path};
    RuleOptions only;
    only.skip = {"references", "unique", "listed", "settlement", "documents", "identifiers"};
    only.skip.erase(family);
    std::vector<std::string> findings;
    for (std::string problem : registerRuleProblems(lines, loadGuide(guideDir, lines.front().field(2)), only)) {
        if (problem.rfind("line ", 0) == 0)
            problem.erase(0, problem.find(' ', 5) + 1);
        findings.push_back(problem);
    }
    return findings;
}

// The whole check of a file: the field tables of its layout's guide, the frame, and the rules
// between registers.
inline void expectFileFollowsTheRules(const std::string& path, const std::filesystem::path& guideDir,
                                      const std::string& blocks, const RuleOptions& options = {})
{
    // The file read and its guide loaded once for both checks.
    const std::vector<EfdLine> lines = readEfd(path);
    ASSERT_FALSE(lines.empty()) << path;
    ASSERT_EQ(lines.front().code(), "0000");
    ASSERT_GE(lines.front().fields.size(), 2u);
    const GuideLayout guide = loadGuide(guideDir, lines.front().field(2));
    expectLinesFollowTheGuide(lines, guide, blocks, options.openWriterFaultsPass);
    for (const std::string& problem : registerRuleProblems(lines, guide, options))
        ADD_FAILURE() << path << ": " << problem;
}

}
