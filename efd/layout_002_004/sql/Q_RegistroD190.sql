/* The analytical record of the transport document: its items of situations other than 02 to 05
   by CST (the origin digit dropped), CFOP and rate; in layout 004 the groups of CST 040 and 090
   have no base, before it they keep their items' base. */
SELECT /*PRG# 8819*/ 'D190' reg,
       g.cst cst_icms,
       g.cfop,
       replace(telva_fis.efd_mascara(g.aliquota, 'FM99990.00', 99999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(g.vl_opr, 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(CASE WHEN g.cst IN ('040', '090') AND CAST(:leiaute AS varchar) >= '004' THEN 0 ELSE g.vl_bc_icms END, 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(g.vl_icms, 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(g.vl_red_bc, 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_red_bc,
       CAST(NULL AS varchar) cod_obs
  FROM (SELECT CASE WHEN NULLIF(trim(i.cst_icms), '') IS NULL THEN '040'
                    ELSE '0' || right(lpad(trim(i.cst_icms), 3, '0'), 2) END cst,
               NULLIF(substr(i.cfop, 1, 4), '') cfop,
#include registro_d190_somas