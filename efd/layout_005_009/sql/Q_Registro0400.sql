/* The operation natures (CFOP) of the documents written as item registers
   (telva_fis.efd009_itens_escritos as the run staged them): entries of C100, C400, C500 and D500 by entry date, exits of
   C100 (NFC-e included), C500, D100 and D500; every CFOP that C170
   writes as its COD_NAT, named after the natures table (a CFOP the table lacks by its code).
   Ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, lpad(d.cfop, 4, '0') cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || lpad(d.cfop, 4, '0')) descr_nat
  FROM telva_nfe.temp_efd009_itens_bloco0 d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE NULLIF(trim(d.cfop), '') IS NOT NULL
   AND (d.tipo_documento = 0 OR d.registro_efd IN ('C100', 'C500', 'D100', 'D500'))
 ORDER BY 2
