-- The document items of the layout 008 and 009 file's block 0, staged once per run: block 0
-- lists its units, items and natures from the same items (0190, the pass before it and 0200,
-- 0400) and its participants and observations from the same documents (0150, 0450, 0460), and
-- each of those passes over the month's items took seconds. Staged per connection, as the 0150
-- staging is.

-- The items the item lines of the file write (C170, C470, C510, D110, D510) by route, item, unit,
-- NCM, text and CFOP, with the highest ICMS rate among them.
CALL telva.cria_lista_da_sessao('telva_nfe.temp_efd009_itens_bloco0', ARRAY[
  'tipo_documento numeric(1)',
  'registro_efd varchar(4)',
  'codigo_material numeric(12)',
  'codigo_produto varchar(60)',
  'unidade_medida varchar(6)',
  'ncm varchar(8)',
  'descricao varchar(200)',
  'cfop varchar(4)',
  'aliquota_icms numeric(7,4)']);

-- The documents of telva_fis.efd009_itens_bloco0 as block 0 reads them, with the selections they
-- are in (by entry date, 'E', and by the later of entry and issue, 'G'; exits are in both): their
-- participants and origins, and the key and text of the few that 0450 and 0460 list (with a text,
-- with book observations); the others without key, so that each participant is a row or a few.
CALL telva.cria_lista_da_sessao('telva_nfe.temp_efd009_notas_bloco0', ARRAY[
  'id_nota_fiscal numeric(12)',
  'tipo_documento numeric(1)',
  'registro_efd varchar(4)',
  'id_entidade numeric(12)',
  'origem varchar(2)',
  'observacoes varchar(4000)',
  'por_entrada boolean',
  'por_data boolean']);

-- Replaces the connection's staged items and documents with those of the period, one pass over
-- the month's items for each; the items staged. Planned for the values of each call (see
-- efd_prepara_itens_bloco0).
CREATE OR REPLACE FUNCTION telva_fis.efd009_prepara_bloco0(p_codigo_empresa numeric, p_data_inicial timestamp,
                                                          p_data_final timestamp)
RETURNS integer
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_linhas integer;
BEGIN
  DELETE FROM telva_nfe.temp_efd009_itens_bloco0;
  DELETE FROM telva_nfe.temp_efd009_notas_bloco0;
  EXECUTE $q$
    INSERT INTO telva_nfe.temp_efd009_itens_bloco0
      (tipo_documento, registro_efd, codigo_material, codigo_produto, unidade_medida, ncm, descricao, cfop,
       aliquota_icms)
    SELECT v.tipo_documento, v.registro_efd, v.codigo_material, v.codigo_produto, v.unidade_medida, v.ncm,
           v.descricao, v.cfop, max(v.aliquota_icms)
      FROM telva_nfe.v_item_nota_fiscal v
     WHERE v.codigo_empresa = CAST($1 AS integer)
       AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
       AND v.cod_sit NOT IN ('02', '03', '04', '05')
       AND v.geraregistroitem = 1
       -- only the items a line of the file names: C170 of entries and exits, C470, C510 and D510
       -- of exits (an entry coupon, utility or communication invoice has no item line), D110 of
       -- the exits of model 07
       AND ((v.tipo_documento = 0
             AND v.registro_efd = 'C100'
             AND v.data_saida_entrada >= date_trunc('day', $2)
             AND v.data_saida_entrada < date_trunc('day', $3) + INTERVAL '1 day')
            OR (v.tipo_documento = 1
                AND (v.modelo <> '65' OR (v.modelo = '65' AND v.registro_efd = 'C100'))
                AND (v.registro_efd <> 'D100' OR trim(v.modelo) = '07')
                AND v.data_emissao >= date_trunc('day', $2)
                AND v.data_emissao < date_trunc('day', $3) + INTERVAL '1 day'))
     GROUP BY v.tipo_documento, v.registro_efd, v.codigo_material, v.codigo_produto, v.unidade_medida, v.ncm,
              v.descricao, v.cfop
  $q$ USING p_codigo_empresa, p_data_inicial, p_data_final;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  EXECUTE $q$
    INSERT INTO telva_nfe.temp_efd009_notas_bloco0
      (id_nota_fiscal, tipo_documento, registro_efd, id_entidade, origem, observacoes, por_entrada, por_data)
    SELECT CASE WHEN d.listada THEN d.id_nota_fiscal END, d.tipo_documento, d.registro_efd, d.id_entidade, d.origem,
           CASE WHEN d.listada THEN d.observacoes END, d.por_entrada, d.por_data
      FROM (SELECT g.id_nota_fiscal, g.tipo_documento, g.registro_efd, g.id_entidade, g.origem, n.observacoes,
                   telva_fis.efd_observacao_com_texto(n.observacoes)
                     OR g.id_nota_fiscal IN (SELECT ol.id_nota_fiscal FROM telva_fis.observacao_livro ol) listada,
                   COALESCE(CASE WHEN g.tipo_documento = 0
                                 THEN g.data_saida_entrada >= date_trunc('day', $2)
                                      AND g.data_saida_entrada < date_trunc('day', $3) + INTERVAL '1 day'
                                 ELSE g.modelo <> '65' END, false) por_entrada,
                   COALESCE(CASE WHEN g.tipo_documento = 0
                                 THEN greatest(COALESCE(g.data_saida_entrada, g.data_emissao), g.data_emissao)
                                        >= date_trunc('day', $2)
                                      AND greatest(COALESCE(g.data_saida_entrada, g.data_emissao), g.data_emissao)
                                        < date_trunc('day', $3) + INTERVAL '1 day'
                                 ELSE g.modelo <> '65' END, false) por_data
              -- Each document once before its text is read: the view repeats it on every item.
              FROM (SELECT v.id_nota_fiscal, v.tipo_documento, v.registro_efd, v.id_entidade, v.origem, v.modelo,
                           v.data_saida_entrada, v.data_emissao
                      FROM telva_nfe.v_item_nota_fiscal v
                     WHERE v.codigo_empresa = CAST($1 AS integer)
                       AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
                       AND v.cod_sit NOT IN ('02', '03', '04', '05')
                       AND ((v.tipo_documento = 0
                             AND ((v.data_saida_entrada >= date_trunc('day', $2)
                                   AND v.data_saida_entrada < date_trunc('day', $3) + INTERVAL '1 day')
                                  OR (greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
                                        >= date_trunc('day', $2)
                                      AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
                                        < date_trunc('day', $3) + INTERVAL '1 day')))
                            OR (v.tipo_documento = 1
                                AND v.modelo <> '65'
                                AND v.data_emissao >= date_trunc('day', $2)
                                AND v.data_emissao < date_trunc('day', $3) + INTERVAL '1 day'))
                       -- the bills C600 and D600 consolidate name no participant and cite no text
                       AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
                     GROUP BY v.id_nota_fiscal, v.tipo_documento, v.registro_efd, v.id_entidade, v.origem, v.modelo,
                              v.data_saida_entrada, v.data_emissao) g
              JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = g.id_nota_fiscal) d
     GROUP BY CASE WHEN d.listada THEN d.id_nota_fiscal END, d.tipo_documento, d.registro_efd, d.id_entidade,
              d.origem, CASE WHEN d.listada THEN d.observacoes END, d.por_entrada, d.por_data
  $q$ USING p_codigo_empresa, p_data_inicial, p_data_final;
  RETURN v_linhas;
END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_prepara_bloco0(numeric, timestamp, timestamp) TO telva_user;

-- The staged documents of a selection of efd009_itens_bloco0 ('E' by entry date, 'G' by the
-- later of entry and issue).
CREATE OR REPLACE FUNCTION telva_fis.efd009_notas_bloco0(p_data_entrada varchar)
RETURNS SETOF telva_nfe.temp_efd009_notas_bloco0
LANGUAGE sql STABLE AS $$
  SELECT n.*
    FROM telva_nfe.temp_efd009_notas_bloco0 n
   WHERE CASE WHEN p_data_entrada = 'E' THEN n.por_entrada ELSE n.por_data END
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd009_notas_bloco0(varchar) TO telva_user;
