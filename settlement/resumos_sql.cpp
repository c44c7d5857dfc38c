/*
 * Builds the summary queries as text: macros paste literal pieces together, with the column suffix
 * as an argument. The per-state queries first sum each state row's items in a CTE and derive
 * totals from it in a later step, because a select list cannot use its own aliases. ST works out
 * its balance from those totals, while DIFAL and FCP show stored results beside them. The two fund
 * queries read settlement items directly and bind :id_apuracao_icms, where the per-state ones bind
 * :p_id_apuracao_icms. The Fundeinfra union ranks found items as idx 1 and the computed date as
 * idx 2, so LIMIT 1 takes the fallback only when no item qualifies.
 */
#include "settlement/resumos_sql.hpp"

namespace settlement::resumos {

// Item sums of a state row by the history's (ESTORNO, TIPO); a deduction that is a
// reversal counts in none of them.
#define SOMAS_ITENS(s)                                                                                   \
    "COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'D' THEN i.valor END), 0) AS outros_debitos_" s ","   \
    " COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'C' THEN i.valor END), 0) AS estornos_credito_" s "," \
    " COALESCE(SUM(CASE WHEN h.estorno = 1 AND h.tipo = 'D' THEN i.valor END), 0) AS estornos_debito_" s "," \
    " COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'C' THEN i.valor END), 0) AS outros_credito_" s ","  \
    " COALESCE(SUM(CASE WHEN h.estorno = 0 AND h.tipo = 'E' THEN i.valor END), 0) AS deducao_" s

// Needs the columns of SOMAS_ITENS plus tax, carried credit and returns under the same suffix,
// none of them null, since one null would void the whole sum. The subtotal leaves out the credit
// carried from the previous period; the total credit adds it. With debit 1000, reversed credits 10
// and other debits 50 the total debit is 1060; with credit 600, reversed debits 5, other credits
// 15 and returns 20 the subtotal is 640, and a carried credit of 100 makes the total 740.
#define TOTAIS(s)                                                                                        \
    "valor_imposto_" s "_debito + estornos_credito_" s " + outros_debitos_" s " AS total_debito_imposto_" s "," \
    " valor_imposto_" s "_credito + estornos_debito_" s " + outros_credito_" s " + devolucao_" s             \
    " AS subtotal_" s ","                                                                                \
    " valor_imposto_" s "_credito + estornos_debito_" s " + outros_credito_" s " + saldo_credor_" s         \
    " + devolucao_" s " AS total_credito_imposto_" s

// Total debit less total credit gives a signed imposto_recolher, whose sign picks the columns that
// are filled. With 1060 against 740 it is 320: a deduction of 30 leaves 290 to pay, the debit
// balance stays 320 and nothing is carried. With 1060 against 1140 it is -80: both are 0 and 80 is
// carried, the deduction playing no part. The left joins keep a state without items, its item sums
// being 0. Grouping by the state row's id alone is accepted only while that id is the table's
// primary key, as the other st columns depend on it.
extern const char SqlResumoIcmsST[] = "WITH somas AS ("
    "SELECT st.id_apuracao_icms, st.id_apuracao_icms_st, st.uf, st.codigo_receita_efd,"
    " st.id_tabela_obrigacao_icms, st.data_vencimento_recolher,"
    " COALESCE(st.valor_saida, 0) AS valor_imposto_icms_debito,"
    " COALESCE(st.valor_entrada, 0) AS valor_imposto_icms_credito,"
    " COALESCE(st.saldo_credor_periodo_anterior, 0) AS saldo_credor_icms,"
    " COALESCE(st.valor_devolucao_icms_st, 0) AS devolucao_icms, " SOMAS_ITENS("icms")
    " FROM telva_fis.apuracao_icms_st st"
    " LEFT JOIN telva_fis.apuracao_icms_st_item i ON i.id_apuracao_icms_st = st.id_apuracao_icms_st"
    " LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms"
    " WHERE st.id_apuracao_icms = :p_id_apuracao_icms"
    " GROUP BY st.id_apuracao_icms_st),"
    " totais AS (SELECT somas.*, " TOTAIS("icms") " FROM somas),"
    " saldo AS (SELECT totais.*, total_debito_imposto_icms - total_credito_imposto_icms AS imposto_recolher"
    " FROM totais)"
    " SELECT saldo.*,"
    " CASE WHEN imposto_recolher > 0 THEN imposto_recolher - deducao_icms ELSE 0 END AS imposto_recolher_icms,"
    " CASE WHEN imposto_recolher > 0 THEN imposto_recolher ELSE 0 END AS saldo_devedor_icms,"
    " CASE WHEN imposto_recolher > 0 THEN 0 ELSE abs(imposto_recolher) END AS saldocr_trans_seguinte_icms"
    " FROM saldo ORDER BY uf";

// DIFAL (origin 'D') and FCP ('F'). Tax to pay, debit balance and credit to carry follow
// the signed result that the computation keeps in VALOR_APURADO (the row's IMPOSTO_RECOLHER
// for rows without it), which the closing's write-back never replaces: a state's credit
// survives a second closing.
#define SQL_RESUMO_DIFAL(origem, credito, zeros)                                                         \
    "WITH somas AS ("                                                                                    \
    "SELECT d.id_apuracao_icms, d.id_apuracao_difal, d.uf, d.codigo_receita_efd,"                        \
    " d.id_tabela_obrigacao_icms, d.data_vencimento_recolher,"                                           \
    " COALESCE(d.valor_saida_difal, 0) + COALESCE(d.valor_saida_fcp, 0) AS valor_imposto_difal_debito,"  \
    " COALESCE(d." credito ", 0) AS valor_imposto_difal_credito,"                                        \
    " COALESCE(d.saldo_credor_periodo_anterior, 0) AS saldo_credor_difal,"                               \
    " COALESCE(d.valor_devolucao_difal, 0) AS devolucao_difal,"                                          \
    " COALESCE(d.saldo_devedor, 0) AS saldo_devedor,"                                                    \
    " COALESCE(d.imposto_recolher, 0) AS imposto_recolher,"                                              \
    " COALESCE(d.valor_apurado, d.imposto_recolher, 0) AS valor_apurado, " SOMAS_ITENS("difal")          \
    " FROM telva_fis.apuracao_difal d"                                                                   \
    " LEFT JOIN telva_fis.apuracao_difal_item i ON i.id_apuracao_difal = d.id_apuracao_difal"            \
    " LEFT JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms"                 \
    " WHERE d.id_apuracao_icms = :p_id_apuracao_icms AND d.origem = '" origem "'"                        \
    " GROUP BY d.id_apuracao_difal)"                                                                     \
    " SELECT somas.*, " TOTAIS("difal") ","                                                              \
    " CASE WHEN valor_apurado > 0 THEN imposto_recolher ELSE 0 END AS imposto_recolher_difal,"           \
    " CASE WHEN valor_apurado > 0 THEN saldo_devedor ELSE 0 END AS saldo_devedor_difal,"                 \
    " CASE WHEN valor_apurado > 0 THEN 0 ELSE abs(valor_apurado) END AS saldocr_trans_seguinte_difal, "  \
    zeros " FROM somas ORDER BY uf"

// Credit comes from valor_entrada_difal, and the two FCP columns are constant zeros. Unlike ST,
// the amounts to pay and owed are read from the row, not derived from the totals. A valor_apurado
// of -80 shows 0 to pay and 80 carried; a null one with imposto_recolher 120 falls back to 120 and
// shows 120 to pay.
extern const char SqlResumoDIFAL[] =
    SQL_RESUMO_DIFAL("D", "valor_entrada_difal", "0 AS valor_saida_fcp, 0 AS valor_entrada_fcp");
// Same shape with the roles swapped; the computed columns keep the difal suffix, so both results
// can be read by the same column names.
extern const char SqlResumoFCP[] =
    SQL_RESUMO_DIFAL("F", "valor_entrada_fcp", "0 AS valor_entrada_difal, 0 AS valor_saida_difal");

// One row per item, not a sum. The parameters are left joined so that a company without them still
// gets its rows, with obligation 90 and revenue code 910; NULLIF makes an empty revenue code take
// the default as well. Items linked to a partial settlement item are left out, as are those whose
// history does not have efd_gia = 1.
extern const char SqlResumoFundersul[] = R"(SELECT i.id_apuracao_icms_item, i.data_vencimento, i.valor,
       COALESCE(p.id_tabela_obrigacao_fundersul, 90) AS id_tabela_obrigacao_icms,
       COALESCE(NULLIF(p.codigo_receita_fundersul, ''), '910') AS codigo_receita_efd,
       0 AS zero
  FROM telva_fis.apuracao_icms_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
  LEFT JOIN telva_fis.parametro_livros p ON p.codigo_empresa = a.codigo_empresa
 WHERE i.id_apuracao_icms = :id_apuracao_icms
   AND i.origem = 'U'
   AND h.efd_gia = 1
   AND i.id_apuracao_icms_item_parcial IS NULL
 ORDER BY i.id_apuracao_icms_item)";

// The settlement's Fundeinfra items that stand for a Fundeinfra adjustment of an exit
// document of the period, by due date; else one row with the computed due date alone.
extern const char SqlResumoFundeinfra[] = R"(SELECT x.* FROM (
SELECT 1 AS idx, a.id_apuracao_icms,
       COALESCE(i.data_vencimento,
                pkg_apuracao_icms.calcula_vencimento_fundeinfra(a.codigo_empresa, a.data_final)) AS data_vencimento,
       SUM(i.valor) AS valor, 0 AS zero
  FROM telva_fis.apuracao_icms_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
 WHERE i.id_apuracao_icms = :id_apuracao_icms
   AND i.origem = 'I'
   AND i.id_apuracao_icms_item_parcial IS NULL
   AND EXISTS (SELECT 1
                 FROM telva_fis.v_nota_saida_icms s
                 JOIN telva_ven.categoria_ajustes_efd c
                   ON c.sequencial_categoria_pedido = s.categoria AND c.uf = s.uf_empresa
                  AND c.finalidade = 'FI'
                WHERE s.codigo_empresa = :codigo_empresa
                  AND s.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
                  AND s.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
                  AND COALESCE(s.situacao_nfe, ' ') NOT IN ('C', 'G')
                  AND c.id_historico_icms = i.id_historico_icms
                  AND c.codigo_ajuste_doc_fiscal = i.codigo_ajuste)
   AND EXISTS (SELECT 1 FROM telva_ven.parametros p
                WHERE p.codigo_empresa = :codigo_empresa
                  AND p.recolhimento_fundeinfra = 'A'
                  AND p.gerar_contribuicao_fundeinfra = 1)
 GROUP BY a.id_apuracao_icms, i.data_vencimento, a.codigo_empresa, a.data_final
UNION ALL
SELECT 2, CAST(:id_apuracao_icms AS numeric),
       pkg_apuracao_icms.calcula_vencimento_fundeinfra(:codigo_empresa, :data_final), NULL, 0
) x ORDER BY x.idx LIMIT 1)";

}
