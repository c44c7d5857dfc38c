/* The analytic totals of the Z reading: its documents routed to C400 and not cancelled, by CST,
   CFOP and rate. */
SELECT /*PRG# 8819*/ 'C490' reg,
       lpad(COALESCE(trim(s.cst_icms), ''), 3, '0') cst_icms,
       substr(s.cfop, 1, 4) cfop,
#include registro_c490_valores
   AND s.id_nota_fiscal IN (SELECT telva_fis.efd014_vendas_reducao_z(:id_reducao_z))
 GROUP BY lpad(COALESCE(trim(s.cst_icms), ''), 3, '0'), substr(s.cfop, 1, 4), COALESCE(s.aliquota_icms, 0)
 ORDER BY 2, 3, 4
