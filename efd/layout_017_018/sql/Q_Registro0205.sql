/* The former description of an item (by its 0200 code) changed within the
   period, at most one: the text the first change of the period replaced, valid from the
   change within the period that set it (else the creation of the item, else the period start)
   to that change.
   One execution serves a batch of 0200 rows: :CODIGO_PRODUTO is the array of their codes, and
   the rows come code by code. */
SELECT /*PRG# 8819*/ x.reg, x.descr_ant_item, x.dt_ini, x.dt_fim, x.cod_ant_item, k.codigo_produto
  FROM unnest(CAST(:CODIGO_PRODUTO AS varchar[])) k (codigo_produto)
  CROSS JOIN LATERAL (
    WITH mudancas AS (
      SELECT l.valor_anterior, l.valor_novo, l.data
        FROM telva.parametro_log l
       WHERE (l.tabela = 'PRODUTO' AND l.campo IN ('DESCRICAO', 'DESCRICAO_FATURAMENTO', 'DESCRICAO_EXPORTACAO')
              AND l.chave = k.codigo_produto)
          OR (l.tabela = 'MATERIAL' AND l.campo = 'NOME' AND k.codigo_produto ~ '^M[0-9]+$'
              AND l.chave = substr(k.codigo_produto, 2))
    ),
    primeira AS (
      SELECT m.* FROM mudancas m
       WHERE m.data >= date_trunc('day', CAST(:data_inicial AS timestamp))
         AND m.data < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
       ORDER BY m.data
       LIMIT 1
    )
    SELECT '0205' reg,
           COALESCE(NULLIF(substr(trim(telva.tira_acento(p.valor_anterior)), 1, 250), ''), 'SEM DESCRICAO ANTERIOR') descr_ant_item,
           to_char(COALESCE((SELECT max(m.data) FROM mudancas m
                              WHERE m.valor_novo = p.valor_anterior
                                AND m.data >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND m.data < p.data),
                            (SELECT least(pr.data_criacao, p.data) FROM telva_ven.produto pr
                              WHERE pr.codigo_produto = k.codigo_produto),
                            (SELECT least(mt.data_criacao, p.data) FROM telva_mat.material mt
                              WHERE k.codigo_produto ~ '^M[0-9]+$'
                                AND mt.codigo_material = CAST(substr(k.codigo_produto, 2) AS numeric)),
                            date_trunc('day', CAST(:data_inicial AS timestamp))), 'DDMMYYYY') dt_ini,
           to_char(p.data, 'DDMMYYYY') dt_fim,
           '' cod_ant_item
      FROM primeira p) x
 ORDER BY k.codigo_produto
