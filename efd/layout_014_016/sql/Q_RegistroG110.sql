/* The CIAP appropriation of the period: one row when the companies of the file have parcels
   dated in the period for goods not written off before it. It also opens the CIAP registers of
   block 0. VL_TRIB_EXP: the ICMS base of the taxed exits plus the total of each export;
   VL_TOTAL: the total of every exit; both over the exits of the period of C100, C400, C500, D100
   and D500, not cancelled, denied or voided. A document's total is counted once, however many
   items it has (its first item's row carries it). */
WITH empresas AS (
  SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)) codigo_empresa
),
parcelas AS (
  SELECT substr(b.codigo_bem, 1, 15) codigo_bem, c.data_movimento, c.id_bem, trunc(c.valor_icms, 2) valor
    FROM telva_fis.bem b
    JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
   WHERE b.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND c.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND c.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
),
saidas AS (
  SELECT s.id_nota_fiscal, s.id_item_nota, s.valor_icms, s.base_calculo_icms, s.valor_total,
         COALESCE(s.sub_operacao_categoria, '') = 'exp' exportacao,
         row_number() OVER (PARTITION BY s.id_nota_fiscal ORDER BY s.id_item_nota) n
    FROM telva_fis.v_nota_saida_icms s
   WHERE s.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND s.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND s.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND s.cod_sit NOT IN ('02', '03', '04', '05')
     AND s.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
),
totais AS (
  SELECT COALESCE(sum(CASE WHEN NOT exportacao AND valor_icms > 0 THEN base_calculo_icms ELSE 0 END), 0)
         + COALESCE(sum(CASE WHEN exportacao AND n = 1 THEN valor_total ELSE 0 END), 0) vl_trib_exp,
         COALESCE(sum(CASE WHEN n = 1 THEN valor_total ELSE 0 END), 0) vl_total
    FROM saidas
),
razao AS (
  SELECT t.*, CASE WHEN t.vl_total = 0 THEN 0 ELSE round(t.vl_trib_exp / t.vl_total, 4) END ind_per_sai
    FROM totais t
)
SELECT /*PRG# 8819*/ 'G110' reg,
       to_char(CAST(:data_inicial AS timestamp), 'ddmmyyyy') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'ddmmyyyy') dt_fin,
       ' ' saldo_in_icms,
       ' ' som_parc,
       replace(telva_fis.efd_mascara(r.vl_trib_exp, 'fm9999999999999990.00', 9999999999999999.995), '.', ',') vl_trib_exp,
       replace(telva_fis.efd_mascara(r.vl_total, 'fm9999999999999990.00', 9999999999999999.995), '.', ',') vl_total,
       replace(telva_fis.efd_mascara(r.ind_per_sai, 'fm9999999999999990.0000', 9999999999999999.99995), '.', ',') ind_per_sai,
       replace(telva_fis.efd_mascara(round((SELECT COALESCE(sum(p.valor), 0) FROM parcelas p) * r.ind_per_sai, 2),
                       'fm9999999999999990.00', 9999999999999999.995), '.', ',') icms_aprop,
       '0,00' som_icms_oc
  FROM razao r
 WHERE EXISTS (SELECT 1 FROM parcelas)
