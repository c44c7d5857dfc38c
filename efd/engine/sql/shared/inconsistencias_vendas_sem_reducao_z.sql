-- The section of the fiscal-printer sales on a day without a Z reading: block C has no reading
-- to list them under.
        SELECT * FROM telva_fis.efd_secao_vendas_sem_reducao_z(CAST(:codigo_empresa AS numeric), CAST(:leiaute AS varchar),
                                                               CAST(:data_inicial AS timestamp),
                                                               CAST(:data_final AS timestamp))
