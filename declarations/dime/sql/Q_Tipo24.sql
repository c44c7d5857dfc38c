/*PRG8536*/
#include grupo_e_mes
#include entradas_do_mes
#include saidas_do_mes
SELECT '010' || telva_fis.valor_declaracao(sum(n.valor_contabil), 17, '24', 'VALOR_CONTABIL') AS valor_contabil,
       '020' || telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.base_calculo_icms ELSE 0 END), 17, '24', 'BASE_CALCULO') AS base_calculo,
       '030' || telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.valor_icms_arred ELSE 0 END), 17, '24', 'IMPOSTO_CREDITADO') AS imposto_creditado,
       '040' || telva_fis.valor_declaracao(sum(CASE WHEN n.conta_imposto THEN n.valor_icms_isentas ELSE 0 END), 17, '24', 'ISENTAS') AS isentas,
       '050' || telva_fis.valor_declaracao(sum(CASE WHEN n.valor_icms_outras > 0 THEN n.valor_icms_outras
                            WHEN NOT n.conta_imposto THEN n.valor_contabil ELSE 0 END), 17, '24', 'OUTRAS') AS outras,
       1 AS ordem
  FROM entradas n
UNION ALL
SELECT '060' || telva_fis.valor_declaracao(sum(COALESCE(n.valor_contabil, 0)), 17, '24', 'VALOR_CONTABIL'),
       '070' || telva_fis.valor_declaracao(sum(COALESCE(n.base_calculo_icms, 0)), 17, '24', 'BASE_CALCULO_ICMS'),
       '080' || telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms, 0)), 17, '24', 'VALOR_ICMS'),
       '090' || telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_isentas, 0)), 17, '24', 'VALOR_ICMS_ISENTAS'),
       '100' || telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_outras, 0)), 17, '24', 'VALOR_ICMS_OUTRAS'),
       2
  FROM saidas n
 WHERE trim(n.cfop) <> '' AND trim(n.cfop) NOT IN ('1602', '5602') AND to_char(n.mes_emissao, 'YYYYMM') > '200212'
 ORDER BY 6
