-- The document items of the period as block 0 lists them (units, items, operation natures,
-- accounts), staged once per run: the distinct route, item, unit, NCM, text, CFOP and account of the items of
-- telva_fis.efd_itens_bloco0, with the highest internal rate among them (entries and exits of
-- the state, CFOP 1 and 5, rate above 0). Staged per connection, as the 0150 staging is.
-- COD_ITEM_REGISTRO is the code the item register of the document's route writes for the item
-- (C170, C470, C510, D110, D510, D610), and null where no item register writes it: an item left out
-- of C170, a D100 other than an exit of model 07, a D500 entry, a bill's item not written as an
-- item (an empty code: the register writes an item without product with no code); 0200, 0190,
-- 0400 and the accounts of 0500 list only what those registers name.
CALL telva.cria_lista_da_sessao('telva_nfe.temp_efd_itens_bloco0', ARRAY[
  'tipo_documento numeric(1)',
  'registro_efd varchar(4)',
  'geraregistroitem numeric(1)',
  'codigo_material numeric(12)',
  'codigo_produto varchar(60)',
  'unidade_medida varchar(6)',
  'ncm varchar(8)',
  'descricao varchar(200)',
  'cfop varchar(4)',
  'aliquota_interna numeric(7,4)',
  'cod_cta_item varchar(40)',
  'cod_item_registro varchar(60)']);

-- Replaces the connection's staged items with those of the period, in one pass over the
-- items; with the items that C170 lists beyond them (an entry of the period issued after it, and in
-- layout 017 the NFC-e exits). The statement is planned for the values of each call: planned once for any period
-- (as a writer's prepared statements are), it would expect a few documents and sort every item
-- of the month. The month's items are grouped into a temporary table first: the server plans
-- no INSERT with parallel workers, a CREATE TABLE AS it does, and the groups are few.
CREATE OR REPLACE FUNCTION telva_fis.efd_prepara_itens_bloco0(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                              p_data_final timestamp, p_leiaute varchar DEFAULT '018')
RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_linhas integer;
BEGIN
  DELETE FROM telva_nfe.temp_efd_itens_bloco0;
  DROP TABLE IF EXISTS pg_temp.efd_itens_bloco0_agrupados;
  EXECUTE $q$
    CREATE TEMPORARY TABLE efd_itens_bloco0_agrupados AS
    SELECT d.tipo_documento, d.registro_efd, d.geraregistroitem, d.codigo_material, d.codigo_produto,
           d.unidade_medida, d.ncm, d.descricao, d.cfop,
           max(CASE WHEN substr(d.cfop, 1, 1) IN ('1', '5') AND d.aliquota_icms > 0 THEN d.aliquota_icms END)
             aliquota_interna,
           NULLIF(d.cod_cta_item, '') cod_cta_item,
           d.cod_item_registro
      FROM (SELECT d.*,
                   CASE d.registro_efd
                     -- C170: the items of an invoice of its models (any in layout 017) with a
                     -- quantity to the thousandth, whose material has a principal product or none,
                     -- entries by their entry date; an exit by its product, an entry by the
                     -- principal product, else "M" and the material (so is an exit item without product)
                     WHEN 'C100' THEN
                       CASE WHEN d.geraregistroitem = 1 AND trunc(d.quantidade, 3) > 0
                                 AND (pr.codigo_produto IS NOT NULL OR op.codigo_material IS NULL)
                                 AND ($4 = '017' OR d.modelo IN ('01', '1B', '04', '55'))
                                 AND ((d.tipo_documento = 0
                                       AND d.data_saida_entrada >= date_trunc('day', $2)
                                       AND d.data_saida_entrada < date_trunc('day', $3) + INTERVAL '1 day')
                                      OR d.tipo_documento = 1)
                            THEN CASE WHEN d.tipo_documento = 1 AND NULLIF(trim(d.codigo_produto), '') IS NOT NULL
                                      THEN trim(d.codigo_produto)
                                      ELSE COALESCE(pr.codigo_produto, 'M' || CAST(d.codigo_material AS varchar), '') END
                       END
                     -- D110: the items of an exit of model 07
                     WHEN 'D100' THEN
                       CASE WHEN d.tipo_documento = 1 AND trim(d.modelo) = '07'
                            THEN telva_fis.efd_codigo_item(d.codigo_material, d.codigo_produto) END
                     -- D510: the items of an exit, a product only when it is its material's
                     -- principal; D610 (the exits a company of profile B consolidates): every item
                     WHEN 'D500' THEN
                       CASE WHEN d.tipo_documento = 1 AND d.geraregistroitem = 1
                                 AND (COALESCE(pp.principal, 1) = 1
                                      OR telva_fis.efd_conta_consolidada(d.tipo_documento, d.registro_efd, d.ind_perfil,
                                                                         d.modelo))
                            THEN telva_fis.efd_codigo_item(d.codigo_material, d.codigo_produto) END
                     -- C510: the items written as items, by their product
                     WHEN 'C500' THEN
                       CASE WHEN d.geraregistroitem = 1 THEN COALESCE(NULLIF(trim(d.codigo_produto), ''), '') END
                     -- C470: the exit items with a quantity to the thousandth, by their product
                     WHEN 'C400' THEN
                       CASE WHEN d.tipo_documento = 1 AND trunc(d.quantidade, 3) > 0
                            THEN COALESCE(NULLIF(trim(d.codigo_produto), ''), '') END
                   END cod_item_registro
              FROM (SELECT * FROM telva_fis.efd_itens_bloco0($1, $2, $3)
            UNION ALL
            -- what C100 and C170 take beyond them: entries by their entry date alone, and the
            -- NFC-e exits of layout 017
            SELECT v.*
              FROM telva_nfe.v_item_nota_fiscal v
             WHERE v.codigo_empresa IN (SELECT c FROM pkg_apuracao_icms.empresas_consolidadas($1, 1) c)
               AND v.registro_efd = 'C100'
               AND v.cod_sit NOT IN ('02', '03', '04', '05')
               AND ((v.tipo_documento = 0
                     AND v.data_saida_entrada >= date_trunc('day', $2)
                     AND v.data_saida_entrada < date_trunc('day', $3) + INTERVAL '1 day'
                     AND v.data_emissao >= date_trunc('day', $3) + INTERVAL '1 day')
                    OR ($4 = '017' AND v.tipo_documento = 1 AND v.modelo = '65'
                        AND v.data_emissao >= date_trunc('day', $2)
                        AND v.data_emissao < date_trunc('day', $3) + INTERVAL '1 day'))) d
              LEFT JOIN telva_ven.produto pr ON pr.codigo_material = d.codigo_material AND pr.principal = 1
              LEFT JOIN (SELECT DISTINCT o.codigo_material FROM telva_ven.produto o) op
                     ON op.codigo_material = d.codigo_material
              LEFT JOIN telva_ven.produto pp ON pp.codigo_produto = d.codigo_produto) d
     GROUP BY d.tipo_documento, d.registro_efd, d.geraregistroitem, d.codigo_material, d.codigo_produto,
              d.unidade_medida, d.ncm, d.descricao, d.cfop, NULLIF(d.cod_cta_item, ''), d.cod_item_registro
  $q$ USING p_codigo_empresa, p_data_inicial, p_data_final, p_leiaute;
  INSERT INTO telva_nfe.temp_efd_itens_bloco0
    (tipo_documento, registro_efd, geraregistroitem, codigo_material, codigo_produto, unidade_medida, ncm,
     descricao, cfop, aliquota_interna, cod_cta_item, cod_item_registro)
  SELECT tipo_documento, registro_efd, geraregistroitem, codigo_material, codigo_produto, unidade_medida, ncm,
         descricao, cfop, aliquota_interna, cod_cta_item, cod_item_registro
    FROM pg_temp.efd_itens_bloco0_agrupados;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  DROP TABLE pg_temp.efd_itens_bloco0_agrupados;
  RETURN v_linhas;
END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_prepara_itens_bloco0(numeric, timestamp, timestamp, varchar) TO telva_user;
