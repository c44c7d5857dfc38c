-- What layouts 010 to 013 read of the period's document items once per run rather than once per
-- register.
--
-- The items as the block 0 lists read them (units, operation natures, unit conversions, the
-- items of 0200), staged once per run: the distinct route, situation, material, unit and CFOP of
-- the company's items, entries by entry date and exits by issue date, the document's model,
-- whether C170 writes the item, and the item's product code, text, NCM and rate. Staged per
-- connection, as the 0150 staging is.
CALL telva.cria_lista_da_sessao('telva_nfe.temp_efd_itens_0_010_013', ARRAY[
  'tipo_documento numeric(1)',
  'registro_efd varchar(4)',
  'geraregistroitem numeric(1)',
  -- cancelled, denied or voided (COD_SIT 02 to 05)
  'cancelado boolean',
  'codigo_material numeric(12)',
  'unidade_medida varchar(6)',
  'cfop varchar(4)',
  'modelo varchar(2)',
  -- written as a C170 line: an item of some quantity of a goods document (not an NFC-e) that asks
  -- for its items, whose material has a principal product or no product at all
  'em_c170 boolean',
  'codigo_produto varchar(60)',
  'descricao varchar(200)',
  'ncm varchar(8)',
  'aliquota_icms numeric(7,4)'], false);
CREATE INDEX IF NOT EXISTS temp_efd_itens_0_010_013_material
  ON telva_nfe.temp_efd_itens_0_010_013_row (sessao, codigo_material);

-- The items of the period as the staging keeps them: the distinct route, situation, material,
-- unit and CFOP of the company's items, entries by entry date and exits by issue date, the
-- document's model, whether C170 writes the item, and the item's product code, text, NCM and
-- rate (which 0200 lists: the month's items have few distinct ones). Planned for the values of each call, as
-- the layout 018 staging is: a plan for any period would expect a few documents. A query that
-- RETURN QUERY runs may use parallel workers, where the INSERT that stages its rows may not: the
-- staging reads the month's items through this function.
CREATE OR REPLACE FUNCTION telva_fis.efd_itens_bloco0_010_013(p_codigo_empresa integer, p_data_inicial timestamp,
                                                              p_data_final timestamp)
RETURNS TABLE (tipo_documento numeric, registro_efd varchar, geraregistroitem numeric, cancelado boolean,
               codigo_material numeric, unidade_medida varchar, cfop varchar, modelo varchar, em_c170 boolean,
               codigo_produto varchar, descricao varchar, ncm varchar, aliquota_icms numeric)
LANGUAGE plpgsql STABLE ROWS 10000 AS $$
BEGIN
  RETURN QUERY EXECUTE $q$
    SELECT DISTINCT v.tipo_documento, v.registro_efd, v.geraregistroitem, v.cod_sit IN ('02', '03', '04', '05'),
           v.codigo_material, v.unidade_medida, v.cfop, CAST(trim(v.modelo) AS varchar),
           v.registro_efd = 'C100' AND v.geraregistroitem = 1 AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND trunc(v.quantidade, 3) > 0 AND NOT (v.tipo_documento = 1 AND trim(v.modelo) = '65')
           AND (pm.codigo_material IS NULL OR pm.principal),
           v.codigo_produto, v.descricao, v.ncm, v.aliquota_icms
      FROM (SELECT e.tipo_documento, e.registro_efd, e.geraregistroitem, e.cod_sit, e.codigo_material,
                   e.unidade_medida, e.cfop, e.quantidade, e.modelo, e.codigo_produto, e.descricao, e.ncm, e.aliquota_icms
              FROM telva_fis.v_nota_entrada_icms e
             WHERE e.codigo_empresa = $1
               AND e.data_saida_entrada >= $2
               AND e.data_saida_entrada < $3 + INTERVAL '1 day'
            UNION ALL
            SELECT s.tipo_documento, s.registro_efd, s.geraregistroitem, s.cod_sit, s.codigo_material,
                   s.unidade_medida, s.cfop, s.quantidade, s.modelo, s.codigo_produto, s.descricao, s.ncm, s.aliquota_icms
              FROM telva_fis.v_nota_saida_icms s
             WHERE s.codigo_empresa = $1
               AND s.data_emissao >= $2
               AND s.data_emissao < $3 + INTERVAL '1 day') v
      -- the materials with products, and whether one of them is principal
      LEFT JOIN (SELECT p.codigo_material, bool_or(p.principal = 1) principal
                   FROM telva_ven.produto p
                  WHERE p.codigo_material IS NOT NULL
                  GROUP BY p.codigo_material) pm ON pm.codigo_material = v.codigo_material
  $q$ USING p_codigo_empresa, p_data_inicial, p_data_final;
END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_itens_bloco0_010_013(integer, timestamp, timestamp) TO telva_user;

-- Replaces the connection's staged items with those of the period, in one pass over the items.
CREATE OR REPLACE FUNCTION telva_fis.efd_prepara_itens_bloco0_010_013(p_codigo_empresa integer,
                                                                      p_data_inicial timestamp,
                                                                      p_data_final timestamp)
RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_linhas integer;
BEGIN
  DELETE FROM telva_nfe.temp_efd_itens_0_010_013;
  INSERT INTO telva_nfe.temp_efd_itens_0_010_013
    (tipo_documento, registro_efd, geraregistroitem, cancelado, codigo_material, unidade_medida, cfop, modelo, em_c170,
     codigo_produto, descricao, ncm, aliquota_icms)
  SELECT i.tipo_documento, i.registro_efd, i.geraregistroitem, i.cancelado, i.codigo_material, i.unidade_medida, i.cfop,
         i.modelo, i.em_c170, i.codigo_produto, i.descricao, i.ncm, i.aliquota_icms
    FROM telva_fis.efd_itens_bloco0_010_013(p_codigo_empresa, p_data_inicial, p_data_final) i;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  RETURN v_linhas;
END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_prepara_itens_bloco0_010_013(integer, timestamp, timestamp) TO telva_user;

-- The accounts the items of the period's C100, D100 and D500 documents name (0500 of layouts 012
-- and 013): exits by issue date, entries by the later of entry and issue date from the first day
-- and by entry date to the last, not cancelled, denied or voided; each trimmed once. One pass
-- over the month's items joined to their documents, planned for the values of each call: a plan
-- for any period would expect a few documents and look their items up one document at a time.
CREATE OR REPLACE FUNCTION telva_fis.efd_contas_itens_010_013(p_codigo_empresa integer, p_data_inicial timestamp,
                                                              p_data_final timestamp)
RETURNS TABLE (cod_cta text)
LANGUAGE plpgsql STABLE ROWS 100 AS $$
BEGIN
  RETURN QUERY EXECUTE $q$
    SELECT DISTINCT trim(i.cod_cta_item)
      FROM telva_nfe.item_nota i
      JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal
     WHERE n.codigo_empresa = $1
       AND EXISTS (SELECT 1 FROM telva_fis.empresa e WHERE e.codigo_empresa = $1)
       AND n.situacao <> 'D'
       AND n.registro_efd IN ('C100', 'D100', 'D500')
       AND ((n.tipo_documento = 1 AND n.data_emissao >= $2 AND n.data_emissao < $3 + INTERVAL '1 day')
            OR (n.tipo_documento = 0
                AND greatest(n.data_saida_entrada, n.data_emissao) >= $2
                AND n.data_saida_entrada < $3 + INTERVAL '1 day'))
       -- the situation as the item views give it
       AND COALESCE(NULLIF(n.cod_sit, ''),
                    CASE n.situacao_nfe WHEN 'C' THEN '02' WHEN 'G' THEN '04' WHEN 'I' THEN '05'
                         ELSE CASE WHEN n.nota_complemento = 1 THEN '06' ELSE '00' END END)
           NOT IN ('02', '03', '04', '05')
  $q$ USING p_codigo_empresa, p_data_inicial, p_data_final;
END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_contas_itens_010_013(integer, timestamp, timestamp) TO telva_user;
