/* The CIAP appropriation of the period, one row when the company group has instalments
   referenced in the period for goods not written off before it. Its row opens the CIAP
   registers of block 0 and of block G; the G110 line is built by the run from this row and
   from the first G125 row. VL_TRIB_EXP: the ICMS base of the taxed exits plus the total of
   the exports; VL_TOTAL: the total of every exit, each invoice once (from its first item);
   both over the exits of the period not cancelled, denied or voided. The exit share is 0 when
   there is no exit. */
WITH empresas AS (
  SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1) codigo_empresa
),
ciap AS (
  SELECT 1
    FROM telva_fis.bem b
    JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
   WHERE b.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND c.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND c.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
   LIMIT 1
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
)
SELECT /*PRG# 8819*/ 'G110' reg,
       to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_fin,
       'saldo_in_icms' saldo_in_icms,
       'som_parc' som_parc,
       replace(to_char(t.vl_trib_exp, 'FM9999999999999990.00'), '.', ',') vl_trib_exp,
       replace(to_char(t.vl_total, 'FM9999999999999990.00'), '.', ',') vl_total,
       CASE WHEN t.vl_total = 0 THEN 0 ELSE round(t.vl_trib_exp / t.vl_total, 4) END ind_per_sai,
       '0,00' som_icms_oc
  FROM totais t
 WHERE EXISTS (SELECT 1 FROM ciap)
