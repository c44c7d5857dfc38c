/* The book observations of the transport document not cancelled, under the code that 0460
   gives them (the last six digits of the observation key). From 016 on a text of blanks only
   is no observation; before it only the carriage returns are blanked before that test, so such
   a text is an empty line. An exit with Fundersul but no observation gets the text the file
   generates for it under the code that 0460 lists (the same routine decides both), so that its
   adjustment is in the file as the settlement counts it. */
WITH o AS (
  SELECT ol.id_observacao_livro, ol.descricao, ol.id_nota_fiscal,
         CASE WHEN CAST(:leiaute AS varchar) >= '016'
              THEN NULLIF(trim(substr(translate(ol.descricao, E'\r\n', '  '), 1, 247)), '')
              ELSE substr(translate(ol.descricao, E'\r', ' '), 1, 247) END texto
    FROM telva_fis.observacao_livro ol
   WHERE ol.id_nota_fiscal = :id_nota_fiscal
     AND EXISTS (SELECT 1 FROM telva_nfe.v_item_nota_fiscal i
                  WHERE i.id_nota_fiscal = ol.id_nota_fiscal AND i.cod_sit NOT IN ('02', '03', '04', '05'))
   GROUP BY ol.id_observacao_livro, ol.descricao, ol.id_nota_fiscal
),
obs AS (
  SELECT lpad(right(CAST(o.id_observacao_livro AS varchar), 6), 6, '0') cod_inf,
         COALESCE(NULLIF(substr(translate(o.texto, E'\n', ' '), 1, 247), ''), ' ') txt_compl,
         o.id_nota_fiscal, o.id_observacao_livro ordem
    FROM o
   WHERE o.texto IS NOT NULL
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
