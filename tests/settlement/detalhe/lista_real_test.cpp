// The detail window inside the module, opened by the real settlement list: it binds itself
// to the list's row and company, and "&Altera" shows the period.

#include "detalhe_fixture.hpp"

#include "platform/ui/application.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/snapshot.hpp"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace detalhetest {
namespace {

// The settlement belongs to company 10. Company 11 repeats its CNPJ, state registration and state,
// and the consolidated box is expected to be visible.
class ListaReal : public DetalheTest {
protected:
    ListaReal()
    {
        exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, cnpj, inscricao_estadual, uf)"
             " VALUES (10, 'Alfa', '11222333000181', '283456787', 'SC'), (11, 'Alfa Filial', '11222333000181', '283456787', 'SC')");
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
             " ano, mes, crc_contador) VALUES (500, 10, 'P', '2024-03-01', '2024-03-31', 2024, 3, 'CRC-9')");
    }
};

TEST_F(ListaReal, AlteraShowsTheListsRowInTheDetailWindow)
{
    lista = new settlement::TF_ApuracaoIcmsIPI(&ui::Application::owner());
    // The global is set before show(), and right after it the detail window must already exist,
    // before anything is clicked.
    settlement::F_ApuracaoIcmsIPI = lista;
    lista->show();
    ASSERT_TRUE(settlement::F_ApuracaoIcmsIPIDetalhe);
    ASSERT_TRUE(lista->MainTable.locate("id_apuracao_icms", {db::Variant(500)}));
    bool mostrada = false;
    // Registered before the click, because the modal window opens within it. The checks run inside
    // this handler, and `mostrada` proves that it ran: without it, a click that opened nothing
    // would pass.
    user->onModal([&](QWidget&) {
        settlement::TF_ApuracaoIcmsIPIDetalhe& janela = *settlement::F_ApuracaoIcmsIPIDetalhe;
        // isVisible() below is true only once the window itself is shown.
        janela.show();
        mostrada = true;
        // Compares addresses: the window works on the list's own dataset, not on a second query of
        // the same row.
        EXPECT_EQ(janela.MainTable, &lista->MainTable);
        EXPECT_EQ(janela.edtIdApuracao->text(), "500");
        EXPECT_EQ(janela.edtCrcContador->text(), "CRC-9");
        EXPECT_TRUE(janela.GpB_ApuracaoConsolidada->isVisible());
        EXPECT_EQ(janela.btnReabrir->text(), "Fechar");
        ui::saveSnapshot(janela, QStringLiteral(SHOTS_DIR "/detalhe/lista-real.png"));
        janela.hide();
        return ui::ModalResult::Cancel;
    });
    lista->B_Altera->click();
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(erros().isEmpty()) << erros().join('\n').toStdString();
}

}
}
