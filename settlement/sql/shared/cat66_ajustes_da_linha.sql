/* The CAT 66 adjustments stored for one line of the comparison: note, CFOP and CST, of the
   settlement; the note's number and series from the CTE notas, which the query selects from the
   view of its side (entries or exits). */
SELECT a.id_nota_fiscal_ajuste, a.id_apuracao_icms, a.id_nota_fiscal, n.documento, n.serie, a.cfop, a.cst,
       a.tipo_ajuste, a.cod_ajuste, a.decricao, a.aliquota_icms, a.base_calculo_icms, a.valor_icms,
       a.outros_valores, a.id_observacao_livro
  FROM telva_nfe.nota_fiscal_ajuste a
  JOIN notas n ON n.id_nota_fiscal = a.id_nota_fiscal
 WHERE a.id_apuracao_icms = :id_apuracao_icms AND a.id_nota_fiscal = :id_nota_fiscal
   AND a.cfop = :cfop AND a.cst = :cst
 ORDER BY a.id_nota_fiscal_ajuste
