/* The end of a CAT 66 comparison, inside its CTE comparacao after the sums of the lines (CTE
   linhas): how many CAT 66 adjustments are stored for the line, the grouping of the lines, and
   over them the total of stored adjustments and the flag of each line. */
         (SELECT count(*) FROM telva_nfe.nota_fiscal_ajuste a
           WHERE a.id_nota_fiscal = l.id_nota_fiscal AND a.cfop = l.cfop AND a.cst = l.cst_icms)
           AS portaria_cat
    FROM linhas l
   GROUP BY l.codigo_empresa, l.id_nota_fiscal, l.documento, l.serie, l.data_saida_entrada, l.cst_icms, l.cfop,
            l.aliquota_icms, l.valor_contabil)
SELECT c.*, SUM(c.portaria_cat) OVER () AS exite_c197_d197,
       CASE WHEN c.portaria_cat = 0 THEN 'Não' ELSE 'Sim' END AS divergencia_portaria_cat
  FROM comparacao c
 ORDER BY c.codigo_empresa, c.cst_icms, c.cfop, c.id_nota_fiscal
