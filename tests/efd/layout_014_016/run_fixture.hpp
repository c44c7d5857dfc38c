#pragma once

// The writers of layouts 014 to 016 over a database of their own, as the settlement opens them:
// the module loaded and bound to a connection the test holds, a test dialog service for the
// user, and a small company group.
//
//   company 1   the settlement's company, Campo Grande (IBGE 5002704), its accountant in the
//               settlement row; settlement 10 of the period of the layout code under test
//               (January 2022 for 016, 2021 for 015, 2020 for 014)
//   company 2   another branch of the same CNPJ with another state registration
//   company 3   another CNPJ

#include "efd/layout_014_016/exportacao_efd308.hpp"
#include "platform/db/date_time.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/efd/engine/efd_file.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace efdtest {

inline constexpr char Blocos014_016[] = "0BCDEGHK19";

using Campos = std::vector<std::string>;

class Run014_016 : public testing::Test {
protected:
    Run014_016();
    ~Run014_016() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }

    // The window of `leiaute` for settlement 10 (moved into that layout's year first).
    efd::TF_ExportacaoEFD30x& abre(const std::string& leiaute = "016");
    // Opens the window, sets the file purpose and runs the writer as "&Gerar Arquivo" does, from
    // settlement 10 as its closing stores it (apura).
    void gera(const std::string& leiaute = "016", int finalidade = 0);
    // Runs the open window again, from settlement 10 as its closing stores it now.
    void geraDeNovo();
    // Settlement 10 as the closing stores it: the Fundersul entry of the period's exits (the
    // settlement routine's own, see pagaFundersul), then the own-ICMS and IPI totals
    // (storeOwnSettlement): the documents of the companies the open layout reads, the entries
    // whose history the file shows, and the documents' own adjustment lines below.
    void apura();
    // The book parameters of company 1 that the Fundersul routine needs (its GIA history and
    // adjustment code), for a month whose exits carry Fundersul.
    void pagaFundersul();
    std::string debitosDosDocumentos = "0";
    std::string creditosDosDocumentos = "0";
    std::string caminho() const { return arquivo.toStdString(); }
    std::vector<EfdLine> linhas() const { return readEfd(caminho()); }
    EfdLine linha(const std::string& code) const;
    // The codes of the file's lines of block `bloco` in file order, separated by blanks.
    std::string codigos(char bloco) const;
    // The fields of every line of register `code`, in file order.
    std::vector<Campos> campos(const std::string& code) const;
    // Whether block 9 counts register `code` (a 9900 line names it).
    bool listadoNoBloco9(const std::string& code) const;
    // Stores on document `id` the access key its issuer gave it: the state and CNPJ (or CPF) of
    // the company for a document it issued, of the participant otherwise, the month of issue,
    // model, series, number and form of issue as the row holds them. Call it after the row has
    // all of them.
    void guardaChave(int id);
    std::string chave(int id) { return scalar("SELECT chave_acesso FROM telva_nfe.nota_fiscal WHERE id_nota_fiscal = "
                                              + std::to_string(id)); }
    // The year of the layout code's period ("016" 2022, "015" 2021, "014" 2020).
    static int ano(const std::string& leiaute) { return 2006 + std::stoi(leiaute); }

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath("efd 016.txt");
    std::unique_ptr<efd::TF_ExportacaoEFD30x> janela;
    std::string leiauteAberto = "016";
};

}
