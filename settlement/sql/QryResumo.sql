/* The ICMS and IPI settlement of a period: documents of the consolidated companies, the
   adjustment items of the settlement and its partials, the credit brought forward from the
   companys principal row of the month before. A periods last day counts whole (a document
   issued in its afternoon belongs to it), and cancelled, denied and voided documents carry no
   tax, as the computing routines count them. An entry without origin was typed by the user. */
/*PRG# QryResumo*/
WITH empresas AS (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CODIGO_EMPRESA AS numeric), 1) AS e(codigo_empresa)),
apuracoes AS (
  SELECT CAST(:ID_APURACAO AS numeric) AS id_apuracao
  UNION
  SELECT r.id_apuracao_icms_parcial FROM telva_fis.relacionamento_apuracao_icms r
   WHERE r.id_apuracao_icms_principal = :ID_APURACAO),
documentos AS (
#include resumo_documentos
),
ajustes_icms AS (
  SELECT
    COALESCE(SUM(CASE WHEN COALESCE(i.origem, 'M') IN ('F', 'U', 'M') AND (h.tipo = 'D' OR i.origem = 'U')
                       AND h.estorno = 0 AND COALESCE(h.extra_apuracao, 0) = 1 THEN i.valor END), 0) AS extra_apuracao,
    COALESCE(SUM(CASE WHEN COALESCE(i.origem, 'M') <> 'U' AND h.tipo = 'E' AND h.estorno = 0
                      THEN i.valor END), 0) AS deducao,
#include resumo_ajustes_icms
   WHERE i.id_apuracao_icms IN (SELECT id_apuracao FROM apuracoes)
     AND i.id_apuracao_icms_item_parcial IS NULL),
ajustes_ipi AS (
#include resumo_ajustes_ipi
   WHERE i.id_apuracao_ipi IN (SELECT id_apuracao FROM apuracoes)),
anterior AS (
  SELECT
    COALESCE((SELECT COALESCE(a.saldo_credor_transportar, 0) FROM telva_fis.apuracao_icms a
               WHERE a.codigo_empresa = :CODIGO_EMPRESA
                 AND a.data_inicial = CAST(:DATA_INICIAL AS timestamp) - INTERVAL '1 month'
                 AND NOT EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r
                                  WHERE r.id_apuracao_icms_parcial = a.id_apuracao_icms)
               ORDER BY a.id_apuracao_icms LIMIT 1), 0) AS icms,
    COALESCE((SELECT COALESCE(p.saldo_credor_transportar, 0) FROM telva_fis.apuracao_ipi p
               WHERE p.codigo_empresa = :CODIGO_EMPRESA
                 AND p.data_inicial = CAST(:DATA_INICIAL AS timestamp) - INTERVAL '1 month'
               ORDER BY p.id_apuracao_ipi LIMIT 1), 0) AS ipi),
#include resumo_linha
