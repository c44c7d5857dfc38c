/* The book observations of the documents of C100 and D100 (entries by the later of entry and
   issue, exits by issue), coded by the last six digits of the observation's key, line breaks as
   blanks; a blank text is no observation. Entries and exits each listed in full. */
SELECT /*PRG# 8819*/ '0460' reg, o.cod_obs, o.txt
  FROM (SELECT DISTINCT d.tipo_documento, ol.id_observacao_livro,
               lpad(right(CAST(ol.id_observacao_livro AS varchar), 6), 6, '0') cod_obs,
               substr(trim(translate(ol.descricao, E'\r\n', '  ')), 1, 247) txt
          FROM telva_fis.efd009_notas_bloco0('G') d
          JOIN telva_fis.observacao_livro ol ON ol.id_nota_fiscal = d.id_nota_fiscal
         WHERE d.registro_efd IN ('C100', 'D100')
           AND telva_fis.efd_observacao_com_texto(ol.descricao)) o
 ORDER BY o.tipo_documento, o.cod_obs
