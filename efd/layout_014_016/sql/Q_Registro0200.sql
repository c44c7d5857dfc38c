/* The items the file names, one row per item code (the first of its rows), ordered by it. The
   code is the product code, or "M" and the material code for a material without product. The
   sources: the producer notes of key 10's products whose category has no DIPAM code; the items
   of the period that an item register names (C170, C470, C510, C610, D110, D510, D610: the items
   the run staged as written); the exports of register 1105; the entry items of the CIAP goods
   that G140 cites; the items C197 and D197 name; the materials of key 6 and the products
   of key 10. An item whose type needs an NCM and has none is written with COD_NCM blank (the file
   takes eight digits there) and ncm_ausente sends it to the inconsistency report. */
-- the document items of the period as the run staged them (their flags say what the sources
-- below ask of the document)
WITH itens AS (
  -- the producer notes of the products of key 10 whose entry category has no DIPAM code
  SELECT 1 fonte, d.codigo_material, d.codigo_produto, NULL cod_dipam, d.descricao, d.unidade_medida, d.ncm,
         d.aliquota_icms
    FROM telva_nfe.temp_efd014_itens_bloco0 d
   WHERE d.produtor
     AND d.codigo_produto IN (SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 10)
  UNION ALL
  SELECT 2, d.codigo_material, d.codigo_produto, NULL, d.descricao, d.unidade_medida, d.ncm, d.aliquota_icms
    FROM telva_nfe.temp_efd014_itens_bloco0 d
   WHERE d.escrito
  -- (1400 names its item by the state's table in COD_ITEM_IPM, not by 0200)
  UNION ALL
  SELECT 4, x.codigo_material, x.codigo_produto, NULL, NULL, NULL, NULL, NULL
    FROM telva_fis.efd_exportacoes_1100_leiaute(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final,
                                                :id_apuracao_icms) x
  UNION ALL
  -- the entry items of the CIAP goods that G140 cites
  SELECT 5, i.codigo_material, i.codigo_produto, NULL, i.descricao, i.unidade_medida, i.ncm, i.aliquota_icms
    FROM telva_fis.efd014_entradas_ciap(:codigo_empresa, CAST(:leiaute AS varchar),
                                        CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp)) i
  UNION ALL
  -- the items of C197 (rate differential of entries, Fundersul of exits) and of D197
  SELECT 6, d.codigo_material, d.codigo_produto, NULL, d.descricao, d.unidade_medida, d.ncm, d.aliquota_icms
    FROM telva_nfe.temp_efd014_itens_bloco0 d
   WHERE d.ajuste_documento
  UNION ALL
  SELECT 7, CAST(k.numero AS numeric), NULL, NULL, NULL, NULL, NULL, NULL
    FROM telva.clausula_in k WHERE k.chave = 6 AND k.numero IS NOT NULL
  UNION ALL
  SELECT 8, p.codigo_material, trim(k.caracter), trim(k.caracter), NULL, NULL, NULL, NULL
    FROM telva.clausula_in k
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = trim(k.caracter)
   WHERE k.chave = 10 AND NULLIF(trim(k.caracter), '') IS NOT NULL
),
-- the sources repeat rows: each once before it is coded and summed (the first value and the
-- greatest of a group are the same without the repeats)
distintos AS (
  SELECT DISTINCT * FROM itens
),
codificados AS (
  SELECT COALESCE(i.cod_dipam, telva_fis.efd_codigo_item(i.codigo_material, i.codigo_produto)) cod_item, i.*
    FROM distintos i
   WHERE i.codigo_material IS NOT NULL OR NULLIF(i.codigo_produto, '') IS NOT NULL OR i.cod_dipam IS NOT NULL
),
um AS (
  -- the first value by source; among the rows of one source the least, not whichever came first
  SELECT c.cod_item,
         (array_agg(c.codigo_material ORDER BY c.fonte, c.codigo_material) FILTER (WHERE c.codigo_material IS NOT NULL))[1] codigo_material,
         (array_agg(c.descricao ORDER BY c.fonte, c.descricao) FILTER (WHERE NULLIF(trim(c.descricao), '') IS NOT NULL))[1] descricao_item,
         (array_agg(trim(c.unidade_medida) ORDER BY c.fonte, trim(c.unidade_medida)) FILTER (WHERE NULLIF(trim(c.unidade_medida), '') IS NOT NULL))[1] unid_item,
         max(NULLIF(regexp_replace(COALESCE(c.ncm, ''), '[^0-9]', '', 'g'), '')) ncm_item,
         max(c.aliquota_icms) aliquota_item
    FROM codificados c
   GROUP BY c.cod_item
),
dados AS (
  SELECT u.cod_item, u.codigo_material,
         COALESCE(p.descricao, m.nome, u.descricao_item) descricao,
         p.codigo_barra,
         -- an item without a material: its product's unit, as its item line writes it
         COALESCE(m.unidade_medida, u.unid_item, p.unidade_medida) unid,
         COALESCE(NULLIF(ti.codigo_tipo_efd, ''), CASE WHEN p.codigo_produto IS NULL THEN '07' ELSE '04' END) tipo_item,
         COALESCE(u.ncm_item, NULLIF(regexp_replace(COALESCE(cp.ncm, ''), '[^0-9]', '', 'g'), ''),
                  NULLIF(regexp_replace(COALESCE(cm.ncm, ''), '[^0-9]', '', 'g'), '')) ncm,
         cm.ex_ipi,
         cm.codigo_genero,
         replace(COALESCE(cp.cest, cm.cest, ''), '.', '') cest,
         COALESCE(m.aliquota_icms_interna, u.aliquota_item) aliquota
    FROM um u
    LEFT JOIN telva_mat.material m ON m.codigo_material = u.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = COALESCE(CASE WHEN m.tipo_material = 'P' THEN m.codigo_produto END,
                                                                 CASE WHEN u.cod_item !~ '^M[0-9]+$' THEN u.cod_item END)
    LEFT JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    LEFT JOIN telva_mat.classificacao_fiscal cp ON cp.id_classificacao_fiscal = p.id_classificacao_fiscal
    LEFT JOIN telva_mat.classificacao_fiscal cm ON cm.id_classificacao_fiscal = m.id_classificacao_fiscal
),
ncm AS (
  SELECT d.*,
         d.ncm IS NULL AND d.tipo_item NOT IN ('07', '08', '09', '10', '99') ncm_ausente,
         CASE WHEN d.ncm IS NOT NULL THEN lpad(d.ncm, 8, '0') END cod_ncm
    FROM dados d
)
SELECT /*PRG# 8819*/ '0200' reg,
       n.cod_item,
       COALESCE(NULLIF(substr(trim(telva.tira_acento(translate(n.descricao, E'\r\n\t', ''))), 1, 250), ''), ' ') descr_item,
       COALESCE(substr(replace(n.codigo_barra, ' ', ''), 1, 250), ' ') cod_barra,
       ' ' cod_ant_item,
       COALESCE(substr(replace(n.unid, ' ', ''), 1, 6), ' ') unid_inv,
       n.tipo_item,
       CASE WHEN n.cod_ncm = '99999999' THEN ' ' ELSE COALESCE(substr(n.cod_ncm, 1, 8), ' ') END cod_ncm,
       COALESCE(substr(n.ex_ipi, 1, 3), ' ') ex_ipi,
       COALESCE(substr(COALESCE(NULLIF(n.codigo_genero, ''), substr(n.ncm, 1, 2)), 1, 2), ' ') cod_gen,
       ' ' cod_lst,
       COALESCE(replace(telva_fis.efd_mascara(trunc(n.aliquota, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), ' ') aliq_icms,
       CASE WHEN date_trunc('day', CAST(:data_inicial AS timestamp))
                 < COALESCE((SELECT max(c.inicio_vigencia_codigo_cest) FROM telva.config_telva c), TIMESTAMP '-infinity')
            THEN ' '
            WHEN n.cest = '9999999' AND CAST(:leiaute AS varchar) >= '015' THEN ''
            ELSE COALESCE(NULLIF(n.cest, ''), ' ') END cest,
       n.codigo_material,
       CASE WHEN n.ncm_ausente THEN 1 ELSE 0 END ncm_ausente,
       n.descricao
  FROM ncm n
 ORDER BY n.cod_item
