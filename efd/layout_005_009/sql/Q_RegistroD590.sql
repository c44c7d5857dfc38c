/* The analytical record of the communication invoice: its items (not cancelled or denied) by
   CST, CFOP and rate. */
SELECT /*PRG# 8819*/ 'D590' reg,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       lpad(trim(i.cfop), 4, '0') cfop,
#include registro_d590_somas
       ' ' cod_obs
  FROM telva_nfe.v_item_nota_fiscal i
 WHERE i.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(i.situacao_nfe, 'A') NOT IN ('C', 'G')
 GROUP BY lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), lpad(trim(i.cfop), 4, '0'), trunc(COALESCE(i.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
