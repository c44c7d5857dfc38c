/*PRG#8536*/
#include grupo_e_mes
#include saidas_do_mes
SELECT '23' AS tipo_registro, '02' AS quadro,
       -- the layout reads the first 4 characters of the CFOP
       lpad(CAST(CAST(substr(trim(n.cfop), 1, 4) AS integer) AS text), 5, '0') AS cfop,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_contabil, 0)), 17, '23', 'VALOR_CONTABIL') AS valor_contabil,
       telva_fis.valor_declaracao(sum(COALESCE(n.base_calculo_icms, 0)), 17, '23', 'BASE_CALCULO') AS base_calculo,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms, 0)), 17, '23', 'IMPOSTO_DEBITADO') AS imposto_debitado,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_isentas, 0)), 17, '23', 'ISENTAS') AS isentas,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_outras, 0)), 17, '23', 'OUTRAS') AS outras
  FROM saidas n
 WHERE trim(n.cfop) <> '' AND trim(n.cfop) NOT IN ('1602', '5602') AND to_char(n.mes_emissao, 'YYYYMM') > '200212'
 GROUP BY trim(n.cfop), n.codigo_empresa
 ORDER BY trim(n.cfop), n.codigo_empresa
