-- D160 from DESPACHO to IE_DEST: the sender r and recipient d of the freight record, their document
-- numbers and registrations (digits and letters; none for a person or an exempt one), the
-- sender's city cr.
       ' ' despacho,
       substr(translate(COALESCE(r.cpf_cnpj, ''), '.-/ ', ''), 1, 14) cnpj_cpf_rem,
       CASE WHEN r.tipo_entidade = 'J' AND upper(translate(COALESCE(r.rg_inscricao, ''), '.-/ ', '')) <> 'ISENTO'
            THEN COALESCE(NULLIF(substr(translate(COALESCE(r.rg_inscricao, ''), '.-/ ', ''), 1, 14), ''), ' ')
            ELSE ' ' END ie_rem,
       lpad(CAST(cr.codigo_municipio_ibge AS varchar), 7, '0') cod_mun_ori,
       substr(translate(COALESCE(d.cpf_cnpj, ''), '.-/ ', ''), 1, 14) cnpj_cpf_dest,
       CASE WHEN d.tipo_entidade = 'J' AND upper(translate(COALESCE(d.rg_inscricao, ''), '.-/ ', '')) <> 'ISENTO'
            THEN COALESCE(NULLIF(substr(translate(COALESCE(d.rg_inscricao, ''), '.-/ ', ''), 1, 14), ''), ' ')
            ELSE ' ' END ie_dest,
