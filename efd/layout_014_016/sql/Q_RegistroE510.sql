/* The IPI of the period's C100 invoices of the layout's companies per CFOP and CST IPI: items
   with IPI of invoices neither cancelled nor denied; entries by the later of entry and issue
   date, exits by issue date. The accounting value adds each item's own share (VALOR_CONTABIL),
   so that an invoice counts once, split over its CFOPs and CSTs. */
WITH empresas AS (
  SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)) codigo_empresa
),
itens AS (
  SELECT v.cfop, v.cst_ipi, v.valor_contabil, v.base_calculo_ipi, v.vlr_ipi_item
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
         < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND v.vlr_ipi_item > 0 AND v.aliquota_ipi > 0 AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
     AND v.registro_efd = 'C100'
  UNION ALL
  SELECT v.cfop, v.cst_ipi, v.valor_contabil, v.base_calculo_ipi, v.vlr_ipi_item
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND v.vlr_ipi_item > 0 AND v.aliquota_ipi > 0 AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
     AND v.registro_efd = 'C100'
)
SELECT /*PRG# 8819*/ 'E510' reg,
       lpad(regexp_replace(split_part(CAST(i.cfop AS varchar), '.', 1), '[^0-9]', '', 'g'), 4, '0') cfop,
       lpad(COALESCE(trim(CAST(i.cst_ipi AS varchar)), ''), 2, '0') cst_ipi,
       trunc(sum(COALESCE(i.valor_contabil, 0)), 2) vl_cont_ipi,
       trunc(sum(COALESCE(i.base_calculo_ipi, 0)), 2) vl_bc_ipi,
       trunc(sum(i.vlr_ipi_item), 2) vl_ipi
  FROM itens i
 GROUP BY 2, 3
 ORDER BY 2, 3
