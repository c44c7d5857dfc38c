/* The observations of the documents of C100, C500, D100 and D500 (entries by entry date, exits
   by issue), one per document, coded by the last six digits of the document's key as block C
   cites them. */
SELECT DISTINCT /*PRG# 8819*/ '0450' reg,
       lpad(right(CAST(d.id_nota_fiscal AS varchar), 6), 6, '0') cod_inf,
       substr(trim(d.observacoes), 1, 247) txt
  FROM telva_fis.efd009_notas_bloco0('E') d
 WHERE d.registro_efd IN ('C100', 'C500', 'D100', 'D500')
   AND NULLIF(trim(d.observacoes), '') IS NOT NULL
 ORDER BY 2
