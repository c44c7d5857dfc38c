// The partial settlement window driven through the dialog service over the demo month: a new
// partial refused as the whole period, then saved with its link and computed; the save and
// the link stored or rolled back together; the delete refused while a payable is paid (the
// database as it was) and done with its dependents otherwise.

#include "../detalhe/detalhe_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/apuracao_icms_ipi_detalhe_apuracao_parcial.hpp"
#include "tests/support/demo_data.hpp"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace parcialtest {
namespace {

using settlement::TF_ApuracaoIcmsIPIDetalheApuracaoParcial;

constexpr char SqlNovoMes[] = R"(INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, nome_contador, cpf_contador, crc_contador,
   atividade_preponderante, tipo_escrituracao, id_historico_icms)
SELECT 2, 1, 'P', date_trunc('month', LOCALTIMESTAMP(0)),
       date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 month' - INTERVAL '1 day', nome_contador, cpf_contador,
       crc_contador, atividade_preponderante, tipo_escrituracao, id_historico_icms
  FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 1)";

class JanelaParcial : public detalhetest::DetalheTest {
protected:
    JanelaParcial()
    {
        testsupport::applyDemoData(host);
        exec(SqlNovoMes);
        abreJanela(1, 2);
        janela->PageControl1->setCurrentWidget(janela->TabApuracaoParcial);
    }

    TF_ApuracaoIcmsIPIDetalheApuracaoParcial& parcial() { return *janela->F_ApuracaoParcial; }

    // Days after the principal's first day, as the row's date field takes them.
    db::Variant dia(int depois)
    {
        return db::Variant(db::DateTime(lista->MainTable.fieldByName("data_inicial").asDateTime().days() + depois));
    }

    // The principal is saved on its own before a partial: its row is left out.
    std::string estado()
    {
        return scalar(R"(SELECT md5(concat_ws('#',
          (SELECT string_agg(a::text, '|' ORDER BY id_apuracao_icms) FROM telva_fis.apuracao_icms a WHERE id_apuracao_icms <> 2),
          (SELECT string_agg(r::text, '|' ORDER BY id_relacionamento_apuracao) FROM telva_fis.relacionamento_apuracao_icms r),
          (SELECT string_agg(t::text, '|' ORDER BY chave) FROM telva_fin.titulo_pagar t),
          (SELECT string_agg(i::text, '|' ORDER BY id_apuracao_icms_item) FROM telva_fis.apuracao_icms_item i))))");
    }
};

TEST_F(JanelaParcial, ANewPartialIsRefusedAsTheWholePeriodThenStoredWithItsLinkAndComputed)
{
    int idParcial = 0;
    user->onModal([&](QWidget& w) {
        auto& janelaParcial = static_cast<TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w);
        janelaParcial.show();
        QApplication::processEvents();
        db::Query& p = *janela->Q_ApuracaoParcial;
        idParcial = p.fieldByName("id_apuracao_icms").asInteger();
        // A new partial opens with an all-zero summary.
        EXPECT_EQ(janelaParcial.QryResumo->fieldByName("valor_imposto_icms_debito").asCurrency(), db::Currency());
        janelaParcial.B_Grava->click();
        p.fieldByName("data_final").setValue(dia(9));
        janelaParcial.btnApurar->click();
        QApplication::processEvents();
        ui::saveSnapshot(janelaParcial, QStringLiteral(SHOTS_DIR "/parcial/parcial.png"));
        return ui::ModalResult::Ok;
    });
    janela->B_IncluiApuracaoParcial->click();
    // The new row, shown from the cache, has the state column of the query's rule.
    ASSERT_TRUE(janela->Q_ApuracaoParcial->locate("id_apuracao_icms", {db::Variant(idParcial)}));
    EXPECT_EQ(janela->Q_ApuracaoParcial->fieldByName("estado").asString(), " <Todos>");
    ASSERT_GE(user->messages().size(), 1u) << erros().join('\n').toStdString() << user->modalRuns().size();
    EXPECT_EQ(user->messages().front().text.toStdString(),
              "Não é permitido informar um período parcial que seja igual ao da Apuração Principal! Por favor, verifique!");
    const std::string id = std::to_string(idParcial);
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.relacionamento_apuracao_icms WHERE id_apuracao_icms_parcial = " + id +
                     " AND id_apuracao_icms_principal = 2"),
              "1");
    // Computed and stored, then refused for the missing payment data of own ICMS: the row
    // keeps the totals of the summary shown before this computation.
    ASSERT_EQ(erros().size(), 1);
    EXPECT_EQ(erros().front().toStdString(),
              "Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.");
    EXPECT_EQ(scalar("SELECT imposto_recolher FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id), "0.00");
    EXPECT_NE(scalar("SELECT COALESCE(usuario_apuracao, '') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id), "");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = " + id), "1");
    EXPECT_EQ(scalar("SELECT codigo_empresa || ':' || nome_contador FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id),
              scalar("SELECT codigo_empresa || ':' || nome_contador FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2"));
}

TEST_F(JanelaParcial, ThePartialAndItsLinkAreStoredTogetherOrNotAtAll)
{
    exec("CREATE FUNCTION telva_fis.falha_ligacao() RETURNS trigger LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'Falha simulada'; END $$");
    exec("CREATE TRIGGER falha BEFORE INSERT ON telva_fis.relacionamento_apuracao_icms"
         " FOR EACH ROW EXECUTE FUNCTION telva_fis.falha_ligacao()");
    const std::string antes = estado();
    user->onModal([&](QWidget& w) {
        auto& janelaParcial = static_cast<TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w);
        janelaParcial.show();
        QApplication::processEvents();
        janela->Q_ApuracaoParcial->fieldByName("data_final").setValue(dia(4));
        janelaParcial.B_Grava->click();
        // The user's values stay for another try.
        EXPECT_TRUE(janela->Q_ApuracaoParcial->editing());
        return ui::ModalResult::Cancel;
    });
    janela->B_IncluiApuracaoParcial->click();
    ASSERT_FALSE(erros().isEmpty());
    EXPECT_TRUE(erros().back().contains(QStringLiteral("Falha simulada")));
    EXPECT_EQ(estado(), antes);
}

TEST_F(JanelaParcial, DeletingIsRefusedWhileThePayableIsPaidAndOtherwiseTakesItsDependents)
{
    // The partial and its link in one transaction, as the window saves them.
    exec("BEGIN; INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
         " SELECT 10, 1, 'P', data_inicial, data_inicial + INTERVAL '9 days' FROM telva_fis.apuracao_icms"
         " WHERE id_apuracao_icms = 2;"
         " INSERT INTO telva_fis.relacionamento_apuracao_icms"
         " VALUES (nextval('telva_fis.sq_relaciona_apuracao_icms'), 2, 10);"
         " COMMIT");
    exec("INSERT INTO telva_fin.titulo_pagar (chave, numero_titulo, sequencial_titulo_pagar, id_apuracao_icms, valor,"
         " data_pagamento) VALUES (900, 'ICMS-10', 7001, 10, 150, LOCALTIMESTAMP(0))");
    exec("INSERT INTO telva_fin.custo_titulo_pagar VALUES (1, 7001, 1, 150)");
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    janela->PageControl1->setCurrentWidget(janela->TabApuracaoParcial);
    ASSERT_EQ(janela->Q_ApuracaoParcial->recordCount(), 1);
    const std::string antes = estado();
    user->queueAnswer(ui::ModalResult::Yes);
    janela->B_ExcluiApuracaoParcial->click();
    ASSERT_FALSE(erros().isEmpty());
    EXPECT_TRUE(erros().back().contains(QStringLiteral("já foi pago ou contabilizado"))) << erros().back().toStdString();
    EXPECT_EQ(estado(), antes);

    exec("UPDATE telva_fin.titulo_pagar SET data_pagamento = NULL");
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    janela->PageControl1->setCurrentWidget(janela->TabApuracaoParcial);
    user->queueAnswer(ui::ModalResult::Yes);
    janela->B_ExcluiApuracaoParcial->click();
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fin.titulo_pagar WHERE chave = 900"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fin.custo_titulo_pagar"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.relacionamento_apuracao_icms"), "0");
}

}
}
