/* The registration kept with a participant entity: for the file without dots, hyphens and
   slashes, blank for "ISENTO" or none; for the check "ISENTO" stays. */
SELECT /*PRG# 8819*/ CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' OR e.rg_inscricao IS NULL THEN ' '
                          ELSE trim(translate(e.rg_inscricao, '.-/', '')) END inscricao,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE COALESCE(trim(translate(e.rg_inscricao, '.-/', '')), '') END verificar,
       COALESCE(e.uf, '') uf
  FROM telva_ven.entidade e
 WHERE e.id_entidade = :id_entidade
