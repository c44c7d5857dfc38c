-- The bills v of the period: entries by the later of entry and issue date, exits by issue date
-- but those that C600 and D600 consolidate (before layout 005: a profile other than B, none in
-- layout 002).
           AND ((v.tipo_documento = 0
                 AND greatest(v.data_saida_entrada, v.data_emissao) >= :data_inicial
                 AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day')
                OR (v.tipo_documento = 1
                    AND CASE WHEN CAST(:leiaute AS varchar) > '004'
                             THEN NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
                             ELSE CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE v.ind_perfil END <> 'B' END
                    AND v.data_emissao >= :data_inicial
                    AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
