/*
 * Seeds a database for company 1 and drives the export windows of layouts 002 to 004 over it for
 * the tests. abre builds the window for a layout and records the layout in leiaute; gera opens one
 * if needed, has apura store the period's ICMS and IPI settlements, and then runs the generation.
 * apura takes its year from leiaute, so a test that wants another layout than 004 must call abre
 * before gera. The window, the module and the tests' own SQL meet in the one database that host is
 * connected to.
 */
#include "tests/efd/layout_002_004/run_002_004_fixture.hpp"

#include "efd/layout_017_018/exportacao_efd316_controles.hpp"
#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"

#include <QApplication>
#include <QCoreApplication>

namespace efdtest {

// The members declared in the header exist before this body runs, so host is already connected
// when the module is bound to it. The rows go in by the codes they carry: state, city, postal
// codes, company, then what hangs on the company.
Run002_004::Run002_004()
{
    shell::CarregaModulo();
    // Binds the module to the connection the test holds; from here both read and write through
    // host.
    shell::DBSync(host);
    // MS may already be among the states of a fresh database; the insert then leaves that row
    // alone.
    exec("INSERT INTO telva_mat.estado (uf, nome, codigo_ibge) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
         " ON CONFLICT DO NOTHING");
    exec("INSERT INTO telva_fin.cidade (id_cidade, nome, uf, codigo_municipio_ibge)"
         " VALUES (9001, 'CAMPO GRANDE', 'MS', 5002704)");
    exec("INSERT INTO telva_fin.cep (cep, id_cidade, uf) VALUES ('79002000', 9001, 'MS'), ('79004000', 9001, 'MS')");
    // The punctuation and the double space are part of the input: the tests expect 11222333000181,
    // 283456787, 6733214455 and COMERCIO TESTE with one space in the file.
    exec("INSERT INTO telva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf,"
         " cep, endereco, numero, bairro, fone, inscricao_municipal) VALUES"
         " (1, 'COMERCIO TESTE LTDA', 'COMERCIO  TESTE', '11.222.333/0001-81', '28.345.678-7', 'MS', '79002000',"
         " 'RUA DAS FLORES', '100', 'CENTRO', '(67) 3321-4455', '12345')");
    // The creation date, level 4 and group 01 reappear in the 0500 line as 02012008, 4 and 01, so
    // changing them here breaks the account test.
    exec("INSERT INTO telva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,"
         " tipo, grupo_contas, nivel, ativa, data_criacao) VALUES"
         " (246, 1, '246', '1.1.3.01', 'ESTOQUE  DE MERCADORIAS', 'A', '01', 4, 1, '2008-01-02')");
    // The id of each configuration is its year, which lets a test delete just 2011 by id, and
    // leaves small ids such as 20 free for rows of its own.
    for (int ano : {2009, 2010, 2011}) {
        const std::string a = std::to_string(ano);
        exec("INSERT INTO telva_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio,"
             " data_final, contador_nome, contador_cpf, contador_crc, cep_escritorio_contabil, end_escritorio_contabil,"
             " num_escritorio_contabil, bairro_escritorio_contabil, fone_escritorio_contabil,"
             " cnpj_escritorio_contabil, email_escritorio_contabil) VALUES (" + a + ", 1, '" + a + "-01-01', '" + a
             + "-12-31', 'JOSE  CONTADOR', '123.456.789-09', 'MS-001234/O', '79004000', 'RUA DO CONTADOR', '50',"
               " 'CENTRO', '(67) 3333-0000', '44.555.666/0001-81', 'contato@escritorio.com.br')");
    }
}

// Members are destroyed only after this body, so the window is dropped by hand first; otherwise it
// would still exist while the module and the application shut down. host, being a member, outlives
// LibExit.
Run002_004::~Run002_004()
{
    janela.reset();
    shell::LibExit();
    ui::Application::shutdown();
    ui::setExceptionHandler({});
}

// Replaces a window already open, so inputs set on the old one are lost. Any layout other than
// "004" and "003" gets the 002 window. The parameter hides the member of the same name, hence
// this->leiaute.
efd::TF_ExportacaoEFD002_004& Run002_004::abre(const std::string& leiaute)
{
    this->leiaute = leiaute;
    if (leiaute == "004")
        janela = std::make_unique<efd::TF_ExportacaoEFD203>(nullptr);
    else if (leiaute == "003")
        janela = std::make_unique<efd::TF_ExportacaoEFD>(nullptr);
    else
        janela = std::make_unique<efd::TF_ExportacaoEFD202>(nullptr);
    // March falls in 2011 for 004, 2010 for 003 and 2009 for 002; apura repeats this choice and
    // the two must agree. The path is handed over with a leading space, while caminho() reads the
    // file back without it.
    const int ano = leiaute == "004" ? 2011 : leiaute == "003" ? 2010 : 2009;
    // The settlement's modal run returns at once here; the window stays for the test.
    janela->GerenciarExportacaoEFD(1, db::DateTime::fromDate(ano, 3, 1), db::DateTime::fromDate(ano, 3, 31),
                                   " " + arquivo);
    // Qt's active window is set directly as well, so the state does not hang on the window
    // system's answer; the events this raises are handled before the caller touches the controls.
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    processa();
    return *janela;
}

// Inserts the rows that are missing, then recomputes the totals with updates, so it can run before
// each generation without piling up rows. The order matters: the balance reads the totals written
// just before it, and the IPI row takes its id from the ICMS row.
void Run002_004::apura()
{
    // Returns before the first insert too, so a test that stores no settlement at all really has
    // none.
    if (apuracaoDoTeste)
        return;
    // The period is half open: from 1 March up to but not including 1 April, so a moment late on
    // the 31st still counts.
    const std::string ano = leiaute == "004" ? "2011" : leiaute == "003" ? "2010" : "2009";
    const std::string inicio = "'" + ano + "-03-01'";
    const std::string fim = "'" + ano + "-04-01'";  // exclusive
    // Type P keeps the ICMS-ST rows (type S) out of the updates, and both dates must lie in the
    // month.
    const std::string doPeriodo = "codigo_empresa = 1 AND tipo = 'P' AND data_inicial >= " + inicio
                                  + " AND data_final < " + fim;
    // max over an empty table is null, which COALESCE turns into 0, giving id 900. Ids up to 4
    // also give 900, while a highest id of 950 gives 951.
    if (testsupport::scalar(host, "SELECT count(*) FROM telva_fis.apuracao_icms WHERE " + doPeriodo) == "0")
        exec("INSERT INTO telva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)"
             " SELECT greatest(900, COALESCE(max(id_apuracao_icms), 0) + 1), 1, 'P', " + inicio + ", '" + ano
             + "-03-31' FROM telva_fis.apuracao_icms");
    // Exits by issue, entries by the later of entry and issue; cancelled, denied and voided
    // documents carry no tax, and exits of another period (01, 07) none now.
    exec("UPDATE telva_fis.apuracao_icms SET"
         " valor_saida = (SELECT COALESCE(sum(v.valor_icms), 0) FROM telva_fis.v_nota_saida_icms v"
         "                 WHERE v.codigo_empresa = 1 AND v.cod_sit NOT IN ('01', '02', '03', '04', '05', '07')"
         "                   AND v.data_emissao >= " + inicio + " AND v.data_emissao < " + fim + "),"
         " valor_entrada = (SELECT COALESCE(sum(v.valor_icms), 0) FROM telva_fis.v_nota_entrada_icms v"
         "                   WHERE v.codigo_empresa = 1 AND v.cod_sit NOT IN ('02', '03', '04', '05')"
         "                     AND greatest(v.data_saida_entrada, v.data_emissao) >= " + inicio
         + "                     AND greatest(v.data_saida_entrada, v.data_emissao) < " + fim + ")"
         " WHERE " + doPeriodo);
    // The balance of each row as the closing stores it: its totals and its adjustment items by
    // the kind their history gives (the special debits are paid apart).
    exec("WITH j AS (SELECT a.id_apuracao_icms,"
         "   COALESCE(sum(CASE WHEN h.tipo = 'D' AND h.estorno = 0 AND COALESCE(h.extra_apuracao, 0) = 0"
         "                     THEN i.valor END), 0) debitos,"
         "   COALESCE(sum(CASE WHEN h.tipo = 'C' AND h.estorno = 1 THEN i.valor END), 0) estornos_cred,"
         "   COALESCE(sum(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor END), 0) creditos,"
         "   COALESCE(sum(CASE WHEN h.tipo = 'D' AND h.estorno = 1 THEN i.valor END), 0) estornos_deb,"
         "   COALESCE(sum(CASE WHEN h.tipo = 'E' THEN i.valor END), 0) deducoes"
         "   FROM telva_fis.apuracao_icms a"
         "   LEFT JOIN telva_fis.apuracao_icms_item i"
         "     ON i.id_apuracao_icms = a.id_apuracao_icms AND COALESCE(i.origem, '') <> 'I'"
         "   LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms"
         "  WHERE a.id_apuracao_icms IN (SELECT id_apuracao_icms FROM telva_fis.apuracao_icms WHERE " + doPeriodo
         + ") GROUP BY 1),"
         " s AS (SELECT j.*, a.valor_saida + j.debitos + j.estornos_cred"
         "              - (a.valor_entrada + j.creditos + j.estornos_deb + COALESCE(a.saldo_credor_periodo_anterior, 0)) saldo"
         "         FROM j JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = j.id_apuracao_icms)"
         " UPDATE telva_fis.apuracao_icms a SET estorno_credito = s.estornos_cred, estorno_debito = s.estornos_deb,"
         "        deducao = s.deducoes, saldo_devedor = greatest(s.saldo, 0),"
         "        imposto_recolher = greatest(greatest(s.saldo, 0) - s.deducoes, 0),"
         "        saldo_credor_transportar = greatest(-s.saldo, 0) + greatest(s.deducoes - greatest(s.saldo, 0), 0)"
         "   FROM s WHERE a.id_apuracao_icms = s.id_apuracao_icms");
    // An amount to pay has its obligation: due on the 10th of the next month, revenue 1015.
    exec("UPDATE telva_fis.apuracao_icms SET codigo_receita_efd = COALESCE(codigo_receita_efd, '1015'),"
         " data_vencimento_recolher = COALESCE(data_vencimento_recolher, data_final + INTERVAL '10 day')"
         " WHERE " + doPeriodo);
    // The IPI settlement goes with the first own-ICMS row; it takes the IPI of the invoices'
    // items with a rate, and the balance over the adjustment items.
    exec("INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa)"
         " SELECT min(id_apuracao_icms), 1 FROM telva_fis.apuracao_icms WHERE " + doPeriodo
         + " HAVING count(*) > 0 AND NOT EXISTS (SELECT 1 FROM telva_fis.apuracao_ipi p"
           "  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = p.id_apuracao_ipi"
           " WHERE a.codigo_empresa = 1 AND a.data_inicial >= " + inicio + " AND a.data_final < " + fim + ")");
    // Entries count by the later of entry and issue: issued 27 February and entered 5 March
    // belongs to March. The ipi part is a single row, so the cross join gives its totals to each
    // settlement of the period; settlements without adjustment items survive through the left
    // join. Reversals come from the settlement's own columns, not from its items. With exits 80,
    // entries 30 and a debit reversal of 5 the balance is 45, all to pay; a negative balance
    // becomes the credit carried forward.
    exec("WITH ipi AS (SELECT COALESCE(sum(CASE WHEN v.tipo_documento = 1 THEN v.vlr_ipi_item END), 0) saida,"
         "                    COALESCE(sum(CASE WHEN v.tipo_documento = 0 THEN v.vlr_ipi_item END), 0) entrada"
         "               FROM telva_nfe.v_item_nota_fiscal v"
         "              WHERE v.codigo_empresa = 1 AND v.registro_efd = 'C100' AND COALESCE(v.vlr_ipi_item, 0) > 0"
         "                AND COALESCE(v.aliquota_ipi, 0) > 0 AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')"
         "                AND CASE WHEN v.tipo_documento = 0 THEN greatest(v.data_saida_entrada, v.data_emissao)"
         "                         ELSE v.data_emissao END >= " + inicio +
         "                AND CASE WHEN v.tipo_documento = 0 THEN greatest(v.data_saida_entrada, v.data_emissao)"
         "                         ELSE v.data_emissao END < " + fim + "),"
         " ajustes AS (SELECT i.id_apuracao_ipi,"
         "                    COALESCE(sum(CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN i.valor END), 0) debitos,"
         "                    COALESCE(sum(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor END), 0) creditos"
         "               FROM telva_fis.apuracao_ipi_item i"
         "               JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi GROUP BY 1),"
         " saldo AS (SELECT p.id_apuracao_ipi, ipi.saida, ipi.entrada,"
         "                  ipi.saida + COALESCE(j.debitos, 0) + COALESCE(p.estorno_credito, 0)"
         "                  - (COALESCE(p.saldo_credor_periodo_anterior, 0) + ipi.entrada + COALESCE(j.creditos, 0)"
         "                     + COALESCE(p.estorno_debito, 0)) valor"
         "             FROM telva_fis.apuracao_ipi p CROSS JOIN ipi"
         "             LEFT JOIN ajustes j ON j.id_apuracao_ipi = p.id_apuracao_ipi"
         "             JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = p.id_apuracao_ipi"
         "            WHERE a.codigo_empresa = 1 AND a.data_inicial >= " + inicio + " AND a.data_final < " + fim + ")"
         " UPDATE telva_fis.apuracao_ipi p SET valor_saida = s.saida, valor_entrada = s.entrada,"
         "        imposto_recolher = greatest(s.valor, 0), saldo_credor_transportar = greatest(-s.valor, 0)"
         "   FROM saldo s WHERE p.id_apuracao_ipi = s.id_apuracao_ipi");
}

// An open window is kept with the dates, companies and boxes the test has set. The settlement is
// stored first so that the run reads totals that match the documents of that moment. finalidade is
// an index of the radio group and comes out as the third field of 0000. An exception from the run
// passes on to the test.
void Run002_004::gera(int finalidade)
{
    if (!janela)
        abre();
    apura();
    janela->cxRadioGroup1->setItemIndex(finalidade);
    janela->executaGeracao();
}

// Handling one event may post another, so a few rounds are run rather than one.
void Run002_004::processa()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}
