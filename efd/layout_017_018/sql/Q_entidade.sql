/* The registration kept with a participant entity (for the file "ISENTO" is blank, for the
   check it stays) and its state. */
SELECT /*PRG# 8819*/ CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN ''
                          ELSE regexp_replace(COALESCE(e.rg_inscricao, ''), '[^0-9]', '', 'g') END inscricao,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE regexp_replace(COALESCE(e.rg_inscricao, ''), '[^0-9]', '', 'g') END verificar,
       COALESCE(e.uf, '') uf
  FROM telva_ven.entidade e
 WHERE e.id_entidade = :id_entidade
