// The list window's new period: which month "&Novo" gives, and the defaults copied from the
// company's latest settlement.

#include "lista_fixture.hpp"

#include "platform/db/query.hpp"
#include "platform/ui/snapshot.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include <QToolButton>

#include <map>
#include <tuple>

namespace listatest {
namespace {

// Month starts as SQL, relative to the server's current month.
const std::string MesAtual = "date_trunc('month', LOCALTIMESTAMP(0))";
// The sign sits inside the interval literal, so a negative offset needs no case of its own:
// mes(-2) ends in "+ INTERVAL '-2 month')". The outer parentheses let callers put further
// arithmetic or a function call around the text.
std::string mes(int deslocamento)
{
    return "(" + MesAtual + " + INTERVAL '" + std::to_string(deslocamento) + " month')";
}
std::string fimDoMes(int deslocamento)
{
    // Stepping back a day from the next month's start gives the right last day whatever the
    // month's length: fimDoMes(0) is mes(1) less one day.
    return "(" + mes(deslocamento + 1) + " - INTERVAL '1 day')";
}

struct CasoNovoPeriodo {
    const char* nome;
    // Rows that exist before "&Novo": (month offset of the start, offset of the end, partial).
    std::vector<std::tuple<int, int, bool>> linhas;
    // The month the new row takes, as an offset from the current one.
    int mesEsperado;
};

class NovoPeriodo : public ListaTest, public testing::WithParamInterface<CasoNovoPeriodo> {};

TEST_P(NovoPeriodo, TakesTheFreeMonthOrTheOneAfterTheLatestStart)
{
    const CasoNovoPeriodo& caso = GetParam();
    // Holds the key of the last principal stored, which a partial links to, so a case must list a
    // principal before its partials.
    long long principal = 0;
    for (const auto& [inicio, fim, parcial] : caso.linhas) {
        const Periodo periodo{.inicio = mes(inicio), .fim = fimDoMes(fim)};
        if (parcial)
            apuracaoParcial(principal, periodo);
        else
            principal = apuracao(periodo);
    }
    auto& lista = abreLista();
    std::string inicial, final, esperadoInicial, esperadoFinal;
    // The handler has to be in place before the click, because the dialog opens and closes inside
    // it. The dates are read while the dialog is open; the Cancel it returns drops the new row,
    // and the list is back in Browse afterwards.
    user->onModal([&](QWidget&) {
        inicial = lista.MainTable.fieldByName("data_inicial").asString();
        final = lista.MainTable.fieldByName("data_final").asString();
        return ui::ModalResult::Cancel;
    });

    lista.B_Novo->click();

    // The server works out the expected dates from the same month expression as the rows, so the
    // test holds in whichever month it runs.
    EXPECT_EQ(inicial, scalar("SELECT to_char(" + mes(caso.mesEsperado) + ", 'DD/MM/YYYY')"));
    EXPECT_EQ(final, scalar("SELECT to_char(" + fimDoMes(caso.mesEsperado) + ", 'DD/MM/YYYY')"));
    EXPECT_EQ(lista.MainTable.state(), db::DataSetState::Browse);
    ui::saveSnapshot(lista, shotPath(QStringLiteral("novo-periodo-%1.png").arg(caso.nome)));
}

// In mes_livre the current month is empty and is taken, although the latest row lies two months
// back. In mes_ocupado month 0 is taken, so the latest start, 0, gives 1. In parcial_no_mes the
// principal starts at -1 and would give 0, a month it already covers; the partial's start at 0
// gives 1. The names also end up in test and file names, so keep them to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Lista, NovoPeriodo,
    testing::Values(CasoNovoPeriodo{"primeiro", {}, 0},
                    CasoNovoPeriodo{"mes_livre", {{-2, -2, false}}, 0},
                    CasoNovoPeriodo{"mes_ocupado", {{-1, -1, false}, {0, 0, false}}, 1},
                    // A partial settlement that starts later than its principal decides.
                    CasoNovoPeriodo{"parcial_no_mes", {{-1, 0, false}, {0, 0, true}}, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ListaTest, NewRowCopiesTheLatestSettlementsResponsiblesAndOptions)
{
    const long long anterior = apuracao({.inicio = mes(-1), .fim = fimDoMes(-1)});
    exec("UPDATE telva_fis.apuracao_icms SET nome_contador = 'Maria Contadora', cpf_contador = 12345678909,"
         " crc_contador = 'MS-123', id_entidade_escritorio = 500, atividade_preponderante = 2,"
         " saida_registro_e111 = 1, gera_registro_c197 = NULL, id_historico_icms = 1"
         " WHERE id_apuracao_icms = " + std::to_string(anterior));
    // The option expected as 1 is set on the company, not on the earlier settlement. Company 10 is
    // the default of Periodo, so both rows belong together.
    exec("UPDATE telva_fis.empresa SET gera_bloco_1400 = 1 WHERE codigo_empresa = 10");
    auto& lista = abreLista();
    std::map<std::string, std::string> valores;
    user->onModal([&](QWidget&) {
        for (const char* coluna : {"nome_contador", "cpf_contador", "crc_contador", "id_entidade_escritorio",
                                   "atividade_preponderante", "saida_registro_e111", "gera_registro_c197",
                                   "id_historico_icms", "descricao_historico_icms", "gera_bloco_1400", "tipo",
                                   "valor_saida", "gera_bloco_k", "codigo_empresa"})
            valores[coluna] = lista.MainTable.fieldByName(coluna).asString();
        return ui::ModalResult::Cancel;
    });

    lista.B_Novo->click();
    ui::saveSnapshot(lista, shotPath("novo-periodo-copia.png"));

    const std::map<std::string, std::string> esperado{
        {"nome_contador", "Maria Contadora"}, {"cpf_contador", "12345678909"}, {"crc_contador", "MS-123"},
        {"id_entidade_escritorio", "500"}, {"atividade_preponderante", "2"}, {"saida_registro_e111", "1"},
        // A null option of the latest settlement reads as 0.
        {"gera_registro_c197", "0"}, {"id_historico_icms", "1"},
        {"descricao_historico_icms", "Devolução de saídas com crédito presumido"}, {"gera_bloco_1400", "1"},
        {"tipo", "P"}, {"valor_saida", "0"}, {"gera_bloco_k", "0"}, {"codigo_empresa", "10"}};
    // Comparing whole maps shows every differing column in one failure. The history's description
    // was not set above; it has to come with id_historico_icms 1.
    EXPECT_EQ(valores, esperado);
}

}
}
