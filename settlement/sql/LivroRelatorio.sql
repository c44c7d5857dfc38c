/* The ICMS and IPI figures of the settlement book for one settlement row (the constant keys are
   the sections of the report): the documents of the
   companies that the settlement consolidates (same CNPJ and state registration), the adjustment
   items as the settlement sums them (its own and its partials, the principals copies left out,
   amounts paid outside the settlement apart), and the credit brought forward. Cancelled, denied and voided documents carry
   no tax, as the settlement counts them, so the book shows the totals the settlement stored. The brought-forward credit is the sum of
   its two parts: the principal settlement that starts one month before, and for a partial
   settlement the companys latest other settlement that starts in the month before its first
   day; a value both parts give counts twice. A deduction without an origin was entered by the
   user and counts. */
/*PRG# LivroRelatorio*/
WITH empresas AS (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1) AS e(codigo_empresa)),
parcial AS (
  SELECT r.id_apuracao_icms_principal FROM telva_fis.relacionamento_apuracao_icms r
   WHERE r.id_apuracao_icms_parcial = :ID_APURACAO),
documentos AS (
#include resumo_documentos
),
apuracoes AS (
  SELECT CAST(:ID_APURACAO AS numeric) AS id_apuracao
  UNION
  SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
   WHERE r.id_apuracao_icms_principal = :ID_APURACAO),
ajustes_icms AS (
  SELECT
    COALESCE(SUM(CASE WHEN h.tipo = 'E' AND h.estorno = 0 AND COALESCE(i.origem, 'M') <> 'U' THEN i.valor END), 0)
      AS deducao,
#include resumo_ajustes_icms
   WHERE i.id_apuracao_icms IN (SELECT id_apuracao FROM apuracoes)
     AND i.id_apuracao_icms_item_parcial IS NULL),
ajustes_ipi AS (
#include resumo_ajustes_ipi
   WHERE i.id_apuracao_ipi IN (SELECT id_apuracao FROM apuracoes)),
anterior AS (
  SELECT
    COALESCE((SELECT COALESCE(a.saldo_credor_transportar, 0) FROM telva_fis.apuracao_icms a
               WHERE a.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
                 AND a.data_inicial = CAST(:DATA_INICIAL AS timestamp) - INTERVAL '1 month'
                 AND NOT EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                                  WHERE r.id_apuracao_icms_parcial = a.id_apuracao_icms)
               ORDER BY a.id_apuracao_icms LIMIT 1), 0)
    + COALESCE((SELECT COALESCE(a.saldo_credor_transportar, 0) FROM telva_fis.apuracao_icms a
                 WHERE EXISTS (SELECT 1 FROM parcial)
                   AND a.codigo_empresa = :CODIGO_EMPRESA
                   AND a.id_apuracao_icms NOT IN (SELECT id_apuracao_icms_principal FROM parcial)
                   AND a.data_inicial BETWEEN date_trunc('month', CAST(:DATA_INICIAL AS timestamp) - INTERVAL '1 day')
                                          AND CAST(:DATA_INICIAL AS timestamp) - INTERVAL '1 day'
                 ORDER BY a.data_inicial DESC, a.id_apuracao_icms DESC LIMIT 1), 0) AS icms,
    COALESCE((SELECT COALESCE(p.saldo_credor_transportar, 0) FROM telva_fis.apuracao_ipi p
               WHERE p.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
                 AND p.data_inicial = CAST(:DATA_INICIAL AS timestamp) - INTERVAL '1 month'
               ORDER BY p.id_apuracao_ipi LIMIT 1), 0) AS ipi),
base AS (
#include resumo_base
)
SELECT e.razao_social, e.cgc,
       regexp_replace(COALESCE(e.inscricao_estadual, ''), '[.\-/\\;[:space:]]', '', 'g') AS inscricao_estadual,
       upper(current_user) AS usuario, CAST(:ID_APURACAO AS numeric) AS id_apuracao_icms,
       0 AS debito_imposto, 1 AS credito_imposto, 2 AS apuracao_saldos, 3 AS quebra_outros_debitos,
       4 AS quebra_outros_creditos, 5 AS quebra_estorno_creditos, 6 AS quebra_estorno_debitos, 7 AS resumo_cfop,
       b.*,
#include resumo_saldos
  FROM telva_fis.empresa e, base b
 WHERE e.codigo_empresa = :CODIGO_EMPRESA
