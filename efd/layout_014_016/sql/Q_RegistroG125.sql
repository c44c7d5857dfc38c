/* The CIAP movements of the period for the goods of the layout's companies, by good code and
   instalment: the instalments of the period, active ones of goods not written off before it and
   inactive ones of goods written off within it, as 'IM' for a good acquired in the period (on
   its acquisition date) or else 'SI' (on the period start), with the good's ICMS; for a good
   written off within the period a 'BA' line per instalment (on its date) and an 'OT' line per
   active one (on the write-off date), without values. Every row also carries the two totals of
   G110: the ICMS of the SI and IM movements and the sum of the instalments. */
WITH periodo AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
),
parcelas AS (
  SELECT b.id_bem, b.codigo_bem, b.data_aquisicao, b.data_baixa, COALESCE(b.valor_original_ciap, 0) valor_original,
         COALESCE(c.numero_parcela, 0) numero_parcela, trunc(COALESCE(c.valor_icms, 0), 2) valor,
         c.data_movimento, COALESCE(c.ativo, 1) ativo,
         (b.data_baixa >= p.inicio AND b.data_baixa < p.fim) baixado_no_periodo
    FROM telva_fis.bem b
    JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
    CROSS JOIN periodo p
   WHERE b.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND c.data_movimento >= p.inicio AND c.data_movimento < p.fim
     AND (b.data_baixa IS NULL OR b.data_baixa >= p.inicio)
),
m AS (
  SELECT x.id_bem, x.codigo_bem,
         CASE WHEN x.data_aquisicao >= p.inicio AND x.data_aquisicao < p.fim THEN x.data_aquisicao ELSE p.inicio END dt_mov,
         CASE WHEN x.data_aquisicao >= p.inicio AND x.data_aquisicao < p.fim THEN 'IM' ELSE 'SI' END tipo_mov,
         sum(x.valor_original) vl_imob_icms_op, x.numero_parcela num_parc, x.valor vl_parc_pass, 1 ordem
    FROM parcelas x CROSS JOIN periodo p
   WHERE x.ativo = 1 OR x.baixado_no_periodo
   GROUP BY x.id_bem, x.codigo_bem, x.data_aquisicao, p.inicio, p.fim, x.numero_parcela, x.valor
  UNION ALL
  SELECT x.id_bem, x.codigo_bem, x.data_movimento, 'BA', 0, 0, 0, 2 FROM parcelas x WHERE x.baixado_no_periodo
  UNION ALL
  SELECT x.id_bem, x.codigo_bem, x.data_baixa, 'OT', 0, 0, 0, 3 FROM parcelas x WHERE x.baixado_no_periodo AND x.ativo = 1
)
SELECT /*PRG# 8819*/ 'G125' reg,
       substr(CAST(m.codigo_bem AS varchar), 1, 60) cod_ind_bem,
#include registro_g125_valores
       m.id_bem,
       replace(telva_fis.efd_mascara(sum(CASE WHEN m.tipo_mov IN ('SI', 'IM') THEN m.vl_imob_icms_op ELSE 0 END) OVER (),
                       'fm9999999999999990.00', 9999999999999999.995), '.', ',') saldo_in_icms,
       replace(telva_fis.efd_mascara(sum(m.vl_parc_pass) OVER (), 'fm9999999999999990.00', 9999999999999999.995), '.', ',') som_parc
  FROM m
 ORDER BY m.codigo_bem, m.num_parc, m.ordem, m.dt_mov
