-- Whether the document is an entry of the books without an observation that refers to other
-- documents: layout 017 gives it the text "NOTA SUPRIMENTOS REFERENCIADA".
CREATE FUNCTION telva_nfe.efd_nota_supr_referenciada(p_id_nota_fiscal numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (
    SELECT 1
      FROM telva_nfe.nota_fiscal n
     WHERE n.id_nota_fiscal = p_id_nota_fiscal
       AND n.tipo_documento = 0
       AND n.situacao <> 'D'
       AND n.registro_efd = 'C100'
       AND telva_nfe.efd_texto(n.observacoes) IS NULL
       AND COALESCE(NULLIF(n.cod_sit, ''),
                    CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05' ELSE '00' END)
           NOT IN ('02', '03', '04', '05')
       AND EXISTS (SELECT 1 FROM telva_mat.nota_entrada_documentos d
                    WHERE d.sequencial_nota_entrada = n.sequencial_nota))
$$;

-- The complementary texts of an EFD file of the given layout: those of every layout; in layout
-- 017, "NOTA SUPRIMENTOS REFERENCIADA" for the entry documents of the period without an
-- observation that refer to other documents (telva_mat.nota_entrada_documentos); and the text of
-- the C110 that an exit of the period without one of its own stands under when it refers to a
-- fiscal coupon (telva_fis.efd_cupons_sem_c110). Each under the code after the last 0450 code.
CREATE FUNCTION telva_nfe.efd_prepara_textos(p_codigo_empresa integer, p_data_inicial timestamp,
                                             p_data_final timestamp, p_leiaute varchar) RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_sessao integer := telva.sessao_atual();
  v_total  integer := telva_nfe.efd_prepara_textos(p_codigo_empresa, p_data_inicial, p_data_final);
  v_mais   integer;
BEGIN
  IF p_leiaute = '017' THEN
    INSERT INTO telva_nfe.efd_texto_row (sessao, tipo, codigo, texto)
    SELECT v_sessao, '0450',
           lpad((COALESCE((SELECT max(CAST(r.codigo AS integer)) FROM telva_nfe.efd_texto_row r
                            WHERE r.sessao = v_sessao AND r.tipo = '0450'), 0) + 1)::text, 6, '0'),
           'NOTA SUPRIMENTOS REFERENCIADA'
     WHERE NOT EXISTS (SELECT 1 FROM telva_nfe.efd_texto_row r
                        WHERE r.sessao = v_sessao AND r.tipo = '0450' AND r.texto = 'NOTA SUPRIMENTOS REFERENCIADA')
       AND EXISTS (SELECT 1
                     FROM telva_nfe.nota_fiscal n
                    WHERE n.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa, 1))
                      AND telva_nfe.efd_nota_supr_referenciada(n.id_nota_fiscal)
                      AND n.data_saida_entrada >= date_trunc('day', p_data_inicial)
                      AND n.data_saida_entrada < date_trunc('day', p_data_final) + INTERVAL '1 day');
    GET DIAGNOSTICS v_mais = ROW_COUNT;
    v_total := v_total + v_mais;
  END IF;
  INSERT INTO telva_nfe.efd_texto_row (sessao, tipo, codigo, texto)
  SELECT v_sessao, '0450',
         lpad((COALESCE((SELECT max(CAST(r.codigo AS integer)) FROM telva_nfe.efd_texto_row r
                          WHERE r.sessao = v_sessao AND r.tipo = '0450'), 0) + 1)::text, 6, '0'),
         c.txt
    FROM (SELECT DISTINCT c.txt
            FROM telva_fis.efd_cupons_sem_c110(
                   ARRAY(SELECT n.id_nota_fiscal
                           FROM telva_nfe.nota_fiscal n
                           JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
                           JOIN telva_fis.empresa esc ON esc.codigo_empresa = p_codigo_empresa
                                                     AND trim(e.cgc) = trim(esc.cgc)
                                                     AND trim(e.inscricao_estadual) = trim(esc.inscricao_estadual)
                          WHERE n.tipo_documento = 1
                            AND n.registro_efd = 'C100'
                            AND n.data_emissao >= date_trunc('day', p_data_inicial)
                            AND n.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'),
                   p_leiaute) c) c
   WHERE NOT EXISTS (SELECT 1 FROM telva_nfe.efd_texto_row r
                      WHERE r.sessao = v_sessao AND r.tipo = '0450' AND r.texto = c.txt);
  GET DIAGNOSTICS v_mais = ROW_COUNT;
  RETURN v_total + v_mais;
END
$$;
