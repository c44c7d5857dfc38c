-- The fiscal documents of a period that the books cannot take yet, for the settlement's
-- warning, its inconsistent-documents list and the checks before the EFD file.
--
-- A document of the period (exits by issue date, entries by entry date; the company alone,
-- or with p_consolidar_empresa_cnpj 1 every company of the same CNPJ and state
-- registration) is inconsistent when
--   - it is still being typed (SITUACAO 'D'): "Em Digitação";
--   - it is an electronic document the company issued (models 55, 65, 57, 67) that was
--     booked but never authorised (no electronic state, or 'E' issued in contingency and not
--     yet authorised): "Em Processamento".
-- FORMA_EMISSAO names the issue form: 'Normal' (1), 'Contigencia' (2, 6, 7, 9: the spelling
-- the module compares), 'SCAN' (3), 'DPEC' (4), 'FS-DA' (5). Every row belongs to the
-- ICMS/IPI settlement (APURACAO 'ICMS/IPI').
CREATE SCHEMA pkg_inconsistencia_fiscal;
GRANT USAGE ON SCHEMA pkg_inconsistencia_fiscal TO telva_user;

CREATE FUNCTION pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(
  p_codigo_empresa numeric, p_data_inicial timestamp, p_data_final timestamp,
  p_consolidar_empresa_cnpj numeric DEFAULT 1)
RETURNS TABLE (
  tipo varchar, origem varchar, codigo_empresa integer, bloco_efd varchar, pdv varchar,
  modelo varchar, especie varchar, serie varchar, documento numeric, forma_emissao varchar,
  data_emissao timestamp(0), data_saida_entrada timestamp(0), situacao varchar,
  descricao_inconsistencia varchar, apuracao varchar)
LANGUAGE sql STABLE AS $$
  SELECT CAST(CASE n.tipo_documento WHEN 1 THEN 'Saída' ELSE 'Entrada' END AS varchar),
         CAST(coalesce(n.origem, 'NF') AS varchar),
         n.codigo_empresa,
         CAST(n.registro_efd AS varchar),
         CAST(NULL AS varchar),
         CAST(n.modelo AS varchar),
         CAST(n.especie AS varchar),
         CAST(n.serie AS varchar),
         n.documento,
         CAST(CASE coalesce(n.codigo_forma_emissao, 1)
                WHEN 1 THEN 'Normal' WHEN 3 THEN 'SCAN' WHEN 4 THEN 'DPEC' WHEN 5 THEN 'FS-DA'
                ELSE 'Contigencia' END AS varchar),
         n.data_emissao,
         n.data_saida_entrada,
         CAST(CASE WHEN n.situacao = 'D' THEN 'Em Digitação' ELSE 'Em Processamento' END AS varchar),
         CAST(CASE WHEN n.situacao = 'D' THEN 'Documento em digitação'
                   WHEN n.situacao_nfe = 'E' THEN 'Documento emitido em contingência e não autorizado'
                   ELSE 'Documento eletrônico não autorizado' END AS varchar),
         CAST('ICMS/IPI' AS varchar)
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(p_codigo_empresa,
                                                                             p_consolidar_empresa_cnpj))
     AND CASE n.tipo_documento WHEN 1 THEN n.data_emissao ELSE coalesce(n.data_saida_entrada, n.data_emissao) END
         BETWEEN p_data_inicial AND p_data_final
     AND (n.situacao = 'D'
          OR (n.emitente = 0 AND n.modelo IN ('55', '65', '57', '67')
              AND (n.situacao_nfe IS NULL OR n.situacao_nfe = 'E')))
$$;
GRANT EXECUTE ON FUNCTION pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal TO telva_user;
