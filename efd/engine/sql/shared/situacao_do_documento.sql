-- The situation of the file of the query's nota_fiscal n, as the item views give it: s.cod_sit.
          CROSS JOIN LATERAL (SELECT CAST(COALESCE(NULLIF(n.cod_sit, ''),
                                                   CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                                                        ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
                                          AS varchar(2)) cod_sit) s
