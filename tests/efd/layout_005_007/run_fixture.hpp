#pragma once

// A writer of layouts 005 to 007 over a database of its own, as the settlement opens it: the
// module loaded and bound to a connection the test holds, a test dialog service for the user,
// and one company (1, MS, Campo Grande, IBGE 5002704) with its settlement 10 of the first month
// of the layout (005: January 2012, 006: July 2012, 007: January 2013), an accountant and the
// stock account 246 that block H names.

#include "efd/layout_005_007/exportacao_efd_005_007.hpp"
#include "platform/db/date_time.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/efd/engine/efd_file.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace efdtest {

inline constexpr int Empresa = 1;
inline constexpr int Apuracao = 10;

// The blocks of these layouts in file order: no block B and no block K.
inline constexpr char Blocos005_007[] = "0CDEGH19";

// The year and month of the fixture's period of a layout code.
struct Mes {
    int ano;
    int mes;
};
Mes mesDe(const std::string& leiaute);

class RunLeiaute005_007 : public testing::Test {
protected:
    explicit RunLeiaute005_007(std::string leiaute = "007");
    ~RunLeiaute005_007() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }

    // The states SP and PR with their capitals, cities 9002 (SAO PAULO) and 9003 (CURITIBA).
    void estadosSpPr();
    // Product 601, the box of 24 of material 601.
    void produto601();
    // The natures of the items of a test document: 6101 for an exit, 2101 for an entry.
    void naturezasDoItem();

    // The period's bounds as DDMMYYYY, and a day of it as 'YYYY-MM-DD' for SQL.
    std::string inicio() const;
    std::string fim() const;
    std::string dia(int d) const;

    // The writer of the layout for settlement 10, shown as the settlement shows it.
    efd::TF_ExportacaoEFD005_007& abre();
    // Opens the window (once), sets the file purpose and runs the writer as "&Gerar Arquivo" does,
    // from settlement 10 as its closing stores it (apura).
    void gera(int finalidade = 0);
    // Settlement 10 as the closing stores it: the own ICMS of the period's exits and entries, its
    // adjustment entries by the kind of the codes E111 gives them (special debits out of the
    // balance, information entries left out), the balance over the stored credit carried in and
    // the amount to pay; and each ICMS-ST row's reversals and deductions from its entries by
    // their histories' kinds, with its balance and amount to pay.
    void apura();
    // A test of what the writer makes of a settlement row stored by hand turns the closing off.
    bool apurar = true;
    std::string caminho() const { return arquivo.toStdString(); }
    std::vector<EfdLine> linhas() const { return readEfd(caminho()); }
    EfdLine linha(const std::string& code) const;
    // The file read back as the validator reads it: the guide of its layout, its frame and the
    // rules between registers, 0 findings but for the `lacunas` (parts of findings) the writer is
    // still known to give.
    void esperaRegras(const std::vector<std::string>& lacunas = {}) const;
    // The findings of the rules between registers alone, each as "line n REG ...: problem".
    std::vector<std::string> problemasDasRegras() const;
    static void processa();

    std::string leiaute;
    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath("efd 007.txt");
    std::unique_ptr<efd::TF_ExportacaoEFD005_007> janela;
};

}
