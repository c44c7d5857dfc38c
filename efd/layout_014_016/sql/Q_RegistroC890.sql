/* The analytic totals of a SAT equipment and day: the exit items routed to C800 of that day, of
   the layout's companies for the company of the C860 line, whose coupon was issued by the
   equipment, by CST, CFOP and rate. A cancelled, denied or voided CF-e carries no values (as in
   C850 and the settlement): it adds nothing here. */
SELECT /*PRG# 8819*/ 'C890' reg,
       lpad(COALESCE(trim(s.cst_icms), ''), 3, '0') cst_icms,
       substr(s.cfop, 1, 4) cfop,
#include analitico_saidas_aliquota_a_obs
#include equipamento_sat_do_cfe
 WHERE s.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND s.data_emissao >= date_trunc('day', CAST(:data_emissao AS timestamp))
   AND s.data_emissao < date_trunc('day', CAST(:data_emissao AS timestamp)) + INTERVAL '1 day'
   AND s.registro_efd = 'C800'
   AND pkg_apuracao_icms.documento_valido(s.situacao_nfe, s.cod_sit)
   AND NULLIF(trim(CAST(:dt_doc AS varchar)), '') IS NOT NULL
   AND
#include numero_serie_sat
       = COALESCE(NULLIF(CAST(:sat_numero_serie_equipamento AS varchar), ''), ' ')
 GROUP BY lpad(COALESCE(trim(s.cst_icms), ''), 3, '0'), substr(s.cfop, 1, 4), COALESCE(s.aliquota_icms, 0)
 ORDER BY 2, 3, 4
