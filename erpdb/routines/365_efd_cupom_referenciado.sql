-- The fiscal coupon an exit document refers to through its exit record, for C114 of layouts 005
-- to 009: the point of sale the record names with its EFD model, and the coupon's number and
-- date: the record's own, else those of the document the record refers to (a coupon kept as a
-- fiscal document of its own, as a CF-e or an NFC-e is). Number or date stays null when neither
-- gives it: such a reference makes no valid C114, and the writers report the document instead.
-- Entries have no exit record (entries and exits are numbered apart in the stock module).
CREATE OR REPLACE FUNCTION telva_fis.efd_cupom_referenciado(p_id_nota_fiscal numeric)
RETURNS TABLE (cod_mod varchar, numero_serie varchar, codigo_pdv varchar, num_doc varchar, dt_doc timestamp)
LANGUAGE sql STABLE AS $$
  SELECT DISTINCT CAST(NULLIF(trim(m.codigo), '') AS varchar), CAST(p.numero_serie AS varchar),
         CAST(p.codigo_pdv AS varchar),
         CAST(COALESCE(NULLIF(substr(trim(ns.numero_cupom_fiscal), 1, 6), ''),
                       substr(CAST(r.documento AS varchar), 1, 6)) AS varchar),
         COALESCE(ns.data_emissao_cupom_fiscal, r.data_emissao)
    FROM telva_nfe.nota_fiscal n
    JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
    JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
    LEFT JOIN telva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = p.id_modelo_documento_efd
    LEFT JOIN telva_nfe.nota_fiscal r ON r.id_nota_fiscal = ns.id_nota_fiscal_referencia
   WHERE n.id_nota_fiscal = p_id_nota_fiscal
     AND n.tipo_documento = 1
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_cupom_referenciado(numeric) TO telva_user;
