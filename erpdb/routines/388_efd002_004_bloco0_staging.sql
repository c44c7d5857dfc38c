-- The document items of block 0 of layouts 002 to 004 (telva_fis.efd002_004_itens_bloco0),
-- staged once per run: block 0 lists its units, items and natures from the same items (0190,
-- 0200, 0400) and its participants and observations from the same documents (0150, 0450), and
-- each of those passes over the month's items took seconds. Staged per connection, as the 0150
-- staging is.

-- The items by route, model, item code as 0200 lists it (efd002_004_cod_item), material,
-- product, unit, NCM, text and CFOP, with the highest ICMS rate among them (some codes of
-- layouts 002 and 003 name the item itself, so there the items are not grouped), whether an
-- item register of the file names them (nomeado): block 0 lists only those, and the item type
-- 0200 gives them when their material has none (tipo_item): an exit item 04 with a product, else
-- 01 from a rural producer's note (origin FE), else 07; an entry item 01 from a rural producer's
-- note (99 for a complementary one, from layout 003 on), else 07.
CALL telva.cria_lista_da_sessao('telva_nfe.temp_efd002_004_itens_bloco0', ARRAY[
  'tipo_documento numeric(1)',
  'registro_efd varchar(4)',
  'modelo varchar(2)',
  'geraregistroitem numeric(1)',
  'cod_item varchar',
  'codigo_material numeric(12)',
  'codigo_produto varchar(60)',
  'unidade_medida varchar(6)',
  'ncm varchar(8)',
  'descricao varchar(200)',
  'cfop varchar(4)',
  'aliquota_icms numeric(7,4)',
  'nomeado boolean',
  'tipo_item varchar(2)']);

-- The documents as block 0 reads them: their participants, origins and profiles, whether the
-- file writes them in a register of their own that names the participant and the text (escrito:
-- C100 but the consumer sales notes, C500 but a profile-B file's exits and those without value,
-- D100, D500 but a profile-B file's exits), and the key and text of those with a text (a visible
-- character), which 0450 lists; the others without key, so that each participant is a row or a
-- few.
CALL telva.cria_lista_da_sessao('telva_nfe.temp_efd002_004_notas_bloco0', ARRAY[
  'id_nota_fiscal numeric(12)',
  'tipo_documento numeric(1)',
  'registro_efd varchar(4)',
  'emitente numeric(1)',
  'id_entidade numeric(12)',
  'origem varchar(2)',
  'ind_perfil varchar(1)',
  'observacoes varchar(4000)',
  'escrito boolean']);

-- Replaces the connection's staged items and documents with those of the period of the file's
-- companies (scratch-list key 1), one pass over the month's items for each; the items staged.
-- Planned for the values of each call (see efd_prepara_itens_bloco0). Each pass groups into a
-- temporary table first: the server plans no INSERT with parallel workers, a CREATE TABLE AS it
-- does. The groups are a few thousand, but the planner, multiplying the distinct values of their
-- columns, expects about one per item, as if the workers handed up every row: for this call a
-- row handed up costs less, so that they group the items themselves.
CREATE OR REPLACE FUNCTION telva_fis.efd002_004_prepara_bloco0(p_leiaute varchar, p_data_inicial timestamp,
                                                              p_data_final timestamp)
RETURNS integer
LANGUAGE plpgsql VOLATILE SET parallel_tuple_cost = 0.01 AS $$
DECLARE
  v_linhas integer;
BEGIN
  DELETE FROM telva_nfe.temp_efd002_004_itens_bloco0;
  DELETE FROM telva_nfe.temp_efd002_004_notas_bloco0;
  DROP TABLE IF EXISTS pg_temp.efd002_004_itens_bloco0_agrupados;
  DROP TABLE IF EXISTS pg_temp.efd002_004_notas_bloco0_agrupadas;
  EXECUTE $q$
    CREATE TEMPORARY TABLE efd002_004_itens_bloco0_agrupados AS
    SELECT g.tipo_documento, g.registro_efd, g.modelo, g.geraregistroitem,
           telva_fis.efd002_004_cod_item($1, g.tipo_documento, g.codigo_produto, g.codigo_material, g.id_item_nota,
                                         g.origem) cod_item,
           g.codigo_material, g.codigo_produto, g.unidade_medida, g.ncm, g.descricao, g.cfop, g.aliquota_icms,
           g.nomeado, g.tipo_item
      -- The code once per group of items: the function is called, not inlined, and from layout
      -- 004 on it does not depend on the item.
      FROM (SELECT d.tipo_documento, d.registro_efd, d.modelo, d.geraregistroitem, d.codigo_material, d.codigo_produto,
                   d.unidade_medida, d.ncm, d.descricao, d.cfop, CASE WHEN $1 < '004' THEN d.id_item_nota END id_item_nota,
                   -- Layout 004 names a rural producer's entry apart.
                   CASE WHEN $1 >= '004' AND d.tipo_documento = 0 AND d.origem = 'FE' THEN 'FE' END origem,
                   max(d.aliquota_icms) aliquota_icms, d.nomeado, d.tipo_item
              FROM (SELECT v.*,
                           -- C170 (the paper models and the NF-e of third parties, a quantity of at
                           -- least a thousandth), C321 and C370 (the consumer sales notes), C470
                           -- (layout 004), C510 and C610 (the exit bills with a value), D110, D510 and D610 (the
                           -- exits, D110 of model 07).
                           v.geraregistroitem = 1
                           AND CASE v.registro_efd
                                 WHEN 'C100' THEN CASE WHEN trim(v.modelo) = '02' THEN v.tipo_documento = 1
                                                       ELSE (trim(v.modelo) IN ('01', '1B', '04') OR v.emitente = 1)
                                                            AND trunc(v.quantidade, 3) > 0
                                                            -- C170 leaves out a material whose products
                                                            -- have no principal one
                                                            AND (pr.codigo_produto IS NOT NULL
                                                                 OR op.codigo_material IS NULL) END
                                 WHEN 'C400' THEN v.tipo_documento = 1 AND $1 >= '004'
                                 WHEN 'C500' THEN v.tipo_documento = 1 AND v.valor_total > 0
                                 WHEN 'D100' THEN v.tipo_documento = 1 AND trim(v.modelo) = '07'
                                 WHEN 'D500' THEN v.tipo_documento = 1
                                 ELSE false END nomeado,
                           CAST(CASE WHEN v.tipo_documento = 1 AND NULLIF(trim(v.codigo_produto), '') IS NOT NULL THEN '04'
                                     WHEN v.origem = 'FE' AND v.tipo_documento = 0 AND v.nota_complemento = 1
                                          AND $1 >= '003' THEN '99'
                                     WHEN v.origem = 'FE' THEN '01'
                                     ELSE '07' END AS varchar(2)) tipo_item
                      FROM telva_fis.efd002_004_itens_bloco0($2, $3) v
                      LEFT JOIN telva_ven.produto pr ON pr.codigo_material = v.codigo_material AND pr.principal = 1
                      LEFT JOIN (SELECT DISTINCT o.codigo_material FROM telva_ven.produto o) op
                             ON op.codigo_material = v.codigo_material) d
             GROUP BY d.tipo_documento, d.registro_efd, d.modelo, d.geraregistroitem, d.codigo_material, d.codigo_produto,
                      d.unidade_medida, d.ncm, d.descricao, d.cfop, CASE WHEN $1 < '004' THEN d.id_item_nota END,
                      CASE WHEN $1 >= '004' AND d.tipo_documento = 0 AND d.origem = 'FE' THEN 'FE' END,
                      d.nomeado, d.tipo_item) g
  $q$ USING p_leiaute, p_data_inicial, p_data_final;
  INSERT INTO telva_nfe.temp_efd002_004_itens_bloco0
    (tipo_documento, registro_efd, modelo, geraregistroitem, cod_item, codigo_material, codigo_produto,
     unidade_medida, ncm, descricao, cfop, aliquota_icms, nomeado, tipo_item)
  SELECT tipo_documento, registro_efd, modelo, geraregistroitem, cod_item, codigo_material, codigo_produto,
         unidade_medida, ncm, descricao, cfop, aliquota_icms, nomeado, tipo_item
    FROM pg_temp.efd002_004_itens_bloco0_agrupados;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  EXECUTE $q$
    CREATE TEMPORARY TABLE efd002_004_notas_bloco0_agrupadas AS
    SELECT CASE WHEN d.com_texto THEN d.id_nota_fiscal END id_nota_fiscal, d.tipo_documento, d.registro_efd,
           d.emitente, d.id_entidade, d.origem, d.ind_perfil, CASE WHEN d.com_texto THEN d.observacoes END observacoes,
           d.escrito
      FROM (SELECT v.id_nota_fiscal, v.tipo_documento, v.registro_efd, v.emitente, v.id_entidade, v.origem,
                   v.ind_perfil, v.observacoes, telva_fis.efd_observacao_com_texto(v.observacoes) com_texto,
                   CASE v.registro_efd
                     WHEN 'C100' THEN trim(v.modelo) <> '02'
                     WHEN 'C500' THEN v.valor_total > 0
                                      AND (v.tipo_documento = 0 OR CASE WHEN $3 = '002' THEN 'B' ELSE v.ind_perfil END <> 'B')
                     -- D100 leaves out the documents of a company without a known postal code
                     WHEN 'D100' THEN telva_fis.efd_cep_com_cidade(v.cep_empresa)
                     WHEN 'D500' THEN v.tipo_documento = 0 OR CASE WHEN $3 = '002' THEN 'B' ELSE v.ind_perfil END <> 'B'
                     ELSE false END escrito
              FROM telva_fis.efd002_004_itens_bloco0($1, $2) v) d
     GROUP BY CASE WHEN d.com_texto THEN d.id_nota_fiscal END, d.tipo_documento, d.registro_efd, d.emitente,
              d.id_entidade, d.origem, d.ind_perfil, CASE WHEN d.com_texto THEN d.observacoes END, d.escrito
  $q$ USING p_data_inicial, p_data_final, p_leiaute;
  INSERT INTO telva_nfe.temp_efd002_004_notas_bloco0
    (id_nota_fiscal, tipo_documento, registro_efd, emitente, id_entidade, origem, ind_perfil, observacoes, escrito)
  SELECT id_nota_fiscal, tipo_documento, registro_efd, emitente, id_entidade, origem, ind_perfil, observacoes, escrito
    FROM pg_temp.efd002_004_notas_bloco0_agrupadas;
  DROP TABLE pg_temp.efd002_004_itens_bloco0_agrupados;
  DROP TABLE pg_temp.efd002_004_notas_bloco0_agrupadas;
  RETURN v_linhas;
END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd002_004_prepara_bloco0(varchar, timestamp, timestamp) TO telva_user;
