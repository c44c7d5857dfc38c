-- The fiscal coupon an exit invoice of layout 004 refers to (C114): the point of sale that its
-- exit record names, unless that equipment issues CF-e or NFC-e (an equipment without model counts as
-- 55). The coupon's number and date are those the exit record keeps, else those of the document
-- the record refers to; either may still be missing, and then C114 is not written and the
-- invoice goes to the inconsistency report.
CREATE OR REPLACE FUNCTION telva_fis.efd004_cupom_referenciado(p_id_nota_fiscal numeric)
RETURNS TABLE (id_nota_fiscal numeric, cod_mod varchar, ecf_fab varchar, ecf_cx varchar, num_doc varchar,
               dt_doc varchar)
LANGUAGE sql STABLE AS $$
  SELECT n.id_nota_fiscal,
         CAST(COALESCE(NULLIF(m.codigo, ''), '2D') AS varchar),
         CAST(NULLIF(substr(p.numero_serie, 1, 20), '') AS varchar),
         CAST(NULLIF(substr(p.codigo_pdv, 1, 3), '') AS varchar),
         CAST(COALESCE(NULLIF(substr(trim(ns.numero_cupom_fiscal), 1, 6), ''),
                       CASE WHEN length(CAST(r.documento AS varchar)) <= 6 THEN CAST(r.documento AS varchar) END)
              AS varchar),
         CAST(to_char(COALESCE(ns.data_emissao_cupom_fiscal, r.data_emissao), 'DDMMYYYY') AS varchar)
    FROM telva_nfe.nota_fiscal n
    JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
    JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
    LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
    LEFT JOIN telva_nfe.nota_fiscal r ON r.id_nota_fiscal = ns.id_nota_fiscal_referencia
   WHERE n.id_nota_fiscal = p_id_nota_fiscal
     AND n.tipo_documento = 1
     AND COALESCE(NULLIF(m.codigo, ''), '55') NOT IN ('59', '65')
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd004_cupom_referenciado(numeric) TO telva_user;
