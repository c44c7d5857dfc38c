// The module as the host really loads it: apuracao-host runs as a child process, dlopens the
// module, calls the three entry points on a test database and unloads it.

#include "tests/support/test_database.hpp"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable. It stands outside the namespaces
// because a declaration inside one would name a different variable.
extern char** environ;

namespace shelltest {
namespace {

struct ProgramRun {
    // Stays -1 until the child has been waited for.
    int status = -1;
    std::string output;  // stdout and stderr together

    // The text must reach the end of a line, so "language 2" is not found in a line that goes on
    // after it. The start of the line is not checked.
    bool has(const std::string& line) const { return output.find(line + "\n") != std::string::npos; }
    // Counts occurrences anywhere in the output, also in the middle of a line.
    int count(const std::string& line) const
    {
        int n = 0;
        for (std::size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1))
            ++n;
        return n;
    }
};

// Runs a program to its end and collects its output and status. args[0] must be a path, since
// posix_spawn doesn't search PATH. Failing to start raises an error, while a failing program is
// reported through `status`.
ProgramRun runProgram(const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, which live until the function returns.
    // posix_spawn takes non-const pointers, hence the cast.
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its writing end, or the read loop below would never see the end of
    // the output.
    close(pipeFds[1]);
    ProgramRun run;
    if (spawned != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    // Reads everything before waiting. In the opposite order, a child with more output than the
    // pipe holds would block while the parent waits for it forever.
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, std::size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gets 128 plus the signal's number, as in a shell. A segmentation
    // fault (11) gives 139, so a crash during unloading fails the checks for status 0.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

class Host : public testing::Test {
protected:
    // The 0 keeps a platform that is already set. The child inherits the variable through
    // `environ`.
    Host() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

    ProgramRun host(std::vector<std::string> extra)
    {
        std::vector<std::string> args = {HOST_PATH, "--conninfo", database.conninfo(), "--module", MODULE_PATH,
                                         "--script", "demo", "--out", out.path().toStdString()};
        args.insert(args.end(), extra.begin(), extra.end());
        return runProgram(args);
    }

    testsupport::TestDatabase database;
    QTemporaryDir out;
};

// Two parameters are given, so the counts must be 2 written, 2 read and 0 left. The last host line
// shows that unloading the module didn't close the host's connection.
TEST_F(Host, DemoRunBindsTheModuleSwitchesTheLanguageAndUnloadsCleanly)
{
    const ProgramRun run = host({"--param", "LANGUAGE=2", "--param", "DEFAULT COMPANY=1"});

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.has("host: 2 connection parameter rows written")) << run.output;
    EXPECT_TRUE(run.has("module: DBSync read 2 connection parameters; language 2 (Spanish)")) << run.output;
    EXPECT_TRUE(run.has("host: DBSync done; 0 connection parameter rows left")) << run.output;
    EXPECT_TRUE(run.has("module: settlement window opened (modal)")) << run.output;
    EXPECT_TRUE(run.has("module: settlement window freed")) << run.output;
    EXPECT_TRUE(run.has("module: LibExit: search dialogs, error window and data module freed")) << run.output;
    EXPECT_TRUE(run.has("host: LibExit done")) << run.output;
    EXPECT_TRUE(run.has("host: connection still answers after LibExit")) << run.output;

    // The child draws this picture into the temporary folder, so loading it proves that the window
    // was really painted.
    const QImage picture(out.filePath("lista.png"));
    ASSERT_FALSE(picture.isNull()) << run.output;
    EXPECT_GT(picture.width(), 100);
    EXPECT_GT(picture.height(), 100);
}

// Both windows are still open when the host unloads the module, so the status of 0 covers freeing
// them at that point. No parameter is passed, yet one row is read, because the host writes one by
// itself.
TEST_F(Host, NotModalCallsLeaveTheirWindowsToTheUnload)
{
    const ProgramRun run = host({"--modal", "0", "--calls", "2"});

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.has("module: DBSync read 1 connection parameters; language 1 (Portuguese)")) << run.output;
    EXPECT_EQ(run.count("module: settlement window opened (not modal)"), 2) << run.output;
    EXPECT_TRUE(run.has("host: connection still answers after LibExit")) << run.output;
    EXPECT_FALSE(QImage(out.filePath("lista.png")).isNull());
}

TEST_F(Host, AnErrorOfDBSyncReachesTheHost)
{
    {
        // The rows can be written and counted, but the module's read fails.
        testsupport::Connection admin(database.connect());
        // PostgreSQL lets a replaced view only add columns at the end, so the first three stay as
        // they were. n_value - n_value is 0, so reading the new column divides by zero, while a
        // plain count doesn't need it.
        testsupport::exec(admin, "create or replace view telva.telva_session as"
                                 " select name, n_value, c_value, 1 / (n_value - n_value) as falha"
                                 " from telva.telva_session_row where sessao = telva.sessao_lida()");
    }
    const ProgramRun run = runProgram({HOST_PATH, "--conninfo", database.conninfo(), "--module", MODULE_PATH});

    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(run.has("host: 1 connection parameter rows written")) << run.output;
    EXPECT_TRUE(run.has("apuracao-host: division by zero")) << run.output;
    // The host must stop at the error and not report DBSync as done.
    EXPECT_EQ(run.output.find("host: DBSync done"), std::string::npos) << run.output;
}

// Lists the dynamic symbols that the module defines itself. The sets must be equal, so one
// additional exported symbol fails the test just as a missing entry point does.
TEST(ModuleExports, OnlyTheThreeEntryPoints)
{
    const ProgramRun run = runProgram({"/usr/bin/nm", "-D", "--defined-only", MODULE_PATH});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::set<std::string> linkerMade = {"_init", "_fini", "_edata", "_end", "__bss_start"};
    std::set<std::string> symbols;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        // The name is the last field of a line. On a line without a space, npos + 1 wraps to 0 and
        // the whole line is taken.
        const std::string name = line.substr(line.find_last_of(' ') + 1);
        if (!linkerMade.count(name))
            symbols.insert(name);
    }
    EXPECT_EQ(symbols, (std::set<std::string>{"DBSync", "Ex_F_ApuracaoIcmsIPI", "LibExit"})) << run.output;
}

}
}
