// The state-registration check of the participants: which registration is staged and who is
// reported, over a library that knows a fixed set of valid registrations.

#include "efd/layout_017_018/layout_018_inscricao.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace efdtest {
namespace {

using efd::layout018::Candidato;
using efd::layout018::RegistroEntidade;

// One row of the table. The label becomes the test's name, so it has to be unique and hold only
// letters, digits or underscores, as gtest requires of parameter names.
struct Caso {
    const char* label;
    Candidato candidato;
    bool validar;
    RegistroEntidade entidade;  // kept with the participant
    std::string esperada;       // staged
    bool reportado;
};

class Inscricao : public testing::TestWithParam<Caso> {};

TEST_P(Inscricao, StagesTheRightRegistrationAndReportsOnlyWhenNoneIsValid)
{
    const Caso& caso = GetParam();
    // A registration counts as valid only together with its state: the check callback joins the
    // two with a slash and looks the pair up, answering 0 for a hit and 1 otherwise. 110042490114
    // passes with SP and would fail with MS.
    const std::set<std::string> validas = {"110042490114/SP", "283037407/MS", "032141840/PE", "018100100000049/PE",
                                           "ISENTO/SP", "ISENTO/MS"};
    std::vector<double> reportados;
    int leituras = 0;
    const std::string staged = efd::layout018::inscricaoParaGravar(
        caso.candidato, caso.validar,
        [&](double) {
            ++leituras;
            return caso.entidade;
        },
        [&](const std::string& inscricao, const std::string& uf) { return validas.count(inscricao + "/" + uf) ? 0 : 1; },
        [&](double entidade) { reportados.push_back(entidade); });

    EXPECT_EQ(staged, caso.esperada);
    // Comparing whole vectors pins the number of reports as well as the entity: 70, the id in
    // every candidate below, exactly once, or no call.
    EXPECT_EQ(reportados, caso.reportado ? std::vector<double>{70} : std::vector<double>{});
}

// This one is in the valid set under MS and the next is not, so a case picks the outcome of the
// fallback by picking the entity.
const RegistroEntidade EntidadeValida{"283037407", "283037407", "MS"};
const RegistroEntidade EntidadeInvalida{"283000000", "283000000", "MS"};

// A report does not mean the candidate's number is kept: with both invalid, the entity's 283000000
// is staged and 70 reported. In Pernambuco even a valid 032141840 gives way to the entity's
// different 018100100000049. ISENTO passes the check, but a blank is staged. The last three rows
// use an invalid number with a valid entity, so an unwanted check would show as 283037407.
INSTANTIATE_TEST_SUITE_P(
    Casos, Inscricao,
    testing::Values(
        Caso{"Valid", {"110042490114", "110042490114", "SP", 70, "J", ""}, true, EntidadeInvalida, "110042490114", false},
        Caso{"InvalidTakesTheEntitysRegistration", {"110042490115", "110042490115", "SP", 70, "J", ""}, true,
             EntidadeValida, "283037407", false},
        Caso{"InvalidWithAnInvalidEntityIsReported", {"110042490115", "110042490115", "SP", 70, "J", ""}, true,
             EntidadeInvalida, "283000000", true},
        Caso{"PernambucoEqualToTheEntity", {"032141840", "032141840", "PE", 70, "J", ""}, true,
             RegistroEntidade{"032141840", "032141840", "PE"}, "032141840", false},
        Caso{"PernambucoTakesTheEntitysOther", {"032141840", "032141840", "PE", 70, "J", ""}, true,
             RegistroEntidade{"018100100000049", "018100100000049", "PE"}, "018100100000049", false},
        Caso{"PernambucoWithAnInvalidEntityIsReported", {"032141840", "032141840", "PE", 70, "J", ""}, true,
             RegistroEntidade{"999", "999", "PE"}, "999", true},
        Caso{"IsentoIsValidAndStagedBlank", {"", "ISENTO", "SP", 70, "J", ""}, true, EntidadeInvalida, "", false},
        Caso{"NaturalPersonUnchecked", {"110042490115", "110042490115", "SP", 70, "F", ""}, true, EntidadeValida,
             "110042490115", false},
        Caso{"RuralProducerEntryUnchecked", {"110042490115", "110042490115", "SP", 70, "J", "FE"}, true,
             EntidadeValida, "110042490115", false},
        Caso{"SettingOffUnchecked", {"110042490115", "110042490115", "SP", 70, "J", ""}, false, EntidadeValida,
             "110042490115", false}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.label); });

}
}
