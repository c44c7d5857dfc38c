/*
 * Builds the database rows and windows that the settlement list tests share, and lets them work
 * the windows as a user would. The constructor inserts the master data and starts the module; a
 * test then adds its periods, opens the list with abreLista, selects a row with posiciona and acts
 * on the detail window from a modal handler. Results are read back either from the windows or
 * through committed, which uses a connection of its own. The errors raised on the way are
 * collected in m_erros, and the destructor takes the windows down before the module.
 */
#include "lista_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "module/dbsync.hpp"
#include "shell/erro.hpp"
#include "module/lifecycle.hpp"

#include <QPlainTextEdit>

#include <memory>
#include <QToolButton>

namespace listatest {

QString shotPath(const QString& name)
{
    return QStringLiteral(SHOTS_DIR "/lista/") + name;
}

ListaTest::ListaTest()
{
    // Two companies of one CNPJ and state registration (a consolidation group) and another.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf, tipo_pessoa)"
         " VALUES (10, 'Alfa Alimentos Ltda', '11222333000181', '283456787', 'MS', 'J'),"
         "        (11, 'Alfa Alimentos Filial', '11222333000181', '283456787', 'MS', 'J'),"
         "        (20, 'Beta Comércio Ltda', '44555666000199', '110042490114', 'SP', 'J')");
    exec("INSERT INTO telva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES"
         " (500, 500, 'Escritório Contábil Ativo'), (501, 501, 'Escritório Inativo'), (502, 502, 'Só Cliente')");
    // Entity 502 is left out on purpose, so that there is one office with an active supplier, one
    // with an inactive supplier and one with none.
    exec("INSERT INTO telva_mat.fornecedor (codigo_fornecedor, id_entidade, situacao) VALUES (1, 500, 'A'), (2, 501, 'I')");
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) VALUES"
         " (1, 'Devolução de saídas com crédito presumido', 'D', 0),"
         " (2, 'Outros créditos', 'C', 0),"
         " (3, 'Estorno de débito', 'D', 1)");
    shell::CarregaModulo();
    shell::DBSync(host);
    // Every error that reaches the error window, as raised, for the test's messages.
    auto janelaDeErro = std::make_shared<ui::ExceptionHandler>();
    *janelaDeErro = ui::setExceptionHandler([this, janelaDeErro](const std::exception& error) {
        // Records the error first and then passes it to the handler that was installed before.
        // That handler is known only once setExceptionHandler returns, after this lambda has been
        // built, so both share it through the pointer.
        m_erros.push_back(error.what());
        (*janelaDeErro)(error);
    });
}

ListaTest::~ListaTest()
{
    // The list is deleted while the module is still running; a test that never opened it has
    // nothing to remove.
    if (m_lista) {
        m_lista->hide();
        delete m_lista;
    }
    shell::LibExit();
    ui::Application::shutdown();
    // The installed handler captures this fixture and must not be called once it is gone.
    ui::setExceptionHandler({});
}

// Opens a new connection for each call, so it sees only what has been committed and not what the
// program's own transaction still holds.
std::string ListaTest::committed(const std::string& sql)
{
    testsupport::Connection other(database.connect());
    return testsupport::scalar(other, sql);
}

// The dates in periodo are SQL expressions and go into the statement unquoted; a plain date text
// would not work. Year and month are taken from the start, so a period from 1 March to 15 April
// counts as March.
long long ListaTest::apuracao(const Periodo& periodo)
{
    // The key is drawn first so that it can be both inserted and returned.
    const std::string id = scalar("SELECT nextval('telva_fis.sq_apuracao_icms')");
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
         " ano, mes, crc_contador, data_apuracao, usuario_fechamento, data_fechamento) VALUES (" +
         id + ", " + std::to_string(periodo.empresa) + ", 'P', " + periodo.inicio + ", " + periodo.fim +
         ", extract(year FROM " + periodo.inicio + "), extract(month FROM " + periodo.inicio + "), 'CRC-1', " +
         periodo.dataApuracao + ", " + (periodo.fechado ? "'OUTRO'" : "NULL") + ", " +
         (periodo.fechado ? periodo.dataFechamento : "NULL") + ")");
    return std::stoll(id);
}

// The principal must already exist. The partial and its link are committed together, so no other
// connection ever finds the partial without its principal.
long long ListaTest::apuracaoParcial(long long principal, const Periodo& periodo)
{
    exec("BEGIN");
    const long long parcial = apuracao(periodo);
    exec("INSERT INTO telva_fis.relacionamento_apuracao_icms VALUES (nextval('telva_fis.sq_relaciona_apuracao_icms'), " +
         std::to_string(principal) + ", " + std::to_string(parcial) + ")");
    exec("COMMIT");
    return parcial;
}

void ListaTest::outroDebito(long long id, const std::string& valor)
{
    // Every call shares history 90, so from the second call on the insert finds it there and does
    // nothing.
    exec("INSERT INTO telva_fis.historico_icms (id_historico_icms, descricao, tipo, estorno)"
         " VALUES (90, 'Outros débitos', 'D', 0) ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
         " valor, origem) VALUES (nextval('telva_fis.sq_apuracao_icms_item'), " + std::to_string(id) + ", 90, " +
         valor + ", 'M')");
}

// Call it once per test, after the rows are prepared: m_lista keeps one window, and the destructor
// deletes only that one.
settlement::TF_ApuracaoIcmsIPI& ListaTest::abreLista()
{
    m_lista = new settlement::TF_ApuracaoIcmsIPI(&ui::Application::owner());
    settlement::F_ApuracaoIcmsIPI = m_lista;
    m_lista->show();
    return *m_lista;
}

// Needs the detail window to exist, which is why tests call it from inside a modal handler.
settlement::TF_ApuracaoIcmsIPIDetalhe& ListaTest::detalhe()
{
    return *settlement::F_ApuracaoIcmsIPIDetalhe;
}

// Needs an open list with the wanted row selected. acao runs before the click returns, so it may
// capture the caller's locals by reference.
void ListaTest::noDetalhe(const std::function<void(settlement::TF_ApuracaoIcmsIPIDetalhe&)>& acao)
{
    user->onModal([&](QWidget&) {
        detalhe().show();
        acao(detalhe());
        detalhe().hide();
        return ui::ModalResult::Cancel;
    });
    m_lista->B_Altera->click();
}

void ListaTest::posiciona(long long id)
{
    // A failed ASSERT leaves only this function: the test is marked as failed but goes on with
    // whatever row is current.
    ASSERT_TRUE(m_lista->MainTable.locate("id_apuracao_icms", {db::Variant(id)}));
}

std::string ListaTest::erros() const
{
    std::string all;
    for (const std::string& e : m_erros)
        all += e + "\n";
    return all;
}

// Counts how often the error window was run, including runs that are already closed, whereas
// m_erros holds what was raised.
int ListaTest::errosMostrados() const
{
    int count = 0;
    for (const auto& run : user->modalRuns())
        if (run.objectName == QStringLiteral("F_Erro"))
            ++count;
    return count;
}

QString ListaTest::ultimoErro() const
{
    // Gives an empty text when no error window exists.
    return shell::F_Erro ? shell::F_Erro->Memo1->toPlainText() : QString();
}

std::vector<QString> ListaTest::mensagens() const
{
    std::vector<QString> texts;
    for (const auto& message : user->messages())
        texts.push_back(message.text);
    return texts;
}

}
