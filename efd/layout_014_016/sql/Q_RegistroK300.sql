/* Joint processing by others: per closing day and product, the products of joint orders closed
   in the period on the file's lines of process 'B' (products booked by hand or orders of origin
   'B'); only the day is written, so two products of one day give two equal lines. K301 and K302
   read DATA_ENCERRAMENTO. */
SELECT /*PRG# 8819*/ 'K300' reg,
       to_char(CAST(t.data_fechamento AS date), 'DDMMYYYY') dt_prod,
       CAST(CAST(t.data_fechamento AS date) AS timestamp) data_encerramento
  FROM telva_pcp.item_tabela_pcp i
  JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN telva_ven.produto p ON p.codigo_produto = i.codigo_produto
 WHERE l.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND l.tipo_processo = 'B'
   AND t.producao_conjunta = 1
   AND t.situacao <> 'C'
   AND (p.movimentacao_producao = 'M' OR t.origem = 'B')
   AND t.data_fechamento >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND t.data_fechamento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
 GROUP BY CAST(t.data_fechamento AS date), i.codigo_produto
 ORDER BY CAST(t.data_fechamento AS date), i.codigo_produto
