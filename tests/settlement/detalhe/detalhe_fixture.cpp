/*
 * Brings the module up on a connection the test holds, inserts rows on it and drives the
 * settlement list until its detail window stands over a chosen row. The constructor loads the
 * module, hands it the connection and then hooks the error handler; the destructor takes down the
 * list, the module and the application, and resets the handler last. abreJanela builds on
 * abreLista, which creates the list on the first call and reuses it afterwards.
 */
#include "detalhe_fixture.hpp"

#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/snapshot.hpp"
#include "shell/datamodule_library.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"

#include <QApplication>

#include <memory>

namespace detalhetest {

DetalheTest::DetalheTest()
{
    shell::CarregaModulo();
    shell::DBSync(host);
    // Every error that reaches the error window, as raised, for the test's messages.
    auto janelaDeErro = std::make_shared<ui::ExceptionHandler>();
    *janelaDeErro = ui::setExceptionHandler([this, janelaDeErro](const std::exception& error) {
        // The previous handler is known only when setExceptionHandler returns, after this lambda
        // was built, so the lambda holds a shared pointer and reads the handler through it when an
        // error arrives.
        m_erros << QString::fromUtf8(error.what());
        (*janelaDeErro)(error);
    });
}

DetalheTest::~DetalheTest()
{
    // Still null in a test that did not open the list. It is deleted before LibExit and the
    // application shutdown because its owner belongs to the application.
    if (lista) {
        lista->hide();
        delete lista;
    }
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

db::Database& DetalheTest::Database1()
{
    return shell::DataModule_Library->Database1;
}

void DetalheTest::empresa(int codigo, const std::string& uf, const std::string& cnpj, const std::string& ie,
                          const std::string& vigenciaBlocoK)
{
    // An empty vigenciaBlocoK goes in as an unquoted NULL, a given one as a quoted date.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf,"
         " data_vigencia_bloco_k) VALUES (" + std::to_string(codigo) + ", 'Empresa " + std::to_string(codigo) +
         "', '" + cnpj + "', '" + ie + "', '" + uf + "', " +
         (vigenciaBlocoK.empty() ? std::string("NULL") : "'" + vigenciaBlocoK + "'") + ")");
}

void DetalheTest::apuracao(int id, int codigoEmpresa, const std::string& inicio, const std::string& fim, bool fechada)
{
    // Year and month are derived from the start, so '2024-03-01' stores 2024 and 3. A closed row
    // gets a closing user and the end date at 18:00; an open one gets NULL in both columns.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
         " ano, mes, crc_contador, nome_contador, usuario_fechamento, data_fechamento) VALUES (" +
         std::to_string(id) + ", " + std::to_string(codigoEmpresa) + ", 'P', '" + inicio + "', '" + fim +
         "', extract(year FROM DATE '" + inicio + "'), extract(month FROM DATE '" + inicio +
         "'), 'CRC-1', 'Contador', " + (fechada ? "'FECHOU', '" + fim + " 18:00'" : std::string("NULL, NULL")) + ")");
}

void DetalheTest::parcial(int id, int principal, const std::string& inicio, const std::string& fim)
{
    exec("BEGIN");
    // The company is copied from the principal, so both rows of the link belong to the same one.
    apuracao(id, std::stoi(scalar("SELECT codigo_empresa FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " +
                                  std::to_string(principal))),
             inicio, fim);
    exec("INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (nextval('telva_fis.sq_relaciona_apuracao_icms'), " +
         std::to_string(principal) + ", " + std::to_string(id) + ")");
    exec("COMMIT");
}

void DetalheTest::historico(int id, char tipo, int estorno, int extraApuracao)
{
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, extra_apuracao, efd_gia)"
         " VALUES (" + std::to_string(id) + ", 'Histórico " + std::to_string(id) + "', '" + std::string(1, tipo) +
         "', " + std::to_string(estorno) + ", " + std::to_string(extraApuracao) + ", 1)");
}

void DetalheTest::abreLista(int codigoEmpresa)
{
    if (!lista) {
        lista = new settlement::TF_ApuracaoIcmsIPI(&ui::Application::owner());
        lista->show();
        QApplication::processEvents();
        janela = settlement::F_ApuracaoIcmsIPIDetalhe.data();
        ASSERT_NE(janela, nullptr);
    }
    // abreJanela leaves its row in editing, so a second call has to drop that edit before the
    // company moves.
    if (lista->MainTable.state() != db::DataSetState::Browse && lista->MainTable.active())
        lista->MainTable.cancel();
    // The company box moves QryEmpresa; the list follows the company.
    ASSERT_TRUE(lista->QryEmpresa.locate("codigo_empresa", {db::Variant(codigoEmpresa)})) << codigoEmpresa;
}

void DetalheTest::abreJanela(int codigoEmpresa, int id)
{
    abreLista(codigoEmpresa);
    ASSERT_TRUE(lista->MainTable.locate("id_apuracao_icms", {db::Variant(id)})) << id;
    // Showing a visible window does nothing in Qt; hiding it first makes the show below a real
    // one, with the row already in editing.
    janela->hide();
    lista->MainTable.edit();
    janela->show();
    QApplication::processEvents();
}

void DetalheTest::foto(const QString& nome)
{
    // expandedTo takes the larger value per dimension: a window of 1000 x 1200 becomes 1280 x
    // 1200.
    janela->resize(janela->size().expandedTo(QSize(1280, 1100)));
    QApplication::processEvents();
    ui::saveSnapshot(*janela, QStringLiteral(SHOTS_DIR "/detalhe/") + nome + QStringLiteral(".png"));
}

}
