/* The registration kept with a participant entity, without ".", "-" and "/" (blank for "ISENTO"
   in the file, "ISENTO" for the check), and its state. */
SELECT /*PRG# 8819*/ CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN ''
                          ELSE COALESCE(trim(translate(e.rg_inscricao, '.-/', '')), '') END inscricao,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE COALESCE(trim(translate(e.rg_inscricao, '.-/', '')), '') END verificar,
       COALESCE(e.uf, '') uf
  FROM telva_ven.entidade e
 WHERE e.id_entidade = :id_entidade
