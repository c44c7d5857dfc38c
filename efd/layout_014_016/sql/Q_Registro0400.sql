/* The operation natures of the items of the period written as item registers (entries of C100,
   C400, C500 and D500 by their entry date, exits of C100, C500, D100 and D500 by their issue
   date), not cancelled (the items the run staged): every CFOP that C170 writes as its COD_NAT,
   named after the natures table (a CFOP the table lacks by its code). Ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, lpad(d.cfop, 4, '0') cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || lpad(d.cfop, 4, '0')) descr_nat
  FROM telva_nfe.temp_efd014_itens_bloco0 d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE NULLIF(trim(d.cfop), '') IS NOT NULL
   AND d.geraregistroitem = 1
   AND NOT d.cancelado
   AND ((d.tipo_documento = 0 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D500'))
        OR (d.tipo_documento = 1 AND d.registro_efd IN ('C100', 'C500', 'D100', 'D500')))
 ORDER BY 2
