#pragma once

// The detail window inside the module as the host loads it: start-up block, DBSync on a
// connection the test holds, the real settlement list over it (which creates the detail
// window and binds it to its row), rows inserted in one line each, and a test dialog service
// that stands for the user.

#include "platform/db/database.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <string>

namespace detalhetest {

class DetalheTest : public testing::Test {
protected:
    DetalheTest();
    ~DetalheTest() override;

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }

    // A company; companies that share cnpj and ie are consolidated.
    void empresa(int codigo, const std::string& uf, const std::string& cnpj = "11222333000181",
                 const std::string& ie = "283000000", const std::string& vigenciaBlocoK = "");
    // A settlement row; dates as 'yyyy-mm-dd'.
    void apuracao(int id, int codigoEmpresa, const std::string& inicio, const std::string& fim,
                  bool fechada = false);
    // A partial settlement row of the principal's company and its link, stored in one
    // transaction as the module stores them: a period inside another left unlinked at commit
    // is refused.
    void parcial(int id, int principal, const std::string& inicio, const std::string& fim);
    void historico(int id, char tipo, int estorno, int extraApuracao = 0);

    // Opens the settlement list (once) on the company; its detail window becomes `janela`.
    void abreLista(int codigoEmpresa);
    // The list on the company, the row `id` in editing and the detail window shown over it.
    void abreJanela(int codigoEmpresa, int id);
    // The errors raised to the error window so far.
    QStringList erros() const { return m_erros; }
    void foto(const QString& nome);
    db::Database& Database1();

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    settlement::TF_ApuracaoIcmsIPI* lista = nullptr;
    settlement::TF_ApuracaoIcmsIPIDetalhe* janela = nullptr;

private:
    QStringList m_erros;
};

}
