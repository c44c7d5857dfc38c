-- The production rows of block K of the file's lines not processed by others
-- (efd014_producao_bloco_k as x), each with its grouping (by month, day or order, as the option of
-- block K chooses), start and end (none after the period): the query's CTE producao from its
-- grouping column to its end, followed by its conditions.
         CASE COALESCE(CAST(:tipo_doc_bloco_k AS integer), 0)
              WHEN 0 THEN to_char(x.data_programacao, 'YYYYMM')
              WHEN 1 THEN to_char(x.data_programacao, 'YYYYMMDD')
              WHEN 2 THEN CAST(x.id_tabela_pcp AS varchar)
              ELSE '' END agrupamento,
         CAST(x.data_programacao AS date) inicio,
         CASE WHEN x.data_fechamento IS NULL OR CAST(x.data_fechamento AS date) > CAST(:data_final AS date) THEN NULL
              ELSE CAST(x.data_fechamento AS date) END fim
    FROM telva_pcp.efd014_producao_bloco_k(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final) x
