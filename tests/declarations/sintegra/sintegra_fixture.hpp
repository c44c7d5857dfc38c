#pragma once

// The Sintegra writer over a database of its own, as the settlement opens it: the module loaded
// and bound to a connection the test holds, a test dialog service for the user, and a company
// of Mato Grosso do Sul with documents of January 2024.
//
//   company 1  MS, the settlement's company; entities 20 (RJ), 21 (SP natural person), 22 (abroad)
//   notes      exits 101 (5101, two items), 102 (cancelled), 103 (transport note 1234567 to RJ),
//              entry 104 (1101 with freight and expenses, an item without CFOP)

#include "declarations/sintegra/exportacao_sintegra.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sintegratest {

class SintegraTest : public testing::Test {
protected:
    SintegraTest();
    ~SintegraTest() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }

    declaracoes::sintegra::TF_ExportacaoSintegra& janela(int empresa = 1, const QString& uf = "MS");
    void gera() { m_janela->B_VisualizaClick(nullptr); }

    std::string bytes() const;
    // The file's lines: every line but the last must end with CR LF, the last without.
    std::vector<std::string> linhas() const;
    std::vector<std::string> tipo(const std::string& codigo) const;
    // Lines per record type as record 90 names them (88 for every subtype).
    std::map<std::string, int> contagem() const;
    QStringList mensagens() const;

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath("sintegra.txt");
    std::unique_ptr<declaracoes::sintegra::TF_ExportacaoSintegra> m_janela;
};

}
