/* The analytical record of the D500 invoice: its items not cancelled or denied by CST, CFOP and
   rate. Unlike the older layouts, CFOP is cut at four characters as it stands. */
SELECT /*PRG# 8819*/ 'D590' reg,
       lpad(COALESCE(trim(i.cst_icms), ''), 3, '0') cst_icms,
       substr(i.cfop, 1, 4) cfop,
#include registro_d590_somas
       ' ' cod_obs
  FROM telva_nfe.v_item_nota_fiscal i
 WHERE i.id_nota_fiscal = :ID_NOTA_FISCAL
   AND COALESCE(i.situacao_nfe, 'A') NOT IN ('C', 'G')
 GROUP BY lpad(COALESCE(trim(i.cst_icms), ''), 3, '0'), substr(i.cfop, 1, 4), trunc(COALESCE(i.aliquota_icms, 0), 2)
 ORDER BY 2, 3, 4
