// The partial settlement window driven through the dialog service over the demo month: a new
// partial refused as the whole period, then saved with its link and computed; the save and
// the link stored or rolled back together; the delete refused while a payable is paid (the
// database as it was) and done with its dependents otherwise.

#include "../detalhe/detalhe_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/tab_pages.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/db_combo_box.hpp"
#include "platform/ui/db_edit.hpp"
#include "platform/ui/db_lookup_combo_box.hpp"
#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/apuracao_icms_ipi_detalhe_apuracao_parcial.hpp"
#include "settlement/grade_paineis.hpp"
#include "tests/support/demo_data.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace parcialtest {
namespace {

using settlement::TF_ApuracaoIcmsIPIDetalheApuracaoParcial;

// Row 2 is the principal that these tests work under. The accountant's data and the history key
// are copied from row 1, so without that row the SELECT yields nothing and no principal is
// inserted. The last day is the first day plus one month minus one day: for April, 1 May minus a
// day gives 30 April, whatever the month's length.
constexpr char SqlNovoMes[] = R"(INSERT INTO telva_fis.apuracao_icms
  (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, nome_contador, cpf_contador, crc_contador,
   atividade_preponderante, tipo_escrituracao, id_historico_icms)
SELECT 2, 1, 'P', date_trunc('month', LOCALTIMESTAMP(0)),
       date_trunc('month', LOCALTIMESTAMP(0)) + INTERVAL '1 month' - INTERVAL '1 day', nome_contador, cpf_contador,
       crc_contador, atividade_preponderante, tipo_escrituracao, id_historico_icms
  FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 1)";

// Fixture with the detail window open on principal 2 and its partials tab in front. Tests act on
// the window's own buttons and queries, then check the result with SQL.
class JanelaParcial : public detalhetest::DetalheTest {
protected:
    JanelaParcial()
    {
        // The order matters: the new month is copied from a row of the demo data, and the
        // principal must be stored before the window is opened on it.
        testsupport::applyDemoData(host);
        exec(SqlNovoMes);
        abreJanela(1, 2);
        janela->PageControl1->setCurrentWidget(janela->TabApuracaoParcial);
    }

    TF_ApuracaoIcmsIPIDetalheApuracaoParcial& parcial() { return *janela->F_ApuracaoParcial; }

    // Days after the principal's first day, as the row's date field takes them.
    db::Variant dia(int depois)
    {
        // The count starts at zero and periods include both ends, so dia(9) is the tenth day and
        // dia(4) the fifth. It reads the list's current row, which must still be the principal.
        return db::Variant(db::DateTime(lista->MainTable.fieldByName("data_inicial").asDateTime().days() + depois));
    }

    // The principal is saved on its own before a partial: its row is left out.
    std::string estado()
    {
        // One hash over the full text of the rows, so a change to any column of the rows covered
        // shows up. Each aggregate is ordered by key, since an update may otherwise change the
        // order in which rows are read. An empty table aggregates to NULL, which concat_ws skips.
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
    // The handler plays the user inside the modal window, so it has to be registered before the
    // click below that opens it; its return value is the window's result.
    user->onModal([&](QWidget& w) {
        auto& janelaParcial = static_cast<TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w);
        janelaParcial.show();
        QApplication::processEvents();
        db::Query& p = *janela->Q_ApuracaoParcial;
        // The new row already has its key while the window is open. It is kept outside the handler
        // because the checks after closing look the row up by it.
        idParcial = p.fieldByName("id_apuracao_icms").asInteger();
        // A new partial opens with an all-zero summary.
        EXPECT_EQ(janelaParcial.QryResumo->fieldByName("valor_imposto_icms_debito").asCurrency(), db::Currency());
        // The period is still the one the window proposed, the principal's whole month, so this
        // first save is the one refused.
        janelaParcial.B_Grava->click();
        // Days 1 to 10 no longer match the whole month. B_Grava is not clicked again, so the row
        // and link found below were not stored by a second save click.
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
    // Stops the test before front() is called on an empty list, and prints the errors and the
    // number of modal windows to show how far the flow got.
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
    // The period refusal is read from messages() and does not count here: the single error is the
    // one about the payment data.
    EXPECT_EQ(erros().front().toStdString(),
              "Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.");
    EXPECT_EQ(scalar("SELECT imposto_recolher FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id), "0.00");
    // COALESCE turns a missing user into an empty string, so a row that was never stamped fails
    // this check. The stamp is there although the payment check refused afterwards.
    EXPECT_NE(scalar("SELECT COALESCE(usuario_apuracao, '') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id), "");
    // The IPI row has no key of its own: it shares the partial's.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = " + id), "1");
    EXPECT_EQ(scalar("SELECT codigo_empresa || ':' || nome_contador FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id),
              scalar("SELECT codigo_empresa || ':' || nome_contador FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2"));
}

TEST_F(JanelaParcial, ThePartialAndItsLinkAreStoredTogetherOrNotAtAll)
{
    // The failure is raised only by the insert of the link. The partial's own insert does not fire
    // this trigger, so a partial stored without its link would be left behind and change the hash.
    exec("CREATE FUNCTION telva_fis.falha_ligacao() RETURNS trigger LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'Falha simulada'; END $$");
    exec("CREATE TRIGGER falha BEFORE INSERT ON telva_fis.relacionamento_apuracao_icms"
         " FOR EACH ROW EXECUTE FUNCTION telva_fis.falha_ligacao()");
    // Taken before the window opens, so that it holds no trace of the attempt.
    const std::string antes = estado();
    user->onModal([&](QWidget& w) {
        auto& janelaParcial = static_cast<TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w);
        janelaParcial.show();
        QApplication::processEvents();
        // Five days instead of the whole month: the period must pass the whole-period check for
        // the save to get as far as the link.
        janela->Q_ApuracaoParcial->fieldByName("data_final").setValue(dia(4));
        janelaParcial.B_Grava->click();
        // The user's values stay for another try.
        EXPECT_TRUE(janela->Q_ApuracaoParcial->editing());
        return ui::ModalResult::Cancel;
    });
    janela->B_IncluiApuracaoParcial->click();
    ASSERT_FALSE(erros().isEmpty());
    // Only the trigger's own text is looked for, as the message shown may carry more around it.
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
    // The payable hangs from the partial by id_apuracao_icms = 10, and its payment date is what
    // makes it paid. Its number 7001 ties the cost row below to it.
    exec("INSERT INTO telva_fin.titulo_pagar (chave, numero_titulo, sequencial_titulo_pagar, id_apuracao_icms, valor,"
         " data_pagamento) VALUES (900, 'ICMS-10', 7001, 10, 150, LOCALTIMESTAMP(0))");
    exec("INSERT INTO telva_fin.custo_titulo_pagar VALUES (1, 7001, 1, 150)");
    // The rows were written by SQL, behind the window's open query. Leaving the tab and coming
    // back reopens it; otherwise the grid would have no partial to delete.
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    janela->PageControl1->setCurrentWidget(janela->TabApuracaoParcial);
    ASSERT_EQ(janela->Q_ApuracaoParcial->recordCount(), 1);
    const std::string antes = estado();
    // The answer to the confirmation must be waiting before the click. Each click on delete uses
    // one, so the second attempt queues its own.
    user->queueAnswer(ui::ModalResult::Yes);
    janela->B_ExcluiApuracaoParcial->click();
    ASSERT_FALSE(erros().isEmpty());
    EXPECT_TRUE(erros().back().contains(QStringLiteral("já foi pago ou contabilizado"))) << erros().back().toStdString();
    EXPECT_EQ(estado(), antes);

    // Clearing the date removes the reason for the refusal, and the same click must now go
    // through.
    exec("UPDATE telva_fin.titulo_pagar SET data_pagamento = NULL");
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    janela->PageControl1->setCurrentWidget(janela->TabApuracaoParcial);
    user->queueAnswer(ui::ModalResult::Yes);
    janela->B_ExcluiApuracaoParcial->click();
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fin.titulo_pagar WHERE chave = 900"), "0");
    // Counted without a filter: the table must end up empty, as must the links below.
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fin.custo_titulo_pagar"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM telva_fis.relacionamento_apuracao_icms"), "0");
}


// Adds two partials side by side, days 1 to 5 and days 6 to 10 of the principal's month, with
// amounts chosen so that each footer sum can be told apart.
class GradeParciais : public JanelaParcial {
protected:
    GradeParciais()
    {
        const std::string d0 = dataMais(0), d4 = dataMais(4), d5 = dataMais(5), d9 = dataMais(9);
        // Qualified because the fixture's parcial() without arguments hides the base class's
        // function of the same name, which stores a partial.
        DetalheTest::parcial(10, 2, d0, d4);
        DetalheTest::parcial(11, 2, d5, d9);
        exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 1000.50, total_debito = 180, valor_entrada = 7,"
             " total_credito = 1, saldo_devedor = 179, deducao = 0, imposto_recolher = 10 WHERE id_apuracao_icms = 10");
        // The debit above one million makes the footer show two thousands separators.
        exec("UPDATE telva_fis.apuracao_icms SET valor_saida = 2000.25, total_debito = 1234567.89, valor_entrada = 3,"
             " total_credito = 2, saldo_devedor = 20.5, deducao = 0.5, imposto_recolher = 20.5"
             " WHERE id_apuracao_icms = 11");
        // The tab reopens the partials each time it is shown.
        janela->PageControl1->setCurrentWidget(janela->TabSheet4);
        janela->PageControl1->setCurrentWidget(janela->TabApuracaoParcial);
    }

    std::string dataMais(int dias)
    {
        // The database does the date arithmetic from the principal's first day, and to_char leaves
        // the plain date: dataMais(4) gives the fifth of the month.
        return scalar("SELECT to_char(data_inicial + INTERVAL '" + std::to_string(dias) +
                      " days', 'YYYY-MM-DD') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 2");
    }
};

TEST_F(GradeParciais, ShowsItsColumnsSumsTheAmountsAndOpensThePartialOnADoubleClick)
{
    ui::DataGrid& grade = *janela->cxGridApuracaoParcial;
    ASSERT_EQ(janela->Q_ApuracaoParcial->recordCount(), 2);
    QStringList legendas;
    QStringList rodape;
    const auto colunas = grade.columns();
    // footerText takes the index among all columns, hidden ones included, so the loop counts them
    // too and only leaves them out of the lists. Caption and footer thus stay paired.
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (!colunas[i].visible)
            continue;
        legendas << colunas[i].caption;
        rodape << grade.footerText(int(i));
    }
    EXPECT_EQ(legendas, (QStringList{"Código", "Tipo", "Data Inicial", "Data Final", "Valor Saída", "Total Débito",
                                     "Valor Entrada", "Total Crédito", "Saldo Devedor", "Dedução", "Imposto Recolher",
                                     "Estado"}));
    // The sums of the two rows: 1000.50 + 2000.25 = 3000.75 and 180 + 1234567.89 = 1234747.89,
    // down to 10 + 20.5 = 30.50. Columns without a sum have an empty footer.
    EXPECT_EQ(rodape, (QStringList{"", "", "", "", "3.000,75", "1.234.747,89", "10,00", "3,00", "199,50", "0,50",
                                   "30,50", ""}));

    // A double click on the second partial opens it for change in the partial window.
    ASSERT_TRUE(janela->Q_ApuracaoParcial->locate("id_apuracao_icms", {db::Variant(11)}));
    const std::vector<int> linhas = grade.selectedRows();
    ASSERT_EQ(linhas.size(), 1u);
    // Starting values that no opened partial would give: if the double click opens nothing, both
    // checks below fail.
    int aberta = 0;
    db::DataSetState estado = db::DataSetState::Inactive;
    user->onModal([&](QWidget&) {
        aberta = janela->Q_ApuracaoParcial->fieldByName("id_apuracao_icms").asInteger();
        // Read while the window is open, since the state after a cancelled close says nothing
        // about how it was opened.
        estado = janela->Q_ApuracaoParcial->state();
        return ui::ModalResult::Cancel;
    });
    // The signal is sent directly, without a mouse event, for the row that locate selected.
    emit grade.doubleClicked(grade.model()->index(linhas.front(), 0));
    EXPECT_EQ(aberta, 11);
    EXPECT_EQ(estado, db::DataSetState::Edit);
    EXPECT_TRUE(erros().isEmpty()) << erros().join('\n').toStdString();
}

// The partial window over a stored partial: the summary's and the state pages' "Detalhes" open
// the adjustment list of their tax and kind for the partial (the state row's key on the state
// pages), a state page has one panel per state row headed by its state in white on teal, and
// under a closed principal the payment controls are entered only once an amount is to pay.
TEST_F(GradeParciais, OpenersStatePagesAndPaymentControlsFollowThePartial)
{
    exec("INSERT INTO telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida)"
         " VALUES (60, 10, 'SP', 0)");
    // A closed principal leaves the payment data to the amounts: nothing to pay on the closed
    // partial's own ICMS nor on its state row yet.
    exec("UPDATE telva_fis.apuracao_icms SET data_fechamento = LOCALTIMESTAMP(0), usuario_fechamento = 'OUTRO'"
         " WHERE id_apuracao_icms = 10");
    // The update above closes row 10 only. On the principal's side nothing is changed in the
    // database, just the caption of this button.
    janela->btnReabrir->setText(QStringLiteral("Reabrir"));
    janela->PageControl1->setCurrentWidget(janela->TabSheet4);
    janela->PageControl1->setCurrentWidget(janela->TabApuracaoParcial);
    ASSERT_TRUE(janela->Q_ApuracaoParcial->locate("id_apuracao_icms", {db::Variant(10)}));
    // What each adjustment list was opened with, copied by value because the checks run after the
    // lists have closed.
    struct Aberta {
        QString tipo, detalhe;
        int id = 0, parcial = 0;
    };
    std::vector<Aberta> abertas;
    // Within this test the name hides the fixture's lista. The cast to a reference throws if the
    // window opened is not the adjustment list.
    auto lista = [&](QWidget& w) {
        auto& l = dynamic_cast<settlement::TF_ApuracaoICMSCadHistorico&>(w);
        abertas.push_back({l.vTipo, l.detalhe(), l.idApuracao(), l.vParcial});
        return ui::ModalResult::Cancel;
    };
    QString titulo;
    QColor fundo, letra;
    std::vector<bool> antes, depois;
    user->onModal([&](QWidget& w) {
        auto& p = static_cast<TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w);
        p.show();
        QApplication::processEvents();
        // Own ICMS first, then ICMS-ST: obligation code and revenue code of each. isEnabled is
        // also false when a parent widget is disabled, so a disabled panel counts.
        const auto controles = [&p] {
            std::vector<bool> e;
            for (QWidget* c : std::initializer_list<QWidget*>{p.rcbCodigoObrigacaoIcms, p.dbeCodigoReceita,
                                                              p.rcbCodigoObrigacaoSt, p.dbeCodigoReceitaSt})
                e.push_back(c->isEnabled());
            return e;
        };
        EXPECT_EQ(p.dcgICMSST->quantidadePaineis(), 1);
        // Without a panel the title stays empty and the comparison with "SP" fails further down,
        // instead of a null pointer being followed here.
        if (QWidget* painel = p.dcgICMSST->painel(0)) {
            // Direct children only, so that labels deeper inside the panel are not mistaken for
            // its heading.
            const QList<QLabel*> rotulos = painel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
            if (!rotulos.isEmpty()) {
                titulo = rotulos.front()->text();
                fundo = rotulos.front()->palette().color(QPalette::Window);
                letra = rotulos.front()->palette().color(QPalette::WindowText);
            }
        }
        // Has to come before the state row gets its amount, as it is the "nothing to pay" half of
        // the comparison.
        antes = controles();
        // Each link opens its list on top of this window and returns once that list is cancelled,
        // so the three are recorded in the order ICMS, IPI, ST.
        emit p.Label15->linkActivated(QStringLiteral("#"));
        emit p.Label17->linkActivated(QStringLiteral("#"));
        emit p.lblDetalheDebitosST->linkActivated(QStringLiteral("#"));
        exec("UPDATE telva_fis.apuracao_icms_st SET valor_saida = 100 WHERE id_apuracao_icms_st = 60");
        // The amount was changed by SQL, so the window has to refresh its summaries before the
        // controls can follow. Only the state row changed, and all four controls are expected to
        // be enabled.
        p.AtualizaResumosParcial();
        depois = controles();
        return ui::ModalResult::Cancel;
    });
    // One handler for each of the three links, queued behind the partial window's own, which is
    // used first when the click below opens that window.
    user->onModal(lista);
    user->onModal(lista);
    user->onModal(lista);
    janela->B_ModificaApuracaoParcial->click();

    EXPECT_TRUE(erros().isEmpty()) << erros().join('\n').toStdString();
    EXPECT_EQ(titulo, "SP");
    EXPECT_EQ(fundo, QColor(0, 128, 128));
    EXPECT_EQ(letra, QColor(Qt::white));
    // Four values are required, so this also fails if the handler never ran and the list stayed
    // empty.
    EXPECT_EQ(antes, std::vector<bool>(4, false));
    EXPECT_EQ(depois, std::vector<bool>(4, true));
    ASSERT_EQ(abertas.size(), 3u);
    EXPECT_EQ(abertas[0].tipo + "|" + abertas[0].detalhe, QString::fromUtf8("ICMS|Outros Débitos - ICMS"));
    EXPECT_EQ(abertas[1].tipo + "|" + abertas[1].detalhe, QString::fromUtf8("IPI|Outros Débitos - IPI"));
    EXPECT_EQ(abertas[2].tipo + "|" + abertas[2].detalhe, QString::fromUtf8("ST|Outros Débitos - ICMS ST"));
    EXPECT_EQ(abertas[0].id, 10);
    EXPECT_EQ(abertas[1].id, 10);
    // The state page passes the key of its state row, 60, where the two summary links pass the
    // partial's key, 10.
    EXPECT_EQ(abertas[2].id, 60);
    for (const Aberta& a : abertas)
        EXPECT_EQ(a.parcial, 1) << a.detalhe.toStdString();
}
}
}
