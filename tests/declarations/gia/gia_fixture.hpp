#pragma once

// The GIA writer over a database of its own: the module loaded and bound to a connection the
// test holds, a test dialog service for the user, and companies of three states with a
// closed settlement of January 2024 each.
//
//   company 1  SP  settlement 10; company 2 SP with company 1's CNPJ and registration
//   company 3  MS  settlement 30
//   company 4  MT  settlement 40
//   entities   20 (RJ), 21 (AM, Manaus, GIA code 255), 22 (MG), 23 (SP, natural person)

#include "declarations/gia/exportacao_nova_gia.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace giatest {

class GiaTest : public testing::Test {
protected:
    GiaTest();
    ~GiaTest() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }

    // A document with one item; amounts of the item in order: accounting value, ICMS base, ICMS,
    // exempt, other, ST.
    void nota(int id, int empresa, int tipo, int entidade, int documento, const std::string& data, const std::string& cfop,
              double contabil, double base, double icms, double isentas = 0, double outras = 0, double st = 0,
              const std::string& situacaoNfe = "A");
    // An adjustment entry of the settlement under a history of the code.
    void ajuste(int id, int apuracao, int historico, double valor);

    // The window of preference `versao0210` for the company's settlement of January 2024.
    declaracoes::gia::TF_ExportacaoNovaGIA& janela(int empresa, bool versao0210 = false);
    // Runs the window as the settlement does for a company that does not see it.
    void geraDireto(int empresa, bool versao0210 = false);

    std::string bytes() const;
    // The file's lines without their CR LF; fails the test when a line ends otherwise.
    std::vector<std::string> linhas() const;
    std::vector<std::string> comCodigo(const std::string& codigo) const;
    bool existe() const;
    QStringList mensagens() const;

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath("gia.txt");
    std::unique_ptr<declaracoes::gia::TF_ExportacaoNovaGIA> gia;
};

}
