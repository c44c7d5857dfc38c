/* The CIAP appropriation of the period, one row when the file's companies have instalments in the period
   for goods not written off before it. VL_TRIB_EXP: the ICMS base of the taxed exits plus the
   total of the exports (on the first item of each); VL_TOTAL: the total of every exit, each
   invoice once; both over the exits of the period not cancelled, denied or voided. The exit
   share is 0 when there is no exit or their total is 0. The G110 line is built by the run from
   this row and the first G125 row. */
WITH parcelas AS (
  SELECT m.vl_parc_pass
    FROM (
#include empresas_do_arquivo
         ) k (codigo_empresa)
    CROSS JOIN LATERAL telva_fis.efd_ciap_movimentos(k.codigo_empresa, :data_inicial, :data_final) m
    JOIN telva_fis.bem b ON b.id_bem = m.id_bem
   WHERE b.codigo_empresa IN (
#include empresas_do_arquivo
                          )
     AND m.tipo_mov IN ('SI', 'IM')
),
saidas AS (
  SELECT v.id_nota_fiscal, v.id_item_nota, v.valor_total, v.base_calculo_icms, v.valor_icms,
         COALESCE(v.sub_operacao_categoria, '') = 'exp' exportacao,
         row_number() OVER (PARTITION BY v.id_nota_fiscal ORDER BY v.id_item_nota) item
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa IN (
#include empresas_do_arquivo
                          )
     AND v.data_emissao >= :data_inicial
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
),
totais AS (
  SELECT COALESCE(sum(CASE WHEN NOT s.exportacao AND s.valor_icms > 0 THEN s.base_calculo_icms END), 0)
           + COALESCE(sum(CASE WHEN s.exportacao AND s.item = 1 THEN s.valor_total END), 0) vl_trib_exp,
         COALESCE(sum(CASE WHEN s.item = 1 THEN s.valor_total END), 0) vl_total
    FROM saidas s
),
g AS (
  SELECT (SELECT sum(vl_parc_pass) FROM parcelas) som_parc, t.vl_trib_exp, t.vl_total,
         CASE WHEN t.vl_total = 0 THEN 0 ELSE round(t.vl_trib_exp / t.vl_total, 4) END ind_per_sai
    FROM totais t
)
SELECT /*PRG# 8819*/ 'G110' reg,
       to_char(CAST(:data_inicial AS timestamp), 'ddmmyyyy') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'ddmmyyyy') dt_fin,
       '#SALDO_IN_ICMS#' saldo_in_icms,
       replace(telva_fis.efd_mascara(g.som_parc, 'fm9999999999999990.00', 9999999999999999.995), '.', ',') som_parc,
       replace(telva_fis.efd_mascara(g.vl_trib_exp, 'fm9999999999999990.00', 9999999999999999.995), '.', ',') vl_trib_exp,
       replace(telva_fis.efd_mascara(g.vl_total, 'fm9999999999999990.00', 9999999999999999.995), '.', ',') vl_total,
       replace(telva_fis.efd_mascara(g.ind_per_sai, 'fm9999999999999990.0000', 9999999999999999.99995), '.', ',') ind_per_sai,
       replace(telva_fis.efd_mascara(COALESCE(round(g.som_parc * g.ind_per_sai, 2), 0), 'fm9999999999999990.00', 9999999999999999.995), '.', ',') icms_aprop,
       '0,00' som_icms_oc
  FROM g
 WHERE EXISTS (SELECT 1 FROM parcelas)
