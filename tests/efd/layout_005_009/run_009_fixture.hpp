#pragma once

// The layout 009 writer window over a database of its own, as the settlement opens it: the
// module loaded and bound to a connection the test holds, a test dialog service for the
// user, and a company with a closed settlement of March 2015 (layout "009"), its postal code
// and city (Campo Grande, IBGE 5002704) and an accountant in the settlement row.
//
//   company 1     the settlement's company (settlement 10)
//   account 100   "1.1.01" of company 1, and account "246"; both stock accounts

#include "efd/layout_005_009/exportacao_efd214.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"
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

// The blocks of layout 009 in file order, without and with block K.
inline constexpr char Blocos009[] = "0CDEGH19";
inline constexpr char Blocos009ComK[] = "0CDEGHK19";

class Run009 : public testing::Test {
protected:
    Run009();
    ~Run009() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }

    // The window for settlement 10 of company 1 writing to `arquivo`, shown and active.
    efd::TF_ExportacaoEFD214& abre(const db::Variant& conta = db::Variant::null());
    // Opens the window when it is not open, sets the purpose and runs "&Gerar Arquivo".
    void gera(int finalidade = 0);
    std::string caminho() const { return arquivo.toStdString(); }
    std::vector<EfdLine> linhas() const { return readEfd(caminho()); }
    // The one line of the register (a failure when there are more or none).
    EfdLine linha(const std::string& code) const;
    // The file read back as the validator reads it: the guide of its own layout code (008 or
    // 009), its frame of `blocos` and the rules between registers, 0 findings but for the
    // `lacunas` (parts of findings) the writer is still known to give. Guide 009 has neither
    // block K nor 0210: their lines are read by the registers of the first guide that has them
    // (010).
    void esperaRegras(const std::string& blocos = Blocos009, const std::vector<std::string>& lacunas = {}) const;
    // Closes settlement 10 as the settlement closes it from the books: its debits and credits
    // of own ICMS are those of the analytical lines of the file the writer gives now, its
    // balance and amount to pay follow, with the obligation of code "000".
    void fechaApuracao();
    static void processa();

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath("efd 009.txt");
    std::unique_ptr<efd::TF_ExportacaoEFD214> janela;
};

}
