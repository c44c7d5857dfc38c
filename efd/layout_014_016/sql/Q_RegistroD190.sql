/* The analytic record of the transport document: its items (exits, then entries) of
   situations other than 02 to 05 by CST (the origin digit dropped, 040 when none), CFOP and
   rate; the items of CST 040 and 090 add no base. */
#include itens_d190
g AS (
  SELECT CASE WHEN NULLIF(trim(CAST(i.cst_icms AS varchar)), '') IS NULL THEN '040'
              ELSE '0' || right(lpad(trim(CAST(i.cst_icms AS varchar)), 3, '0'), 2) END cst,
         COALESCE(NULLIF(substr(regexp_replace(split_part(CAST(i.cfop AS varchar), '.', 1), '[^0-9]', '', 'g'), 1, 4), ''),
                  ' ') cfop,
         COALESCE(i.aliquota_icms, 0) aliquota,
         COALESCE(i.valor_contabil, 0) vl_opr, COALESCE(i.base_calculo_icms, 0) vl_bc_icms, COALESCE(i.valor_icms, 0) vl_icms,
         COALESCE(i.valor_reducao_base_calculo, 0) vl_red_bc
    FROM itens i
)
SELECT /*PRG# 8819*/ 'D190' reg,
       g.cst cst_icms,
       g.cfop,
       replace(telva_fis.efd_mascara(g.aliquota, 'FM99990.00', 99999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(sum(g.vl_opr), 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(sum(CASE WHEN g.cst IN ('040', '090') THEN 0 ELSE g.vl_bc_icms END), 'FM999999999999990.00', 999999999999999.995), '.', ',')
         vl_bc_icms,
       replace(telva_fis.efd_mascara(sum(g.vl_icms), 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(sum(g.vl_red_bc), 'FM99990.00', 99999.995), '.', ',') vl_red_bc,
       ' ' cod_obs
  FROM g
 GROUP BY g.cst, g.cfop, g.aliquota
 ORDER BY g.cst, g.cfop, g.aliquota
