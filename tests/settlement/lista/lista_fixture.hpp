#pragma once

// The settlement list window inside the module as the host loads it: start-up block, DBSync
// on a connection the test holds (so errors reach the real error window), a test dialog
// service for the user, and small helpers that put companies and settlement rows into the
// test's own database.

#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace settlement {
class TF_ApuracaoIcmsIPI;
class TF_ApuracaoIcmsIPIDetalhe;
}

namespace listatest {

QString shotPath(const QString& name);

// A settlement row as a test states it; the dates are SQL expressions.
struct Periodo {
    int empresa = 10;
    std::string inicio;
    std::string fim;
    bool fechado = false;
    std::string dataApuracao = "NULL";
    std::string dataFechamento = "LOCALTIMESTAMP(0)";
};

class ListaTest : public testing::Test {
public:
    ListaTest();
    ~ListaTest() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }
    // What another connection sees: committed rows only.
    std::string committed(const std::string& sql);

    // A settlement row of TIPO 'P' with the CRC filled in; returns its key.
    long long apuracao(const Periodo& periodo);
    // A settlement row stored with its link to `principal` as its partial, in one transaction
    // as the module stores it (the database refuses a period inside another left unlinked at
    // commit); returns its key.
    long long apuracaoParcial(long long principal, const Periodo& periodo);
    // An ICMS adjustment item of "other debits" on the settlement (gives ICMS to pay).
    void outroDebito(long long id, const std::string& valor);

    // Creates the list window and shows it (FormShow runs).
    settlement::TF_ApuracaoIcmsIPI& abreLista();
    settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe();
    // Opens the list's current row in the detail window (B_Altera), shown, runs `acao` on it
    // and leaves it without saving.
    void noDetalhe(const std::function<void(settlement::TF_ApuracaoIcmsIPIDetalhe&)>& acao);
    // Moves the list to the row with this key.
    void posiciona(long long id);

    // The error windows shown so far and the text of the last one.
    int errosMostrados() const;
    QString ultimoErro() const;
    // Every error raised to the error window so far, one a line.
    std::string erros() const;
    // The information and warning texts shown so far.
    std::vector<QString> mensagens() const;

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;

private:
    settlement::TF_ApuracaoIcmsIPI* m_lista = nullptr;
    std::vector<std::string> m_erros;
};

}
