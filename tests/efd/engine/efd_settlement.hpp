#pragma once

// The totals of a settlement row as its closing stores them, for the writers' tests whose files
// must follow the settlement rules: the own ICMS of the period's exits and entries, the
// adjustment entries by the kind of their codes, the balance over the stored credit carried in,
// and the amount to pay with its obligation (000, due on the 10th of the next month) when there
// is one; on request the IPI row as well, from the IPI of the period's invoices and the IPI
// adjustment entries. Header-only, for the tests of every layout.

#include "tests/support/test_database.hpp"

#include <string>

namespace efdtest {

struct OwnSettlement {
    int id = 10;
    // The companies whose documents count (a query of one column); empty: the settlement's own.
    std::string companies;
    // The adjustment entries the settlement counts (a query of codigo_ajuste and valor); empty:
    // every entry of the settlement but the FUNDEINFRA ones, which are paid apart.
    std::string adjustments;
    // The documents' own adjustment lines (C197 and the like) that the closing counts as debits
    // (effects 3 to 5) and credits (effects 0 to 2), as SQL amounts.
    std::string documentDebits = "0";
    std::string documentCredits = "0";
    // Whether the IPI row (TELVA_FIS.APURACAO_IPI of the same key) is stored too.
    bool ipi = false;
};

// The IPI row of the settlement: the IPI of the C100 invoices' items with IPI, neither cancelled
// nor denied (exits by issue date, entries by the later of entry and issue date), truncated to
// the cent as E510 writes it, the debit and credit entries, and the balance over the credit
// carried in.
inline void storeIpiSettlement(PGconn* host, const std::string& id, const std::string& companies)
{
    const std::string periodo =
        " AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G') AND v.registro_efd = 'C100' AND v.vlr_ipi_item > 0"
        " AND v.aliquota_ipi > 0";
    testsupport::exec(host,
        "INSERT INTO telva_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial, data_final)"
        " SELECT id_apuracao_icms, codigo_empresa, data_inicial, data_final FROM telva_fis.apuracao_icms"
        " WHERE id_apuracao_icms = " + id
        + " ON CONFLICT (id_apuracao_ipi) DO NOTHING");
    testsupport::exec(host,
        "WITH a AS (SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id + "),"
        " s AS (SELECT trunc(COALESCE(sum(v.vlr_ipi_item), 0), 2) valor FROM telva_fis.v_nota_saida_icms v, a"
        "        WHERE v.codigo_empresa IN (" + companies + ")" + periodo +
        "          AND v.data_emissao >= a.data_inicial AND v.data_emissao < a.data_final + INTERVAL '1 day'),"
        " e AS (SELECT trunc(COALESCE(sum(v.vlr_ipi_item), 0), 2) valor FROM telva_fis.v_nota_entrada_icms v, a"
        "        WHERE v.codigo_empresa IN (" + companies + ")" + periodo +
        "          AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= a.data_inicial"
        "          AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)"
        "              < a.data_final + INTERVAL '1 day'),"
        " k AS (SELECT COALESCE(sum(CASE WHEN h.tipo = 'D' THEN i.valor END), 0) debitos,"
        "              COALESCE(sum(CASE WHEN h.tipo = 'C' THEN i.valor END), 0) creditos"
        "         FROM telva_fis.apuracao_ipi_item i JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi"
        "        WHERE i.id_apuracao_ipi = " + id + "),"
        " t AS (SELECT s.valor saida, e.valor entrada,"
        "              s.valor + k.debitos - e.valor - k.creditos - COALESCE(p.saldo_credor_periodo_anterior, 0) saldo"
        "         FROM s, e, k, telva_fis.apuracao_ipi p WHERE p.id_apuracao_ipi = " + id + ")"
        " UPDATE telva_fis.apuracao_ipi x SET valor_saida = t.saida, valor_entrada = t.entrada, estorno_credito = 0,"
        "        estorno_debito = 0, saldo_devedor = greatest(t.saldo, 0), imposto_recolher = greatest(t.saldo, 0),"
        "        saldo_credor_transportar = greatest(-t.saldo, 0)"
        "   FROM t WHERE x.id_apuracao_ipi = " + id);
}

inline void storeOwnSettlement(PGconn* host, const OwnSettlement& s)
{
    const std::string id = std::to_string(s.id);
    const std::string companies =
        s.companies.empty() ? "SELECT codigo_empresa FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id
                            : s.companies;
    const std::string adjustments =
        s.adjustments.empty()
            ? "SELECT i.codigo_ajuste, i.valor FROM telva_fis.apuracao_icms_item i WHERE i.id_apuracao_icms = " + id
                  + " AND COALESCE(NULLIF(i.origem, ''), 'M') <> 'I'"
            : s.adjustments;
    testsupport::exec(host,
        "WITH a AS (SELECT * FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id + "),"
        " s AS (SELECT COALESCE(sum(v.valor_icms), 0) valor FROM telva_fis.v_nota_saida_icms v, a"
        "        WHERE v.codigo_empresa IN (" + companies + ")"
        "          AND v.cod_sit NOT IN ('01', '02', '03', '04', '05', '07')"
        "          AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G', 'I')"
        "          AND v.data_emissao >= a.data_inicial AND v.data_emissao < a.data_final + INTERVAL '1 day'),"
        " e AS (SELECT COALESCE(sum(v.valor_icms), 0) valor FROM telva_fis.v_nota_entrada_icms v, a"
        "        WHERE v.codigo_empresa IN (" + companies + ") AND v.cod_sit NOT IN ('02', '03', '04', '05')"
        "          AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G', 'I')"
        "          AND v.data_saida_entrada IS NOT NULL AND greatest(v.data_saida_entrada, v.data_emissao) >= a.data_inicial"
        "          AND greatest(v.data_saida_entrada, v.data_emissao) < a.data_final + INTERVAL '1 day'),"
        " k AS (SELECT substr(trim(j.codigo_ajuste), 3, 2) tipo, sum(j.valor) valor FROM (" + adjustments + ") j"
        "        GROUP BY 1),"
        " t AS (SELECT s.valor saida, e.valor entrada,"
        "              COALESCE((SELECT valor FROM k WHERE tipo = '01'), 0) estorno_credito,"
        "              COALESCE((SELECT valor FROM k WHERE tipo = '03'), 0) estorno_debito,"
        "              COALESCE((SELECT valor FROM k WHERE tipo = '04'), 0) deducao,"
        "              s.valor + " + s.documentDebits + " + COALESCE((SELECT sum(valor) FROM k WHERE tipo IN ('00', '01')), 0)"
        "              - e.valor - COALESCE((SELECT sum(valor) FROM k WHERE tipo IN ('02', '03')), 0)"
        "              - COALESCE(a.saldo_credor_periodo_anterior, 0) - " + s.documentCredits + " saldo"
        "         FROM s, e, a)"
        " UPDATE telva_fis.apuracao_icms x SET valor_saida = t.saida, valor_entrada = t.entrada,"
        "        estorno_credito = t.estorno_credito, estorno_debito = t.estorno_debito, deducao = t.deducao,"
        "        saldo_devedor = greatest(t.saldo, 0), imposto_recolher = greatest(greatest(t.saldo, 0) - t.deducao, 0),"
        "        saldo_credor_transportar = greatest(-t.saldo, 0) + greatest(t.deducao - greatest(t.saldo, 0), 0)"
        "   FROM t WHERE x.id_apuracao_icms = " + id);
    if (testsupport::scalar(host, "SELECT imposto_recolher > 0 AND id_tabela_obrigacao_icms IS NULL"
                                  " FROM telva_fis.apuracao_icms WHERE id_apuracao_icms = " + id) == "t") {
        testsupport::exec(host, "INSERT INTO telva_fis.tabela_obrigacao_icms VALUES (900, '000', 'ICMS A RECOLHER')"
                                " ON CONFLICT DO NOTHING");
        testsupport::exec(host, "UPDATE telva_fis.apuracao_icms SET id_tabela_obrigacao_icms = 900,"
                                " codigo_receita_efd = COALESCE(codigo_receita_efd, '1015'),"
                                " data_vencimento_recolher = COALESCE(data_vencimento_recolher, data_final + INTERVAL '10 day')"
                                " WHERE id_apuracao_icms = " + id);
    }
    if (s.ipi)
        storeIpiSettlement(host, id, companies);
}

}
