/* The operation natures (CFOP) that C170 names, the only register with a nature: of the items
   of the invoices it lists (not those of the consumer sales notes), ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0400' reg, lpad(d.cfop, 4, '0') cod_nat, trim(n.descricao) descr_nat
  FROM telva_nfe.temp_efd002_004_itens_bloco0 d
  JOIN telva_mat.natureza_operacao n ON n.cfop = d.cfop
 WHERE d.nomeado
   AND d.registro_efd = 'C100'
   AND trim(d.modelo) <> '02'
 ORDER BY 2
