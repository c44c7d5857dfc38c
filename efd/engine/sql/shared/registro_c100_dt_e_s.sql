-- DT_E_S of C100 for the query's document d: an exit by its issue date, an entry by the later of
-- entry and issue; blank for a document without values (d.sem_valores).
       CASE WHEN d.sem_valores THEN ' '
            WHEN d.tipo_documento = 1 THEN to_char(d.data_emissao, 'DDMMYYYY')
            ELSE to_char(greatest(d.data_saida_entrada, d.data_emissao), 'DDMMYYYY') END dt_e_s,
