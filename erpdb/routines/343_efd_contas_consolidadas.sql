-- Whether an exit bill is consolidated per day rather than listed one by one: a profile-B
-- company's utility bills of models 06, 28 and 29 go to C600 instead of C500, its communication
-- bills of models 21 and 22 to D600 instead of D500. The per-bill registers and the consolidating
-- ones of every layout ask this one question, each from its side, so that no exit is in neither
-- (or in both) and 0150 lists exactly the consumers the per-bill registers name. Plain SQL, so
-- the planner inlines it.
CREATE OR REPLACE FUNCTION telva_fis.efd_conta_consolidada(p_tipo_documento numeric, p_registro_efd varchar,
                                                           p_ind_perfil varchar, p_modelo varchar)
RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT COALESCE(p_tipo_documento = 1 AND p_ind_perfil = 'B'
                  AND CASE p_registro_efd
                           WHEN 'C500' THEN trim(p_modelo) IN ('06', '28', '29')
                           WHEN 'D500' THEN trim(p_modelo) IN ('21', '22')
                           ELSE false END, false)
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_conta_consolidada(numeric, varchar, varchar, varchar) TO telva_user;
