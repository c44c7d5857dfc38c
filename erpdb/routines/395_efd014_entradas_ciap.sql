-- The entry items that G130 and G140 of layouts 014 to 016 cite for the CIAP goods of the
-- layout's companies, so that block 0 lists their participants, items and units from the same
-- selection: goods not written off before the period with an instalment of it that G125 writes
-- as SI or IM (an active one, or any of a good written off within the period), each with the
-- entry items of C100, C400, C500, D100 or D500 that brought it in (by the entry item's sequence
-- or the item kept with the good).
CREATE OR REPLACE FUNCTION telva_fis.efd014_entradas_ciap(p_codigo_empresa numeric, p_leiaute varchar,
                                                          p_data_inicial timestamp, p_data_final timestamp)
RETURNS TABLE (id_bem numeric, id_nota_fiscal numeric, id_item_nota numeric, id_entidade numeric,
               codigo_material numeric, codigo_produto varchar, unidade_medida varchar, descricao varchar,
               ncm varchar, aliquota_icms numeric)
LANGUAGE sql STABLE AS $$
  SELECT b.id_bem, e.id_nota_fiscal, e.id_item_nota, e.id_entidade, e.codigo_material,
         CAST(e.codigo_produto AS varchar), CAST(e.unidade_medida AS varchar), CAST(e.descricao AS varchar),
         CAST(e.ncm AS varchar), e.aliquota_icms
    FROM telva_fis.bem b
    JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
                                         OR e.id_item_nota = b.id_item_nota
   WHERE b.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute))
     AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', p_data_inicial))
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND c.data_movimento >= date_trunc('day', p_data_inicial)
                    AND c.data_movimento < date_trunc('day', p_data_final) + INTERVAL '1 day'
                    AND (COALESCE(c.ativo, 1) = 1
                         OR (b.data_baixa >= date_trunc('day', p_data_inicial)
                             AND b.data_baixa < date_trunc('day', p_data_final) + INTERVAL '1 day')))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd014_entradas_ciap(numeric, varchar, timestamp, timestamp) TO telva_user;
