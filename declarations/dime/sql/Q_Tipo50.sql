/*PRG#8536*/
#include grupo_e_mes
#include saidas_do_mes
SELECT '50' AS tipo_registro, '50' AS quadro, CASE WHEN GROUPING(n.uf) = 1 THEN 'TT' ELSE rpad(n.uf, 2) END AS sigla_estado,
       telva_fis.valor_declaracao(sum(CASE WHEN (COALESCE(n.tipo_entidade, 'J') IN ('F', 'E') OR upper(COALESCE(n.rg_inscricao, '')) LIKE 'I%') THEN COALESCE(n.valor_contabil, 0) ELSE 0 END), 17, '50', 'VALOR_CONTABIL_NAO_CONTR') AS valor_contabil_nao_contr,
       telva_fis.valor_declaracao(sum(CASE WHEN (COALESCE(n.tipo_entidade, 'J') IN ('F', 'E') OR upper(COALESCE(n.rg_inscricao, '')) LIKE 'I%') THEN 0 ELSE COALESCE(n.valor_contabil, 0) END), 17, '50', 'VALOR_CONTABIL_CONTR') AS valor_contabil_contr,
       telva_fis.valor_declaracao(sum(CASE WHEN (COALESCE(n.tipo_entidade, 'J') IN ('F', 'E') OR upper(COALESCE(n.rg_inscricao, '')) LIKE 'I%') THEN COALESCE(n.base_calculo_icms, 0) ELSE 0 END), 17, '50', 'BASE_CALCULO_NAO_CONTR') AS base_calculo_nao_contr,
       telva_fis.valor_declaracao(sum(CASE WHEN (COALESCE(n.tipo_entidade, 'J') IN ('F', 'E') OR upper(COALESCE(n.rg_inscricao, '')) LIKE 'I%') THEN 0 ELSE COALESCE(n.base_calculo_icms, 0) END), 17, '50', 'BASE_CALCULO_CONTR') AS base_calculo_contr,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_isentas, 0) + COALESCE(n.valor_icms_outras, 0)), 17, '50', 'OUTRAS') AS outras,
       telva_fis.valor_declaracao(sum(COALESCE(n.valor_icms_st, 0)), 17, '50', 'ICMSST') AS icmsst
  FROM saidas n
 GROUP BY GROUPING SETS ((n.uf), ())
HAVING count(*) > 0
 ORDER BY GROUPING(n.uf), n.uf
