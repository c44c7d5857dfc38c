/*
 * Brings up the application's modules over a seeded company, runs the export window of one layout
 * and checks the lines it wrote. The layout code decides the month, the window class and the guide
 * used for checking. A test adds its documents after construction and then calls gera, which
 * brings settlement 10 up to date with them, opens the window if none is open and runs it. The
 * checking methods read the file, so they belong after that call.
 */
#include "tests/efd/layout_005_007/run_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "tests/efd/engine/efd_register_rules.hpp"
#include "tests/support/empresa_campo_grande.hpp"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace efdtest {

namespace {
// Shared by esperaRegras and problemasDasRegras, so both judge a file by the same options.
const RuleOptions Regras{};
}

// January 2012, July 2012 and January 2013. Each has 31 days, which fim and abre take for granted,
// so a month put here must have 31 as well. Any code other than 005 and 006 gets the last one.
Mes mesDe(const std::string& leiaute)
{
    if (leiaute == "005")
        return {2012, 1};
    if (leiaute == "006")
        return {2012, 7};
    return {2013, 1};
}

// The layout is stored before the body runs, because dia() derives the settlement's dates from it.
RunLeiaute005_007::RunLeiaute005_007(std::string codigo) : leiaute(std::move(codigo))
{
    shell::CarregaModulo();
    shell::DBSync(host);
    testsupport::cadastraEmpresaCampoGrande(host);
    // The last day is the first plus a month less a day: 2012-07-01 gives 2012-07-31.
    exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final,"
         " nome_contador, cpf_contador, crc_contador, id_entidade_escritorio) VALUES (10, 1, DATE '" + dia(1)
         + "', DATE '" + dia(1) + "' + INTERVAL '1 month' - INTERVAL '1 day', 'JOSE  CONTADOR', 12345678909,"
         " 'MS-001234/O', 50)");
    // The stock account that H010 names.
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " grupo_contas, ativa, data_criacao) VALUES (246, 1, '246', '1.1.3.01', 'ESTOQUE DE MERCADORIAS', '01', 1,"
         " '2010-01-02')");
    // A closed settlement names the obligation of its own ICMS, which block E writes in every period.
    exec("INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (9001, '000', 'ICMS A RECOLHER')");
    // The obligation is filled in only now that row 9001 exists. The due date falls on the tenth
    // of the next month: 2012-07-01 plus one month and nine days is 2012-08-10.
    exec("UPDATE telva_fis.apuracao_icms SET id_tabela_obrigacao_icms = 9001, codigo_receita_efd = '1015',"
         " data_vencimento_recolher = DATE '" + dia(1) + "' + INTERVAL '1 month 9 days' WHERE id_apuracao_icms = 10");
}

// The window goes first, while the module and the application it was opened under are still up;
// the empty handler leaves none behind for the next test.
RunLeiaute005_007::~RunLeiaute005_007()
{
    janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

// States already present are kept, but the cities have no such clause, so this is meant to be
// called once per test.
void RunLeiaute005_007::estadosSpPr()
{
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'SAO PAULO', 35), ('PR', 'PARANA', 41)"
         " ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge) VALUES"
         " (9002, 'SAO PAULO', 'SP', 3550308), (9003, 'CURITIBA', 'PR', 4106902)");
}

// The product names material 601, which the derived fixture has to supply.
void RunLeiaute005_007::produto601()
{
    exec("INSERT INTO telva_ven.produto (codigo_produto, descricao, codigo_material, unidade_medida, principal,"
         " data_criacao) VALUES ('601', 'BISCOITO CX 24', 601, 'CX', 1, '2010-01-01')");
}

void RunLeiaute005_007::naturezasDoItem()
{
    exec("INSERT INTO telva_mat.natureza_operacao (cfop, descricao) VALUES ('6101', 'VENDA DE PRODUCAO'),"
         " ('2101', 'COMPRA PARA INDUSTRIALIZACAO') ON CONFLICT DO NOTHING");
}

// Ten characters and the terminator fill the buffer, as in 2012-07-05 for day 5 of layout 006. The
// day is not checked against the month.
std::string RunLeiaute005_007::dia(int d) const
{
    const Mes m = mesDe(leiaute);
    char texto[11];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", m.ano, m.mes, d);
    return texto;
}

// Day, month and year without separators, the form the file uses: 01072012 for layout 006.
std::string RunLeiaute005_007::inicio() const
{
    const Mes m = mesDe(leiaute);
    char texto[9];
    std::snprintf(texto, sizeof texto, "01%02d%04d", m.mes, m.ano);
    return texto;
}

std::string RunLeiaute005_007::fim() const
{
    const Mes m = mesDe(leiaute);
    char texto[9];
    std::snprintf(texto, sizeof texto, "31%02d%04d", m.mes, m.ano);
    return texto;
}

// Opens a new window in place of any earlier one, so a reference from a previous call is no longer
// valid. The path goes in with blanks around it.
efd::TF_ExportacaoEFD005_007& RunLeiaute005_007::abre()
{
    const Mes m = mesDe(leiaute);
    const auto inicioDoMes = db::DateTime::fromDate(m.ano, m.mes, 1);
    const auto fimDoMes = db::DateTime::fromDate(m.ano, m.mes, 31);
    const QString caminho = "  " + arquivo + " ";
    // Only the window of layout 007 takes the extra argument, the 1 that the window tests expect
    // back in v_geraBloco1010.
    if (leiaute == "005")
        janela = std::make_unique<efd::TF_ExportacaoEFD204B>(nullptr, Empresa, Apuracao, inicioDoMes, fimDoMes, caminho);
    else if (leiaute == "006")
        janela = std::make_unique<efd::TF_ExportacaoEFD209B>(nullptr, Empresa, Apuracao, inicioDoMes, fimDoMes, caminho);
    else
        janela = std::make_unique<efd::TF_ExportacaoEFD211>(nullptr, Empresa, Apuracao, 1, inicioDoMes, fimDoMes,
                                                             caminho);
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    // Lets the events of showing and activating be handled before a test looks at the controls.
    processa();
    return *janela;
}

// Recomputes the settlement from the documents, so the totals stored agree with the ones the file
// carries. Exits count by issue date, entries by the later of their two dates; both run up to the
// day after the end, exclusive, so any hour of the last day counts. Adjustments are grouped by the
// third and fourth characters of their code: 00 and 01 add to the balance, 02 and 03 reduce it, 04
// is a deduction. With exits of 36, entries of 12 and a deduction of 30, the balance is 24,
// nothing is payable and 6 is carried forward.
void RunLeiaute005_007::apura()
{
    // An entry without a movement date is excluded explicitly, because PostgreSQL's greatest()
    // skips nulls and would fall back on the issue date. If settlement 10 is missing, the join
    // with it is empty and nothing is updated.
    exec("WITH a AS (SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = 10),"
         " s AS (SELECT COALESCE(sum(v.valor_icms), 0) valor FROM telva_fis.v_nota_saida_icms v, a"
         "        WHERE v.codigo_empresa = a.codigo_empresa AND v.cod_sit NOT IN ('01', '02', '03', '04', '05', '07')"
         "          AND v.data_emissao >= a.data_inicial AND v.data_emissao < a.data_final + INTERVAL '1 day'),"
         " e AS (SELECT COALESCE(sum(v.valor_icms), 0) valor FROM telva_fis.v_nota_entrada_icms v, a"
         "        WHERE v.codigo_empresa = a.codigo_empresa AND v.cod_sit NOT IN ('02', '03', '04', '05')"
         "          AND v.data_saida_entrada IS NOT NULL AND greatest(v.data_saida_entrada, v.data_emissao) >= a.data_inicial"
         "          AND greatest(v.data_saida_entrada, v.data_emissao) < a.data_final + INTERVAL '1 day'),"
         " k AS (SELECT substr(j.codigo_ajuste, 3, 2) tipo, sum(j.valor) valor"
         "         FROM telva_fis.efd009_ajustes_e111(10) j GROUP BY 1),"
         " t AS (SELECT s.valor saida, e.valor entrada,"
         "              COALESCE((SELECT valor FROM k WHERE tipo = '01'), 0) estorno_credito,"
         "              COALESCE((SELECT valor FROM k WHERE tipo = '03'), 0) estorno_debito,"
         "              COALESCE((SELECT valor FROM k WHERE tipo = '04'), 0) deducao,"
         "              s.valor + COALESCE((SELECT sum(valor) FROM k WHERE tipo IN ('00', '01')), 0)"
         "              - e.valor - COALESCE((SELECT sum(valor) FROM k WHERE tipo IN ('02', '03')), 0)"
         "              - COALESCE(a.saldo_credor_periodo_anterior, 0) saldo"
         "         FROM s, e, a)"
         " UPDATE telva_fis.apuracao_icms x SET valor_saida = t.saida, valor_entrada = t.entrada,"
         "        estorno_credito = t.estorno_credito, estorno_debito = t.estorno_debito, deducao = t.deducao,"
         "        saldo_devedor = greatest(t.saldo, 0), imposto_recolher = greatest(greatest(t.saldo, 0) - t.deducao, 0),"
         "        saldo_credor_transportar = greatest(-t.saldo, 0) + greatest(t.deducao - greatest(t.saldo, 0), 0)"
         "   FROM t WHERE x.id_apuracao_icms = 10");
    // The same arithmetic for each substitution settlement under settlement 10, except that the
    // exit tax is taken as stored. Type and reversal flag place an item: D adds as a debit, but as
    // a reversal it reduces the balance; C is the mirror of that, and E without reversal is the
    // deduction. The left join keeps settlements that have no items, with zeros.
    exec("WITH k AS (SELECT i.id_apuracao_icms_st,"
         "                  sum(CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN i.valor ELSE 0 END) outro_debito,"
         "                  sum(CASE WHEN h.tipo = 'C' AND h.estorno = 1 THEN i.valor ELSE 0 END) estorno_credito,"
         "                  sum(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor ELSE 0 END) outro_credito,"
         "                  sum(CASE WHEN h.tipo = 'D' AND h.estorno = 1 THEN i.valor ELSE 0 END) estorno_debito,"
         "                  sum(CASE WHEN h.tipo = 'E' AND h.estorno = 0 THEN i.valor ELSE 0 END) deducao"
         "             FROM telva_fis.apuracao_icms_st_item i"
         "             JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms"
         "            GROUP BY i.id_apuracao_icms_st),"
         " t AS (SELECT st.id_apuracao_icms_st, COALESCE(k.estorno_credito, 0) estorno_credito,"
         "              COALESCE(k.estorno_debito, 0) estorno_debito, COALESCE(k.deducao, 0) deducao,"
         "              COALESCE(st.valor_saida, 0) + COALESCE(k.outro_debito, 0) + COALESCE(k.estorno_credito, 0)"
         "              - COALESCE(st.saldo_credor_periodo_anterior, 0) - COALESCE(st.valor_devolucao_icms_st, 0)"
         "              - COALESCE(k.outro_credito, 0) - COALESCE(k.estorno_debito, 0) saldo"
         "         FROM telva_fis.apuracao_icms_st st"
         "         LEFT JOIN k ON k.id_apuracao_icms_st = st.id_apuracao_icms_st"
         "        WHERE st.id_apuracao_icms = 10)"
         " UPDATE telva_fis.apuracao_icms_st x SET estorno_credito = t.estorno_credito,"
         "        estorno_debito = t.estorno_debito, deducao = t.deducao, saldo_devedor = greatest(t.saldo, 0),"
         "        imposto_recolher = greatest(greatest(t.saldo, 0) - t.deducao, 0),"
         "        saldo_credor_transportar = greatest(-t.saldo, 0) + greatest(t.deducao - greatest(t.saldo, 0), 0)"
         "   FROM t WHERE x.id_apuracao_icms_st = t.id_apuracao_icms_st");
}

// The argument is the index of the option chosen in cxRadioGroup1.
void RunLeiaute005_007::gera(int finalidade)
{
    // Has to come before the export, which reads the stored totals. With apurar off, the
    // settlement stays as the test wrote it.
    if (apurar)
        apura();
    // A window the test has already opened is kept, along with whatever was set on it.
    if (!janela)
        abre();
    janela->cxRadioGroup1->setItemIndex(finalidade);
    janela->executaGeracao();
}

EfdLine RunLeiaute005_007::linha(const std::string& code) const
{
    return onlyLine(linhas(), code);
}

void RunLeiaute005_007::esperaRegras(const std::vector<std::string>& lacunas) const
{
    const std::vector<EfdLine> lines = linhas();
    // A failed ASSERT leaves only this method; the calling test goes on with its own checks.
    ASSERT_FALSE(lines.empty()) << caminho();
    expectLinesFollowTheRules(caminho(), lines, loadGuide(EFD_GUIDE_DIR, leiaute), Blocos005_007, Regras, lacunas);
}

// Returns the problems instead of failing, for tests that expect some.
std::vector<std::string> RunLeiaute005_007::problemasDasRegras() const
{
    return registerRuleProblems(linhas(), loadGuide(EFD_GUIDE_DIR, leiaute), Regras);
}

// Handling an event can queue others, so several rounds are run to give those a turn too.
void RunLeiaute005_007::processa()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}
