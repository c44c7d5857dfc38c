/* The production orders of the period on the company's lines (telva_pcp.efd_producao_bloco_k),
   other than processing by third parties: per order, item and product, the earliest start and
   the latest end, the quantity produced. An order still open has no end. The consumption
   registers read ID_TABELA_PCP and CODIGO_PRODUTO. */
SELECT /*PRG# 8819*/ 'K230' reg,
       to_char(min(x.data_programacao), 'ddmmyyyy') dt_ini_op,
       COALESCE(to_char(CASE WHEN bool_and(x.data_fechamento IS NOT NULL) THEN max(x.data_fechamento) END, 'ddmmyyyy'),
                ' ') dt_fin_op,
       substr(CAST(x.id_tabela_pcp AS varchar), 1, 30) cod_doc_op,
       substr(x.codigo_produto, 1, 60) cod_item,
       replace(to_char(sum(x.quantidade), 'fm9999999999999990.000'), '.', ',') qtd_enc,
       x.codigo_produto,
       sum(x.quantidade) qtde,
       x.id_tabela_pcp,
       'P' tipo_material
  FROM telva_pcp.efd_producao_bloco_k(:codigo_empresa, :data_inicial, :data_final) x
  JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = x.id_tabela_pcp
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
 WHERE l.codigo_empresa = :codigo_empresa
   AND x.especie_movimento = 'PRD'
   AND x.tipo_processo <> 'B'
 GROUP BY x.id_tabela_pcp, x.codigo_produto
 ORDER BY cod_doc_op, cod_item
