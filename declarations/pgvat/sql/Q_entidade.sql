SELECT CASE WHEN upper(trim(COALESCE(e.rg_inscricao, ''))) IN ('ISENTO', '') THEN ' '
            ELSE translate(e.rg_inscricao, '.-/', '') END AS id_st,
       e.uf AS uf_st
  FROM telva_ven.entidade e
 WHERE e.id_entidade = :id_entidade
