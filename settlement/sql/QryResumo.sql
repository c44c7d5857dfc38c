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
saidas AS (
  SELECT COALESCE(SUM(s.valor_icms), 0) AS icms, COALESCE(SUM(s.vlr_ipi_item), 0) AS ipi
    FROM telva_fis.v_nota_saida_icms s
   WHERE s.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND s.data_emissao >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
     AND s.data_emissao < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
     AND pkg_apuracao_icms.documento_valido(s.situacao_nfe, s.cod_sit)),
entradas AS (
  SELECT COALESCE(SUM(n.valor_icms), 0) AS icms, COALESCE(SUM(n.vlr_ipi_item), 0) AS ipi
    FROM telva_fis.v_nota_entrada_icms n
   WHERE n.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND n.data_saida_entrada >= date_trunc('day', CAST(:DATA_INICIAL AS timestamp))
     AND n.data_saida_entrada < date_trunc('day', CAST(:DATA_FINAL AS timestamp)) + INTERVAL '1 day'
     AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)),
ajustes_icms AS (
  SELECT
    COALESCE(SUM(CASE WHEN COALESCE(i.origem, 'M') <> 'F' AND h.tipo = 'D' AND h.estorno = 0
                       AND COALESCE(h.extra_apuracao, 0) = 0 THEN i.valor END), 0) AS outros_debitos,
    COALESCE(SUM(CASE WHEN COALESCE(i.origem, 'M') IN ('F', 'U', 'M') AND (h.tipo = 'D' OR i.origem = 'U')
                       AND h.estorno = 0 AND COALESCE(h.extra_apuracao, 0) = 1 THEN i.valor END), 0) AS extra_apuracao,
    COALESCE(SUM(CASE WHEN h.tipo = 'C' AND h.estorno = 1 THEN i.valor END), 0) AS estornos_credito,
    COALESCE(SUM(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor END), 0) AS outros_credito,
    COALESCE(SUM(CASE WHEN h.tipo = 'D' AND h.estorno = 1 THEN i.valor END), 0) AS estornos_debito,
    COALESCE(SUM(CASE WHEN COALESCE(i.origem, 'M') <> 'U' AND h.tipo = 'E' AND h.estorno = 0
                      THEN i.valor END), 0) AS deducao
    FROM telva_fis.apuracao_icms_item i
    JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
   WHERE i.id_apuracao_icms IN (SELECT id_apuracao FROM apuracoes)
     AND i.id_apuracao_icms_item_parcial IS NULL),
ajustes_ipi AS (
  SELECT
    COALESCE(SUM(CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN i.valor END), 0) AS outros_debitos,
    COALESCE(SUM(CASE WHEN h.tipo = 'C' AND h.estorno = 1 THEN i.valor END), 0) AS estornos_credito,
    COALESCE(SUM(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor END), 0) AS outros_credito,
    COALESCE(SUM(CASE WHEN h.tipo = 'D' AND h.estorno = 1 THEN i.valor END), 0) AS estornos_debito,
    COALESCE(SUM(CASE WHEN h.tipo = 'E' AND h.estorno = 0 THEN i.valor END), 0) AS deducao
    FROM telva_fis.apuracao_ipi_item i
    JOIN telva_fis.historico_ipi h ON h.id_historico_ipi = i.id_historico_ipi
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
base AS (
  SELECT s.icms AS valor_imposto_icms_debito, s.ipi AS valor_imposto_ipi_debito,
         n.icms AS valor_imposto_icms_credito, n.ipi AS valor_imposto_ipi_credito,
         ai.outros_debitos AS outros_debitos_icms, ai.extra_apuracao AS debitos_extra_apuracao,
         ai.estornos_credito AS estornos_credito_icms, ai.outros_credito AS outros_credito_icms,
         ai.estornos_debito AS estornos_debito_icms, ai.deducao AS deducao_icms,
         ap.outros_debitos AS outros_debitos_ipi, ap.estornos_credito AS estornos_credito_ipi,
         ap.outros_credito AS outros_credito_ipi, ap.estornos_debito AS estornos_debito_ipi,
         ap.deducao AS deducao_ipi,
         an.icms AS saldo_credor_icms, an.ipi AS saldo_credor_ipi,
         s.icms + ai.outros_debitos + ai.estornos_credito AS total_debito_imposto_icms,
         n.icms + ai.outros_credito + ai.estornos_debito AS subtotal_icms,
         n.icms + ai.outros_credito + ai.estornos_debito + an.icms AS total_credito_imposto_icms,
         s.ipi + ap.outros_debitos + ap.estornos_credito AS total_debito_imposto_ipi,
         n.ipi + ap.outros_credito + ap.estornos_debito AS subtotal_ipi,
         n.ipi + ap.outros_credito + ap.estornos_debito + an.ipi AS total_credito_imposto_ipi
    FROM saidas s, entradas n, ajustes_icms ai, ajustes_ipi ap, anterior an)
SELECT b.*,
       GREATEST(b.total_debito_imposto_icms - b.total_credito_imposto_icms, 0) AS saldo_devedor_icms,
       GREATEST(b.total_debito_imposto_icms - b.total_credito_imposto_icms - b.deducao_icms, 0) AS imposto_recolher_icms,
       GREATEST(-(b.total_debito_imposto_icms - b.total_credito_imposto_icms - b.deducao_icms), 0)
         AS saldocr_trans_seguinte_icms,
       GREATEST(b.total_debito_imposto_ipi - b.total_credito_imposto_ipi, 0) AS saldo_devedor_ipi,
       GREATEST(b.total_debito_imposto_ipi - b.total_credito_imposto_ipi, 0) - b.deducao_ipi AS imposto_recolher_ipi,
       GREATEST(-(b.total_debito_imposto_ipi - b.total_credito_imposto_ipi), 0) AS saldocr_trans_seguinte_ipi,
       0 AS devolucao_icms,
       0 AS devolucao_ipi
  FROM base b
