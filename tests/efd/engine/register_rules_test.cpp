// The check between registers itself: a small month that follows every rule, then that month
// broken in one place per case, each reported by its line, register, field and rule.

#include "tests/efd/engine/efd_register_rules.hpp"

#include <algorithm>
#include <functional>

namespace efdtest {
namespace {

// Issuer of the month's exits and the CNPJ of its 0000 line. A key built with the other CNPJ
// therefore names the wrong issuer, which one of the cases relies on.
const char* const OwnCnpj = "11222333000181";
// CNPJ of participant P1 and issuer of the entry invoice and the transport document.
const char* const SupplierCnpj = "11444777000161";

// An access key of 44 digits from its parts, with its check digit.
std::string keyOf(const std::string& state, const std::string& yearMonth, const std::string& issuer,
                  const std::string& model, const std::string& series, const std::string& number)
{
    // The parts add up to 43 digits: 2 of state, 4 of year and month, 14 of issuer, 2 of model, 3
    // of series, 9 of number, then 1 and 8 fixed ones. The series may have at most 3 digits and
    // the number at most 9, because the padding count is unsigned and would wrap below zero.
    std::string key = state + yearMonth + issuer + model + std::string(3 - series.size(), '0') + series
                      + std::string(9 - number.size(), '0') + number + "1" + "12345678";
    // Modulo 11 from the rightmost digit, with weights 2 to 9 that start again at 2.
    int sum = 0, weight = 2;
    // The index is compared before it is decremented, so the loop handles position 0 and stops
    // without an unsigned index running below it.
    for (std::size_t i = key.size(); i-- > 0;) {
        sum += (key[i] - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    // Remainders 0 and 1 give 0, since 11 less the remainder would not be a single digit. The key
    // of invoice 123 sums to 462, which is 42 times 11, so its check digit is 0.
    return key + std::to_string(sum % 11 < 2 ? 0 : 11 - sum % 11);
}

// A register line given by the names of its fields; the fields not named stay empty.
struct Given {
    // Also written as the value of the REG field, so `values` need not hold it.
    std::string reg;
    // By field name as the guide spells it, with the value as it stands in the file: comma
    // decimals and dates as DDMMYYYY.
    std::map<std::string, std::string> values;
};

using Month = std::vector<Given>;

// Writes the month as the text of a file. The guide gives the order and number of fields, so a
// line names only what matters to it: 0190 with UNID alone becomes |0190|UN||. A register that the
// guide lacks throws from at().
std::string textOf(const Month& month, const GuideLayout& guide)
{
    std::string text;
    for (const Given& given : month) {
        const GuideRegister& reg = guide.registers.at(given.reg);
        text += "|";
        for (const GuideField& field : reg.fields) {
            const auto value = given.values.find(field.name);
            // A field not given is left empty but keeps its separator, otherwise the later fields
            // would move one place.
            text += (field.name == "REG" ? given.reg : value == given.values.end() ? "" : value->second) + "|";
        }
        text += "\r\n";
        // The loop above silently passes over a name that is not in the guide. Without this check
        // a misspelt field would leave the line unchanged and the case would test something else.
        for (const auto& [name, value] : given.values)
            EXPECT_TRUE(std::any_of(reg.fields.begin(), reg.fields.end(),
                                    [&](const GuideField& field) { return field.name == name; }))
                << given.reg << " has no field " << name;
    }
    // Ends with the line break of its last register, and is empty for an empty month.
    return text;
}

// January 2024 of a company in São Paulo: an exit and an entry invoice, a cancelled invoice
// and an NFC-e, a transport document, the four settlements and an inventory.
Month cleanMonth()
{
    // The cases find lines by register and position, so the order below is part of what they rely
    // on: the first C100 is the exit, the second the entry, the second 0150 is P2 and the second
    // E111 the deduction. A new line of these registers placed earlier would make the cases change
    // another line.
    const std::string exitKey = keyOf("35", "2401", OwnCnpj, "55", "1", "123");
    // The settlements follow from the documents, so amounts must change together. The 18,00 of
    // debits is the exit's C190; the 7,20 of credits is 6,00 of the entry plus 1,20 of the
    // transport document; the 1,00 of adjustment credits is the C197. For ST, 5,00 + 1,00 gives
    // the 6,00 of E250; E316 owes 3,00 of DIFAL and 1,00 of FCP; the IPI is 10,00 + 1,00 - 4,00 =
    // 7,00.
    return {
        {"0000", {{"COD_VER", "018"}, {"DT_INI", "01012024"}, {"DT_FIN", "31012024"}, {"CNPJ", OwnCnpj},
                  {"UF", "SP"}, {"IE", "110042490114"}, {"COD_MUN", "3550308"}}},
        {"0001", {{"IND_MOV", "0"}}},
        {"0150", {{"COD_PART", "P1"}, {"COD_PAIS", "01058"}, {"CNPJ", SupplierCnpj}, {"COD_MUN", "3550308"},
                  {"IE", "110042490114"}}},
        {"0150", {{"COD_PART", "P2"}, {"COD_PAIS", "01058"}, {"CPF", "52998224725"}, {"COD_MUN", "3304557"}}},
        {"0190", {{"UNID", "UN"}}},
        {"0200", {{"COD_ITEM", "I1"}, {"UNID_INV", "UN"}}},
        {"0400", {{"COD_NAT", "5102"}}},
        {"0990", {}},
        {"C001", {{"IND_MOV", "0"}}},
        {"C100", {{"IND_OPER", "1"}, {"IND_EMIT", "0"}, {"COD_PART", "P1"}, {"COD_MOD", "55"}, {"COD_SIT", "00"},
                  {"SER", "1"}, {"NUM_DOC", "123"}, {"CHV_NFE", exitKey}, {"DT_DOC", "10012024"},
                  {"VL_BC_ICMS", "100,00"}, {"VL_ICMS", "18,00"}, {"VL_IPI", "0,00"}}},
        {"C170", {{"NUM_ITEM", "1"}, {"COD_ITEM", "I1"}, {"UNID", "UN"}, {"COD_NAT", "5102"}}},
        {"C190", {{"CFOP", "5102"}, {"VL_BC_ICMS", "100,00"}, {"VL_ICMS", "18,00"}}},
        {"C100", {{"IND_OPER", "0"}, {"IND_EMIT", "1"}, {"COD_PART", "P1"}, {"COD_MOD", "55"}, {"COD_SIT", "00"},
                  {"SER", "2"}, {"NUM_DOC", "77"}, {"CHV_NFE", keyOf("35", "2401", SupplierCnpj, "55", "2", "77")},
                  {"DT_DOC", "05012024"}, {"VL_BC_ICMS", "50,00"}, {"VL_ICMS", "6,00"}}},
        {"C190", {{"CFOP", "1102"}, {"VL_BC_ICMS", "50,00"}, {"VL_ICMS", "6,00"}}},
        {"C197", {{"COD_AJ", "SP10090001"}, {"VL_ICMS", "1,00"}}},
        // Cancelled: its identification only, no analytical line.
        {"C100", {{"IND_OPER", "1"}, {"IND_EMIT", "0"}, {"COD_MOD", "55"}, {"COD_SIT", "02"}, {"SER", "1"},
                  {"NUM_DOC", "124"}, {"CHV_NFE", keyOf("35", "2401", OwnCnpj, "55", "1", "124")}}},
        // An NFC-e names no participant.
        {"C100", {{"IND_OPER", "1"}, {"IND_EMIT", "0"}, {"COD_MOD", "65"}, {"COD_SIT", "00"}, {"SER", "3"},
                  {"NUM_DOC", "5"}, {"CHV_NFE", keyOf("35", "2401", OwnCnpj, "65", "3", "5")}, {"DT_DOC", "11012024"},
                  {"VL_ICMS", "0,00"}}},
        {"C190", {{"CFOP", "5102"}, {"VL_ICMS", "0,00"}}},
        {"C990", {}},
        {"D001", {{"IND_MOV", "0"}}},
        {"D100", {{"IND_OPER", "0"}, {"IND_EMIT", "1"}, {"COD_PART", "P1"}, {"COD_MOD", "57"}, {"COD_SIT", "00"},
                  {"SER", "1"}, {"NUM_DOC", "9"}, {"CHV_CTE", keyOf("35", "2401", SupplierCnpj, "57", "1", "9")},
                  {"DT_DOC", "08012024"}, {"VL_BC_ICMS", "10,00"}, {"VL_ICMS", "1,20"}}},
        {"D190", {{"CFOP", "1353"}, {"VL_BC_ICMS", "10,00"}, {"VL_ICMS", "1,20"}}},
        {"D990", {}},
        {"E001", {{"IND_MOV", "0"}}},
        {"E100", {{"DT_INI", "01012024"}, {"DT_FIN", "31012024"}}},
        // 18,00 + 2,00 - (7,20 + 1,00 + 0,50) = 11,30; less 0,30 of deductions: 11,00.
        {"E110", {{"VL_TOT_DEBITOS", "18,00"}, {"VL_AJ_DEBITOS", "0,00"}, {"VL_TOT_AJ_DEBITOS", "2,00"},
                  {"VL_ESTORNOS_CRED", "0,00"}, {"VL_TOT_CREDITOS", "7,20"}, {"VL_AJ_CREDITOS", "1,00"},
                  {"VL_TOT_AJ_CREDITOS", "0,00"}, {"VL_ESTORNOS_DEB", "0,00"}, {"VL_SLD_CREDOR_ANT", "0,50"},
                  {"VL_SLD_APURADO", "11,30"}, {"VL_TOT_DED", "0,30"}, {"VL_ICMS_RECOLHER", "11,00"},
                  {"VL_SLD_CREDOR_TRANSPORTAR", "0,00"}, {"DEB_ESP", "0,00"}}},
        {"E111", {{"COD_AJ_APUR", "SP000001"}, {"VL_AJ_APUR", "2,00"}}},
        {"E111", {{"COD_AJ_APUR", "SP040001"}, {"VL_AJ_APUR", "0,30"}}},
        // The deduction's document names the participant no invoice names.
        {"E113", {{"COD_PART", "P2"}, {"COD_MOD", "55"}, {"NUM_DOC", "40"}, {"DT_DOC", "15012024"}}},
        {"E116", {{"COD_OR", "000"}, {"VL_OR", "11,00"}}},
        {"E200", {{"UF", "SP"}}},
        {"E210", {{"IND_MOV_ST", "1"}, {"VL_RETENCAO_ST", "5,00"}, {"VL_OUT_DEB_ST", "1,00"},
                  {"VL_SLD_DEV_ANT_ST", "6,00"}, {"VL_DEDUCOES_ST", "0,00"}, {"VL_ICMS_RECOL_ST", "6,00"},
                  {"VL_SLD_CRED_ST_TRANSPORTAR", "0,00"}, {"DEB_ESP_ST", "0,00"}}},
        {"E220", {{"COD_AJ_APUR", "SP100001"}, {"VL_AJ_APUR", "1,00"}}},
        {"E250", {{"COD_OR", "002"}, {"VL_OR", "6,00"}}},
        {"E300", {{"UF", "MG"}}},
        {"E310", {{"IND_MOV_FCP_DIFAL", "1"}, {"VL_TOT_DEBITOS_DIFAL", "3,00"}, {"VL_SLD_DEV_ANT_DIFAL", "3,00"},
                  {"VL_RECOL_DIFAL", "3,00"}, {"VL_TOT_DEB_FCP", "1,00"}, {"VL_SLD_DEV_ANT_FCP", "1,00"},
                  {"VL_RECOL_FCP", "1,00"}}},
        {"E316", {{"COD_OR", "006"}, {"VL_OR", "4,00"}}},
        {"E500", {{"IND_APUR", "0"}}},
        {"E510", {{"CFOP", "5102"}, {"VL_IPI", "10,00"}}},
        {"E510", {{"CFOP", "1102"}, {"VL_IPI", "4,00"}}},
        {"E520", {{"VL_SD_ANT_IPI", "0,00"}, {"VL_DEB_IPI", "10,00"}, {"VL_CRED_IPI", "4,00"}, {"VL_OD_IPI", "1,00"},
                  {"VL_OC_IPI", "0,00"}, {"VL_SC_IPI", "0,00"}, {"VL_SD_IPI", "7,00"}}},
        {"E530", {{"IND_AJ", "0"}, {"VL_AJ", "1,00"}}},
        {"E990", {}},
        {"H001", {{"IND_MOV", "0"}}},
        {"H005", {{"DT_INV", "31012024"}, {"VL_INV", "30,00"}}},
        {"H010", {{"COD_ITEM", "I1"}, {"UNID", "UN"}, {"VL_ITEM", "30,00"}}},
        {"H990", {}},
    };
}

// The first line of a register (the n-th with `skip`).
Given& lineOf(Month& month, const std::string& reg, int skip = 0)
{
    // `skip` goes down only on lines of the wanted register, because the second condition is not
    // evaluated for the others. With skip 1 the second such line is returned. The reference points
    // into the month and does not survive an insertion or removal.
    for (Given& given : month)
        if (given.reg == reg && skip-- == 0)
            return given;
    // A register that is absent, or has fewer lines than asked for, stops the test here instead of
    // leaving the month unbroken.
    throw std::runtime_error("no " + reg);
}

// Puts a line before the first one of `reg`. The place matters, as a line belongs to the parent
// above it: an E111 put before E116 still falls under E110. If the month has no such register, the
// line goes to the end.
void insertBefore(Month& month, const std::string& reg, Given given)
{
    month.insert(std::find_if(month.begin(), month.end(), [&](const Given& line) { return line.reg == reg; }),
                 std::move(given));
}

// Removes the first line of `reg`, which must be in the month, since erase needs an iterator to an
// element. Lines below it stay and come under whatever parent now precedes them.
void removeLine(Month& month, const std::string& reg)
{
    month.erase(std::find_if(month.begin(), month.end(), [&](const Given& given) { return given.reg == reg; }));
}

// Goes through text and parser instead of handing the lines over directly, so the rules see the
// month as they would see a written file. By default no family of rules is left out.
std::vector<std::string> problemsOf(const Month& month, const GuideLayout& guide, const RuleOptions& options = {})
{
    return registerRuleProblems(parseEfd(textOf(month, guide)), guide, options);
}

// One finding per line for a failure message; empty when there is none.
std::string joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& problem : problems)
        text += "\n  " + problem;
    return text;
}

// The base of the cases below: if this month had a finding of its own, it would show up in every
// one of them.
TEST(RegisterRules, ACleanMonthHasNoFinding)
{
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, "018");
    const auto problems = problemsOf(cleanMonth(), guide);
    EXPECT_TRUE(problems.empty()) << joined(problems);

    // An entry of another period takes its credit in this one.
    Month late = cleanMonth();
    // Situation 01 on the entry, the second C100. The 7,20 of credits in E110 stays as it was, so
    // the check must still count the entry's 6,00. The same situation on the exit takes its debit
    // out, as a case below shows.
    lineOf(late, "C100", 1).values["COD_SIT"] = "01";
    const auto lateProblems = problemsOf(late, guide);
    EXPECT_TRUE(lateProblems.empty()) << joined(lateProblems);
}

// Each case breaks a fresh month in one respect and lists texts that must appear among the
// findings. The number of findings is limited too, so a rule that reports more than the break
// explains also fails.
TEST(RegisterRules, ReportEachBrokenRuleWhereItIsBroken)
{
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, "018");
    struct Case {
        // Names the case in the trace of a failure; nothing is compared with it.
        const char* rule;
        // Changes the month in place. Amounts that depend on the broken one are adjusted where
        // only one rule is meant to fail.
        std::function<void(Month&)> breakIt;
        // Parts of messages, not whole ones, so a case may give just the words that identify the
        // rule.
        std::vector<const char*> findings;  // each the text of one finding
    };
    // One change can break two rules, and then both are listed. With nature 5405 in C170, that
    // code is missing from 0400 and 5102 is left with no line naming it. By contrast, item I9 in
    // C170 gives one finding, because H010 still names I1. The digit after the state and one more
    // character in an E111 code is its kind: SP040001 turned into SP000002 moves 0,30 from the
    // deductions to the debits, giving 2,30 and 0,00.
    const std::vector<Case> cases{
        // references
        {"an item of C170 not in 0200", [](Month& m) { lineOf(m, "C170").values["COD_ITEM"] = "I9"; },
         {"C170 field COD_ITEM: \"I9\" is not listed in 0200"}},
        {"an inventory unit not in 0190", [](Month& m) { lineOf(m, "0200").values["UNID_INV"] = "KWH"; },
         {"0200 field UNID_INV: \"KWH\" is not listed in 0190"}},
        {"a nature of C170 not in 0400", [](Month& m) { lineOf(m, "C170").values["COD_NAT"] = "5405"; },
         {"C170 field COD_NAT: \"5405\" is not listed in 0400", "0400: nature \"5102\" is listed but no register names it"}},
        {"a participant not in 0150", [](Month& m) { lineOf(m, "C100").values["COD_PART"] = "P9"; },
         {"C100 field COD_PART: \"P9\" is not listed in 0150"}},
        {"an account not in 0500", [](Month& m) { lineOf(m, "H010").values["COD_CTA"] = "1.1.01"; },
         {"H010 field COD_CTA: \"1.1.01\" is not listed in 0500"}},
        {"an observation not in 0460", [](Month& m) { lineOf(m, "C190").values["COD_OBS"] = "O1"; },
         {"C190 field COD_OBS: \"O1\" is not listed in 0460"}},
        // listed
        {"a participant that nothing names",
         [](Month& m) { insertBefore(m, "0190", {"0150", {{"COD_PART", "P3"}, {"COD_PAIS", "01058"}}}); },
         {"0150: participant \"P3\" is listed but no register names it"}},
        {"a unit no item or line uses", [](Month& m) { insertBefore(m, "0200", {"0190", {{"UNID", "CX"}}}); },
         {"0190: unit \"CX\" is listed but no register names it"}},
        // unique
        {"a unit listed twice", [](Month& m) { insertBefore(m, "0200", {"0190", {{"UNID", "UN"}}}); },
         {"0190: unit \"UN\" listed more than once"}},
        // settlement
        {"an E111 that E110 does not count",
         [](Month& m) { insertBefore(m, "E116", {"E111", {{"COD_AJ_APUR", "SP020001"}, {"VL_AJ_APUR", "0,70"}}}); },
         {"E110 field VL_TOT_AJ_CREDITOS: 0,00, the E111 lines of kind 2 gives 0,70"}},
        {"a deduction without its E111", [](Month& m) { lineOf(m, "E111", 1).values["COD_AJ_APUR"] = "SP000002"; },
         {"E110 field VL_TOT_AJ_DEBITOS: 2,00, the E111 lines of kind 0 gives 2,30",
          "E110 field VL_TOT_DED: 0,30, the E111 deductions and the document adjustments of effect 6 gives 0,00"}},
        {"a document credit adjustment left out of E110", [](Month& m) { removeLine(m, "C197"); },
         {"E110 field VL_AJ_CREDITOS: 1,00, the document adjustments of effect 0-2 gives 0,00"}},
        {"a fund in VL_AJ_DEBITOS that no document carries",
         [](Month& m) {
             // The later totals move with the 0,50, so E110 stays balanced and only the missing
             // document adjustment is found: 18,00 + 0,50 + 2,00 - 8,70 = 11,80, and less 0,30 of
             // deductions 11,50.
             auto& e110 = lineOf(m, "E110").values;
             e110["VL_AJ_DEBITOS"] = "0,50";
             e110["VL_SLD_APURADO"] = "11,80";
             e110["VL_ICMS_RECOLHER"] = "11,50";
             // The obligation follows as well, or the sum of the E116 lines would be a second
             // finding.
             lineOf(m, "E116").values["VL_OR"] = "11,50";
         },
         {"E110 field VL_AJ_DEBITOS: 0,50, the document adjustments of effect 3-5 gives 0,00"}},
        {"a balance that is not debits less credits", [](Month& m) { lineOf(m, "E110").values["VL_SLD_CREDOR_ANT"] = "0,40"; },
         {"E110 field VL_SLD_APURADO: 11,30, debits less credits gives 11,40"}},
        {"a credit balance not carried",
         [](Month& m) {
             // Debits of 20,00 against 7,20 + 1,00 + 12,00 = 20,20 leave a credit of 0,20 and no
             // balance due. The unused deduction of 0,30 is carried with it, so the field should
             // hold 0,50 while the month still says 0,00.
             auto& e110 = lineOf(m, "E110").values;
             e110["VL_SLD_CREDOR_ANT"] = "12,00";
             e110["VL_SLD_APURADO"] = "0,00";
             e110["VL_ICMS_RECOLHER"] = "0,00";
             // Nothing is due now, so the obligation is set to zero to keep the E116 rule
             // satisfied.
             lineOf(m, "E116").values["VL_OR"] = "0,00";
         },
         {"E110 field VL_SLD_CREDOR_TRANSPORTAR: 0,00, the credit balance and the deductions over the balance gives 0,50"}},
        {"obligations that are not the amount due", [](Month& m) { lineOf(m, "E116").values["VL_OR"] = "10,00"; },
         {"E110: VL_ICMS_RECOLHER + DEB_ESP 11,00, the E116 lines 10,00"}},
        {"an exit of another period counted", [](Month& m) { lineOf(m, "C100").values["COD_SIT"] = "01"; },
         {"E110 field VL_TOT_DEBITOS: 18,00, the ICMS of the exits' analytical lines gives 0,00"}},
        {"an ST adjustment E210 does not count", [](Month& m) { lineOf(m, "E220").values["VL_AJ_APUR"] = "1,50"; },
         {"E210 field VL_OUT_DEB_ST: 1,00, the E220 lines of kind 0-1 gives 1,50"}},
        {"an ST obligation short", [](Month& m) { lineOf(m, "E250").values["VL_OR"] = "5,00"; },
         {"E210: VL_ICMS_RECOL_ST + DEB_ESP_ST 6,00, the E250 lines 5,00"}},
        {"an FCP due that is not its balance", [](Month& m) { lineOf(m, "E310").values["VL_RECOL_FCP"] = "0,50"; },
         {"E310 field VL_RECOL_FCP: 0,50, VL_SLD_DEV_ANT_FCP less VL_DEDUCOES_FCP gives 1,00",
          "E310: VL_RECOL_DIFAL + DEB_ESP_DIFAL + VL_RECOL_FCP + DEB_ESP_FCP 3,50, the E316 lines 4,00"}},
        {"an IPI adjustment E520 does not count", [](Month& m) { removeLine(m, "E530"); },
         {"E520 field VL_OD_IPI: 1,00, the E530 debit adjustments gives 0,00"}},
        {"an IPI balance on the wrong side", [](Month& m) { lineOf(m, "E520").values["VL_SC_IPI"] = "7,00"; },
         {"E520 field VL_SC_IPI: 7,00, credits less debits gives 0,00"}},
        // documents
        {"an inventory that is not the sum of its items", [](Month& m) { lineOf(m, "H010").values["VL_ITEM"] = "29,99"; },
         {"H005 field VL_INV: 30,00, the sum of its H010 gives 29,99"}},
        {"a transport document against its analytical line",
         [](Month& m) { lineOf(m, "D190").values["VL_BC_ICMS"] = "12,00"; },
         {"D100 field VL_BC_ICMS: 10,00, the sum of its D190 gives 12,00"}},
        {"an invoice's IPI against its analytical lines", [](Month& m) { lineOf(m, "C100").values["VL_IPI"] = "3,00"; },
         {"C100 field VL_IPI: 3,00, the sum of its C190 gives 0,00"}},
        // identifiers
        {"a CPF that fails its check digits", [](Month& m) { lineOf(m, "0150", 1).values["CPF"] = "52998224726"; },
         {"0150 field CPF: \"52998224726\" is not a CPF with its check digits"}},
        {"a key that fails its check digit",
         [](Month& m) {
             // A reference into the line, so the change below alters the month itself.
             std::string& key = lineOf(m, "C100").values["CHV_NFE"];
             // Any other last digit fails the check, and 9 turns to 0 so that the key keeps 44
             // digits. The other parts are untouched, which leaves the check digit as the one
             // thing wrong.
             key.back() = key.back() == '9' ? '0' : char(key.back() + 1);
         },
         {"fails its check digit"}},
        {"a key of another model", [](Month& m) { lineOf(m, "C100").values["CHV_NFE"] = keyOf("35", "2401", OwnCnpj, "57", "1", "123"); },
         {"C100 field CHV_NFE", "is a key of model 57, the document's is 55"}},
        {"a key of another month", [](Month& m) { lineOf(m, "C100").values["DT_DOC"] = "10022024"; },
         {"is dated 2401, the document 10022024"}},
        {"a key of another number", [](Month& m) { lineOf(m, "C100").values["NUM_DOC"] = "321"; },
         {"has number 000000123, the document 321"}},
        {"a key of another issuer",
         [](Month& m) { lineOf(m, "C100", 1).values["CHV_NFE"] = keyOf("35", "2401", OwnCnpj, "55", "2", "77"); },
         {"names the issuer 11222333000181, the document's is 11444777000161"}},
        {"a key of another state",
         [](Month& m) { lineOf(m, "C100").values["CHV_NFE"] = keyOf("33", "2401", OwnCnpj, "55", "1", "123"); },
         {"names the state 33, the issuer's is 35"}},
        {"a key whose issuer fails its check digits",
         [](Month& m) { lineOf(m, "C100").values["CHV_NFE"] = keyOf("35", "2401", "11222333000182", "55", "1", "123"); },
         {"names an issuer without valid check digits", "names the issuer 11222333000182"}},
        {"a state registration that fails its check", [](Month& m) { lineOf(m, "0150").values["IE"] = "110042490115"; },
         {"0150 field IE: \"110042490115\" is not a state registration of SP"}},
    };
    // The expectations do not stop the loop, so one run shows every case that fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new month for each case, so that breaks do not add up.
        Month month = cleanMonth();
        c.breakIt(month);
        const auto problems = problemsOf(month, guide);
        // A finding may carry two of the expected texts (the field and the rule's words).
        for (const char* expected : c.findings)
            EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                    [&](const std::string& problem) { return problem.find(expected) != std::string::npos; }))
                << "no \"" << expected << "\" among" << joined(problems);
        // At most, not exactly, as one finding may match two of the texts: the key of model 57
        // gives its field and its rule in a single message. A finding beyond the listed ones fails
        // here.
        EXPECT_LE(problems.size(), c.findings.size()) << joined(problems);
        // A case written without expected texts cannot pass: the line above would allow it no
        // finding, and this one asks for at least one.
        EXPECT_FALSE(problems.empty());
    }
}

// Covers two ways in which a rule does not apply: its family is named in the options, or the guide
// of the version lacks the register it needs.
TEST(RegisterRules, FamiliesLeftOutAndRulesAVersionLacksAreNotApplied)
{
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, "018");
    Month month = cleanMonth();
    // One break for each family left out: the item is a reference, the CPF an identifier. Without
    // the options both would be reported, as the cases above show.
    lineOf(month, "C170").values["COD_ITEM"] = "I9";
    lineOf(month, "0150", 1).values["CPF"] = "52998224726";
    // No finding at all also shows that the remaining families do not react to these two changes.
    EXPECT_EQ(problemsOf(month, guide, RuleOptions{{"references", "identifiers"}}).size(), 0u);

    // Layout 002's guide has no E300: a file of it with an unbalanced E310 line is the field
    // tables' finding, not this check's.
    const GuideLayout old = loadGuide(EFD_GUIDE_DIR, "002");
    // Guards the premise: if the guide had E310, an empty result below would mean something else.
    EXPECT_EQ(old.registers.count("E310"), 0u);
    const auto lines = parseEfd("|E001|0|\r\n|E300|MG|01012009|31012009|\r\n|E310|1|0,00|9,00|\r\n|E990|4|\r\n");
    EXPECT_TRUE(registerRuleProblems(lines, old).empty());

    // Nor has it 0500: the account an H010 line names has no list to be looked up in.
    EXPECT_EQ(old.registers.count("0500"), 0u);
    // The account is the 246 at the end of H010. There is no block 0 here, so item M1 and unit UN
    // are not listed either.
    const auto inventario =
        parseEfd("|H001|0|\r\n|H005|31012009|1,00|\r\n|H010|M1|UN|1,000|1,000000|1,00|0|||246|\r\n|H990|4|\r\n");
    // Looks only for findings that mention 0500 and lets others pass, since this extract is not a
    // complete file.
    for (const std::string& problem : registerRuleProblems(inventario, old))
        EXPECT_EQ(problem.find("0500"), std::string::npos) << problem;
}

}
}
