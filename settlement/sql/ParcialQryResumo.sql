/* The ICMS and IPI settlement of a partial settlement: the documents of its days (consolidated
   companies, the last day whole, as the principals summary counts them), only the partials own
   adjustment items, and the credit brought forward from the companys latest other settlement
   that starts in the month before its first day (the principal never counts). A new partial
   (company 0, key 0) sums to zeros. */
/*PRG# ParcialQryResumo*/
WITH empresas AS (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1) AS e(codigo_empresa)),
janela AS (
  SELECT date_trunc('month', CAST(:DATA_INICIAL AS timestamp) - INTERVAL '1 day') AS inicio,
         CAST(:DATA_INICIAL AS timestamp) - INTERVAL '1 day' AS fim),
documentos AS (
#include resumo_documentos
),
ajustes_icms AS (
  SELECT
    COALESCE(SUM(CASE WHEN COALESCE(i.origem, 'M') <> 'I' AND h.tipo = 'D' AND h.estorno = 0
                       AND COALESCE(h.extra_apuracao, 0) = 1 THEN i.valor END), 0) AS extra_apuracao,
    COALESCE(SUM(CASE WHEN h.tipo = 'E' AND h.estorno = 0 THEN i.valor END), 0) AS deducao,
#include resumo_ajustes_icms
   WHERE i.id_apuracao_icms = :ID_APURACAO),
ajustes_ipi AS (
#include resumo_ajustes_ipi
   WHERE i.id_apuracao_ipi = :ID_APURACAO),
anterior AS (
  SELECT
    COALESCE((SELECT COALESCE(a.saldo_credor_transportar, 0) FROM telva_fis.apuracao_icms a, janela j
               WHERE a.codigo_empresa = :CODIGO_EMPRESA AND a.id_apuracao_icms <> :ID_APURACAO_PRINCIPAL
                 AND a.data_inicial BETWEEN j.inicio AND j.fim
               ORDER BY a.data_inicial DESC, a.id_apuracao_icms DESC LIMIT 1), 0) AS icms,
    COALESCE((SELECT COALESCE(p.saldo_credor_transportar, 0) FROM telva_fis.apuracao_ipi p, janela j
               WHERE p.codigo_empresa = :CODIGO_EMPRESA AND p.data_inicial BETWEEN j.inicio AND j.fim
               ORDER BY p.data_inicial DESC, p.id_apuracao_ipi DESC LIMIT 1), 0) AS ipi),
#include resumo_linha
