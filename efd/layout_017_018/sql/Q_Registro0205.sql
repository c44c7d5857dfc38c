/* The former description of the item (:CODIGO_PRODUTO is its 0200 code) changed within the
   period, at most one: the text the first change of the period replaced, valid from the
   change that set it (else the creation of the item, else the period start) to that change. */
WITH mudancas AS (
  SELECT l.valor_anterior, l.valor_novo, l.data
    FROM telva.parametro_log l
   WHERE (l.tabela = 'PRODUTO' AND l.campo IN ('DESCRICAO', 'DESCRICAO_FATURAMENTO', 'DESCRICAO_EXPORTACAO')
          AND l.chave = CAST(:CODIGO_PRODUTO AS varchar))
      OR (l.tabela = 'MATERIAL' AND l.campo = 'NOME' AND CAST(:CODIGO_PRODUTO AS varchar) ~ '^M[0-9]+$'
          AND l.chave = substr(CAST(:CODIGO_PRODUTO AS varchar), 2))
),
primeira AS (
  SELECT m.* FROM mudancas m
   WHERE m.data >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND m.data < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   ORDER BY m.data
   LIMIT 1
)
SELECT /*PRG# 8819*/ '0205' reg,
       COALESCE(NULLIF(substr(trim(telva.tira_acento(p.valor_anterior)), 1, 250), ''), 'SEM DESCRICAO ANTERIOR') descr_ant_item,
       to_char(COALESCE((SELECT max(m.data) FROM mudancas m WHERE m.valor_novo = p.valor_anterior AND m.data < p.data),
                        (SELECT least(pr.data_criacao, p.data) FROM telva_ven.produto pr
                          WHERE pr.codigo_produto = CAST(:CODIGO_PRODUTO AS varchar)),
                        (SELECT least(mt.data_criacao, p.data) FROM telva_mat.material mt
                          WHERE CAST(:CODIGO_PRODUTO AS varchar) ~ '^M[0-9]+$'
                            AND mt.codigo_material = CAST(substr(CAST(:CODIGO_PRODUTO AS varchar), 2) AS numeric)),
                        date_trunc('day', CAST(:data_inicial AS timestamp))), 'DDMMYYYY') dt_ini,
       to_char(p.data, 'DDMMYYYY') dt_fim,
       '' cod_ant_item
  FROM primeira p
