/*PRG8536*/
#include grupo_e_mes
#include entradas_do_mes
SELECT '22' AS tipo_registro, '01' AS quadro,
       -- the layout reads the first 4 characters of the CFOP
       lpad(CAST(CAST(substr(trim(n.cfop), 1, 4) AS integer) AS text), 5, '0') AS codigo_natureza_operacao,
       telva_fis.valor_declaracao(sum(n.valor_contabil), 17, '22', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.base_calculo_icms ELSE 0 END), 17, '22', 'BASE_CALCULO') AS base_calculo,
       telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.valor_icms_arred ELSE 0 END), 17, '22', 'IMPOSTO_CREDITADO') AS imposto_creditado,
       telva_fis.valor_declaracao(sum(n.valor_icms_isentas), 17, '22', 'ISENTAS') AS isentas,
       telva_fis.valor_declaracao(sum(n.valor_icms_outras), 17, '22', 'OUTRAS') AS outras
  FROM entradas n
 WHERE trim(n.cfop) <> ''
 GROUP BY n.codigo_empresa, trim(n.cfop)
 ORDER BY n.codigo_empresa, trim(n.cfop)
