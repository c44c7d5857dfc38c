-- The C113 fields of the document v, as each branch of Q_RegistroC113 lists them.
        SELECT DISTINCT CAST(v.tipo_documento AS varchar) ind_oper, CAST(v.emitente AS varchar) ind_emit,
               COALESCE(CAST(v.id_entidade AS varchar), ' ') cod_part,
               COALESCE(NULLIF(trim(v.modelo), ''), '55') cod_mod,
               COALESCE(NULLIF(v.serie, ''), ' ') ser,
               substr(CAST(v.documento AS varchar), 1, 9) num_doc, to_char(v.data_emissao, 'DDMMYYYY') dt_doc
