/*PRG 8524*/
#include contabilista_do_mes
SELECT '21' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(c.inscricao_estadual, 8) AS inscricao_estadual,
       rpad(COALESCE(c.contador_crc, ''), 7) AS crc_contabilista, rpad(COALESCE(c.uf_escritorio, ''), 2) AS uf_contabilista,
       rpad(COALESCE(c.contador_nome, ''), 35) AS nome_contabilista, '   ' AS tipo_logradouro_contabilista,
       rpad(COALESCE(c.end_escritorio_contabil, ''), 30) AS endereco_contabilista,
       rpad(COALESCE(c.uf_escritorio, ''), 2) AS uf_endereco
  FROM cfg c CROSS JOIN mes
