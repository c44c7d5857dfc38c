/* The analytical record of the utility invoice: its items by CST, CFOP and rate. */
SELECT /*PRG# 8819*/ 'C590' reg,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
#include registro_c590_somas
 GROUP BY lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), lpad(trim(i.cfop), 4, '0'), trunc(COALESCE(i.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
