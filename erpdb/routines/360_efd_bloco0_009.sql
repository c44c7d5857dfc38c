-- The document items of the layout 009 file's block 0: the one company of the settlement (the
-- file of this layout covers no other), the registers C100, C400, C500, D100 and D500, the
-- situations other than cancelled, denied and voided. Entries dated by the later of entry and
-- issue when p_data_entrada is 'G', by the entry date when it is 'E'; exits by issue, NFC-e
-- left out.
CREATE OR REPLACE FUNCTION telva_fis.efd009_itens_bloco0(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                         p_data_final timestamp, p_data_entrada varchar)
RETURNS SETOF telva_nfe.v_item_nota_fiscal
LANGUAGE sql STABLE AS $$
  SELECT v.*
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.codigo_empresa = p_codigo_empresa
     AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND ((v.tipo_documento = 0
           AND CASE WHEN p_data_entrada = 'E' THEN v.data_saida_entrada
                    ELSE greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) END
               >= date_trunc('day', p_data_inicial)
           AND CASE WHEN p_data_entrada = 'E' THEN v.data_saida_entrada
                    ELSE greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao) END
               < date_trunc('day', p_data_final) + INTERVAL '1 day')
          OR (v.tipo_documento = 1 AND v.modelo <> '65'
              AND v.data_emissao >= date_trunc('day', p_data_inicial)
              AND v.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'))
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_itens_bloco0(numeric, timestamp, timestamp, varchar) TO telva_user;

-- The CIAP goods of the company with current-account movement in the period, not written off
-- or written off within it.
CREATE OR REPLACE FUNCTION telva_fis.efd009_bens_ciap(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                      p_data_final timestamp)
RETURNS SETOF telva_fis.bem
LANGUAGE sql STABLE AS $$
  SELECT b.*
    FROM telva_fis.bem b
   WHERE b.codigo_empresa = p_codigo_empresa
     AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', p_data_inicial))
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND c.data_movimento >= date_trunc('day', p_data_inicial)
                    AND c.data_movimento < date_trunc('day', p_data_final) + INTERVAL '1 day')
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_bens_ciap(numeric, timestamp, timestamp) TO telva_user;
