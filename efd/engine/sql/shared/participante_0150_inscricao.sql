-- The end of a participant's row for staging: its origin and its registration for 0150 and for the
-- check ("ISENTO" kept for the check only), over the chosen participants p with their entity e,
-- country pa and city ci.
       COALESCE(p.origem, '') origem,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN ''
            ELSE regexp_replace(COALESCE(e.rg_inscricao, ''), '[^0-9]', '', 'g') END registro_inscricao,
       CASE WHEN upper(trim(e.rg_inscricao)) = 'ISENTO' THEN 'ISENTO'
            ELSE regexp_replace(COALESCE(e.rg_inscricao, ''), '[^0-9]', '', 'g') END registro_verificar,
       COALESCE(e.uf, '') registro_uf
#include participante_0150_entidade
