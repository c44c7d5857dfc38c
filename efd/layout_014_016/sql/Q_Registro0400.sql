/* The operation natures that C170 names in COD_NAT (no other item register of these layouts has
   the field): the CFOPs of the items the run staged as C170 lines, named after the natures table
   (a CFOP the table lacks by its code). Ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, lpad(d.cfop, 4, '0') cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || lpad(d.cfop, 4, '0')) descr_nat
  FROM telva_nfe.temp_efd014_itens_bloco0 d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE NULLIF(trim(d.cfop), '') IS NOT NULL
   AND d.registro_efd = 'C100'
   AND d.escrito
 ORDER BY 2
