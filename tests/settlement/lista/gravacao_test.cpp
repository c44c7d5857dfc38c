// The checks before a settlement row is saved, one refusal at a time, and the saves that pass.

#include "lista_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/snapshot.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"
#include "settlement/apuracao_icms_ipi_sql.hpp"

#include <QToolButton>

#include <chrono>
#include <thread>
#include <vector>

namespace listatest {
namespace {

// Holds SQL text, not a date: it is pasted into the bounds of a Periodo and the database works it
// out, so the prepared rows follow the server's clock and not the clock of the machine that runs
// the test.
const std::string MesAtual = "date_trunc('month', LOCALTIMESTAMP(0))";

// One refused save. prepara runs before the list is opened, preenche runs while the detail window
// is modal and just before B_Grava is clicked, and mensagem with tipo is the single message
// expected afterwards.
struct CasoGravacao {
    const char* nome;
    // Rows the test needs; returns the key of the row to change, 0 to create a new one.
    std::function<long long(ListaTest&)> prepara;
    std::function<void(db::Query&)> preenche;
    const char* mensagem;
    ui::MessageKind tipo = ui::MessageKind::Information;
};

// Gives the lambdas in Casos a public way to insert periods. They receive a plain ListaTest&, so
// they cast it down to this class; the cast holds because the test that runs them is derived from
// it.
class TestaGravacao : public ListaTest {
public:
    long long cria(const Periodo& periodo) { return apuracao(periodo); }
};

// The key 0 sends the test through B_Novo instead of B_Altera.
long long nenhuma(ListaTest&)
{
    return 0;
}

// Gets a row past the check on the accountant's crc, so that a case can reach a later one.
void comCrc(db::Query& row)
{
    row.fieldByName("crc_contador").setAsString("MS-1");
}

// The ids come from the ListaTest constructor: 1 is a debit that is not a reversal and passes, 2
// is a credit, 3 is a debit marked as a reversal, and 999 is not inserted.
void comHistorico(db::Query& row, int id)
{
    comCrc(row);
    row.fieldByName("id_historico_icms").setAsInteger(id);
}

// The test accepts exactly one message per case, so a case must fill in whatever the checks before
// its own one ask for. When a check is added or moved, the cases behind it need their preenche
// adjusted.
const CasoGravacao Casos[] = {
    {"crc_vazio", nenhuma, [](db::Query&) {}, "É obrigatório informar o crc do contador! Verifique!"},
    {"escritorio_inativo", nenhuma,
     [](db::Query& row) {
         comCrc(row);
         // Entity 501 has a supplier row, but with situacao 'I'.
         row.fieldByName("id_entidade_escritorio").setAsInteger(501);
     },
     "Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!"},
    {"escritorio_sem_fornecedor", nenhuma,
     [](db::Query& row) {
         comCrc(row);
         // Entity 502 has no supplier row at all and ends in the same message as the inactive
         // supplier.
         row.fieldByName("id_entidade_escritorio").setAsInteger(502);
     },
     "Escritório de Contabilidade não cadastrado como fornecedor. Por favor verifique!"},
    // The current month is taken by a row that runs over two months: the month after its
    // start is the current one again.
    {"periodo_ocupado",
     [](ListaTest& t) {
         // With today in May 2024 the row runs from 1 April to 31 May: the month start plus one
         // month is 1 June, less one day is 31 May. The new row starts on 1 May and so falls
         // inside it.
         static_cast<TestaGravacao&>(t).cria({.inicio = "(" + MesAtual + " - INTERVAL '1 month')",
                                              .fim = "(" + MesAtual + " + INTERVAL '1 month' - INTERVAL '1 day')"});
         // Returns 0 and not the key from cria, because the case is about a new row meeting this
         // one.
         return 0LL;
     },
     comCrc, "Existem apurações no período informado, Verifique!"},
    {"historico_vazio", nenhuma, comCrc, "O Histórico da Devoluções de Saída deve ser informado.",
     ui::MessageKind::Warning},
    {"historico_inexistente", nenhuma, [](db::Query& row) { comHistorico(row, 999); },
     "Código Histórico 999 inválido ou não cadastrado.", ui::MessageKind::Warning},
    {"historico_credito", nenhuma, [](db::Query& row) { comHistorico(row, 2); },
     "Atenção! O Histórico \"Outros créditos\" Não é do tipo \"Débito\".", ui::MessageKind::Warning},
    {"historico_estorno", nenhuma, [](db::Query& row) { comHistorico(row, 3); },
     "Atenção! O Histórico \"Estorno de débito\" Não pode ser do tipo \"Estorno\".", ui::MessageKind::Warning},
    // A saved row of layout 014 (2020) with the industrial activity needs its classification.
    {"classificacao_014",
     [](ListaTest& t) {
         return static_cast<TestaGravacao&>(t).cria({.inicio = "TIMESTAMP '2020-05-01'", .fim = "TIMESTAMP '2020-05-31'"});
     },
     [](db::Query& row) { comHistorico(row, 1); },
     "A Classificação Estabecimento não foi informada. Por favor verifique!"},
    // Moving a saved row to a month that another period takes is refused like a new row.
    {"datas_alteradas_sobrepoem",
     [](ListaTest& t) {
         auto& self = static_cast<TestaGravacao&>(t);
         // This row only occupies March. The April row below is the one whose key is returned, and
         // preenche then moves it to 1 to 31 March, onto this one.
         self.cria({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'"});
         return self.cria({.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-30'"});
     },
     [](db::Query& row) {
         comHistorico(row, 1);
         row.fieldByName("data_inicial").setAsString("01/03/2024");
         row.fieldByName("data_final").setAsString("31/03/2024");
     },
     "Existem apurações no período informado, Verifique!"},
};

class Gravacao : public TestaGravacao, public testing::WithParamInterface<CasoGravacao> {};

// Runs one case from preparation to refusal and then checks three things: the message, the dataset
// state at the moment of refusal, and that the table is as it was before.
TEST_P(Gravacao, RefusesWithItsMessageAndKeepsTheRowInEditing)
{
    const CasoGravacao& caso = GetParam();
    const long long id = caso.prepara(*this);
    // The row count and the latest start date together show both an added row and a moved one. In
    // datas_alteradas_sobrepoem a wrongly stored change would keep the count at 2 but pull the
    // latest start from April back to March. COALESCE is needed because max over an empty table is
    // null, and joining null would lose the count too.
    const std::string antes = committed("SELECT count(*) || '/' || COALESCE(max(data_inicial)::text, '') "
                                        "FROM telva_fis.apuracao_icms");
    auto& lista = abreLista();
    if (id)
        posiciona(id);
    db::DataSetState estado = db::DataSetState::Inactive;
    bool aberta = false;
    // The handler has to be in place before a button is clicked, since it runs inside that click
    // while the detail window is open. The state is read here, straight after B_Grava, because
    // returning Cancel ends the editing that the test wants to see.
    user->onModal([&](QWidget&) {
        caso.preenche(lista.MainTable);
        detalhe().B_Grava->click();
        estado = lista.MainTable.state();
        aberta = true;
        ui::saveSnapshot(lista, shotPath(QStringLiteral("gravacao-%1.png").arg(caso.nome)));
        return ui::ModalResult::Cancel;
    });

    if (id)
        lista.B_Altera->click();
    else
        lista.B_Novo->click();

    // Without this check a window that never opened would show up only as a missing message or a
    // wrong state.
    ASSERT_TRUE(aberta);
    // Must stay an ASSERT: the next lines index the first message, which an empty list does not
    // have.
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->messages()[0].text, QString::fromUtf8(caso.mensagem));
    EXPECT_EQ(user->messages()[0].kind, caso.tipo);
    // A refusal must leave the user's input open for correction, as Edit for a saved row and
    // Insert for a new one.
    EXPECT_EQ(estado, id ? db::DataSetState::Edit : db::DataSetState::Insert);
    EXPECT_EQ(committed("SELECT count(*) || '/' || COALESCE(max(data_inicial)::text, '') FROM telva_fis.apuracao_icms"),
              antes);
    // The refusal has to arrive as a message and not as an exception in the error window.
    EXPECT_EQ(errosMostrados(), 0) << erros();
}

// nome becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lista, Gravacao, testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ListaTest, ValidNewRowIsStoredWithItsYearMonthAndDefaults)
{
    auto& lista = abreLista();
    user->onModal([&](QWidget&) {
        comHistorico(lista.MainTable, 1);
        // Entity 500 is the one with an active supplier row, so the office check passes.
        lista.MainTable.fieldByName("id_entidade_escritorio").setAsInteger(500);
        detalhe().B_Grava->click();
        return ui::ModalResult::Ok;
    });

    lista.B_Novo->click();

    EXPECT_TRUE(user->messages().empty());
    // The comparisons are made in SQL and come back as t or f. concat_ws skips null arguments, so
    // a default that was not stored shortens the text and fails the comparison; for the same
    // reason codigo_conta_contabil is tested with IS NULL instead of being listed itself.
    EXPECT_EQ(committed("SELECT concat_ws('|', ano = extract(year FROM LOCALTIMESTAMP), mes = extract(month FROM "
                        "LOCALTIMESTAMP), data_inicial = date_trunc('month', LOCALTIMESTAMP(0)), tipo, crc_contador,"
                        " id_entidade_escritorio, gera_registro_c197, devolucao_saida_e111, codigo_conta_contabil IS NULL)"
                        " FROM telva_fis.apuracao_icms"),
              "t|t|t|P|MS-1|500|1|1|t");
    // The list was reloaded after "&Novo" and shows the new row.
    EXPECT_EQ(lista.MainTable.recordCount(), 1);
    EXPECT_EQ(lista.MainTable.fieldByName("versao_efd").asString(), "018") << erros();
    ui::saveSnapshot(lista, shotPath("gravacao-nova-linha.png"));
}

// The partial of 1 to 15 March lies inside the principal it belongs to. Changing the principal's
// end from 31 to 30 March makes the period check run, and the check must not count that partial as
// a conflict.
TEST_F(ListaTest, ChangedDatesOverItsOwnPartialAreAccepted)
{
    const long long principal = apuracao({.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-31'"});
    apuracaoParcial(principal, {.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-03-15'"});
    // Runs before abreLista so that the list already loads the changed value; it covers the
    // principal and the partial.
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    auto& lista = abreLista();
    posiciona(principal);
    user->onModal([&](QWidget&) {
        lista.MainTable.fieldByName("data_final").setAsString("30/03/2024");
        detalhe().B_Grava->click();
        return ui::ModalResult::Ok;
    });

    lista.B_Altera->click();
    ui::saveSnapshot(lista, shotPath("gravacao-datas-alteradas.png"));

    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(committed("SELECT to_char(data_final, 'DD/MM/YYYY') FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " +
                        std::to_string(principal)),
              "30/03/2024");
}

// With the end date open to the user (PERMITE_ALT_PERIODO_APURACAO = 1) the period rule looks
// at the start month only: a period that runs into a later one is stored, one that starts inside
// another is refused with the list's message (never the database's error), and rows that
// already overlap are saved while their start month stays.
struct CasoPeriodoAberto {
    const char* nome;
    std::vector<Periodo> existentes;
    int altera;  // index into existentes of the row to change; -1 creates a new one
    const char* inicio;
    const char* fim;
    bool recusa;
};

// In comeca_dentro_de_outro the days do not even touch, 15 April against 16 April, yet the new row
// is refused because its start month, April, is already reached by the March row. In
// termina_no_seguinte the days do overlap, but March is free, so the row is stored.
const CasoPeriodoAberto CasosPeriodoAberto[] = {
    {"termina_no_seguinte", {{.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-30'"}}, -1,
     "01/03/2024", "15/04/2024", false},
    {"envolve_o_seguinte", {{.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-30'"}}, -1,
     "01/03/2024", "31/05/2024", false},
    {"comeca_dentro_de_outro", {{.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-04-15'"}}, -1,
     "16/04/2024", "30/04/2024", true},
    {"altera_linha_ja_sobreposta",
     {{.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-30'"},
      {.inicio = "TIMESTAMP '2024-03-01'", .fim = "TIMESTAMP '2024-04-15'"}},
     0, "01/04/2024", "29/04/2024", false},
};

class PeriodoAberto : public ListaTest, public testing::WithParamInterface<CasoPeriodoAberto> {};

TEST_P(PeriodoAberto, StoresWhatTheStartMonthAllowsAndRefusesTheRestWithTheListsMessage)
{
    const CasoPeriodoAberto& caso = GetParam();
    // Set before the list is opened, so that the setting is in place for whatever the windows read
    // from it.
    exec("UPDATE telva.config_telva SET permite_alt_periodo_apuracao = 1");
    std::vector<long long> ids;
    // Keeps the order of existentes, so that altera is an index into both lists.
    for (const Periodo& periodo : caso.existentes)
        ids.push_back(apuracao(periodo));
    exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0");
    auto& lista = abreLista();
    if (caso.altera >= 0)
        posiciona(ids[caso.altera]);
    db::DataSetState estado = db::DataSetState::Inactive;
    user->onModal([&](QWidget&) {
        db::Query& row = lista.MainTable;
        comHistorico(row, 1);
        row.fieldByName("data_inicial").setAsString(caso.inicio);
        row.fieldByName("data_final").setAsString(caso.fim);
        detalhe().B_Grava->click();
        estado = row.state();
        return ui::ModalResult::Cancel;
    });
    if (caso.altera >= 0)
        lista.B_Altera->click();
    else
        lista.B_Novo->click();

    // None of the prepared rows has exactly these two dates, so a count of 1 can only come from
    // the save under test.
    const std::string gravada =
        committed("SELECT count(*) FROM telva_fis.apuracao_icms WHERE to_char(data_inicial, 'DD/MM/YYYY') = '" +
                  std::string(caso.inicio) + "' AND to_char(data_final, 'DD/MM/YYYY') = '" + caso.fim + "'");
    if (caso.recusa) {
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_EQ(user->messages()[0].text, QStringLiteral("Existem apurações no período informado, Verifique!"));
        EXPECT_EQ(user->messages()[0].kind, ui::MessageKind::Information);
        EXPECT_NE(estado, db::DataSetState::Browse);
        EXPECT_EQ(gravada, "0");
    } else {
        EXPECT_TRUE(user->messages().empty());
        EXPECT_EQ(gravada, "1");
    }
    // Only an accepted new row adds to the total: envolve_o_seguinte goes from 1 to 2,
    // comeca_dentro_de_outro stays at 1, and altera_linha_ja_sobreposta stays at 2.
    EXPECT_EQ(committed("SELECT count(*) FROM telva_fis.apuracao_icms"),
              std::to_string(caso.existentes.size() + (caso.recusa || caso.altera >= 0 ? 0 : 1)));
    EXPECT_EQ(errosMostrados(), 0) << erros();
}

INSTANTIATE_TEST_SUITE_P(Lista, PeriodoAberto, testing::ValuesIn(CasosPeriodoAberto),
                         [](const auto& info) { return std::string(info.param.nome); });

// Two users create the same new month at once. The other user has passed the check and
// inserted the row, and commits a moment later: this user's save waits for the company's lock,
// then sees that row and refuses with the list's message; one row is stored.
TEST_F(ListaTest, TwoUsersCreatingOnePeriodAtOnceStoreItOnce)
{
    auto& lista = abreLista();
    testsupport::Connection outro(database.connect());
    // Uses the program's own lock statement, so that both sides compete for the same lock. The
    // text is run without parameters, so the company is written into it; if the placeholder were
    // renamed, find would return npos and replace would throw instead of running a wrong
    // statement.
    std::string trava = settlement::sql::texto("TravaPeriodosEmpresa");
    trava.replace(trava.find(":codigo_empresa"), std::string(":codigo_empresa").size(), "10");
    // The transaction stays open across the lock and the insert, and ends only with the COMMIT in
    // the thread below.
    testsupport::exec(outro, "BEGIN");
    testsupport::exec(outro, trava);
    testsupport::exec(outro, "INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial,"
                             " data_final, crc_contador) SELECT nextval('telva_fis.sq_apuracao_icms'), 10, 'P', m,"
                             " m + INTERVAL '1 month' - INTERVAL '1 day', 'CRC-2'"
                             " FROM (SELECT date_trunc('month', LOCALTIMESTAMP(0)) AS m) x");
    // The commit needs its own thread because the click on B_Grava blocks this one while it waits
    // for the lock. The pause gives the save time to get there first. From here until join, outro
    // belongs to the thread and must not be used elsewhere.
    std::thread confirma([&outro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        testsupport::exec(outro, "COMMIT");
    });
    db::DataSetState estado = db::DataSetState::Inactive;
    user->onModal([&](QWidget&) {
        lista.MainTable.fieldByName("crc_contador").setAsString("CRC-1");
        detalhe().B_Grava->click();
        estado = lista.MainTable.state();
        return ui::ModalResult::Cancel;
    });

    lista.B_Novo->click();
    // Must come before the first ASSERT: a failed one returns from the test, and destroying a
    // thread that is still joinable ends the whole program.
    confirma.join();

    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_EQ(user->messages()[0].text, QStringLiteral("Existem apurações no período informado, Verifique!"));
    EXPECT_EQ(estado, db::DataSetState::Insert);
    // The crc tells whose row survived: CRC-2 is the other user's, CRC-1 would be this one's.
    EXPECT_EQ(committed("SELECT count(*) || '/' || string_agg(crc_contador, ',') FROM telva_fis.apuracao_icms"
                        " WHERE codigo_empresa IN (10, 11)"),
              "1/CRC-2");
    EXPECT_EQ(errosMostrados(), 0) << erros();
}

}
}
