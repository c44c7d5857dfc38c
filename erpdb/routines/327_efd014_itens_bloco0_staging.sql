-- The document items of the period as block 0 of layouts 014 to 016 lists them (units, items,
-- unit conversions, operation natures, accounts), staged once per run rather than read by each
-- of those registers: the distinct route, situation, item, unit, NCM, text, CFOP and account of
-- the items (entries by entry date, exits by issue date, of the companies of the layout), with
-- the highest rate among them, whether an item register of the file names the item, and what
-- the item lists of 0200 ask of their document (a producer note, a document with the
-- adjustments of C197 or D197). Staged per connection, as the 0150 staging is.
CALL telva.cria_lista_da_sessao('telva_nfe.temp_efd014_itens_bloco0', ARRAY[
  'tipo_documento numeric(1)',
  'registro_efd varchar(4)',
  'geraregistroitem numeric(1)',
  'cancelado boolean',
  'codigo_material numeric(12)',
  'codigo_produto varchar(60)',
  'unidade_medida varchar(6)',
  'ncm varchar(8)',
  'descricao varchar(200)',
  'cfop varchar(4)',
  'aliquota_icms numeric(7,4)',
  'produtor boolean',
  'ajuste_documento boolean',
  'cod_cta_item varchar(40)',
  'escrito boolean']);

-- Replaces the connection's staged items with those of the period, in one pass over the items.
-- produtor: an entry of origin FE from a municipality with a GIA code, not cancelled or denied,
-- of no cattle farmer of type A and of a category without DIPAM code; ajuste_documento: a
-- document not cancelled whose C197 or D197 names its items (the Fundersul of an exit, which both
-- write whatever the company's options; where the company writes the register, the rate
-- differential of a C100 entry, any D100 from 015 on and before it a D100 entry's), under a
-- C195/D195 line: a book observation of its own with a text, or else the one the file generates
-- for it (telva_fis.efd014_observacao_gerada, which C195 and D195 write, and which depends on the
-- settlement); escrito: an item that an item register of the file names - C170 (C100 not
-- cancelled, not of an NFC-e exit, a quantity of at least a thousandth), C470 (a sale of a Z
-- reading of the period, as C460 takes them, with such a quantity), C510 or C610 (a utility bill
-- not cancelled), D110 (a model 07 exit not cancelled or denied), D510 or D610 (a communication
-- exit not cancelled or denied); the other transport documents and the entries of D500 have no
-- items in the file. Planned for the values of each call, as the 018 staging is, and grouped into
-- a temporary table first for the same reason: the server plans no INSERT with parallel workers,
-- a CREATE TABLE AS it does. The companies of the layout, the sales of the period's Z readings
-- and the documents with a generated observation (whose functions read in no worker) come into
-- the statement as arrays.
CREATE OR REPLACE FUNCTION telva_fis.efd014_prepara_itens_bloco0(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                                 p_data_final timestamp, p_leiaute varchar,
                                                                 p_id_apuracao_icms numeric)
RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_linhas   integer;
  v_empresas integer[] := ARRAY(SELECT telva_fis.efd_empresas_leiaute(p_codigo_empresa, p_leiaute));
  v_vendas_z numeric[];
  v_geradas  numeric[];
BEGIN
  -- the sales that C460 writes under the Z readings of the period, one call per reading
  v_vendas_z := ARRAY(SELECT DISTINCT telva_fis.efd014_vendas_reducao_z(r.id_reducao_z)
                        FROM telva_fis.reducao_z r
                       WHERE r.codigo_empresa = ANY(v_empresas)
                         AND r.data >= date_trunc('day', p_data_inicial)
                         AND r.data < date_trunc('day', p_data_final) + INTERVAL '1 day');
  -- the documents of the period whose adjustments stand under the observation the file generates:
  -- of those, only one with an item of Fundersul or rate differential has an adjustment that
  -- names an item (a presumed credit names none), the few found through the indexes of those items
  v_geradas := ARRAY(SELECT n.id_nota_fiscal
                       FROM telva_nfe.nota_fiscal n
                      WHERE n.codigo_empresa = ANY(v_empresas)
                        AND n.registro_efd IN ('C100', 'D100')
                        AND ((n.tipo_documento = 0
                              AND n.data_saida_entrada >= date_trunc('day', p_data_inicial)
                              AND n.data_saida_entrada < date_trunc('day', p_data_final) + INTERVAL '1 day')
                             OR (n.tipo_documento = 1
                                 AND n.data_emissao >= date_trunc('day', p_data_inicial)
                                 AND n.data_emissao < date_trunc('day', p_data_final) + INTERVAL '1 day'))
                        AND n.id_nota_fiscal IN (SELECT i.id_nota_fiscal FROM telva_nfe.item_nota i
                                                  WHERE i.valor_fundersul > 0
                                                 UNION
                                                 SELECT i.id_nota_fiscal FROM telva_nfe.item_nota i
                                                  WHERE i.diferencial_aliquota_icms > 0)
                        AND EXISTS (SELECT 1 FROM telva_fis.efd014_observacao_gerada(n.id_nota_fiscal, p_leiaute,
                                                                                     p_id_apuracao_icms)));
  DELETE FROM telva_nfe.temp_efd014_itens_bloco0;
  DROP TABLE IF EXISTS pg_temp.efd014_itens_bloco0_agrupados;
  EXECUTE $q$
    CREATE TEMPORARY TABLE efd014_itens_bloco0_agrupados AS
    SELECT d.tipo_documento, d.registro_efd, d.geraregistroitem, d.cancelado, d.codigo_material, d.codigo_produto,
           d.unidade_medida, d.ncm, d.descricao, d.cfop, max(d.aliquota_icms) aliquota_icms, d.produtor, d.ajuste_documento,
           d.cod_cta_item, d.escrito
      FROM (SELECT v.tipo_documento, v.registro_efd, v.geraregistroitem,
                   v.cod_sit IN ('02', '03', '04', '05') cancelado,
                   v.codigo_material, v.codigo_produto, v.unidade_medida, v.ncm, v.descricao, v.cfop, v.aliquota_icms,
                   v.tipo_documento = 0 AND v.origem = 'FE' AND v.codigo_gia IS NOT NULL
                     AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
                     AND pe.id_entidade IS NULL AND pd.categoria IS NULL produtor,
                   v.cod_sit NOT IN ('02', '03', '04', '05')
                     AND ((v.tipo_documento = 1 AND v.valor_fundersul > 0 AND v.registro_efd IN ('C100', 'D100'))
                          OR (v.registro_efd = 'C100' AND emp.gerar_registro_c197 = 1
                              AND v.tipo_documento = 0 AND v.diferencial_aliquota_icms > 0)
                          OR (v.registro_efd = 'D100' AND emp.gerar_registro_d197 = 1
                              AND ($4 >= '015' OR (v.tipo_documento = 0 AND v.diferencial_aliquota_icms > 0))))
                     AND (o.id_nota_fiscal IS NOT NULL OR v.id_nota_fiscal = ANY($7)) ajuste_documento,
                   NULLIF(trim(v.cod_cta_item), '') cod_cta_item,
                   CASE v.registro_efd
                        WHEN 'C100' THEN v.geraregistroitem = 1 AND v.cod_sit NOT IN ('02', '03', '04', '05')
                                         AND v.situacao <> 'D' AND NOT (v.tipo_documento = 1 AND trim(v.modelo) = '65')
                                         AND trunc(v.quantidade, 3) > 0
                        WHEN 'C400' THEN v.tipo_documento = 1 AND v.cod_sit NOT IN ('02', '03', '04', '05')
                                         AND trunc(v.quantidade, 3) > 0 AND v.id_nota_fiscal = ANY($6)
                        WHEN 'C500' THEN v.geraregistroitem = 1 AND v.cod_sit NOT IN ('02', '03', '04', '05')
                        WHEN 'D100' THEN v.tipo_documento = 1 AND trim(v.modelo) = '07'
                                         AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
                                         AND v.cod_sit NOT IN ('02', '03', '04', '05')
                        WHEN 'D500' THEN v.tipo_documento = 1 AND v.geraregistroitem = 1
                                         AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
                                         AND v.cod_sit NOT IN ('02', '03', '04', '05')
                        ELSE false END IS TRUE escrito
              FROM telva_nfe.v_item_nota_fiscal v
              JOIN telva_fis.empresa emp ON emp.codigo_empresa = v.codigo_empresa
              -- the documents' own lookups as joins, one hash each, not a probe per item
              LEFT JOIN (SELECT DISTINCT pe.id_entidade FROM telva_pec.pecuarista pe WHERE pe.tipo_pessoa = 'A') pe
                     ON pe.id_entidade = v.id_entidade
              LEFT JOIN (SELECT DISTINCT pd.categoria FROM telva_fis.parametro_dipam pd
                          WHERE pd.codigo_empresa = $1 AND pd.tipo = 'E') pd ON pd.categoria = v.categoria
              LEFT JOIN (SELECT DISTINCT o.id_nota_fiscal FROM telva_fis.observacao_livro o
                          WHERE telva_fis.efd_observacao_com_texto(o.descricao)) o ON o.id_nota_fiscal = v.id_nota_fiscal
             WHERE v.codigo_empresa = ANY($5)
               AND ((v.tipo_documento = 0
                     AND v.data_saida_entrada >= date_trunc('day', $2)
                     AND v.data_saida_entrada < date_trunc('day', $3) + INTERVAL '1 day')
                    OR (v.tipo_documento = 1
                        AND v.data_emissao >= date_trunc('day', $2)
                        AND v.data_emissao < date_trunc('day', $3) + INTERVAL '1 day'))) d
     GROUP BY d.tipo_documento, d.registro_efd, d.geraregistroitem, d.cancelado, d.codigo_material, d.codigo_produto,
              d.unidade_medida, d.ncm, d.descricao, d.cfop, d.produtor, d.ajuste_documento, d.cod_cta_item, d.escrito
  $q$ USING p_codigo_empresa, p_data_inicial, p_data_final, p_leiaute, v_empresas, v_vendas_z, v_geradas;
  INSERT INTO telva_nfe.temp_efd014_itens_bloco0
    (tipo_documento, registro_efd, geraregistroitem, cancelado, codigo_material, codigo_produto, unidade_medida,
     ncm, descricao, cfop, aliquota_icms, produtor, ajuste_documento, cod_cta_item, escrito)
  SELECT tipo_documento, registro_efd, geraregistroitem, cancelado, codigo_material, codigo_produto, unidade_medida,
         ncm, descricao, cfop, aliquota_icms, produtor, ajuste_documento, cod_cta_item, escrito
    FROM pg_temp.efd014_itens_bloco0_agrupados;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  DROP TABLE pg_temp.efd014_itens_bloco0_agrupados;
  RETURN v_linhas;
END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd014_prepara_itens_bloco0(numeric, timestamp, timestamp, varchar, numeric)
  TO telva_user;
