/*PRG 8524*/
#include grupo_e_mes
#include entradas_do_mes
#include saidas_do_mes
,somas AS (
  -- The month's items summed by registration, direction and CFOP first: the registration's and
  -- the CFOP's forms then run once a group, not once an item.
  SELECT n.inscricao_empresa, 'S' AS status, n.cfop, sum(n.valor_contabil) AS valor_contabil
  FROM saidas n
 WHERE COALESCE(n.isenta_valor_contabil, 0) <> 1
 GROUP BY n.inscricao_empresa, n.cfop
  UNION ALL
  SELECT n.inscricao_empresa, 'E', n.cfop, sum(n.valor_contabil)
  FROM entradas n
 WHERE COALESCE(n.isenta_valor_contabil, 0) <> 1
 GROUP BY n.inscricao_empresa, n.cfop)
,documentos AS (
  SELECT telva_fis.inscricao_declaracao(n.inscricao_empresa, 8) AS inscricao, n.status,
         0 AS ativo, 0 AS uso,
         CASE WHEN (telva_fis.dma_tipo_saida_cfop(n.cfop) = '07' AND substr(lpad(n.cfop, 4, '0'), 1, 1) IN ('5', '6'))
                OR (telva_fis.dma_tipo_saida_cfop(n.cfop) = '04' AND substr(lpad(n.cfop, 4, '0'), 1, 1) = '7')
              THEN n.valor_contabil ELSE 0 END AS outras
  FROM somas n
 WHERE n.status = 'S'
  UNION ALL
  SELECT telva_fis.inscricao_declaracao(n.inscricao_empresa, 8), n.status,
         CASE WHEN n.cfop IN ('1406', '1551', '1552', '2406', '2551', '2552', '3551') THEN n.valor_contabil ELSE 0 END,
         CASE WHEN n.cfop IN ('1407', '1556', '1557', '2407', '2556', '2557', '3556') THEN n.valor_contabil ELSE 0 END,
         CASE WHEN (telva_fis.dma_tipo_entrada_cfop(n.cfop) = '09' AND substr(lpad(n.cfop, 4, '0'), 1, 1) IN ('1', '2'))
                OR (telva_fis.dma_tipo_entrada_cfop(n.cfop) = '06' AND substr(lpad(n.cfop, 4, '0'), 1, 1) = '3')
              THEN n.valor_contabil ELSE 0 END
  FROM somas n
 WHERE n.status = 'E')
SELECT '13' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia, d.inscricao AS inscricao_estadual,
       d.status, telva_fis.valor_declaracao(sum(d.ativo), 12, '13', 'COMPRA_ATIVO_IMOBILIZADO') AS compra_ativo_imobilizado,
       telva_fis.valor_declaracao(sum(d.uso), 12, '13', 'AQUISICAO_MATERIAL_USO') AS aquisicao_material_uso,
       '000000000000' AS transf_ativo_imobilizado, '000000000000' AS transf_mat_uso_consumo,
       '000000000000' AS entrada_retorno,
       telva_fis.valor_declaracao(sum(d.outras), 11, '13', 'OUTRAS') AS outras,
       telva_fis.valor_declaracao(sum(d.ativo + d.uso + d.outras), 12, '13', 'TOTAL') AS total
  FROM documentos d CROSS JOIN mes
 GROUP BY mes.aaaa, mes.mm, d.inscricao, d.status
 ORDER BY d.inscricao, d.status DESC
