-- C500 from COD_SIT to DT_DOC of the query's bill d: the series cut to three characters, no
-- subseries and no consumption class.
       d.cod_sit,
       COALESCE(NULLIF(substr(d.serie, 1, 3), ''), ' ') ser,
       ' ' sub,
       ' ' cod_cons,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
