#pragma once

// A writer of layouts 010 to 013 over a database of its own, as the settlement opens it: the
// module loaded and bound to a connection the test holds, a test dialog service for the user,
// and one company (1, MS, Campo Grande, IBGE 5002704) with its settlement 10 of January of the
// layout's year (or of the month noMes gives) and an accountant.

#include "efd/layout_010_013/exportacao_efd_010_013.hpp"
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

// The blocks of a layout in file order: block B came with 013.
inline std::string blocosDe(const std::string& leiaute)
{
    return leiaute == "013" ? "0BCDEGHK19" : "0CDEGHK19";
}

// The year whose periods a layout code writes.
inline int anoDe(const std::string& leiaute)
{
    return 2006 + std::stoi(leiaute);
}

class RunLeiaute : public testing::Test {
protected:
    explicit RunLeiaute(std::string leiaute = "013");
    ~RunLeiaute() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }

    // Moves settlement 10 to month `m` of the layout's year, before the window opens: the
    // window and the documents added from then on take that month.
    void noMes(int m);
    // Company 2: a branch with the same CNPJ and state registration as company 1.
    void filialDoMesmoCnpj();
    // The writer of the layout for settlement 10, shown as the settlement shows it.
    efd::TF_ExportacaoEFD010_013& abre();
    // Opens the window (once), sets the file purpose and runs the writer as "&Gerar Arquivo" does,
    // from settlement 10 as its closing stores it (apura).
    void gera(int finalidade = 0);
    // The own-ICMS totals of settlement 10 as the closing stores them (storeOwnSettlement).
    void apura();
    // The credits the documents' own adjustment lines carry (C197), which the closing counts too.
    std::string creditosDosDocumentos = "0";
    std::string caminho() const { return arquivo.toStdString(); }
    std::vector<EfdLine> linhas() const { return readEfd(caminho()); }
    EfdLine linha(const std::string& code) const;
    static void processa();

    std::string leiaute;
    int mes = 1;
    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath("efd 013.txt");
    std::unique_ptr<efd::TF_ExportacaoEFD010_013> janela;
};

}
