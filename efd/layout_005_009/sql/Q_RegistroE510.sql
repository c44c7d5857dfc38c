/* IPI of the C100 items of the file's companies with IPI (not cancelled or denied) by CFOP and CST of IPI. The
   inner groups also split by the invoice total, so that a total counts once per group of CFOP,
   CST and total, as the amounts are added per group of equal totals. */
SELECT /*PRG# 8819*/ 'E510' reg,
       g.cfop,
       g.cst_ipi,
       telva_fis.efd009_numero(sum(g.vl_cont_ipi)) vl_cont_ipi,
       telva_fis.efd009_numero(sum(g.vl_bc_ipi)) vl_bc_ipi,
       telva_fis.efd009_numero(sum(g.vl_ipi)) vl_ipi
  FROM (SELECT lpad(trim(v.cfop), 4, '0') cfop,
               lpad(COALESCE(trim(v.cst_ipi), ''), 2, '0') cst_ipi,
               trunc(v.valor_total, 2) vl_cont_ipi,
               trunc(sum(COALESCE(v.base_calculo_ipi, 0)), 2) vl_bc_ipi,
               trunc(sum(COALESCE(v.vlr_ipi_item, 0)), 2) vl_ipi
          FROM telva_nfe.v_item_nota_fiscal v
         WHERE v.codigo_empresa IN (
#include empresas_do_arquivo
                                )
           AND v.registro_efd = 'C100'
           AND COALESCE(v.vlr_ipi_item, 0) > 0
           AND COALESCE(v.aliquota_ipi, 0) > 0
           AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
           AND ((v.tipo_documento = 0
                 AND greatest(v.data_saida_entrada, v.data_emissao) >= :data_inicial
                 AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                OR (v.tipo_documento = 1
                    AND v.data_emissao >= :data_inicial
                    AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
         GROUP BY 1, 2, 3) g
 GROUP BY g.cfop, g.cst_ipi
 ORDER BY g.cfop, g.cst_ipi
