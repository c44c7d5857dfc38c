// ValidaInscricaoEstadual through the real check library, loaded by full path, and through
// stand-ins that show what the module passes and how it fails.

#include "shell/module_error.hpp"
#include "shell/state_registration.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace shelltest {
namespace {

// Validates state registrations through a native library loaded from a folder that each test
// chooses. The real library is asked for known numbers, an empty folder and a library lacking the
// entry point bring out the error messages, and an echoing library shows which bytes are passed.
// The chosen folder outlives a single call, so the fixture resets it after each test.
const std::filesystem::path realLibraryFolder = std::filesystem::path(INSCRICAO_PATH).parent_path();

class StateRegistration : public testing::Test {
protected:
    // Passing nullopt drops the chosen folder, so the next test starts from the default one.
    ~StateRegistration() override { shell::DefinePastaBibliotecaInscricao(std::nullopt); }
    void loadFrom(const std::filesystem::path& folder) { shell::DefinePastaBibliotecaInscricao(folder); }

    // Nothing is written here, so loading from this folder has to fail.
    QTemporaryDir empty;
};

struct Registration {
    const char* inscricao;
    const char* uf;
    // 0 means the number is accepted, 1 that it is refused.
    int result;
};

class RealLibrary : public StateRegistration, public testing::WithParamInterface<Registration> {};

TEST_P(RealLibrary, AnswersTheLibrarysResult)
{
    loadFrom(realLibraryFolder);
    EXPECT_EQ(shell::ValidaInscricaoEstadual(GetParam().inscricao, GetParam().uf), GetParam().result);
}

// Most refused numbers are an accepted one with its check digit altered, such as 110042490114 and
// 110042490115. Punctuation makes no difference to the result.
INSTANTIATE_TEST_SUITE_P(States, RealLibrary,
                         testing::Values(Registration{"110.042.490.114", "SP", 0}, Registration{"110042490115", "SP", 1},
                                         Registration{"28.303.759-8", "MS", 0}, Registration{"283037591", "MS", 1},
                                         Registration{"062.307.904/0081", "MG", 0},
                                         Registration{"0623079040085", "MG", 1}, Registration{"612345-57", "BA", 0},
                                         Registration{"61234559", "BA", 1}, Registration{"isento", "SP", 1},
                                         Registration{"ISENTO", "SP", 0}));

TEST_F(StateRegistration, IsentoNeedsNoLibrary)
{
    loadFrom(empty.path().toStdString());
    // Loading from the empty folder would throw, so the 0 shows that "ISENTO" is answered before
    // the library is needed.
    EXPECT_EQ(shell::ValidaInscricaoEstadual("ISENTO", "SP"), 0);
}

TEST_F(StateRegistration, LowerCaseIsentoGoesToTheLibrary)
{
    loadFrom(empty.path().toStdString());
    // The shortcut compares case exactly; in lower case the text takes the normal path and fails
    // on the missing library.
    EXPECT_THROW(shell::ValidaInscricaoEstadual("isento", "SP"), shell::Erro);
}

TEST_F(StateRegistration, MissingLibrary)
{
    loadFrom(empty.path().toStdString());
    try {
        shell::ValidaInscricaoEstadual("283037598", "MS");
        FAIL();
    } catch (const shell::Erro& error) {
        EXPECT_STREQ(error.what(), "DllInscE32.Dll Checagem Inscrição Estadual não carregada");
    }
}

TEST_F(StateRegistration, LibraryWithoutTheEntryPoint)
{
    loadFrom(INSCRICAO_SEM_ENTRADA_DIR);
    try {
        shell::ValidaInscricaoEstadual("283037598", "MS");
        FAIL();
    } catch (const shell::Erro& error) {
        // Here the library loads but lacks the function, which gives a different message from a
        // missing library.
        EXPECT_STREQ(error.what(), "Entrypoint Download não encontrado em DllInscE32.Dll Checagem Inscrição Estadual");
    }
}

TEST_F(StateRegistration, PassesTheRegistrationWithoutDotsInTheAnsiCodePageAndReturnsTheResultUnchanged)
{
    loadFrom(INSCRICAO_ECO_DIR);
    // The stand-in answers 100 * bytes of the registration + bytes of the state code.
    EXPECT_EQ(shell::ValidaInscricaoEstadual("1.2.3", "MS"), 302);
    // Without its dot "Não" is three bytes in the ANSI code page and "SÃ" two: 100 * 3 + 2 = 302.
    // In UTF-8 they would be four and three, giving 403.
    EXPECT_EQ(shell::ValidaInscricaoEstadual("Não.", "SÃ"), 302);
}

// No folder has been chosen here, so this is the default.
TEST(PastaBibliotecaInscricao, IsTheFolderOfTheCodeThatLoadsIt)
{
    // Here the code lies in the test program itself.
    EXPECT_EQ(shell::PastaBibliotecaInscricao(), std::filesystem::canonical("/proc/self/exe").parent_path());
}

}
}
