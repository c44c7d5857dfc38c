/*
 * Prepares a database, a loaded module and one window for each test, and drives that window as a
 * user would. The constructor binds the module to `host` and fills the tables through that same
 * connection, so abre() must come after it and before digitaESai() or foto(), which both use
 * `janela`. Input is simulated by moving the focus and then running the event loop through
 * processa().
 */
#include "tests/efd/layout_017_018/window_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/snapshot.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace efdtest {

JanelaEFD316::JanelaEFD316()
{
    shell::CarregaModulo();
    shell::DBSync(host);
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf) VALUES"
         " (1, 'COMERCIO TESTE LTDA', '11222333000181', '283456787', 'MS'),"
         " (2, 'OUTRA EMPRESA LTDA', '99888777000100', '281111111', 'MS'),"
         " (3, 'MATRIZ TESTE LTDA', '11222333000262', '282222222', 'MS')");
    exec("INSERT INTO telva_fis.filial (id_filial, codigo_empresa, codigo_empresa_filial) VALUES (1, 3, 1)");
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final)"
         " VALUES (10, 1, '2024-01-01', '2024-01-31')");
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa)"
         " VALUES (100, 1, '1.1.01', 'ESTOQUE DE MERCADORIAS', 1),"
         " (101, 1, '1.1.02', 'ESTOQUE ANTIGO', 0),"
         " (102, 2, '2.1.01', 'ESTOQUE DA OUTRA', 1),"
         " (103, 3, '3.1.01', 'ESTOQUE DA MATRIZ', 1)");
    // No column list is given, so the values follow the table's column order and a new column
    // there affects this insert.
    exec("INSERT INTO telva_ven.tabela_preco VALUES (501, 5, 'TABELA VAREJO', 0), (502, 6, 'TABELA ANTIGA', 1)");
}

JanelaEFD316::~JanelaEFD316()
{
    // The window must go while the module is still loaded. Left to the destruction of members, it
    // would outlive this whole body.
    janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

efd::TF_ExportacaoEFD316& JanelaEFD316::abre(const db::Variant& conta)
{
    // The path is passed with blanks around it, so the window has to trim it for the file to
    // appear at `arquivo`.
    janela = std::make_unique<efd::TF_ExportacaoEFD316>(nullptr, Empresa, Apuracao, 1, data(1, 1, 2024),
                                                         data(31, 1, 2024), "  " + arquivo + " ", conta);
    // `vigencia` is read at each call, so a test may set it even after abre().
    janela->DataVigenciaBlocoK = [this] { return vigencia; };
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    processa();
    return *janela;
}

void JanelaEFD316::digitaESai(QWidget& edit, const QString& text)
{
    edit.setFocus();
    processa();
    // The cast is unchecked: `edit` must really be a QLineEdit.
    static_cast<QLineEdit&>(edit).setText(text);
    janela->cxRadioGroup1->button(0)->setFocus();
    processa();
}

void JanelaEFD316::processa()
{
    // Handling one event may post others, hence several passes.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void JanelaEFD316::foto(const QString& name)
{
    ui::saveSnapshot(*janela, QStringLiteral(SHOTS_DIR "/efd316_") + name + ".png");
}

}
