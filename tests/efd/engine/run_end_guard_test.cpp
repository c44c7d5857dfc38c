// The end of a run - the inconsistency report and "Processamento Concluído!" - under the run's
// failure path: a failure there is told as a failed run, yet the complete file stays at its
// path with its rows committed, and the run says it completed.

#include "tests/efd/engine/engine_fixture.hpp"

#include "efd/engine/output_file.hpp"

#include <filesystem>
#include <stdexcept>

namespace enginetest {
namespace {

// Key 13 is the one the pass in Tree fills, so clearing it at the start leaves only this run's
// rows to be counted.
const int Chaves[] = {2, 13};

const Node Tree[] = {
    {.code = "0000", .query = "Q_0000", .columns = 3},
    {.code = "Passe", .query = "Q_Passe", .output = Output::None, .intoKey = 13, .keyColumn = "id"},
    {.code = "C100", .query = "Q_C100", .columns = 3},
};

class EndGuard : public EngineTest {
protected:
    // The Run is local to this method, so its completed() is copied on both ways out before it is
    // destroyed. The exception goes on to the test's EXPECT_THROW.
    void execute(const Layout& layout, Hooks hooks)
    {
        auto queries = fixtureQueries();
        queries["Q_Passe"] = "SELECT id FROM telva.teste_nota";
        efd::engine::Run run(layout, std::move(hooks), Database1, values(), SqlSource::texts(queries));
        try {
            run.execute(path());
        } catch (...) {
            completed = run.completed();
            throw;
        }
        completed = run.completed();
    }

    bool completed = false;
};

TEST_F(EndGuard, FailingReportIsTheFailurePathButTheFileStaysComplete)
{
    Hooks hooks;
    // The hook itself succeeds; the error comes from the function it returns, so it is raised only
    // when that report is called.
    hooks.inconsistencyReport = [](RunContext&) {
        return std::function<void()>([] { throw std::runtime_error("relatório"); });
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = Tree, .clearKeysAtStart = Chaves};

    EXPECT_THROW(execute(layout, hooks), std::runtime_error);

    EXPECT_TRUE(completed);
    // No "Processamento Concluído!": the failure message alone.
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->lastMessage().text, "Erro ao tentar gerar o arquivo!");
    const auto file = lines();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back().code(), "9999");
    EXPECT_FALSE(std::filesystem::exists(OutputFile::partialPath(path())));
    // The run's rows were committed before the report: they stay.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 13"), "3");
}

TEST_F(EndGuard, ClosingPartLayoutDoesNotOfferTheFailedReportAgain)
{
    int reports = 0;
    Hooks hooks;
    hooks.inconsistencyReport = [&](RunContext&) {
        return std::function<void()>([&] {
            // Counted before the throw, so a call that fails still counts: a second offer from the
            // failure path would make it 2.
            ++reports;
            throw std::runtime_error("relatório");
        });
    };
    const Layout closingPart{.code = "004", .blocks = SmallBlocks, .tree = Tree, .clearKeysAtStart = Chaves,
                             .failure = FailurePolicy::ClosingPart};

    EXPECT_THROW(execute(closingPart, hooks), std::runtime_error);

    EXPECT_TRUE(completed);
    EXPECT_EQ(reports, 1);
    // Under ClosingPart neither the failure message nor the completion message is shown.
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(lines().back().code(), "9999");
}

TEST_F(EndGuard, RunThatFailsBeforeItsFileIsCompleteSaysSo)
{
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_Falha", .columns = 3},
    };
    auto queries = fixtureQueries();
    // The division by zero makes C100's query fail while the file is still being produced, unlike
    // the report failures above.
    queries["Q_Falha"] = "SELECT 'C100', 1 / 0, 'x' FROM dual";
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};
    // Built here and not through execute(), which has no way to take Q_Falha. The run outlives the
    // exception, so completed() can be asked directly.
    efd::engine::Run run(layout, {}, Database1, values(), SqlSource::texts(queries));

    EXPECT_ANY_THROW(run.execute(path()));

    EXPECT_FALSE(run.completed());
    EXPECT_FALSE(std::filesystem::exists(path()));
}

}
}
