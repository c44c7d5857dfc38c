/*
 * Runs the program named by the CONTRACTS_DUMP macro and compares what it prints with the registry
 * of this process. The output has one tab-separated line per registry entry, in order, followed by
 * lines of type information. The test compares a sample of entries by position and looks up some
 * further lines anywhere in the output.
 */
#include "platform/soap/registry.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> dumpLines()
{
    // With pclose as the deleter, the pipe is closed and the program waited for on every way out
    // of the function.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(CONTRACTS_DUMP, "r"), pclose);
    std::string text;
    char buffer[65536];
    // A chunk can end in the middle of a line, so the text is split only once fread has returned 0
    // and everything is there.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, n);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ContractsDump, PrintsEveryEntryInOrderThenTheTypeInformation)
{
    const auto lines = dumpLines();
    // The program loads as the module does: the same entries as this process registered.
    const auto& log = soap::registryLog();
    // Strictly more lines than entries, so that lines[log.size()], the first type line, exists.
    ASSERT_GT(lines.size(), log.size());
    // Samples the first, middle and last entry: for 10 entries these are 0, 5 and 9.
    for (std::size_t i : {std::size_t(0), log.size() / 2, log.size() - 1}) {
        std::string expected = log[i].unit + "\t" + std::string(soap::operationName(log[i].operation));
        for (const auto& a : log[i].arguments)
            expected += "\t" + a;
        EXPECT_EQ(lines[i], expected);
    }
    EXPECT_TRUE(lines[log.size()].starts_with("type\t"));
    // An empty argument still gets its tab, hence the two tabs in a row.
    EXPECT_TRUE(has(lines, "WSCargas\tRegisterMethodInfo\tICargas\tGerarEncaixeRetira\t\t[ReturnName=\"GerarEncaixeRetiraResult\"]\t5"));
    EXPECT_TRUE(has(lines, "type\t{http://pagamento-frete.invalid/}requestTO\trequestTO\tFfields\tfields\tarray type\t"
                           "{http://pagamento-frete.invalid/}responseTO\t15\tfields"));
    EXPECT_TRUE(has(lines, "enumeration\t{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores}TipoContaBanco\t2\tPoupança"));
}

}
