-- G130 from IND_EMIT to DT_DOC of the entry document e (telva_fis.v_nota_entrada_icms) that
-- brought a good in: issued by the participant.
       '1' ind_emit,
       CAST(e.id_entidade AS varchar) cod_part,
       e.modelo cod_mod,
       COALESCE(NULLIF(substr(trim(e.serie), 1, 3), ''), ' ') ser,
       substr(CAST(e.documento AS varchar), 1, 9) num_doc,
       COALESCE(NULLIF(trim(e.chave_acesso), ''), ' ') chv_nfe_cte,
       to_char(e.data_emissao, 'DDMMYYYY') dt_doc,
