#include grupo_e_mes
,tributos AS (
  SELECT DISTINCT t.id_nota_fiscal, t.codigo_tipo_tributacao, t.codigo_tipo_imposto,
         COALESCE(t.base_calculo, 0) AS base, COALESCE(t.imposto_creditado, 0) AS creditado
    FROM telva_mat.tributacao_entrada t
    JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = t.id_nota_fiscal
    LEFT JOIN telva_mat.categoria_nota_entrada g ON g.sequencial_categoria_entrada = nf.categoria
    CROSS JOIN mes
   WHERE nf.tipo_documento = 0
     AND nf.codigo_empresa IN (SELECT codigo_empresa FROM grupo)
     AND COALESCE(nf.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND (COALESCE(t.base_calculo, 0) + COALESCE(t.imposto_creditado, 0) <> 0 OR nf.valor_total = 0)
     AND COALESCE(g.livro_fiscal, 1) = 1
     AND CAST(greatest(nf.data_saida_entrada, nf.data_emissao) AS date) BETWEEN mes.primeiro AND mes.ultimo),
v AS (
  SELECT COALESCE(sum(CASE WHEN codigo_tipo_imposto = 11 AND codigo_tipo_tributacao = 1 THEN base END), 0) AS i010,
         COALESCE(sum(CASE WHEN codigo_tipo_imposto = 2 AND codigo_tipo_tributacao = 1 THEN creditado END), 0) AS i030,
         COALESCE(sum(CASE WHEN codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 5 THEN creditado END), 0) AS i040
    FROM tributos)
SELECT '010' || telva_fis.valor_declaracao(i010, 17, '51', 'ITEM_010') AS item_010, '020' || telva_fis.valor_declaracao(0, 17, '51', 'ITEM_020') AS item_020, '030' || telva_fis.valor_declaracao(i030, 17, '51', 'ITEM_030') AS item_030,
       '040' || telva_fis.valor_declaracao(i040, 17, '51', 'ITEM_040') AS item_040, '050' || telva_fis.valor_declaracao(0, 17, '51', 'ITEM_050') AS item_050,
       '980' || telva_fis.valor_declaracao(i010 + i030 + i040, 17, '51', 'ITEM_980') AS item_980,
       '060' || telva_fis.valor_declaracao(0, 17, '51', 'ITEM_060') AS item_060, '070' || telva_fis.valor_declaracao(0, 17, '51', 'ITEM_070') AS item_070, '080' || telva_fis.valor_declaracao(0, 17, '51', 'ITEM_080') AS item_080,
       '090' || telva_fis.valor_declaracao(0, 17, '51', 'ITEM_090') AS item_090, '990' || telva_fis.valor_declaracao(0, 17, '51', 'ITEM_990') AS item_990
  FROM v
