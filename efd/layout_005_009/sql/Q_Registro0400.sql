/* The operation natures (CFOP) that C170 writes as its COD_NAT, the one register that names a
   nature: of the staged items of C100, entries by entry date and exits (NFC-e included), named
   after the natures table (a CFOP the table lacks by its code). Ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, lpad(d.cfop, 4, '0') cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || lpad(d.cfop, 4, '0')) descr_nat
  FROM telva_nfe.temp_efd009_itens_bloco0 d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE NULLIF(trim(d.cfop), '') IS NOT NULL
   AND d.registro_efd = 'C100'
 ORDER BY 2
