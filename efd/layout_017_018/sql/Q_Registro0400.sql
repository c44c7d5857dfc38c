/* The operation natures (CFOP) that C170 writes as its COD_NAT: of the items the run staged that
   C170 lists (cod_item_registro of a C100 item), ordered by code, named after the natures table
   (a CFOP the table lacks by its code). No other register of the file names a nature. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, lpad(d.cfop, 4, '0') cod_nat,
       COALESCE(NULLIF(trim(n.descricao), ''), 'CFOP ' || lpad(d.cfop, 4, '0')) descr_nat
  FROM telva_nfe.temp_efd_itens_bloco0 d
  LEFT JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE d.registro_efd = 'C100'
   AND d.cod_item_registro IS NOT NULL
   AND NULLIF(trim(d.cfop), '') IS NOT NULL
 ORDER BY 2
