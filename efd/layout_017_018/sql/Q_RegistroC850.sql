/* The analytical record of the CF-e whose C800 line does not say it cancelled (02, 03): its items
   by CST, CFOP and rate. */
SELECT /*PRG# 8819*/ 'C850' reg,
       lpad(COALESCE(trim(s.cst_icms), ''), 3, '0') cst_icms,
       substr(s.cfop, 1, 4) cfop,
#include analitico_saidas_aliquota_a_obs
 WHERE s.id_nota_fiscal = :id_nota_fiscal
   AND s.registro_efd = 'C800'
   AND CAST(:cod_sit AS varchar) NOT IN ('02', '03')
 GROUP BY lpad(COALESCE(trim(s.cst_icms), ''), 3, '0'), substr(s.cfop, 1, 4), COALESCE(s.aliquota_icms, 0)
 ORDER BY 2, 3, 4
