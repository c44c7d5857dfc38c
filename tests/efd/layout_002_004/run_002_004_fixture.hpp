#pragma once

// The writer windows of layouts 002 to 004 over a database of their own, as the settlement opens
// them: the module loaded and bound to a connection the test holds (current company 1), a test
// dialog service for the user, and a company with a fiscal-year configuration for each year of
// the three layouts, its postal code and city (Campo Grande, IBGE 5002704) and an accounting
// office with its own postal code.
//
//   company 1   the file's company (settlements of March 2009, 2010 and 2011), with the
//               inventory's stock account 246 in its chart

#include "efd/layout_002_004/exportacao_efd_002_004.hpp"
#include "platform/db/date_time.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/efd/engine/efd_file.hpp"
#include "tests/efd/engine/efd_identifiers.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace efdtest {

// The blocks in file order: layout 004 has block G, layouts 002 and 003 do not.
inline constexpr char Blocos004[] = "0CDEGH19";
inline constexpr char Blocos002_003[] = "0CDEH19";

// The guide's field tables, the frame and the rules between registers on the file at `path`,
// the file's layout read from its 0000 line.
inline void expectFile002_004FollowsTheRules(const std::string& path, const RuleOptions& options = {})
{
    const std::vector<EfdLine> lines = readEfd(path);
    ASSERT_FALSE(lines.empty()) << path;
    expectFileFollowsTheGuide(path, EFD_GUIDE_DIR, lines.front().field(2) == "004" ? Blocos004 : Blocos002_003);
    const GuideLayout guide = loadGuide(EFD_GUIDE_DIR, lines.front().field(2));
    for (const std::string& problem : registerRuleProblems(lines, guide, options))
        ADD_FAILURE() << path << ": " << problem;
}

// The findings of one family of the rules on the file at `path`, read with its layout's guide.
inline std::vector<std::string> findingsOf(const std::string& path, const std::string& family)
{
    return efdtest::findingsOf(path, EFD_GUIDE_DIR, family);
}

// The NF-e access key of a document: the issuer's state code, the year and month ("1103"), the
// issuer's CNPJ, the model, series and number, emission type 1 and a fixed numeric code.
inline std::string chaveDeAcesso(const std::string& uf, const std::string& anoMes, const std::string& cnpj, int serie,
                                 int numero, const std::string& modelo = "55")
{
    return accessKey(uf, anoMes, cnpj, modelo, std::to_string(serie), std::to_string(numero), "1", "00000001");
}

// The rules every file of the fixtures follows: their settlements are stored from their
// documents before each run (Run002_004::apura), so no family is left out.
inline RuleOptions regrasDosFixtures() { return {}; }

class Run002_004 : public testing::Test {
protected:
    Run002_004();
    ~Run002_004() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }

    // The window of the layout ("002", "003", "004") filled by the settlement's entry for March
    // of the layout's year, writing to `arquivo`, shown and active.
    efd::TF_ExportacaoEFD002_004& abre(const std::string& leiaute = "004");
    // Opens the window when it is not open, sets the purpose and runs "&Gerar Arquivo", from the
    // settlement of the period as its closing stores it (apura).
    void gera(int finalidade = 0);
    // The settlement of March of the open layout's year as the closing stores it from the
    // documents: the own-ICMS row (created, from id 900, when the test has none) takes the ICMS of
    // the period's exits and entries, and an obligation where the test gave none (revenue
    // 1015, due on the 10th of the next month); the IPI settlement (created with the first
    // own-ICMS row when the test has none) takes the IPI of the items E510 lists and its
    // balance with the adjustment items. Nothing when apuracaoDoTeste.
    void apura();
    // The test stores the period's settlement itself, or none: apura leaves it as it is.
    bool apuracaoDoTeste = false;
    std::string caminho() const { return arquivo.toStdString(); }
    std::vector<EfdLine> linhas() const { return readEfd(caminho()); }
    EfdLine linha(const std::string& code) const { return onlyLine(linhas(), code); }
    static void processa();

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath("efd 004.txt");
    std::unique_ptr<efd::TF_ExportacaoEFD002_004> janela;
    std::string leiaute = "004";
};

}
