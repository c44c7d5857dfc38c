/* The analytical record of the Z reading: its sales routed to C400 (situations 02 to 05 left
   out) by CST, CFOP and rate. */
SELECT /*PRG# 8819*/ 'C490' reg,
       lpad(COALESCE(trim(s.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(s.cfop), 4, '0') cfop,
#include registro_c490_valores
   AND s.id_nota_fiscal IN (SELECT telva_fis.vendas_reducao_z(:id_reducao_z))
 GROUP BY lpad(COALESCE(trim(s.cst_icms), ''), 3, '0'), lpad(trim(s.cfop), 4, '0'), COALESCE(s.aliquota_icms, 0)
 ORDER BY 2, 3, 4
