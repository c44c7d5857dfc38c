/*PRG 8524*/
#include contabilista_do_mes
SELECT '22' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(c.inscricao_estadual, 8) AS inscricao_estadual,
       rpad(COALESCE(c.bairro_escritorio_contabil, ''), 16) AS bairro_logradouro,
       rpad(COALESCE(c.num_escritorio_contabil, ''), 9) AS numero_logradouro,
       telva_fis.campo_numero_texto(telva.so_numero(COALESCE(c.fone_escritorio_contabil, '')), 16, '22', 'TELEFONE_CONTABILISTA', ' ', true) AS telefone_contabilista,
       telva_fis.campo_numero_texto(telva.so_numero(COALESCE(c.cep_escritorio_contabil, '')), 8, '22', 'CEP_CONTABILISTA', ' ', true) AS cep_contabilista,
       telva_fis.campo_numero_texto(CAST(COALESCE(c.codigo_gia, 0) AS text), 5, '22', 'ENDERECO_CONTABILISTA', ' ', true) AS endereco_contabilista,
       rpad(COALESCE(c.municipio, ''), 30) AS municipio_contabilista
  FROM cfg c CROSS JOIN mes
