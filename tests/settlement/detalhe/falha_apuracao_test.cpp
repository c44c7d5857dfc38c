// A computation of the demo month that fails midway: the summaries show what the database
// holds afterwards, not the figures of the steps that were rolled back.

#include "detalhe_fixture.hpp"

#include "platform/ui/tab_pages.hpp"

#include "tests/support/demo_data.hpp"

#include <QApplication>
#include <QPushButton>

namespace detalhetest {
namespace {

// Adds to the demo data a settlement 2 for the current month, not yet computed, copying its
// options from settlement 1.
class FalhaApuracao : public DetalheTest {
protected:
    FalhaApuracao()
    {
        // The demo data has to come first, as the insert selects from its settlement 1. The period
        // runs from the first day of the current month to the day before the next one: in a 30-day
        // month, from the 1st to the 30th.
        testsupport::applyDemoData(host);
        // The demo month as "&Novo" leaves it, with the options of the month before.
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,"
             " nome_contador, cpf_contador, crc_contador, id_entidade_escritorio, atividade_preponderante,"
             " tipo_escrituracao, gera_registro_c197, saida_credito_registro_e110, saida_registro_e111,"
             " devolucao_saida_credito_e110, devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms)"
             " SELECT 2, 1, 'P', m, m + INTERVAL '1 month' - INTERVAL '1 day', nome_contador, cpf_contador,"
             " crc_contador, id_entidade_escritorio, atividade_preponderante, tipo_escrituracao, gera_registro_c197,"
             " saida_credito_registro_e110, saida_registro_e111, devolucao_saida_credito_e110,"
             " devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms"
             " FROM telva_fis.apuracao_icms, (SELECT date_trunc('month', LOCALTIMESTAMP(0)) AS m) x"
             " WHERE id_apuracao_icms = 1");
    }

    // Gives an empty text for a closed or empty summary, so a summary that vanished shows as a
    // plain mismatch instead of an error on reading the field.
    std::string valor(db::Query* resumo, const char* coluna)
    {
        return resumo->active() && !resumo->isEmpty() ? resumo->fieldByName(coluna).asCurrency().toString() : "";
    }
};

// Computes once for reference figures, changes the inputs, makes a later step fail and expects the
// reference figures again.
TEST_F(FalhaApuracao, EverySummaryShowsWhatTheDatabaseHolds)
{
    abreJanela(1, 2);
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    janela->btnApurar->click();
    QApplication::processEvents();
    ASSERT_TRUE(erros().isEmpty()) << erros().join('\n').toStdString();
    ASSERT_EQ(valor(janela->Q_ResumoFundeinfra, "valor"), "1980");
    // Kept as texts to compare with after the failure; unlike Fundeinfra, these two are not tied
    // to a fixed figure.
    const std::string fundersul = valor(janela->Q_ResumoFundersul, "valor");
    const std::string icms = valor(janela->QryResumo, "imposto_recolher_icms");

    // Twice the Fundeinfra rate and twice the Fundersul, then the DIFAL step fails.
    exec("UPDATE telva_ven.categoria_ajustes_efd SET percentual = 3.30");
    // With the inputs doubled, a summary still holding the failed run's figures would differ from
    // the reference: Fundeinfra would read 3960 instead of 1980.
    exec("UPDATE telva_nfe.item_nota SET valor_fundersul = 2 * valor_fundersul WHERE valor_fundersul > 0");
    // Replaces the function under the same signature, so the computation calls it as usual and
    // gets the exception.
    exec("CREATE OR REPLACE FUNCTION pkg_apuracao_difal.apurar_difal(p_id_apuracao_icms numeric) RETURNS void"
         " LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Falha simulada'; END $$");
    janela->btnApurar->click();
    QApplication::processEvents();

    // The list was empty after the first run, so this single error belongs to the second.
    ASSERT_EQ(erros().size(), 1);
    EXPECT_EQ(valor(janela->Q_ResumoFundeinfra, "valor"), "1980");
    EXPECT_EQ(valor(janela->Q_ResumoFundersul, "valor"), fundersul);
    EXPECT_EQ(valor(janela->QryResumo, "imposto_recolher_icms"), icms);
    // Asks the table itself, so that the grids are known to agree with stored rows and not merely
    // with what they showed before. The column keeps two decimals, hence 1980.00 here and 1980
    // above.
    EXPECT_EQ(scalar("SELECT sum(valor) FROM telva_fis.apuracao_icms_item WHERE id_apuracao_icms = 2 AND origem = 'I'"),
              "1980.00");
}

}
}
