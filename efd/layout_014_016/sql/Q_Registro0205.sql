/* A former description of the item (:codigo_produto is its 0200 code) that changed within the
   period, where the value really changed: the descriptions of its product, the name of a material
   ("M" and its code). One row, the first change of the period; it was valid from the earliest
   change of the period that set it (else the item's creation, else the period start) to the day
   of the change. */
WITH mudancas AS (
  SELECT l.valor_anterior, l.valor_novo, l.data
    FROM telva.parametro_log l
   WHERE ((l.tabela = 'PRODUTO' AND l.campo IN ('DESCRICAO', 'DESCRICAO_FATURAMENTO', 'DESCRICAO_EXPORTACAO')
           AND l.chave = CAST(:codigo_produto AS varchar))
          OR (l.tabela = 'MATERIAL' AND l.campo = 'NOME' AND CAST(:codigo_produto AS varchar) ~ '^M[0-9]+$'
              AND l.chave = substr(CAST(:codigo_produto AS varchar), 2)))
     AND COALESCE(l.valor_anterior, '') IS DISTINCT FROM COALESCE(l.valor_novo, '')
),
primeira AS (
  SELECT m.* FROM mudancas m
   WHERE m.data >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND m.data < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   ORDER BY m.data
   LIMIT 1
)
SELECT /*PRG# 8819*/ '0205' reg,
       COALESCE(NULLIF(trim(p.valor_anterior), ''), 'SEM DESCRICAO ANTERIOR') descr_ant_item,
       to_char(COALESCE((SELECT min(m.data) FROM mudancas m
                          WHERE m.valor_novo = p.valor_anterior AND m.data >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND m.data <= p.data),
                        (SELECT pr.data_criacao FROM telva_ven.produto pr
                          WHERE pr.codigo_produto = CAST(:codigo_produto AS varchar)),
                        date_trunc('day', CAST(:data_inicial AS timestamp))), 'DDMMYYYY') dt_ini,
       to_char(p.data, 'DDMMYYYY') dt_fim,
       ' ' cod_ant_item
  FROM primeira p
