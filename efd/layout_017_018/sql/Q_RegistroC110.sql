/* The observation of the invoice (situations 02 to 05 and exits of model 65 have none), under the
   code that 0450 lists for that text. C113 to C116 follow the first line only. Layout 017 also
   has a line for the entries that refer to other documents (C113 lists them). One execution
   serves a batch of invoices, invoice by invoice; the text is the note's, read once per note
   rather than once per item. */
SELECT /*PRG# 8819*/ 'C110' reg,
       t.codigo cod_inf,
       t.texto txt_compl,
       CASE WHEN row_number() OVER (PARTITION BY o.id_nota_fiscal ORDER BY t.codigo) = 1 THEN 1 ELSE 0 END primeira,
       o.id_nota_fiscal
  FROM (SELECT n.id_nota_fiscal, telva_nfe.efd_texto(n.observacoes) texto
          FROM telva_nfe.nota_fiscal n
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND n.situacao <> 'D'
           AND COALESCE(NULLIF(n.cod_sit, ''), CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                                                ELSE '00' END) NOT IN ('02', '03', '04', '05')
           AND NOT (n.tipo_documento = 1 AND trim(n.modelo) = '65')
           AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
        UNION
        -- Layout 017: an entry without observation that refers to other documents.
        SELECT n.id, 'NOTA SUPRIMENTOS REFERENCIADA'
          FROM unnest(CAST(:id_nota_fiscal AS numeric[])) n(id)
         WHERE CAST(:leiaute AS varchar) = '017'
           AND telva_nfe.efd_nota_supr_referenciada(n.id)) o
  JOIN telva_nfe.efd_texto_complementar t ON t.tipo = '0450' AND t.texto = o.texto
 ORDER BY o.id_nota_fiscal, t.codigo
