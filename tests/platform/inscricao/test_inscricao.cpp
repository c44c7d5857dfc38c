/*
 * Runs ConsisteInscricaoEstadual, loaded at run time from the built library, against a
 * tab-separated table of reference registrations and a hand-written list of edge cases. The table
 * is read once and shared: it supplies the parameters of the row-by-row suite and is walked again
 * by a summary test that counts what was checked and what was skipped. Both walks ask the same
 * function whether a row is skipped, so the counts match the skips. The tests that call the
 * library first assert that the function was found, so a failed load is reported as a test failure
 * instead of a crash.
 */
#include "platform/inscricao/consiste_inscricao_estadual.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Consiste = decltype(&ConsisteInscricaoEstadual);

// Resolved by name from the built file, the way the module loads it.
Consiste consiste()
{
    // The lambda runs on the first call only, so all tests share one loaded library. A failed load
    // is kept as well, and later calls return the same null pointer.
    static const Consiste funcao = [] {
        // RTLD_NOW resolves undefined symbols during the load, so a missing dependency is reported
        // here and not at the first call. RTLD_LOCAL keeps the library's symbols out of the global
        // scope, leaving dlsym on this handle as the way in.
        void* biblioteca = dlopen(INSCRICAO_BIBLIOTECA, RTLD_NOW | RTLD_LOCAL);
        if (!biblioteca) {
            std::cerr << "dlopen: " << dlerror() << '\n';
            return Consiste{};
        }
        // dlsym gives null when the name is not exported under exactly this C spelling. The handle
        // is not closed, because the returned pointer is valid only while the library stays
        // loaded.
        return reinterpret_cast<Consiste>(dlsym(biblioteca, "ConsisteInscricaoEstadual"));
    }();
    return funcao;
}

struct Linha {
    int numero = 0;  // line in the file, for failure messages and test names
    std::string uf, inscricao, digits, expected, kind, note;
};

// Keeps the discovered test names readable (GoogleTest would dump the bytes).
void PrintTo(const Linha& linha, std::ostream* saida)
{
    *saida << linha.uf << ' ' << linha.inscricao;
}

std::vector<Linha> carrega_vetores()
{
    // A file that cannot be opened makes the first getline fail, so the result is an empty list
    // and not an error. VetoresResumo turns that into a failure.
    std::ifstream arquivo(INSCRICAO_VETORES);
    std::vector<Linha> linhas;
    std::string texto;
    std::map<std::string, std::size_t> coluna;
    for (int numero = 1; std::getline(arquivo, texto); ++numero) {
        std::vector<std::string> campos;
        std::istringstream partes(texto);
        for (std::string campo; std::getline(partes, campo, '\t');)
            campos.push_back(campo);
        // getline yields no field after a final tab, so a row with an empty last column comes out
        // short. Padding to the header's width keeps the at() calls below in range. On the header
        // line itself coluna is still empty and nothing changes.
        campos.resize(std::max(campos.size(), coluna.size()));
        if (numero == 1) {
            for (std::size_t i = 0; i < campos.size(); ++i)
                coluna[campos[i]] = i;
            continue;
        }
        // Looks values up by column name, so the file's columns may come in any order. A name
        // missing from the header throws std::out_of_range.
        auto valor = [&](const char* nome) { return campos.at(coluna.at(nome)); };
        linhas.push_back({numero, valor("uf"), valor("inscricao"), valor("digits"),
                          valor("expected"), valor("kind"), valor("note")});
    }
    return linhas;
}

const std::vector<Linha>& vetores()
{
    static const std::vector<Linha> linhas = carrega_vetores();
    return linhas;
}

// Why a row is not checked; empty when it is.
std::string motivo_para_pular(const Linha& linha)
{
    // The sources disagree on these; the library follows the current published rule.
    if (linha.note == "disputed")
        return "disputed";
    // Such rows are invalid only to a mask check. If every separator in one is
    // a separator the library ignores, its digits are the valid number.
    if (linha.kind == "wrong punctuation"
        && linha.inscricao.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.-/ ")
               == std::string::npos)
        return "accepted separators only";
    // Also reached by a "wrong punctuation" row holding a character outside the accepted set, such
    // as a colon. That row stays checked.
    return {};
}

// The module removes every "." before calling.
std::string sem_pontos(std::string texto)
{
    std::erase(texto, '.');
    return texto;
}

class Vetores : public testing::TestWithParam<Linha> {};

TEST_P(Vetores, ConfereComOEsperado)
{
    const Linha& linha = GetParam();
    if (const auto motivo = motivo_para_pular(linha); !motivo.empty())
        GTEST_SKIP() << motivo;
    ASSERT_NE(consiste(), nullptr);
    const std::string entrada = sem_pontos(linha.inscricao);
    // The function returns 0 for a valid registration and 1 for a rejected one. Any expected text
    // other than "valid" counts as rejected.
    EXPECT_EQ(consiste()(entrada.c_str(), linha.uf.c_str()), linha.expected == "valid" ? 0 : 1)
        << "line " << linha.numero << ": " << linha.uf << " \"" << entrada << "\" (" << linha.kind
        << ")";
}

INSTANTIATE_TEST_SUITE_P(Referencia, Vetores, testing::ValuesIn(vetores()),
                         [](const testing::TestParamInfo<Linha>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores. The line number makes them unique, giving for example
                             // L2_SP_110042490114_valid, and the other three columns must keep to
                             // those characters.
                             const Linha& l = info.param;
                             return "L" + std::to_string(l.numero) + "_" + l.uf + "_" + l.digits
                                    + "_" + l.expected;
                         });

TEST(VetoresResumo, ContaConferidasEPuladas)
{
    ASSERT_FALSE(vetores().empty()) << "no rows read from " << INSCRICAO_VETORES;
    std::map<std::string, int> puladas;
    int conferidas = 0;
    for (const Linha& linha : vetores()) {
        if (const auto motivo = motivo_para_pular(linha); motivo.empty())
            ++conferidas;
        else
            ++puladas[motivo];
    }
    std::cout << vetores().size() << " reference rows: " << conferidas << " checked";
    for (const auto& [motivo, quantas] : puladas)
        std::cout << ", " << quantas << " skipped (" << motivo << ")";
    std::cout << '\n';
}

struct Caso {
    const char* inscricao;
    const char* uf;
    int esperado;
    const char* porque;
};

// Interface behaviour and rule branches the reference rows leave uncovered.
TEST(Consiste, CasosDiretos)
{
    // 110042490114 is valid for SP, as the "sp" row shows, so the rows that vary only its state
    // fail on the state alone. The GO pair 101031051 and 101031050 differs only in the check
    // digit, which pins the digit to 1 inside that range.
    const Caso casos[] = {
        {nullptr, "SP", 1, "null registration"},
        {"110042490114", nullptr, 1, "null state"},
        {nullptr, nullptr, 1, "both null"},
        {"110042490114", "XX", 1, "unknown state"},
        {"110042490114", "", 1, "empty state"},
        {"110042490114", "S", 1, "one-letter state"},
        {"110042490114", "SPX", 1, "three-letter state"},
        {"110042490114", "sp", 0, "lower-case state"},
        {"110042490114", "sP", 0, "mixed-case state"},
        {"", "SP", 1, "empty registration"},
        {"110-042-490/114", "SP", 0, "dash and slash"},
        {" 110 042 490 114 ", "SP", 0, "blanks"},
        {"110:042490114", "SP", 1, "colon"},
        {"110042490114&", "SP", 1, "ampersand"},
        {"11004249011\xC7", "SP", 1, "non-ASCII byte"},
        {"11004249011A", "SP", 1, "letter in place of a digit"},
        {"110042490114000000000000", "SP", 1, "overlong"},
        {"p-01100424-3/002", "SP", 0, "rural producer, lower-case P"},
        {"P110042490114", "MG", 1, "P outside SP"},
        {"000000000", "PB", 1, "all zeros, whose check digit would match"},
        {"0", "MT", 1, "all zeros after MT padding"},
        {"101625213", "RO", 1, "RO 9-digit form of before 2000"},
        {"29053805636", "TO", 1, "TO 11 digits, unknown category 05"},
        {"101031051", "GO", 0, "GO remainder 1 inside 10103105-10119997 gives 1"},
        {"101031050", "GO", 1, "GO remainder 1 inside the range, 0 rejected"},
        {"200000080", "GO", 0, "GO remainder 1 outside the range gives 0"},
        {"153682736", "GO", 1, "GO series 15 retired"},
        {"030180009", "AP", 0, "AP second range, offset 9"},
        {"030170071", "AP", 0, "AP second range, result 11 gives 1"},
        {"030191009", "AP", 0, "AP third range, no offset"},
        {"751234567", "PA", 0, "PA series 75"},
        {"501234560", "MS", 0, "MS series 50"},
    };
    ASSERT_NE(consiste(), nullptr);
    for (const Caso& caso : casos)
        EXPECT_EQ(consiste()(caso.inscricao, caso.uf), caso.esperado) << caso.porque;
}

}  // namespace
