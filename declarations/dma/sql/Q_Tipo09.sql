/*PRG 8524*/
-- A recipient counts as a contributor when it holds a state registration of its own.
#include grupo_e_mes
#include saidas_do_mes
-- The month's items summed by registration, state and the recipient's registration first: the
-- forms then run once a group, not once an item.
,somas AS (
  SELECT n.inscricao_empresa, n.uf, n.rg_inscricao, sum(n.valor_contabil) AS valor_contabil,
         sum(n.base_calculo_icms) AS base_calculo_icms, sum(n.valor_icms_outras) AS valor_icms_outras,
         sum(n.valor_icms_st) AS valor_icms_st
  FROM saidas n
 WHERE COALESCE(n.isenta_valor_contabil, 0) <> 1
   AND EXISTS (SELECT 1 FROM telva_mat.estado es
                WHERE es.uf = n.uf AND COALESCE(CAST(es.codigo_regiao_uf AS text), '') <> 'DE')
 GROUP BY n.inscricao_empresa, n.uf, n.rg_inscricao)
SELECT '09' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia,
       telva_fis.inscricao_declaracao(n.inscricao_empresa, 8) AS inscricao_estadual,
       rpad(COALESCE(n.uf, ''), 2) AS uf,
       telva_fis.valor_declaracao(sum(CASE WHEN NOT (telva.so_numero(COALESCE(n.rg_inscricao, '')) <> '' AND upper(trim(COALESCE(n.rg_inscricao, ''))) NOT LIKE 'ISENT%') THEN n.valor_contabil ELSE 0 END), 12, '09', 'VALOR_CONTABIL_NAO_CONTR') AS valor_contabil_nao_contr,
       telva_fis.valor_declaracao(sum(CASE WHEN (telva.so_numero(COALESCE(n.rg_inscricao, '')) <> '' AND upper(trim(COALESCE(n.rg_inscricao, ''))) NOT LIKE 'ISENT%') THEN n.valor_contabil ELSE 0 END), 12, '09', 'VALOR_CONTABIL_CONTR') AS valor_contabil_contr,
       telva_fis.valor_declaracao(sum(CASE WHEN NOT (telva.so_numero(COALESCE(n.rg_inscricao, '')) <> '' AND upper(trim(COALESCE(n.rg_inscricao, ''))) NOT LIKE 'ISENT%') THEN n.base_calculo_icms ELSE 0 END), 12, '09', 'BASE_CALCULO_NAO_CONTRIBUINTE') AS base_calculo_nao_contribuinte,
       telva_fis.valor_declaracao(sum(CASE WHEN (telva.so_numero(COALESCE(n.rg_inscricao, '')) <> '' AND upper(trim(COALESCE(n.rg_inscricao, ''))) NOT LIKE 'ISENT%') THEN n.base_calculo_icms ELSE 0 END), 12, '09', 'BASE_CALCULO_CONTRIBUINTE') AS base_calculo_contribuinte,
       telva_fis.valor_declaracao(sum(n.valor_icms_outras), 12, '09', 'OUTRA') AS outra,
       telva_fis.valor_declaracao(sum(n.valor_icms_st), 12, '09', 'ICMS_ST') AS icms_st
  FROM somas n
  CROSS JOIN mes
 GROUP BY mes.aaaa, mes.mm, telva_fis.inscricao_declaracao(n.inscricao_empresa, 8), n.uf
 ORDER BY 4, 5
