/* The observation of a document that is not cancelled (exits of model 65 have none), one line
   per distinct text, under the code that 0450 gives the document: the last six digits of its
   key; a text blank once its line breaks are blanks is none. From layout 012 on line breaks
   become blanks; before, the trimmed text is cut as stored. One execution serves a batch of documents, document by document.
   The referenced documents (C113 to C116) follow the first line only: primeira marks it. */
SELECT /*PRG# 8819*/ t.reg, t.cod_inf, t.txt_compl,
       CASE WHEN row_number() OVER (PARTITION BY t.id_nota_fiscal ORDER BY t.txt_compl) = 1 THEN 1 ELSE 0 END primeira,
       t.id_nota_fiscal
  FROM (
SELECT DISTINCT 'C110' reg,
       to_char(mod(o.id_nota_fiscal, 1000000), 'FM000000') cod_inf,
       CASE WHEN CAST(:leiaute AS varchar) IN ('010', '011') THEN substr(trim(o.observacoes), 1, 247)
            ELSE substr(replace(replace(CAST(o.observacoes AS varchar), chr(13), ' '), chr(10), ' '), 1, 247) END txt_compl,
       o.id_nota_fiscal
  -- the documents with items, as the item views give them, read from the documents themselves
  FROM (SELECT n.id_nota_fiscal, trim(CAST(n.observacoes AS varchar)) observacoes
          FROM telva_nfe.nota_fiscal n
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND n.situacao <> 'D'
           AND (n.tipo_documento = 0 OR (n.tipo_documento = 1 AND trim(n.modelo) <> '65'))
           AND CAST(COALESCE(NULLIF(n.cod_sit, ''),
                             CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                  ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END) AS varchar(2))
               NOT IN ('02', '03', '04', '05')
           AND n.observacoes IS NOT NULL
           AND EXISTS (SELECT 1 FROM telva_fis.empresa e WHERE e.codigo_empresa = n.codigo_empresa)
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)) o
 WHERE telva_fis.efd_observacao_com_texto(o.observacoes)
) t
 ORDER BY t.id_nota_fiscal, t.txt_compl
