-- The group of D190 from the rate on: the sums of the transport document's items i (:id_nota_fiscal,
-- not cancelled, denied or voided) per CST, CFOP and rate, closing the query's groups g, in their order.
               COALESCE(i.aliquota_icms, 0) aliquota,
               sum(COALESCE(i.valor_contabil, 0)) vl_opr,
               sum(COALESCE(i.base_calculo_icms, 0)) vl_bc_icms,
               sum(COALESCE(i.valor_icms, 0)) vl_icms,
               sum(COALESCE(i.valor_reducao_base_calculo, 0)) vl_red_bc
          FROM telva_nfe.v_item_nota_fiscal i
         WHERE i.id_nota_fiscal = :id_nota_fiscal
           AND i.cod_sit NOT IN ('02', '03', '04', '05')
         GROUP BY 1, 2, 3) g
 ORDER BY g.cst, g.cfop, g.aliquota

