/* The observation of the document (not for cancelled documents nor exits of model 65), under the
   code that 0450 gives it: the last six digits of the document key. Line breaks become blanks;
   a text blank once they are is none.
   One execution serves a batch of documents, document by document. */
SELECT DISTINCT /*PRG# 8819*/ 'C110' reg,
       lpad(right(CAST(n.id_nota_fiscal AS varchar), 6), 6, '0') cod_inf,
       substr(replace(substr(replace(trim(n.observacoes), chr(13), ' '), 1, 247), chr(10), ' '), 1, 247) txt_compl,
       n.id_nota_fiscal
  FROM telva_nfe.nota_fiscal n
 WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND n.situacao <> 'D'
   AND telva_fis.efd_observacao_com_texto(n.observacoes)
   AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
   AND NOT (n.tipo_documento = 1 AND trim(n.modelo) = '65')
   AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
 ORDER BY n.id_nota_fiscal, 2, 3
