/* The IPI of the invoices of the period (C100) of the company group per CFOP and CST IPI: items
   with IPI, of invoices not cancelled or denied; entries by the later of entry and issue date,
   exits by issue date. The accounting value adds the own share of each item (VALOR_CONTABIL), so an
   invoice counts once under each CFOP and CST with the part of its total that is theirs. */
WITH empresas AS (
  SELECT x.codigo_empresa
    FROM telva_fis.empresa x
    JOIN telva_fis.empresa e ON trim(e.cgc) = trim(x.cgc) AND trim(e.inscricao_estadual) = trim(x.inscricao_estadual)
   WHERE e.codigo_empresa = :codigo_empresa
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
       lpad(regexp_replace(CAST(i.cfop AS varchar), '[^0-9]', '', 'g'), 4, '0') cfop,
       lpad(COALESCE(trim(CAST(i.cst_ipi AS varchar)), ''), 2, '0') cst_ipi,
       replace(to_char(trunc(sum(COALESCE(i.valor_contabil, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_cont_ipi,
       replace(to_char(trunc(sum(COALESCE(i.base_calculo_ipi, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_ipi,
       replace(to_char(trunc(sum(i.vlr_ipi_item), 2), 'FM9999999999999990.00'), '.', ',') vl_ipi
  FROM itens i
 GROUP BY 2, 3
 ORDER BY 2, 3
