/* The adjustments from a document, after its first C195 line: the rate differential of its entry
   items, when the company writes C197, under its entry category's adjustment code; from layout
   013 on also the Fundersul of its exit items issued from March 2019, with an order category or
   without, one line per item code (the document's sum rounded to the cent once and shared out
   over its items, as the settlement counts it: telva_fis.efd_fundersul_itens). Layouts 011 and 012 report
   the differential as ICMS, 013 as other values. One execution serves a batch of documents,
   document by document. */
SELECT /*PRG# 8819*/ 'C197' reg, a.cod_aj, a.descr_compl_aj, a.cod_item, a.vl_bc_icms, a.aliq_icms, a.vl_icms, a.vl_outros,
       a.id_nota_fiscal
  FROM (SELECT e.id_nota_fiscal,
               COALESCE(NULLIF(substr(c.codigo_ajuste_dif_aliquota, 1, 10), ''), ' ') cod_aj,
               ' ' descr_compl_aj,
               COALESCE(NULLIF(e.codigo_produto, ''), 'M' || e.codigo_material) cod_item,
               replace(telva_fis.efd_mascara(trunc(COALESCE(e.base_calculo_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_bc_icms,
               replace(telva_fis.efd_mascara(trunc(COALESCE(e.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
               CASE WHEN CAST(:leiaute AS varchar) = '013' THEN '0,00'
                    ELSE replace(telva_fis.efd_mascara(trunc(COALESCE(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
                    END vl_icms,
               CASE WHEN CAST(:leiaute AS varchar) = '013'
                    THEN replace(telva_fis.efd_mascara(trunc(COALESCE(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',')
                    ELSE '0,00' END vl_outros
          FROM telva_fis.v_nota_entrada_icms e
          JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
          JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
         WHERE e.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND e.diferencial_aliquota_icms > 0
           AND e.cod_sit NOT IN ('02', '03', '04', '05')
           AND emp.gerar_registro_c197 = 1
        UNION
        SELECT x.id_nota_fiscal, 'MS70000002', ' ', COALESCE(NULLIF(s.codigo_produto, ''), 'M' || s.codigo_material),
               '0,00', '0,00', replace(telva_fis.efd_mascara(sum(f.valor), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), '0,00'
          FROM unnest(CAST(:id_nota_fiscal AS numeric[])) x(id_nota_fiscal)
         CROSS JOIN LATERAL telva_fis.efd_fundersul_itens(x.id_nota_fiscal) f
          JOIN telva_fis.v_nota_saida_icms s ON s.id_item_nota = f.id_item_nota AND s.id_nota_fiscal = x.id_nota_fiscal
         WHERE CAST(:leiaute AS varchar) = '013'
           AND s.data_emissao >= TIMESTAMP '2019-03-01'
         GROUP BY 1, 4) a
 ORDER BY a.id_nota_fiscal, a.cod_item, a.cod_aj
