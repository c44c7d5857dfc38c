/*PRG8536*/
#include grupo_e_mes
SELECT '21' AS tipo_registro, '00' AS quadro,
       telva_fis.inscricao_declaracao(e.inscricao_estadual, 9) AS inscricao_estadual,
       rpad(COALESCE(e.razao_social, ''), 50) AS razao_social,
       lpad(CAST(:mes AS text), 2, '0') || lpad(CAST(:ano AS text), 4, '0') AS periodo_referencia,
       CAST(:respostas AS text) AS respostas,
       telva_fis.campo_digitos(abs(CAST(:quantidade_trabalhadores AS integer)), 5, '21', 'QUANTIDADE_TRABALHADORES') AS quantidade_trabalhadores
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
    OR (e.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
        AND NOT EXISTS (SELECT 1 FROM telva_fis.filial f WHERE f.codigo_empresa_filial = e.codigo_empresa))
 ORDER BY e.codigo_empresa
