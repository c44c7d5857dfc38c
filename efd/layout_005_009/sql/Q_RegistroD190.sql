/* The analytical record of the transport document: its items (situations 02 to 05 left out),
   exits then entries, by CST, CFOP and rate. The CST keeps its tax digits under origin 0; the
   base of CST 040 and 090 does not count. The short masks overflow into '#' as the database
   writes them. */
SELECT /*PRG# 8819*/ 'D190' reg,
       g.cst cst_icms,
       g.cfop,
       replace(telva_fis.efd_mascara(g.aliquota, 'FM99990.00', 99999.995), '.', ',') aliq_icms,
       replace(telva_fis.efd_mascara(g.vl_opr, 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_opr,
       replace(telva_fis.efd_mascara(g.vl_bc_icms, 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_bc_icms,
       replace(telva_fis.efd_mascara(g.vl_icms, 'FM999999999999990.00', 999999999999999.995), '.', ',') vl_icms,
       replace(telva_fis.efd_mascara(g.vl_red_bc, 'FM99990.00', 99999.995), '.', ',') vl_red_bc,
       ' ' cod_obs
  FROM (SELECT x.cst, x.cfop, COALESCE(i.aliquota_icms, 0) aliquota,
               sum(COALESCE(i.valor_contabil, 0)) vl_opr,
               sum(CASE WHEN x.cst IN ('040', '090') THEN 0 ELSE COALESCE(i.base_calculo_icms, 0) END) vl_bc_icms,
               sum(COALESCE(i.valor_icms, 0)) vl_icms,
               sum(COALESCE(i.valor_reducao_base_calculo, 0)) vl_red_bc
          FROM telva_nfe.v_item_nota_fiscal i
         CROSS JOIN LATERAL (SELECT CASE WHEN NULLIF(trim(i.cst_icms), '') IS NULL THEN '040'
                                         ELSE '0' || right(lpad(trim(i.cst_icms), 3, '0'), 2) END cst,
                                    COALESCE(NULLIF(telva_fis.efd_mascara(trunc(CAST(NULLIF(trim(i.cfop), '') AS numeric)), 'FM9999', 9999.5), ''),
                                             ' ') cfop) x
         WHERE i.id_nota_fiscal = :id_nota_fiscal
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
         GROUP BY x.cst, x.cfop, COALESCE(i.aliquota_icms, 0)) g
 ORDER BY g.cst, g.cfop, g.aliquota
