-- C100 from COD_MOD to NUM_DOC of the query's document d: the series without spaces cut to three
-- characters (blank when none), the number cut to nine.
       d.cod_mod,
       d.cod_sit,
       COALESCE(NULLIF(substr(replace(COALESCE(d.serie, ''), ' ', ''), 1, 3), ''), ' ') ser,
       substr(CAST(d.documento AS varchar), 1, 9) num_doc,
