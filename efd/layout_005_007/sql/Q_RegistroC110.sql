/* The observation of a document that is not cancelled, one line per distinct text, under the
   code that 0450 gives the document: the last six digits of its key; a text of blanks and line
   breaks alone is none (telva_fis.efd_observacao_com_texto, as 0450 asks). The trimmed text is cut as
   stored, its line breaks kept. The referenced documents (C113 to C115) follow the first line
   only: primeira marks it. */
SELECT /*PRG# 8819*/ t.reg, t.cod_inf, t.txt_compl,
       CASE WHEN row_number() OVER (ORDER BY t.txt_compl) = 1 THEN 1 ELSE 0 END primeira,
       t.id_nota_fiscal
  FROM (
SELECT DISTINCT 'C110' reg,
       to_char(mod(o.id_nota_fiscal, 1000000), 'FM000000') cod_inf,
       substr(o.observacoes, 1, 247) txt_compl,
       o.id_nota_fiscal
  FROM (SELECT v.id_nota_fiscal, trim(CAST(v.observacoes AS varchar)) observacoes
          FROM telva_fis.v_nota_entrada_icms v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.observacoes IS NOT NULL
        UNION
        SELECT v.id_nota_fiscal, trim(CAST(v.observacoes AS varchar))
          FROM telva_fis.v_nota_saida_icms v
         WHERE v.id_nota_fiscal = :id_nota_fiscal
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.observacoes IS NOT NULL) o
 WHERE telva_fis.efd_observacao_com_texto(o.observacoes)
) t
 ORDER BY t.txt_compl
