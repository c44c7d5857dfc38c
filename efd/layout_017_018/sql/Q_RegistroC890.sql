/* The analytical record of a SAT equipment and day: every exit item routed to C800 of that day
   whose coupon was issued by the equipment, by CST, CFOP and rate. A cancelled, denied or voided
   CF-e (02 to 05) carries no values: it adds nothing here. */
SELECT /*PRG# 8819*/ 'C890' reg,
       lpad(COALESCE(trim(s.cst_icms), ''), 3, '0') cst_icms,
       substr(s.cfop, 1, 4) cfop,
#include analitico_saidas_aliquota_a_obs
#include equipamento_sat_do_cfe
 WHERE s.codigo_empresa IN (
#include empresas_do_arquivo_018
 )
   AND s.data_emissao >= :data_emissao
   AND s.data_emissao < CAST(:data_emissao AS timestamp) + INTERVAL '1 day'
   AND s.registro_efd = 'C800'
   AND s.cod_sit NOT IN ('02', '03', '04', '05')
   AND
#include numero_serie_sat
       = COALESCE(NULLIF(CAST(:nr_sat AS varchar), ''), ' ')
 GROUP BY lpad(COALESCE(trim(s.cst_icms), ''), 3, '0'), substr(s.cfop, 1, 4), COALESCE(s.aliquota_icms, 0)
 ORDER BY 2, 3, 4
