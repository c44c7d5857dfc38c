/*PRG# 8819*/
-- The participants whose registration the run checks (companies not of a foreign origin), with
-- the registration of their entity, which takes the place of one the check turns down.
SELECT p.cod_part, p.id_entidade, p.ie, p.uf,
       CASE WHEN upper(trim(COALESCE(e.rg_inscricao, ''))) IN ('ISENTO', '') THEN ' '
            ELSE translate(e.rg_inscricao, '.-/', '') END AS id_st,
       e.uf AS uf_st
  FROM (
#include Q_Inscricao_0150
       ) p
  LEFT JOIN telva_ven.entidade e ON e.id_entidade = p.id_entidade
 WHERE p.tipo = 'J' AND COALESCE(p.origem, '') <> 'FE'
 ORDER BY p.cod_part
