-- The observation that layouts 014 to 016 give a document of C100 or D100 whose items carry a
-- document adjustment (C197, D197) while it has no book observation of its own with a text, so
-- that the adjustment has a C195/D195 line to stand under and is in the file as the settlement
-- counts it:
--   exits    the Fundersul text under FUNDER when the items charge Fundersul, else, for C100
--            from layout 016 on and when the settlement writes the presumed credit in C197, the
--            presumed-credit text under CREDPR;
--   entries  the rate-differential text under DIFALQ when the company writes the document's
--            register (C197, D197) and an item with a differential has an adjustment code (the
--            item's own from 016 on, else its category's), else, for C100 under the same terms
--            as exits, the presumed-credit text under CREDPR for an item with a code.
-- No row for any other document. 0460 lists and C195/D195 write exactly what this gives, so
-- every code they name is listed.
CREATE OR REPLACE FUNCTION telva_fis.efd014_observacao_gerada(p_id_nota_fiscal numeric, p_leiaute varchar,
                                                              p_id_apuracao_icms numeric)
RETURNS TABLE (cod_obs varchar, txt varchar)
LANGUAGE sql STABLE AS $$
  SELECT CAST(CASE WHEN f.fundersul THEN 'FUNDER' WHEN f.diferencial THEN 'DIFALQ' ELSE 'CREDPR' END AS varchar),
         CAST(CASE WHEN f.fundersul THEN 'Recolhimento da contribuição destinada ao FUNDERSUL'
                   WHEN f.diferencial THEN 'Diferencial de alíquota do ICMS'
                   ELSE 'Crédito presumido do ICMS' END AS varchar)
    FROM telva_nfe.nota_fiscal n
    JOIN telva_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa
    CROSS JOIN LATERAL (
      SELECT n.registro_efd = 'C100' AND p_leiaute >= '016'
             AND EXISTS (SELECT 1 FROM telva_fis.apuracao_icms a
                          WHERE a.id_apuracao_icms = p_id_apuracao_icms
                            AND COALESCE(a.gera_registro_c197, 0) = 1) c197_presumido) c
    CROSS JOIN LATERAL (
      SELECT n.tipo_documento = 1
             AND EXISTS (SELECT 1 FROM telva_nfe.item_nota i
                          WHERE i.id_nota_fiscal = n.id_nota_fiscal AND i.valor_fundersul > 0) fundersul,
             n.tipo_documento = 0
             AND CASE n.registro_efd WHEN 'C100' THEN emp.gerar_registro_c197 ELSE emp.gerar_registro_d197 END = 1
             AND EXISTS (SELECT 1
                           FROM telva_fis.v_nota_entrada_icms e
                           LEFT JOIN telva_mat.categoria_nota_entrada ce ON ce.sequencial_categoria_entrada = e.categoria
                          WHERE e.id_nota_fiscal = n.id_nota_fiscal
                            AND e.diferencial_aliquota_icms > 0
                            AND CASE WHEN p_leiaute >= '016'
                                     THEN COALESCE(NULLIF(trim(e.cod_ajuste_difal), ''),
                                                   NULLIF(trim(ce.codigo_ajuste_dif_aliquota), ''))
                                     ELSE NULLIF(trim(ce.codigo_ajuste_dif_aliquota), '') END IS NOT NULL) diferencial,
             c.c197_presumido
             AND CASE WHEN n.tipo_documento = 1
                      THEN EXISTS (SELECT 1 FROM telva_nfe.item_nota i
                                    WHERE i.id_nota_fiscal = n.id_nota_fiscal
                                      AND i.aliquota_credito_presumido > 0 AND i.valor_credito_presumido > 0)
                      ELSE EXISTS (SELECT 1
                                     FROM telva_fis.v_nota_entrada_icms e
                                     LEFT JOIN telva_mat.categoria_nota_entrada ce
                                            ON ce.sequencial_categoria_entrada = e.categoria
                                    WHERE e.id_nota_fiscal = n.id_nota_fiscal
                                      AND e.aliquota_credito_presumido > 0 AND e.valor_credito_presumido > 0
                                      AND COALESCE(NULLIF(e.cod_ajuste_difal, ''),
                                                   NULLIF(ce.codigo_ajuste_dif_aliquota, '')) IS NOT NULL) END presumido) f
   WHERE n.id_nota_fiscal = p_id_nota_fiscal
     AND n.registro_efd IN ('C100', 'D100')
     AND n.situacao <> 'D'
     AND NOT (n.tipo_documento = 1 AND trim(n.modelo) = '65')
     AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
     AND (f.fundersul OR f.diferencial OR f.presumido)
     AND NOT EXISTS (SELECT 1 FROM telva_fis.observacao_livro ol
                      WHERE ol.id_nota_fiscal = n.id_nota_fiscal
                        AND telva_fis.efd_observacao_com_texto(ol.descricao))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd014_observacao_gerada(numeric, varchar, numeric) TO telva_user;
