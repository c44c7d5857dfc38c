/* The book observations of the document (not for cancelled documents nor exits of model 65) under
   the codes that 0460 gives them, the rate differential first, then the Fundersul, then the
   others; line breaks become blanks, and a blank text is no observation. gera_c197 marks the
   first observation of each document, which its adjustments follow. A document whose
   adjustments have no observation to stand under gets the text the file generates for it
   (Fundersul, rate differential, presumed credit) under the code that 0460 lists, so that its
   adjustment is in the file as the settlement counts it. One execution serves a batch
   of documents, document by document. */
SELECT /*PRG# 8819*/ 'C195' reg,
       o.cod_obs,
       substr(trim(translate(o.descricao, E'\r\n', '  ')), 1, 247) txt_compl,
       '#FIM#' delimitador_fim,
       o.id_nota_fiscal,
       o.id_observacao_livro,
       o.ordem,
       CASE WHEN row_number() OVER (PARTITION BY o.id_nota_fiscal ORDER BY o.ordem, o.id_observacao_livro) = 1
            THEN 1 ELSE 0 END gera_c197
  FROM (SELECT ol.id_nota_fiscal, ol.id_observacao_livro, ol.descricao,
               lpad(right(CAST(ol.id_observacao_livro AS varchar), 6), 6, '0') cod_obs,
               CASE WHEN trim(ol.descricao) = 'Recolhimento da contribuição destinada ao FUNDERSUL' THEN 'MS70000002'
                    WHEN ol.descricao LIKE '%Dif. Aliquota no vr de%' THEN 'MS70000001'
                    ELSE 'OUTROS' END ordem
          FROM telva_fis.observacao_livro ol
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = ol.id_nota_fiscal
         WHERE ol.id_nota_fiscal = ANY(:id_nota_fiscal)
           -- said of the document too, so that it is read by its key, not found among the period's
           AND n.id_nota_fiscal = ANY(:id_nota_fiscal)
           AND telva_fis.efd_observacao_com_texto(ol.descricao)
           AND n.situacao <> 'D'
           AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
           AND NOT (n.tipo_documento = 1 AND trim(n.modelo) = '65')
        UNION ALL
        SELECT n.id_nota_fiscal, NULL, g.txt, g.cod_obs, 'MS70000002'
          FROM telva_nfe.nota_fiscal n
         CROSS JOIN LATERAL telva_fis.efd014_observacao_gerada(n.id_nota_fiscal, CAST(:leiaute AS varchar),
                                                               CAST(:id_apuracao_icms AS numeric)) g
         WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
           -- only a document with an item of Fundersul, rate differential or presumed credit can
           -- have a generated text: the few found through the indexes of those items
           AND n.id_nota_fiscal IN (SELECT i.id_nota_fiscal FROM telva_nfe.item_nota i
                                     WHERE i.id_nota_fiscal = ANY(:id_nota_fiscal) AND i.valor_fundersul > 0
                                    UNION ALL
                                    SELECT i.id_nota_fiscal FROM telva_nfe.item_nota i
                                     WHERE i.id_nota_fiscal = ANY(:id_nota_fiscal) AND i.diferencial_aliquota_icms > 0
                                    UNION ALL
                                    SELECT i.id_nota_fiscal FROM telva_nfe.item_nota i
                                     WHERE i.id_nota_fiscal = ANY(:id_nota_fiscal)
                                       AND i.aliquota_credito_presumido > 0 AND i.valor_credito_presumido > 0)) o
 ORDER BY o.id_nota_fiscal, o.ordem, o.id_observacao_livro
