/*PRG 8524*/
#include grupo_e_mes
#include entradas_do_mes
#include saidas_do_mes
,documentos AS (
  -- summed by registration before its form, which then runs once a group, not once an item
  SELECT telva_fis.inscricao_declaracao(n.inscricao_empresa, 8) AS inscricao, sum(n.valor_icms_st) AS antecipacao,
         0 AS retencao
  FROM entradas n
 WHERE n.valor_icms_st > 0
 GROUP BY n.inscricao_empresa
  UNION ALL
  SELECT telva_fis.inscricao_declaracao(n.inscricao_empresa, 8), 0, sum(n.valor_icms_st)
  FROM saidas n
 WHERE n.valor_icms_st > 0
 GROUP BY n.inscricao_empresa)
SELECT '16' AS tipo_registro, mes.aaaa AS ano_referencia, mes.mm AS mes_referencia, d.inscricao AS inscricao_estadual,
       telva_fis.valor_declaracao(sum(d.antecipacao), 12, '16', 'ICMS_ST_ANTECIPACAO') AS icms_st_antecipacao,
       telva_fis.valor_declaracao(sum(d.retencao), 12, '16', 'ICMS_ST_RETENCAO') AS icms_st_retencao,
       '000000000000' AS icms_import_ind, '000000000000' AS icms_import_imob,
       '000000000000' AS valor_indeferimento, '000000000000' AS imposto_recolhido
  FROM documentos d CROSS JOIN mes
 GROUP BY mes.aaaa, mes.mm, d.inscricao
 ORDER BY d.inscricao
