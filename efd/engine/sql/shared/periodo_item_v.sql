-- The item v of the fiscal document view is of the period: an entry by the later of its entry
-- and issue dates, an exit by its issue date.
   AND ((v.tipo_documento = 0
         AND greatest(v.data_saida_entrada, v.data_emissao) >= :data_inicial
         AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
        OR (v.tipo_documento = 1
            AND v.data_emissao >= :data_inicial
            AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
