/* The book observations of a transport document that is not void, issued or received, each once,
   under the code that 0460 gives them (the last six digits of the key); a blank text is no
   observation. Carriage returns and line feeds become blanks, and layouts 010 and 011 trim the
   text first. */
WITH o AS (
  SELECT DISTINCT ob.id_observacao_livro, ob.descricao, ob.id_nota_fiscal
    FROM telva_fis.observacao_livro ob
   WHERE ob.id_nota_fiscal = :id_nota_fiscal
     AND telva_fis.efd_observacao_com_texto(ob.descricao)
     AND (EXISTS (SELECT 1 FROM telva_fis.v_nota_entrada_icms v
                   WHERE v.id_nota_fiscal = ob.id_nota_fiscal AND v.cod_sit NOT IN ('02', '03', '04', '05'))
          OR EXISTS (SELECT 1 FROM telva_fis.v_nota_saida_icms v
                      WHERE v.id_nota_fiscal = ob.id_nota_fiscal AND v.cod_sit NOT IN ('02', '03', '04', '05')))
),
t AS (
  SELECT o.id_observacao_livro, o.id_nota_fiscal,
         substr(replace(CASE WHEN CAST(:leiaute AS varchar) >= '012' THEN o.descricao ELSE trim(o.descricao) END,
                        chr(13), ' '), 1, 247) texto
    FROM o
)
SELECT /*PRG# 8819*/ 'D195' reg,
       to_char(CAST(right(CAST(t.id_observacao_livro AS varchar), 6) AS integer), 'FM000000') cod_inf,
       substr(replace(t.texto, chr(10), ' '), 1, 247) txt_compl,
       t.id_nota_fiscal
  FROM t
 ORDER BY t.id_observacao_livro
