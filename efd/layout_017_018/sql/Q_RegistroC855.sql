/* The book observations of the CF-e under the codes that 0460 lists for their texts. */
SELECT /*PRG# 8819*/ 'C855' reg,
       t.codigo cod_obs,
       t.texto txt_compl
  FROM telva_fis.observacao_livro ol
  JOIN telva_nfe.efd_texto_complementar t ON t.tipo = '0460' AND t.texto = telva_nfe.efd_texto(ol.descricao)
 WHERE ol.id_nota_fiscal = :id_nota_fiscal
   AND EXISTS (SELECT 1
                 FROM telva_nfe.v_item_nota_fiscal i
                WHERE i.id_nota_fiscal = ol.id_nota_fiscal
                  AND i.cod_sit NOT IN ('02', '03', '04', '05')
                  AND NOT (i.tipo_documento = 1 AND trim(i.modelo) = '65'))
 ORDER BY ol.id_observacao_livro
