-- The month's items of the declaring company's group, both directions, not cancelled or
-- denied, read once for a run and summed by every column its records group on or test: the
-- run's scratch list (itens_declaracao), which their entradas and saidas read. An entry's month
-- is that of the later of its two dates (either lies in the month, which each date's index
-- finds); an exit's, that of its issue. An amount is summed as it is and, where a record rounds
-- each item, rounded item by item (_arred); an amount a record compares with zero is grouped by
-- its sign as well, so that a group's sum compares as each of its items does. The columns only
-- the entries' records read are null on the exits, and those only the exits' read on the
-- entries, so that each direction is summed by its own columns alone. The writer's own
-- grupo_e_mes (the group and the month) opens it.
#include grupo_e_mes
,itens AS (
  SELECT n.*, COALESCE(p.imprime_imposto_livros, 1) AS imprime_livros,
         COALESCE(nf.imprime_nota_devolucao, 0) AS devolucao
    FROM telva_nfe.v_item_nota_fiscal n
    JOIN telva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
    LEFT JOIN telva_pec.parametros p ON p.codigo_empresa = n.codigo_empresa
    CROSS JOIN mes
   WHERE n.codigo_empresa = ANY (ARRAY(SELECT codigo_empresa FROM grupo)) AND n.tipo_documento IN (0, 1)
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G')
     AND (n.data_emissao >= mes.primeiro AND n.data_emissao < mes.seguinte
          OR n.data_saida_entrada >= mes.primeiro AND n.data_saida_entrada < mes.seguinte)
     AND CASE n.tipo_documento WHEN 0 THEN greatest(n.data_saida_entrada, n.data_emissao) < mes.seguinte
                               WHEN 1 THEN n.data_emissao >= mes.primeiro AND n.data_emissao < mes.seguinte END)
SELECT n.tipo_documento, n.codigo_empresa, n.inscricao_empresa, n.uf, n.cfop, n.isenta_valor_contabil,
       -- entries
       CASE WHEN n.tipo_documento = 0 THEN n.origem END AS origem,
       CASE WHEN n.tipo_documento = 0 THEN n.imprime_livros END AS imprime_livros,
       CASE WHEN n.tipo_documento = 0 THEN n.devolucao END AS devolucao,
       -- exits
       CASE WHEN n.tipo_documento = 1 THEN n.tipo_entidade END AS tipo_entidade,
       CASE WHEN n.tipo_documento = 1 THEN n.rg_inscricao END AS rg_inscricao,
       CASE WHEN n.tipo_documento = 1 THEN n.registro_54 END AS registro_54,
       CASE WHEN n.tipo_documento = 1 THEN n.aliquota_icms END AS aliquota_icms,
       CASE WHEN n.tipo_documento = 1 THEN CAST(date_trunc('month', n.data_emissao) AS date) END AS mes_emissao,
       sign(n.valor_icms_outras) AS sinal_outras, sign(n.valor_icms_st) AS sinal_st,
       sum(n.valor_contabil) AS valor_contabil, sum(round(n.valor_contabil, 2)) AS valor_contabil_arred,
       sum(n.base_calculo_icms) AS base_calculo_icms, sum(round(n.base_calculo_icms, 2)) AS base_calculo_icms_arred,
       sum(n.valor_icms) AS valor_icms, sum(round(n.valor_icms, 2)) AS valor_icms_arred,
       sum(n.valor_icms_isentas) AS valor_icms_isentas, sum(round(n.valor_icms_isentas, 2)) AS valor_icms_isentas_arred,
       sum(n.valor_icms_outras) AS valor_icms_outras, sum(round(n.valor_icms_outras, 2)) AS valor_icms_outras_arred,
       sum(n.valor_icms_st) AS valor_icms_st, sum(n.total_item) AS total_item, sum(n.vlr_ipi_item) AS vlr_ipi_item,
       sum(n.base_calculo_icms_st) AS base_calculo_icms_st
  FROM itens n
 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16
