#include grupo_e_mes
SELECT '17' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(e.inscricao_estadual, 8) AS inscricao_estadual,
       '000000' AS numero_empregados, '0000000' AS kwh_consumidos, '00000000000' AS valor_recolhido_cofins,
       '000000000000' AS valor_icms_ativo_7, '000000000000' AS valor_icms_ativo_12,
       '000000000000' AS valor_icms_ativo_17, '000000000000' AS valor_icms_uso_7,
       '000000000000' AS valor_icms_uso_12
  FROM declarantes d
  JOIN telva_fis.empresa e ON e.codigo_empresa = d.codigo_empresa
  CROSS JOIN mes
 ORDER BY e.codigo_empresa
