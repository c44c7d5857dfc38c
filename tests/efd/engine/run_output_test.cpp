// What reaches the bytes of the file: Windows-1252 and CR LF, a "|" or a line break inside a
// value, the trimmed EFD form against the field-by-field form, hand-built lines of a step.

#include "tests/efd/engine/engine_fixture.hpp"

namespace enginetest {
namespace {

const Node NotesTree[] = {
    {.code = "0000", .query = "Q_0000", .columns = 3},
    {.code = "C100", .query = "Q_C100", .columns = 3},
};

TEST_F(EngineTest, FileIsWindows1252WithCrLf)
{
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = NotesTree};

    run(layout);

    const std::string bytes = efdtest::readBytes(path());
    EXPECT_NE(bytes.find("|C100|N2|A\xE7\xE3o com barra|\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("Ação"), std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = bytes.find('\n', at)) != std::string::npos; ++at, ++lines)
        EXPECT_EQ(bytes[at - 1], '\r');
    EXPECT_EQ(lines, efdtest::readEfd(path()).size());
}

struct LineCase {
    const char* label;
    Line line;
    const char* value;
    const char* expected;
};

class LineForms : public EngineTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LineForms, ValueReachesTheFieldAsTheFormSays)
{
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_Valor", .columns = 3, .line = GetParam().line},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};

    run(layout, {}, {{"Q_Valor", std::string("SELECT 'C100' reg, ") + GetParam().value + " v, 'fim' f FROM dual"}});

    const std::string bytes = efdtest::readBytes(path());
    EXPECT_NE(bytes.find(std::string("\r\n") + GetParam().expected + "\r\n"), std::string::npos) << bytes;
    efdtest::expectValidFrame(efdtest::parseEfd(bytes), "0CD9");
}

INSTANTIATE_TEST_SUITE_P(
    Values, LineForms,
    testing::Values(LineCase{"TrimmedBlank", Line::Trimmed, "' '", "|C100||fim|"},
                    LineCase{"AsReturnedBlank", Line::AsReturned, "' '", "|C100| |fim|"},
                    LineCase{"TrimmedPadded", Line::Trimmed, "'  a  '", "|C100|a|fim|"},
                    LineCase{"AsReturnedPadded", Line::AsReturned, "'  a  '", "|C100|  a  |fim|"},
                    LineCase{"BarInside", Line::Trimmed, "'a|b'", "|C100|a b|fim|"},
                    LineCase{"BarsAtTheEnds", Line::Trimmed, "'|a|'", "|C100|a|fim|"},
                    LineCase{"BarAsReturned", Line::AsReturned, "'a|b'", "|C100|a b|fim|"},
                    LineCase{"LineBreakInside", Line::Trimmed, "E'a\\r\\nb'", "|C100|a  b|fim|"},
                    LineCase{"Null", Line::AsReturned, "CAST(NULL AS varchar)", "|C100||fim|"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.label); });

TEST_F(EngineTest, StepWritesHandBuiltLinesCountedAsItsRegister)
{
    Hooks hooks;
    hooks.steps["G110"] = [](RunContext& run) {
        run.writeLine("C110", {"x|y", std::to_string(run.count("C100"))});
    };
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "C100", .query = "Q_C100", .columns = 3},
        {.code = "C110", .hook = "G110"},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};

    run(layout, hooks);

    const auto all = lines();
    EXPECT_EQ(efdtest::countsOf(all).at("C110"), 1);
    for (const auto& line : efdtest::withCode(all, "C110"))
        EXPECT_EQ(line.fields, (std::vector<std::string>{"C110", "x y", "3"}));
    efdtest::expectValidFrame(all, "0CD9");
}

TEST_F(EngineTest, PassFeedsItsKeyAndWritesNothing)
{
    const Node tree[] = {
        {.code = "0000", .query = "Q_0000", .columns = 3},
        {.code = "Notas", .query = "Q_C100", .output = Output::None, .intoKey = 13, .keyColumn = "ID"},
        {.code = "0150", .query = "Q_Participantes", .columns = 2},
    };
    const Layout layout{.code = "018", .blocks = SmallBlocks, .tree = tree};

    run(layout, {}, {{"Q_Participantes", "SELECT '0150' reg, CAST(numero AS integer) FROM telva.clausula_in"
                                         " WHERE chave = 13 ORDER BY numero"}});

    const auto all = lines();
    EXPECT_EQ(efdtest::countsOf(all).at("0150"), 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva.clausula_in WHERE chave = 13"), "3");
    efdtest::expectValidFrame(all, "0CD9");
}

}
}
