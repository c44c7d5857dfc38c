/* The analytical summary of a transport document, issued or received (void situations left out),
   per ICMS situation (the last two digits of the CST after a 0; 040 without a CST), CFOP and
   rate; the base counts 0 for the exempt and other situations (040, 090). */
#include itens_d190
t AS (
  SELECT CASE WHEN NULLIF(trim(i.cst_icms), '') IS NULL THEN '040'
              ELSE '0' || to_char(CAST(substr(lpad(trim(i.cst_icms), 3, '0'), 2, 2) AS integer), 'FM00') END cst,
         COALESCE(CAST(trunc(CAST(NULLIF(trim(i.cfop), '') AS numeric)) AS varchar), ' ') cfop,
         replace(telva_fis.efd_mascara(round(COALESCE(i.aliquota_icms, 0), 2), 'FM99990.00', 99999.995), '.', ',') aliq,
         i.valor_contabil, i.base_calculo_icms, i.valor_icms, i.valor_reducao_base_calculo
    FROM itens i
)
SELECT /*PRG# 8819*/ 'D190' reg,
       t.cst cst_icms,
       t.cfop,
       t.aliq aliq_icms,
       replace(telva_fis.efd_mascara(round(sum(COALESCE(t.valor_contabil, 0)), 2), 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(round(sum(CASE WHEN t.cst IN ('040', '090') THEN 0 ELSE COALESCE(t.base_calculo_icms, 0) END), 2),
                       'FM999999999999990.00', 999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(round(sum(COALESCE(t.valor_icms, 0)), 2), 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(round(sum(COALESCE(t.valor_reducao_base_calculo, 0)), 2), 'FM999999999999990.00', 999999999999999.995), '.', ',')
         vl_red_bc,
       ' ' cod_obs
  FROM t
 GROUP BY t.cst, t.cfop, t.aliq
 ORDER BY 2, 3, 4
