-- The goods b that 0300 lists: the company's CIAP goods that G125 moves (instalments dated in
-- the period, in use or written off within it; from layout 011 a good in use by its active
-- ledger rows only).
 WHERE b.codigo_empresa = :codigo_empresa
   AND (b.data_baixa IS NULL
        OR (b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp))
            AND b.data_baixa < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
   AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap m
                WHERE m.id_bem = b.id_bem
                  AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                  AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
                  AND (CAST(:leiaute AS varchar) = '010' OR COALESCE(m.ativo, 0) = 1 OR b.data_baixa IS NOT NULL))
