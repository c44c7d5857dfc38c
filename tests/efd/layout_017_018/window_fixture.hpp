#pragma once

// The layout 018 writer window over a database of its own, as the settlement opens it: the
// module loaded and bound to a connection the test holds, a test dialog service for the
// user, and a small company group with its settlement, accounts and price tables.
//
//   company 1   the settlement's company (settlement 10, January 2024)
//   company 2   another company
//   company 3   lists company 1 as a branch, so its accounts serve company 1 too
//   accounts    100 "1.1.01" of 1, 101 "1.1.02" of 1 inactive, 102 "2.1.01" of 2,
//               103 "3.1.01" of 3
//   price       table 5 (key 501) "TABELA VAREJO", table 6 (key 502) cancelled

#include "efd/layout_017_018/exportacao_efd316.hpp"
#include "platform/db/date_time.hpp"
#include "platform/db/variant.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

class QWidget;

namespace efdtest {

inline constexpr int Empresa = 1;
inline constexpr int Apuracao = 10;

class JanelaEFD316 : public testing::Test {
protected:
    JanelaEFD316();
    ~JanelaEFD316() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }

    // The window for settlement 10 of company 1 writing to `arquivo`, shown and active, with
    // the block K validity date that `vigencia` holds (the zero DateTime: none).
    efd::TF_ExportacaoEFD316& abre(const db::Variant& conta = db::Variant::null());
    // Types `text` into the edit and moves the focus on, as the user leaving it does.
    void digitaESai(QWidget& edit, const QString& text);
    // Lets the focus changes and deferred work of the window happen.
    static void processa();
    void foto(const QString& name);

    static db::DateTime data(int day, int month, int year) { return db::DateTime::fromDate(year, month, day); }

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    db::DateTime vigencia;
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath("efd 018.txt");
    std::unique_ptr<efd::TF_ExportacaoEFD316> janela;
};

}
