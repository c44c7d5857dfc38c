/* The IPI of the invoices of the period (C100) of the company group per CFOP and CST IPI: items
   with IPI, of invoices not cancelled or denied; entries by the later of entry and issue date,
   exits by issue date. The accounting value adds the own share of each item (VALOR_CONTABIL), so an
   invoice counts once under each CFOP and CST with the part of its total that is theirs. */
-- From the invoice and item tables rather than the wide item views: the views' filters on the
-- company's join hid from the planner that a month holds most of the invoices, and it fetched
-- the items invoice by invoice. The company scope is an array for the same reason.
WITH itens AS (
  SELECT i.cfop, i.cst_ipi, i.valor_contabil, i.base_calculo_ipi, i.valor_ipi vlr_ipi_item
    FROM telva_nfe.nota_fiscal n
    JOIN telva_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT x.codigo_empresa
                                         FROM telva_fis.empresa x
                                         JOIN telva_fis.empresa e ON trim(e.cgc) = trim(x.cgc)
                                                                 AND trim(e.inscricao_estadual) = trim(x.inscricao_estadual)
                                        WHERE e.codigo_empresa = :codigo_empresa))
     AND n.situacao <> 'D'
     AND n.registro_efd = 'C100'
     AND COALESCE(n.situacao_nfe, ' ') NOT IN ('C', 'G')
     AND i.valor_ipi > 0 AND i.aliquota_ipi > 0
     AND ((n.tipo_documento = 0
           AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
               >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
               < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
          OR (n.tipo_documento = 1
              AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
              AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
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
