-- Whether a book observation is one of the document's own in layouts 014 to 016, as C195 and
-- D195 write them: any text under C100; under D100 from 016 on a text of more than blanks and
-- line breaks (before 016 such a text is an empty line). 0460 lists exactly these.
CREATE OR REPLACE FUNCTION telva_fis.efd014_observacao_propria(p_descricao text, p_registro varchar, p_leiaute varchar)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_registro = 'D100' AND p_leiaute >= '016'
              THEN NULLIF(trim(translate(p_descricao, E'\r\n', '  ')), '') IS NOT NULL
              ELSE p_descricao IS NOT NULL END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd014_observacao_propria(text, varchar, varchar) TO telva_user;

-- The observation that layouts 014 to 016 give an exit of C100 or D100 whose items carry a
-- document adjustment (C197, D197) while the exit has no book observation of its own, so that
-- the adjustment has a C195/D195 line to stand under: the Fundersul text under FUNDER when the
-- items charge Fundersul, else, for C100 from layout 016 on and when the settlement writes the
-- presumed credit in C197, the presumed-credit text under CREDPR. No row for any other document.
-- 0460 lists and C195/D195 write exactly what this gives, so every code they name is listed.
CREATE OR REPLACE FUNCTION telva_fis.efd014_observacao_gerada(p_id_nota_fiscal numeric, p_leiaute varchar,
                                                              p_id_apuracao_icms numeric)
RETURNS TABLE (cod_obs varchar, txt varchar)
LANGUAGE sql STABLE AS $$
  SELECT CAST(CASE WHEN f.fundersul THEN 'FUNDER' ELSE 'CREDPR' END AS varchar),
         CAST(CASE WHEN f.fundersul THEN 'Recolhimento da contribuição destinada ao FUNDERSUL'
                   ELSE 'Crédito presumido do ICMS' END AS varchar)
    FROM telva_nfe.nota_fiscal n
    CROSS JOIN LATERAL (
      SELECT EXISTS (SELECT 1 FROM telva_nfe.item_nota i
                      WHERE i.id_nota_fiscal = n.id_nota_fiscal AND i.valor_fundersul > 0) fundersul,
             n.registro_efd = 'C100' AND p_leiaute >= '016'
             AND EXISTS (SELECT 1 FROM telva_fis.apuracao_icms a
                          WHERE a.id_apuracao_icms = p_id_apuracao_icms AND COALESCE(a.gera_registro_c197, 0) = 1)
             AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i
                          WHERE i.id_nota_fiscal = n.id_nota_fiscal
                            AND i.aliquota_credito_presumido > 0 AND i.valor_credito_presumido > 0) presumido) f
   WHERE n.id_nota_fiscal = p_id_nota_fiscal
     AND n.tipo_documento = 1
     AND n.registro_efd IN ('C100', 'D100')
     AND n.situacao <> 'D'
     AND trim(n.modelo) <> '65'
     AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
     AND (f.fundersul OR f.presumido)
     AND NOT EXISTS (SELECT 1 FROM telva_fis.observacao_livro ol
                      WHERE ol.id_nota_fiscal = n.id_nota_fiscal
                        AND telva_fis.efd014_observacao_propria(ol.descricao, n.registro_efd, p_leiaute))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd014_observacao_gerada(numeric, varchar, numeric) TO telva_user;
