// "Fechar" and "Reabrir": every check of the closing and of the reopening with its message,
// the closing that the save checks refuse, and the round trip with the partials stamped.

#include "lista_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/snapshot.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include <gmock/gmock.h>

#include <QPushButton>

namespace listatest {
namespace {

// SQL text and not a date: it is pasted into the statement that creates the period, so expressions
// such as LOCALTIMESTAMP(0) can be passed the same way.
const std::string Marco = "TIMESTAMP '2024-03-01'";
const std::string FimMarco = "TIMESTAMP '2024-03-31'";

// Builds the periods around March 2024 that the closing and reopening checks look at. The helpers
// are public because the `prepara` functions of the case tables call them from outside the class.
class Fechamento : public ListaTest {
public:
    Fechamento()
    {
        // The obligation with key 1 is the one that `pagamento` and the state rows refer to, so it
        // has to be there before the test bodies run.
        exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (1, '000', 'ICMS a recolher')");
    }

    // The March period, computed now, without the returns history check.
    long long marco()
    {
        const long long id = apuracao({.inicio = Marco, .fim = FimMarco, .dataApuracao = "LOCALTIMESTAMP(0)"});
        exec("UPDATE telva_fis.apuracao_icms SET devolucao_saida_debito_e110 = 0 WHERE id_apuracao_icms = " +
             std::to_string(id));
        return id;
    }
    // The month before March, in its leap-year length of 29 days. `quando` is the time of its
    // closing, which the closing of March compares with the time March was computed.
    long long fevereiro(bool fechado, const std::string& quando = "LOCALTIMESTAMP(0)")
    {
        return apuracao({.inicio = "TIMESTAMP '2024-02-01'", .fim = "TIMESTAMP '2024-02-29'", .fechado = fechado,
                         .dataFechamento = quando});
    }
    // The three values are SQL expressions and bring their own quotes: "'1015'" is a text, "1" a
    // number and "NULL" leaves the column without a value.
    void pagamento(long long id, const std::string& obrigacao, const std::string& receita, const std::string& vencimento)
    {
        exec("UPDATE telva_fis.apuracao_icms SET id_tabela_obrigacao_icms = " + obrigacao + ", codigo_receita_efd = " +
             receita + ", data_vencimento_recolher = " + vencimento + " WHERE id_apuracao_icms = " + std::to_string(id));
    }
    // The table's name also gives its key column and its sequence: apuracao_icms_st leads to
    // id_apuracao_icms_st and sq_apuracao_icms_st. A table with other names would not work here.
    // `colunas` and `valores` must agree in number and order.
    void estado(const std::string& tabela, long long id, const std::string& uf, const std::string& colunas,
                const std::string& valores)
    {
        exec("INSERT INTO telva_fis." + tabela + " (id_" + tabela + ", id_apuracao_icms, uf, " + colunas +
             ") VALUES (nextval('telva_fis.sq_" + tabela + "'), " + std::to_string(id) + ", '" + uf + "', " + valores +
             ")");
    }
    std::string armazenado(long long id, const std::string& expressao)
    {
        return committed("SELECT " + expressao + " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " +
                         std::to_string(id));
    }
    // Opens the period and clicks btnReabrir on it.
    void clica(long long id, const QString& foto)
    {
        abreLista();
        posiciona(id);
        noDetalhe([&](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
            janela.btnReabrir->click();
            ui::saveSnapshot(janela, shotPath(foto));
        });
    }
};

// `prepara` receives the March period already created and brings in the one thing that should stop
// its closing. `erro` is compared as a whole, so a refusal for another reason fails the case.
struct CasoFechamento {
    const char* nome;
    std::function<void(Fechamento&, long long)> prepara;
    const char* erro;
};

// The three cases for the company's own ICMS go one step further each time: no obligation, then no
// revenue code, then no due date. This pins the order in which missing payment data is reported.
const CasoFechamento CasosFechamento[] = {
    {"anterior_aberta", [](Fechamento& t, long long) { t.fevereiro(false); },
     "Operação não permitida! Existem períodos anteriores em aberto."},
    // An open partial settlement counts like any earlier period.
    {"parcial_anterior_aberta",
     [](Fechamento& t, long long) {
         // The principal is closed, so the partial added below is the only earlier settlement
         // still open.
         const long long principal = t.fevereiro(true);
         // A partial over its principal's whole month: a state the database's period rule
         // refuses, built past it.
         t.exec("ALTER TABLE telva_fis.apuracao_icms DISABLE TRIGGER apuracao_icms_periodo_sobreposto");
         t.apuracaoParcial(principal, {.inicio = "TIMESTAMP '2024-02-01'", .fim = "TIMESTAMP '2024-02-29'"});
     },
     "Operação não permitida! Existem períodos anteriores em aberto."},
    {"anterior_fechada_depois_da_apuracao",
     [](Fechamento& t, long long id) {
         // March has just been computed, so a closing dated an hour ahead is certain to be later
         // than the computation.
         t.fevereiro(true, "LOCALTIMESTAMP(0) + INTERVAL '1 hour'");
     },
     "Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores fechados "
     "após a apuração atual."},
    // Never computed: any earlier closed period is "closed after" it.
    {"nunca_apurada",
     [](Fechamento& t, long long id) {
         // A closing in 2020 is far older than any computation made now and would not stop March
         // by its date. The refusal comes from the missing computation date set next.
         t.fevereiro(true, "TIMESTAMP '2020-01-01'");
         t.exec("UPDATE telva_fis.apuracao_icms SET data_apuracao = NULL WHERE id_apuracao_icms = " + std::to_string(id));
     },
     "Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores fechados "
     "após a apuração atual."},
    {"icms_sem_obrigacao", [](Fechamento& t, long long id) { t.outroDebito(id, "100"); },
     "Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio."},
    // A revenue code of blanks counts as missing.
    {"icms_sem_receita",
     [](Fechamento& t, long long id) {
         // The debit of 100 leaves tax to pay, and with it the need for payment data.
         t.outroDebito(id, "100");
         // Obligation and due date are given, so the blank revenue code is all that is missing.
         t.pagamento(id, "1", "'   '", "TIMESTAMP '2024-04-10'");
     },
     "Operação não permitida! Por favor informe o Código Receita para o ICMS Próprio."},
    {"icms_sem_vencimento",
     [](Fechamento& t, long long id) {
         t.outroDebito(id, "100");
         // Both codes are present and the due date alone is missing.
         t.pagamento(id, "1", "'1015'", "NULL");
     },
     "Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o ICMS Próprio."},
    {"st_sem_obrigacao",
     [](Fechamento& t, long long id) { t.estado("apuracao_icms_st", id, "SP", "valor_saida", "50"); },
     "Operação não permitida! Por favor informe o Código Obrigação para o ICMS ST (SP)."},
    {"difal_sem_receita",
     [](Fechamento& t, long long id) {
         // Rows of this table are reported by their origin: 'D' as DIFAL and, in the next case,
         // 'F' as FCP. The obligation is filled in so that the revenue code is the first thing
         // found missing, and the message has to name the state, RJ.
         t.estado("apuracao_difal", id, "RJ", "origem, imposto_recolher, id_tabela_obrigacao_icms", "'D', 30, 1");
     },
     "Operação não permitida! Por favor informe o Código Receita para o DIFAL (RJ)."},
    {"fcp_sem_vencimento",
     [](Fechamento& t, long long id) {
         t.estado("apuracao_difal", id, "RJ", "origem, imposto_recolher, id_tabela_obrigacao_icms, codigo_receita_efd",
                  "'F', 12, 1, '1015'");
     },
     "Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o FCP (RJ)."},
};

class ChecagemFechamento : public Fechamento, public testing::WithParamInterface<CasoFechamento> {};

TEST_P(ChecagemFechamento, RefusesWithItsErrorAndLeavesThePeriodOpen)
{
    const CasoFechamento& caso = GetParam();
    // The period has to exist before `prepara`, which may change it or add rows to it.
    const long long id = marco();
    caso.prepara(*this, id);
    abreLista();
    posiciona(id);
    // Neither a blank nor a date, so the check below fails if the callback did not run.
    std::string fechamentoNaLinha = "?";

    noDetalhe([&](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        janela.btnReabrir->click();
        // The row on screen is read apart from the stored one: a stamp left there could be written
        // by the next save, even though the closing was refused.
        fechamentoNaLinha = janela.MainTable->fieldByName("data_fechamento").asString();
        EXPECT_EQ(janela.btnReabrir->text(), "Fechar");
        ui::saveSnapshot(janela, shotPath(QStringLiteral("fechamento-%1.png").arg(caso.nome)));
    });

    EXPECT_EQ(errosMostrados(), 1) << erros();
    EXPECT_EQ(ultimoErro(), QString::fromUtf8(caso.erro));
    EXPECT_EQ(fechamentoNaLinha, "");
    EXPECT_EQ(armazenado(id, "concat_ws('|', data_fechamento IS NULL, usuario_fechamento IS NULL)"), "t|t");
}

INSTANTIATE_TEST_SUITE_P(Lista, ChecagemFechamento, testing::ValuesIn(CasosFechamento),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Fechamento, ClosingRefusedBySaveChecksPutsTheCopiedStampAndTotalsBack)
{
    const long long id = marco();
    // Debit and payment data are complete, so the closing's own checks pass. The missing CRC set
    // below is noticed by the checks of the save, after the stamp and the totals were copied into
    // the row.
    outroDebito(id, "100");
    pagamento(id, "1", "'1015'", "TIMESTAMP '2024-04-10'");
    exec("UPDATE telva_fis.apuracao_icms SET crc_contador = NULL");
    abreLista();
    posiciona(id);
    std::string linha;

    noDetalhe([&](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        janela.btnReabrir->click();
        db::Query& row = *janela.MainTable;
        // Four fields in one text: "||0|0" means both stamps are blank and both totals are back at
        // 0, not at the 100 the closing had worked out.
        linha = row.fieldByName("data_fechamento").asString() + "|" + row.fieldByName("usuario_fechamento").asString() +
                "|" + row.fieldByName("total_debito").asString() + "|" + row.fieldByName("imposto_recolher").asString();
        EXPECT_EQ(janela.btnReabrir->text(), "Fechar");
        ui::saveSnapshot(janela, shotPath("fechamento-recusado-na-gravacao.png"));
    });

    // The save check speaks through a message and not through an error, hence one entry here and
    // no error below.
    EXPECT_EQ(mensagens(), std::vector<QString>{QString::fromUtf8("É obrigatório informar o crc do contador! Verifique!")});
    EXPECT_EQ(errosMostrados(), 0) << erros();
    EXPECT_EQ(linha, "||0|0");
    EXPECT_EQ(armazenado(id, "concat_ws('|', data_fechamento IS NULL, total_debito)"), "t|0.00");
}

TEST_F(Fechamento, CloseAndReopenStampTheRowItsIpiRowAndItsPartials)
{
    const long long id = marco();
    // The partial covers the first half of March, inside its principal, and gets a debit of its
    // own so that the totals can show whether it was counted.
    const long long parcial = apuracaoParcial(id, {.inicio = Marco, .fim = "TIMESTAMP '2024-03-15'"});
    outroDebito(id, "100");
    outroDebito(parcial, "20");
    pagamento(id, "1", "'1015'", "TIMESTAMP '2024-04-10'");
    // Only the partial's IPI row is inserted here. The check after the closing expects two stamped
    // rows, so the principal's must be there by then as well.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) VALUES (" + std::to_string(parcial) +
         ", 10)");
    // User and time down to the second. The same expression is used on both tables, so equal texts
    // mean one common stamp and not several taken in turn.
    const std::string selo = "concat_ws('|', usuario_fechamento, to_char(data_fechamento, 'YYYY-MM-DD HH24:MI:SS'))";
    abreLista();
    posiciona(id);
    QString legendaFechada;

    noDetalhe([&](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        janela.btnReabrir->click();
        // Kept for a check after the window has closed.
        legendaFechada = janela.btnReabrir->text();
        ui::saveSnapshot(janela, shotPath("fechamento-fechado.png"));
    });

    EXPECT_EQ(errosMostrados(), 0) << erros();
    EXPECT_EQ(legendaFechada, "Reabrir");
    const std::string principalSelo = armazenado(id, selo);
    EXPECT_THAT(principalSelo, testing::StartsWith("POSTGRES|"));
    // The partial must bear the very stamp of its principal, not a time of its own.
    EXPECT_EQ(armazenado(parcial, selo), principalSelo);
    EXPECT_EQ(committed("SELECT string_agg(" + selo + ", ',' ORDER BY id_apuracao_ipi) FROM telva_fis.apuracao_ipi"),
              principalSelo + "," + principalSelo);
    // The principal's items and its partial's: 100 + 20 of other debits, all of it to pay.
    EXPECT_EQ(armazenado(id, "concat_ws('|', total_debito, imposto_recolher, saldo_devedor, ano, mes)"),
              "120.00|120.00|120.00|2024|3");

    // The list still stands on the same period, so the window opens on it again, now closed, and
    // the same button reopens it.
    noDetalhe([&](settlement::TF_ApuracaoIcmsIPIDetalhe& janela) {
        janela.btnReabrir->click();
        ui::saveSnapshot(janela, shotPath("fechamento-reaberto.png"));
        EXPECT_EQ(janela.btnReabrir->text(), "Fechar");
        EXPECT_TRUE(janela.btnApurar->isEnabled());
        EXPECT_TRUE(janela.MainTable->fieldByName("data_fechamento").isNull());
    });

    EXPECT_EQ(errosMostrados(), 0) << erros();
    // Counted over the whole table, so a stamp left on the partial would show up as well as one on
    // the principal.
    EXPECT_EQ(committed("SELECT count(*) FROM telva_fis.apuracao_icms WHERE data_fechamento IS NOT NULL"
                        " OR usuario_fechamento IS NOT NULL"),
              "0");
    EXPECT_EQ(committed("SELECT count(*) FROM telva_fis.apuracao_ipi WHERE data_fechamento IS NOT NULL"), "0");
}

// Unlike the closing cases, `prepara` creates the period itself and returns its key, because the
// reopening cases differ in the period to be reopened.
struct CasoReabertura {
    const char* nome;
    std::function<long long(Fechamento&)> prepara;
    const char* erro;
};

const CasoReabertura CasosReabertura[] = {
    {"antes_de_2012",
     [](Fechamento& t) {
         // May 2011 lies before the limit of 2012, and no other period exists that could cause the
         // refusal.
         return t.apuracao({.inicio = "TIMESTAMP '2011-05-01'", .fim = "TIMESTAMP '2011-05-31'", .fechado = true});
     },
     "Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012."},
    {"posterior_fechada",
     [](Fechamento& t) {
         // March must be closed itself, otherwise the button would try to close it and other
         // checks would answer.
         const long long id = t.apuracao({.inicio = Marco, .fim = FimMarco, .fechado = true});
         t.apuracao({.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-30'", .fechado = true});
         return id;
     },
     "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados."},
    {"parcial_posterior_fechada",
     [](Fechamento& t) {
         const long long id = t.apuracao({.inicio = Marco, .fim = FimMarco, .fechado = true});
         // The April principal stays open and only its partial, up to 10 April, is closed. That
         // alone must block March, so later partials count like full periods.
         const long long abril = t.apuracao({.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-30'"});
         t.apuracaoParcial(abril,
                           {.inicio = "TIMESTAMP '2024-04-01'", .fim = "TIMESTAMP '2024-04-10'", .fechado = true});
         return id;
     },
     "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados."},
};

class ChecagemReabertura : public Fechamento, public testing::WithParamInterface<CasoReabertura> {};

TEST_P(ChecagemReabertura, RefusesWithItsErrorAndKeepsThePeriodClosed)
{
    const CasoReabertura& caso = GetParam();
    const long long id = caso.prepara(*this);

    clica(id, QStringLiteral("reabertura-%1.png").arg(caso.nome));

    EXPECT_EQ(errosMostrados(), 1) << erros();
    EXPECT_EQ(ultimoErro(), QString::fromUtf8(caso.erro));
    // The refusal must leave the stored closing date in place; its value does not matter here.
    EXPECT_EQ(armazenado(id, "data_fechamento IS NOT NULL"), "t");
}

INSTANTIATE_TEST_SUITE_P(Lista, ChecagemReabertura, testing::ValuesIn(CasosReabertura),
                         [](const auto& info) { return std::string(info.param.nome); });

}
}
