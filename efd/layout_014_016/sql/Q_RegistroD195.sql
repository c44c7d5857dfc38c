/* The book observations of the transport document not cancelled, under the code that 0460
   gives them (the last six digits of the observation key); line breaks become blanks, and a
   blank text is no observation. A document whose adjustments have no observation to stand
   under (an exit with Fundersul, an entry with a rate differential) gets the text the file
   generates for it under the code that 0460 lists (the same routine decides both), so that its
   adjustment is in the file as the settlement counts it. */
WITH o AS (
  SELECT ol.id_observacao_livro, ol.descricao, ol.id_nota_fiscal,
         substr(trim(translate(ol.descricao, E'\r\n', '  ')), 1, 247) texto
    FROM telva_fis.observacao_livro ol
   WHERE ol.id_nota_fiscal = :id_nota_fiscal
     AND telva_fis.efd_observacao_com_texto(ol.descricao)
     AND EXISTS (SELECT 1 FROM telva_nfe.v_item_nota_fiscal i
                  WHERE i.id_nota_fiscal = ol.id_nota_fiscal AND i.cod_sit NOT IN ('02', '03', '04', '05'))
   GROUP BY ol.id_observacao_livro, ol.descricao, ol.id_nota_fiscal
),
obs AS (
  SELECT lpad(right(CAST(o.id_observacao_livro AS varchar), 6), 6, '0') cod_inf,
         o.texto txt_compl,
         o.id_nota_fiscal, o.id_observacao_livro ordem
    FROM o
  UNION ALL
  SELECT g.cod_obs, g.txt, CAST(:id_nota_fiscal AS numeric), 0
    FROM telva_fis.efd014_observacao_gerada(CAST(:id_nota_fiscal AS numeric), CAST(:leiaute AS varchar),
                                            CAST(:id_apuracao_icms AS numeric)) g
)
SELECT /*PRG# 8819*/ 'D195' reg,
       obs.cod_inf,
       obs.txt_compl,
       obs.id_nota_fiscal,
       CASE WHEN row_number() OVER (ORDER BY obs.ordem) = 1 THEN 1 ELSE 0 END primeira
  FROM obs
 ORDER BY obs.ordem
