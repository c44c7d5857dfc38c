/* The IPI of the company's invoices of the period (C100) per CFOP and CST IPI: items with IPI of
   invoices neither cancelled nor denied, entries by the later of entry and issue date, exits by
   issue date. Each view is first grouped by document, CFOP and CST, so a document total
   (repeated on every item row) counts once under each CFOP and CST pair it has, and two
   documents of equal total count twice; then both are added up. */
WITH grupos AS (
  SELECT v.cfop, v.cst_ipi, trunc(v.valor_total, 2) vl_cont, trunc(sum(v.base_calculo_ipi), 2) vl_bc,
         trunc(sum(v.vlr_ipi_item), 2) vl_ipi
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND greatest(v.data_saida_entrada, v.data_emissao) >= CAST(:data_inicial AS timestamp)
     AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.vlr_ipi_item > 0 AND v.aliquota_ipi > 0 AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
     AND v.registro_efd = 'C100'
   GROUP BY v.id_nota_fiscal, v.cfop, v.cst_ipi, trunc(v.valor_total, 2)
  UNION ALL
  SELECT v.cfop, v.cst_ipi, trunc(v.valor_total, 2), trunc(sum(v.base_calculo_ipi), 2), trunc(sum(v.vlr_ipi_item), 2)
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.vlr_ipi_item > 0 AND v.aliquota_ipi > 0 AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
     AND v.registro_efd = 'C100'
   GROUP BY v.id_nota_fiscal, v.cfop, v.cst_ipi, trunc(v.valor_total, 2)
)
SELECT /*PRG# 8819*/ 'E510' reg,
       lpad(regexp_replace(CAST(g.cfop AS varchar), '[^0-9]', '', 'g'), 4, '0') cfop,
       lpad(trim(CAST(g.cst_ipi AS varchar)), 2, '0') cst_ipi,
       sum(g.vl_cont) vl_cont_ipi,
       sum(g.vl_bc) vl_bc_ipi,
       sum(g.vl_ipi) vl_ipi
  FROM grupos g
 GROUP BY g.cfop, g.cst_ipi
 ORDER BY 2, 3
