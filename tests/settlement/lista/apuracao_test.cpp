// "&Apurar": the order of the database steps, the IPI row written between them, the one
// transaction that a failure rolls back, and the second click that is dropped.
// The computing routines are replaced in the test's database by stand-ins that log their
// calls, so the test sees the module's side of the contract only.

#include "lista_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/snapshot.hpp"
#include "platform/ui/tab_pages.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include <gmock/gmock.h>

#include "platform/ui/exception_hook.hpp"

#include <QPushButton>
#include <QToolButton>
#include <QTimer>

namespace listatest {
namespace {

// A database routine to replace: its name with the schema in front, and its parameter list as SQL
// text. PostgreSQL replaces a function only when the argument types match, otherwise it adds an
// overload beside it, and it refuses to rename parameters. The list therefore has to follow the
// real signature.
struct Rotina {
    const char* nome;
    const char* parametros;
};

// Each list must contain `p_id_apuracao_icms`, since the common body refers to it. The order here
// is only the order of creation; the order of the calls is read from the log.
constexpr Rotina Rotinas[] = {
    {"pkg_apuracao_icms.apurar_feef",
     "codigo_empresa numeric, p_data_inicio timestamp, p_data_fim timestamp, p_id_apuracao_icms numeric,"
     " p_id_apuracao_parcial numeric, p_consolidar_empresa_cnpj numeric"},
    {"pkg_apuracao_icms.apurar_fundersul",
     "codigo_empresa numeric, p_data_inicio timestamp, p_data_fim timestamp, p_id_apuracao_icms numeric,"
     " p_id_apuracao_parcial numeric, p_consolidar_empresa_cnpj numeric"},
    {"pkg_apuracao_icms.apurar_fundeinfra",
     "codigo_empresa numeric, p_data_inicio timestamp, p_data_fim timestamp, p_id_apuracao_icms numeric,"
     " p_id_apuracao_parcial numeric, p_data_vencimento timestamp"},
    {"pkg_apuracao_icms_st.apurar_icms_st", "p_id_apuracao_icms numeric"},
    {"pkg_apuracao_difal.apurar_difal", "p_id_apuracao_icms numeric"},
    {"pkg_apuracao_icms.gerar_apuracao_icms",
     "p_codigo_empresa numeric, p_data_inicio timestamp, p_data_final timestamp, p_id_apuracao_icms numeric,"
     " p_id_apuracao_parcial numeric, p_consolidar_empresa_cnpj numeric"},
};

class Apuracao : public ListaTest {
protected:
    // Each stand-in logs its name and whether the settlement's IPI row exists at that moment;
    // the one named `falha` raises after logging.
    void substituiRotinas(const std::string& falha = {})
    {
        // The serial column records the order of the calls. The table is created without a guard,
        // so a test may call this helper once, before the computation starts.
        exec("CREATE TABLE telva.teste_chamada (ordem serial, rotina text)");
        for (const Rotina& rotina : Rotinas) {
            const std::string nome = rotina.nome;
            // Drops the schema: "pkg_apuracao_difal.apurar_difal" becomes "apurar_difal". `falha`
            // is compared with this short form, so a name given with its schema would match
            // nothing and no step would fail.
            const std::string curto = nome.substr(nome.find('.') + 1);
            // The log entry is written inside the caller's transaction and vanishes if that is
            // rolled back. With the IPI row present, the entry for the ST step reads
            // "apurar_icms_st:1", and without it "apurar_icms_st:0".
            exec("CREATE OR REPLACE FUNCTION " + nome + "(" + rotina.parametros +
                 ") RETURNS void LANGUAGE plpgsql AS $$ BEGIN"
                 " INSERT INTO telva.teste_chamada (rotina) SELECT '" + curto + ":' || count(*)"
                 " FROM telva_fis.apuracao_ipi WHERE id_apuracao_ipi = p_id_apuracao_icms;" +
                 (curto == falha ? " RAISE EXCEPTION 'Falha simulada em " + curto + "';" : std::string()) +
                 " END $$");
        }
    }

    // Joins the logged calls with blanks in the order they were made. string_agg over no rows
    // gives NULL, which COALESCE turns into an empty text, so "nothing called" and "everything
    // rolled back" both read as "".
    std::string chamadas()
    {
        return committed("SELECT COALESCE(string_agg(rotina, ' ' ORDER BY ordem), '') FROM telva.teste_chamada");
    }

    // `expressao` is pasted into the SELECT as it stands, so a caller can join several columns
    // with concat_ws and compare them in one go.
    std::string armazenado(long long id, const std::string& expressao)
    {
        return committed("SELECT " + expressao + " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " +
                         std::to_string(id));
    }
};

// The dates are pasted into TIMESTAMP literals, and the first four characters of `inicio` also
// serve as the expected year. They must therefore be written year first.
struct CasoOrdem {
    const char* nome;
    const char* inicio;
    const char* fim;
    const char* chamadas;
};

class OrdemApuracao : public Apuracao, public testing::WithParamInterface<CasoOrdem> {};

TEST_P(OrdemApuracao, CallsTheStepsInOrderAndWritesTheIpiRowBeforeTheStStep)
{
    const CasoOrdem& caso = GetParam();
    substituiRotinas();
    const long long id = apuracao({.inicio = std::string("TIMESTAMP '") + caso.inicio + "'",
                                   .fim = std::string("TIMESTAMP '") + caso.fim + "'"});
    // With the return box left ticked, the returns history would be asked for and the save could
    // stop before the routines are reached.
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    auto& lista = abreLista();
    posiciona(id);
    // Starts as a value the test does not accept, so a callback that never ran would fail the
    // check for Edit.
    db::DataSetState estado = db::DataSetState::Inactive;

    noDetalhe([&](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        janela.btnApurar->click();
        // Read while the window is still open, since closing it may change the state of the
        // dataset.
        estado = lista.MainTable.state();
        ui::saveSnapshot(janela, shotPath(QStringLiteral("apuracao-%1.png").arg(caso.nome)));
    });

    EXPECT_EQ(errosMostrados(), 0) << erros();
    // One comparison covers the order, a missing call, an extra call and the moment of the IPI
    // row. The 0 of the first steps and the 1 from apurar_icms_st on place that write between
    // apurar_fundeinfra and the ST step.
    EXPECT_EQ(chamadas(), caso.chamadas);
    EXPECT_EQ(estado, db::DataSetState::Edit);
    // The database builds the expected text too, so booleans and numbers are formatted alike on
    // both sides. For March 2024 it is the user's name in capitals followed by "|t|2024|3".
    EXPECT_EQ(armazenado(id, "concat_ws('|', usuario_apuracao, data_apuracao IS NOT NULL, ano, mes)"),
              committed(std::string("SELECT concat_ws('|', upper(current_user), true, extract(year FROM TIMESTAMP '") +
                        caso.inicio + "'), extract(month FROM TIMESTAMP '" + caso.inicio + "'))"));
    // Without a WHERE clause, a second IPI row would add a line to the result. The date of
    // computation on this row must carry no time of day, which the comparison with date_trunc
    // checks.
    EXPECT_EQ(committed("SELECT concat_ws('|', codigo_empresa, imposto_recolher, ano, data_apuracao = "
                        "date_trunc('day', data_apuracao)) FROM telva_fis.apuracao_ipi"),
              "10|0.00|" + std::string(caso.inicio).substr(0, 4) + "|t");
}

// The cases sit on both sides of the limit: apurar_fundersul is called for March 2019 and for a
// much later period, but not for February 2019. Leaving it out must not disturb the order of the
// others.
INSTANTIATE_TEST_SUITE_P(
    Lista, OrdemApuracao,
    testing::Values(CasoOrdem{"fundersul", "2024-03-01", "2024-03-31",
                              "apurar_feef:0 apurar_fundersul:0 apurar_fundeinfra:0 apurar_icms_st:1 apurar_difal:1 "
                              "gerar_apuracao_icms:1"},
                    CasoOrdem{"fundersul_desde_marco_2019", "2019-03-01", "2019-03-31",
                              "apurar_feef:0 apurar_fundersul:0 apurar_fundeinfra:0 apurar_icms_st:1 apurar_difal:1 "
                              "gerar_apuracao_icms:1"},
                    CasoOrdem{"sem_fundersul_antes_de_marco_2019", "2019-02-01", "2019-02-28",
                              "apurar_feef:0 apurar_fundeinfra:0 apurar_icms_st:1 apurar_difal:1 gerar_apuracao_icms:1"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Apuracao, IpiDeductionLargerThanTheBalanceGivesANegativeIpiToPay)
{
    substituiRotinas();
    const long long id = apuracao({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'"});
    const std::string chave = std::to_string(id);
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    // The IPI row already exists under the settlement's own key, with the deduction hanging from
    // it. The computation has to fill this row in, not insert another one.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) VALUES (" + chave + ", 10)");
    exec("INSERT INTO telva_fis.historico_ipi VALUES (7, 'Dedução IPI', 'E', 0)");
    exec("INSERT INTO telva_fis.apuracao_ipi_item VALUES (1, " + chave + ", 7, NULL, 7.5, NULL)");
    abreLista();
    posiciona(id);

    noDetalhe([](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        janela.btnApurar->click();
        ui::saveSnapshot(janela, shotPath("apuracao-ipi-negativo.png"));
    });

    EXPECT_EQ(errosMostrados(), 0) << erros();
    // No documents, no balance: 0 - 7.50.
    EXPECT_EQ(committed("SELECT concat_ws('|', imposto_recolher, deducao, saldo_devedor) FROM telva_fis.apuracao_ipi"),
              "-7.50|7.50|0.00");
}

TEST_F(Apuracao, FailureInTheMiddleRollsEverythingBackAndKeepsWhatTheUserTyped)
{
    // apurar_difal is the fifth step of a March 2024 computation. By then four calls are logged
    // and the IPI row is written, so there is something to roll back.
    substituiRotinas("apurar_difal");
    const long long id = apuracao({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'"});
    // The stored name differs from the one typed below, so the checks can tell the database's
    // value from the screen's.
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0, nome_contador = 'Antigo'");
    auto& lista = abreLista();
    posiciona(id);
    db::DataSetState estado = db::DataSetState::Inactive;
    std::string digitado, carimbo;

    noDetalhe([&](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        // Typed but not yet saved when the button is clicked, so the computation has to save it
        // within its own transaction.
        lista.MainTable.fieldByName("nome_contador").setAsString("Fulano Digitado");
        janela.btnApurar->click();
        estado = lista.MainTable.state();
        digitado = lista.MainTable.fieldByName("nome_contador").asString();
        carimbo = lista.MainTable.fieldByName("usuario_apuracao").asString();
        ui::saveSnapshot(janela, shotPath("apuracao-falha.png"));
    });

    EXPECT_EQ(errosMostrados(), 1) << erros();
    EXPECT_THAT(ultimoErro().toStdString(), testing::HasSubstr("Falha simulada em apurar_difal"));
    // The log is empty although the routines did run: their entries went back with the
    // transaction, as did the IPI row.
    EXPECT_EQ(chamadas(), "");
    EXPECT_EQ(committed("SELECT count(*) FROM telva_fis.apuracao_ipi"), "0");
    // The stored row must look as it did before the click: the old name and no stamp of a
    // computation.
    EXPECT_EQ(armazenado(id, "concat_ws('|', nome_contador, usuario_apuracao IS NULL, data_apuracao IS NULL)"),
              "Antigo|t|t");
    // The screen keeps the user's work but not the computation's: the row is still being edited
    // and holds the typed name, while the user stamp set on the way is blank again.
    EXPECT_EQ(estado, db::DataSetState::Edit);
    EXPECT_EQ(digitado, "Fulano Digitado");
    EXPECT_EQ(carimbo, "");
}

TEST_F(Apuracao, ClosedPeriodIsNotComputed)
{
    substituiRotinas();
    const long long id =
        apuracao({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'", .fechado = true});
    abreLista();
    posiciona(id);

    noDetalhe([](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        // The button is disabled for a closed period; the handler itself refuses too.
        EXPECT_FALSE(janela.btnApurar->isEnabled());
        // click() does nothing on a disabled button, so the handler is called directly to reach
        // its own check.
        ui::guarded([&janela] { janela.btnApurarClick(); });
        ui::saveSnapshot(janela, shotPath("apuracao-periodo-fechado.png"));
    });

    EXPECT_EQ(chamadas(), "");
    // The whole list is compared, so a second message would fail the test, and the text must match
    // up to its last blank.
    EXPECT_EQ(mensagens(), std::vector<QString>{QString::fromUtf8(
                               "Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! ")});
}

TEST_F(Apuracao, SecondClickWhileTheComputationRunsIsDropped)
{
    substituiRotinas();
    const long long id = apuracao({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'"});
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    abreLista();
    posiciona(id);

    noDetalhe([](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        // Delivered while the first computation processes the window's pending events.
        QTimer::singleShot(0, &janela, [&janela] { janela.btnApurarClick(); });
        janela.btnApurar->click();
        ui::saveSnapshot(janela, shotPath("apuracao-segundo-clique.png"));
    });

    EXPECT_EQ(errosMostrados(), 0) << erros();
    // Six entries are one run of the six routines; a second run would have made them twelve.
    EXPECT_EQ(committed("SELECT count(*) FROM telva.teste_chamada"), "6");
}

// A new row computed before it was ever saved: the failing step takes the row's insert back
// with everything else; the row stays on screen and a second computation stores it once.
TEST_F(Apuracao, NewRowFailingMidwayIsNotStoredAndComputesLater)
{
    substituiRotinas("apurar_difal");
    auto& lista = abreLista();
    std::string estados;
    // Registered before "&Novo" is clicked, because that click opens the detail window and the
    // callback runs while it is up.
    user->onModal([&](QWidget&) {
        // The closing and saving checks ask for the accountant's CRC, so the new row needs one. It
        // also serves to recognise the row later.
        lista.MainTable.fieldByName("crc_contador").setAsString("CRC-NOVO");
        lista.MainTable.fieldByName("devolucao_saida_debito_e110").setAsInteger(0);
        detalhe().btnApurar->click();
        // Counted between the two computations, since the second one stores what must be absent
        // here. The CRC is read from the row on screen, which has to survive the rollback.
        estados = committed("SELECT concat_ws('|', (SELECT count(*) FROM telva_fis.apuracao_icms),"
                            " (SELECT count(*) FROM telva_fis.apuracao_icms_item),"
                            " (SELECT count(*) FROM telva_fis.apuracao_ipi))") +
                  "|" + lista.MainTable.fieldByName("crc_contador").asString();
        // Takes the failure away for the second attempt. The parameter keeps its name because
        // PostgreSQL would otherwise refuse to replace the function. The new body writes no log
        // entry, so this test does not look at the log.
        exec("CREATE OR REPLACE FUNCTION pkg_apuracao_difal.apurar_difal(p_id_apuracao_icms numeric) RETURNS void"
             " LANGUAGE sql AS $$ SELECT $$");
        detalhe().btnApurar->click();
        // Leaving with Cancel must not undo the second computation: the checks below still find
        // its rows.
        return ui::ModalResult::Cancel;
    });

    lista.B_Novo->click();

    EXPECT_EQ(estados, "0|0|0|CRC-NOVO");
    EXPECT_EQ(errosMostrados(), 1) << erros();
    // The codes of all the rows are joined, so a row stored twice would show as
    // "CRC-NOVO,CRC-NOVO".
    EXPECT_EQ(committed("SELECT string_agg(crc_contador, ',') FROM telva_fis.apuracao_icms"), "CRC-NOVO");
    EXPECT_EQ(committed("SELECT count(*) FROM telva_fis.apuracao_ipi"), "1");
}

// After "&Apurar" the CAT 66 comparison is read again whenever its page is shown, also when
// it was not open yet.
TEST_F(Apuracao, ReopensTheCat66QueriesAfterTheComputation)
{
    substituiRotinas();
    const long long id = apuracao({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'"});
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    abreLista();
    posiciona(id);
    bool abertas = false;

    noDetalhe([&](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        // The page is made visible by hand, since the queries are read again only when it is
        // shown.
        janela.pgDebitos->setPageVisible(janela.TabS_DebitoPortariaCAT->objectName(), true);
        for (db::Query* cat : {janela.Qr_CreditoPortariaCAT, janela.Qr_DebitoPortariaCAT}) {
            // The statement is swapped for a count of the logged calls, which dates the reading: 6
            // means the query was opened after the last routine, and a reading taken earlier would
            // give less. Both queries are closed so that the computation has to open them.
            cat->setSql("SELECT count(*) AS chamadas FROM telva.teste_chamada");
            cat->close();
        }
        janela.btnApurar->click();
        // The field is read last, after both queries are known to be open.
        abertas = janela.Qr_CreditoPortariaCAT->active() && janela.Qr_DebitoPortariaCAT->active() &&
                  janela.Qr_DebitoPortariaCAT->fieldByName("chamadas").asInteger() == 6;
    });

    EXPECT_EQ(errosMostrados(), 0) << erros();
    EXPECT_TRUE(abertas);
}

}
}
