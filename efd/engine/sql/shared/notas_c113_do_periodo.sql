-- The query's C100 documents n of the period with an observation (C113 stands under C110), entries
-- by entry date and exits by issue date, not cancelled, denied or voided.
     AND CASE WHEN n.tipo_documento = 0 THEN n.data_saida_entrada ELSE n.data_emissao END
         >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND CASE WHEN n.tipo_documento = 0 THEN n.data_saida_entrada ELSE n.data_emissao END
         < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND COALESCE(n.situacao_nfe, 'A') NOT IN ('C', 'G', 'I')
     AND NULLIF(trim(n.observacoes), '') IS NOT NULL
