/* The analytic lines of a CF-e whose C800 line does not say it cancelled (02, 03), by CST, CFOP
   and rate as stored. */
SELECT /*PRG# 8819*/ 'C850' reg,
       lpad(trim(s.cst_icms), 3, '0') cst_icms,
       telva_fis.efd_mascara(trunc(CAST(s.cfop AS numeric)), 'FM0000', 9999.5) cfop,
#include analitico_saidas_aliquota_a_obs
 WHERE s.id_nota_fiscal = :id_nota_fiscal
   AND s.registro_efd = 'C800'
   AND CAST(:cod_sit AS varchar) NOT IN ('02', '03')
 GROUP BY s.cst_icms, s.cfop, s.aliquota_icms
 ORDER BY s.cst_icms, s.cfop, s.aliquota_icms
