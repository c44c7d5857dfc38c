/*PRG# 8819*/
-- The staged participants (Q_Incluir_Inscricao_0150) whose registration the run checks
-- (companies not of a foreign origin), with the registration of their entity, which takes the
-- place of one the check turns down.
SELECT t.id_entidade_dest AS cod_part, CAST(t.id_entidade_dest AS numeric) AS id_entidade,
       t.inscricao_estadual_dest AS ie, t.uf_dest AS uf,
       CASE WHEN upper(trim(COALESCE(e.rg_inscricao, ''))) IN ('ISENTO', '') THEN ' '
            ELSE translate(e.rg_inscricao, '.-/', '') END AS id_st,
       e.uf AS uf_st
  FROM telva_nfe.temp_pgvat_0150 t
  LEFT JOIN telva_ven.entidade e ON e.id_entidade = CAST(t.id_entidade_dest AS numeric)
 WHERE t.sessao = telva.sessao_lida() AND t.tipo_dest = 'J' AND COALESCE(t.origem, '') <> 'FE'
 ORDER BY t.id_entidade_dest
