/* The operation natures (CFOP) of the file's documents written as item registers, ordered by
   code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, lpad(d.cfop, 4, '0') cod_nat, trim(n.descricao) descr_nat
  FROM telva_nfe.temp_efd002_004_itens_bloco0 d
  JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE d.geraregistroitem = 1
   AND ((d.tipo_documento = 0 AND d.registro_efd IN ('C100', 'C400', 'C500', 'D500'))
        OR (d.tipo_documento = 1 AND d.registro_efd IN ('C100', 'C500', 'D100', 'D500')))
 ORDER BY 2
