// Every search the detail window opens, on the demo database: the accounting office by its
// button and by F3 in its edit. Each must open its query and list the demo's entities.

#include "detalhe_fixture.hpp"

#include "framework/pesquisa_global5.hpp"
#include "platform/ui/db_edit.hpp"
#include "tests/support/demo_data.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <functional>

namespace detalhetest {
namespace {

class Pesquisas : public DetalheTest {
protected:
    Pesquisas()
    {
        testsupport::applyDemoData(host);
        // The demo month still open, as "&Novo" leaves it.
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
             " crc_contador) SELECT 2, 1, 'P', m, m + INTERVAL '1 month' - INTERVAL '1 day', 'CRC'"
             " FROM (SELECT date_trunc('month', LOCALTIMESTAMP(0)) AS m) x");
    }

    // Opens a search by `abre` and returns how many rows its list showed; the user cancels.
    int linhasDaPesquisa(const std::function<void()>& abre)
    {
        int linhas = -1;
        user->onModal([&](QWidget& janelaPesquisa) {
            if (auto* pesquisa = dynamic_cast<framework::TF_PesquisaGlobal5*>(&janelaPesquisa))
                linhas = pesquisa->Query.active() ? pesquisa->Query.recordCount() : -1;
            return ui::ModalResult::Cancel;
        });
        abre();
        QApplication::processEvents();
        return linhas;
    }
};

TEST_F(Pesquisas, AccountingOfficeSearchOpensByItsButtonAndByF3)
{
    abreJanela(1, 2);
    ASSERT_NE(janela, nullptr);
    const int entidades = std::stoi(scalar("SELECT count(*) FROM telva_ven.entidade"));
    ASSERT_GT(entidades, 0);

    EXPECT_EQ(linhasDaPesquisa([this] { janela->b_entidade->click(); }), entidades);
    EXPECT_EQ(linhasDaPesquisa([this] {
                  janela->edtEscritorioContabilidade->setFocus();
                  QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
                  QApplication::sendEvent(janela->edtEscritorioContabilidade, &f3);
              }),
              entidades);
    EXPECT_TRUE(erros().isEmpty()) << erros().join('\n').toStdString();
}

}
}
