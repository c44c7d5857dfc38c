/* The items the file refers to: of the documents of the period as their item registers write them and of
   the inventory and block K passes (materials in key 6, products in key 10); one row per item
   code, ordered by it. A missing NCM (or eight nines) leaves COD_NCM blank; ncm_ausente
   tells the run which items go to the inconsistency report. */
-- The document items of the period as the run staged them: their distinct items, NCMs, units and
-- texts, with the highest internal rate each had.
WITH periodo AS (
  SELECT d.tipo_documento, d.registro_efd, d.codigo_material, d.codigo_produto, d.cod_item_registro, d.ncm,
         d.unidade_medida, d.descricao, max(d.aliquota_interna) aliquota
    FROM telva_nfe.temp_efd_itens_bloco0 d
   GROUP BY d.tipo_documento, d.registro_efd, d.codigo_material, d.codigo_produto, d.cod_item_registro, d.ncm,
            d.unidade_medida, d.descricao
),
itens AS (
  -- the code each item register of the documents writes (C170, C470, C510, D110, D510, as the
  -- run staged it: none for an item no register writes)
  SELECT DISTINCT NULLIF(d.cod_item_registro, '') cod_item, d.codigo_material,
         NULLIF(regexp_replace(COALESCE(d.ncm, ''), '[^0-9]', '', 'g'), '') ncm_documento,
         NULLIF(trim(d.unidade_medida), '') unid_documento, d.descricao descricao_documento
    FROM periodo d
   WHERE NULLIF(d.cod_item_registro, '') IS NOT NULL
  UNION
  SELECT telva_fis.efd_codigo_item(CAST(k.numero AS numeric), NULL), CAST(k.numero AS numeric), NULL, NULL, NULL
    FROM telva.clausula_in k WHERE k.chave = 6 AND k.numero IS NOT NULL
  UNION
  SELECT trim(k.caracter), p.codigo_material, NULL, NULL, NULL
    FROM telva.clausula_in k
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = trim(k.caracter)
   WHERE k.chave = 10 AND NULLIF(trim(k.caracter), '') IS NOT NULL
  UNION
  -- The items of the exports of register 1105.
  SELECT telva_fis.efd_codigo_item(x.codigo_material, x.codigo_produto), x.codigo_material, NULL, NULL, NULL
    FROM telva_fis.efd_exportacoes_1100(:codigo_empresa, :data_inicial, :data_final, :id_apuracao_icms) x
  UNION
  -- The items C197 and D197 name: rate differential of entries and Fundersul of exits of C100
  -- invoices and D100 documents with a book observation.
  SELECT telva_fis.efd_codigo_item(v.codigo_material, v.codigo_produto), v.codigo_material,
         NULLIF(regexp_replace(COALESCE(v.ncm, ''), '[^0-9]', '', 'g'), ''), NULLIF(trim(v.unidade_medida), ''), v.descricao
    FROM telva_nfe.v_item_nota_fiscal v
    JOIN telva_fis.empresa emp ON emp.codigo_empresa = v.codigo_empresa
    LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = v.categoria
   WHERE v.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
     AND v.registro_efd IN ('C100', 'D100')
     AND EXISTS (SELECT 1 FROM telva_fis.observacao_livro o WHERE o.id_nota_fiscal = v.id_nota_fiscal AND o.descricao IS NOT NULL)
     AND ((v.tipo_documento = 0
           AND CASE v.registro_efd WHEN 'C100' THEN emp.gerar_registro_c197 ELSE emp.gerar_registro_d197 END = 1
           AND v.cod_sit NOT IN ('02', '03', '04', '05')
           AND v.diferencial_aliquota_icms > 0
           AND COALESCE(NULLIF(v.cod_ajuste_difal, ''), NULLIF(c.codigo_ajuste_dif_aliquota, '')) IS NOT NULL
           AND v.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND v.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
          OR (v.tipo_documento = 1 AND v.valor_fundersul > 0 AND v.data_emissao >= TIMESTAMP '2019-03-01'
              AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
              AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
),
um AS (
  SELECT i.cod_item, max(i.codigo_material) codigo_material, max(i.ncm_documento) ncm_documento,
         max(i.unid_documento) unid_documento, max(i.descricao_documento) descricao_documento
    FROM itens i
   GROUP BY i.cod_item
),
-- The highest internal rate of each material in the documents of the period.
aliquotas AS (
  SELECT d.codigo_material, max(d.aliquota) aliquota
    FROM periodo d
   WHERE d.aliquota IS NOT NULL
   GROUP BY d.codigo_material
),
dados AS (
  SELECT u.cod_item, u.codigo_material,
         COALESCE(CASE WHEN m.tipo_material = 'P' OR m.codigo_material IS NULL THEN p.descricao END, m.nome,
                  u.descricao_documento) descricao,
         COALESCE(p.codigo_barra, m.codigo_barra) codigo_barra,
         COALESCE(m.unidade_medida, u.unid_documento, p.unidade_medida) unid,
         COALESCE(NULLIF(ti.codigo_tipo_efd, ''),
                  CASE WHEN u.cod_item ~ '^M[0-9]+$' THEN '07' ELSE '04' END) tipo_item,
         COALESCE(u.ncm_documento, NULLIF(regexp_replace(COALESCE(cp.ncm, ''), '[^0-9]', '', 'g'), ''),
                  NULLIF(regexp_replace(COALESCE(cm.ncm, ''), '[^0-9]', '', 'g'), '')) ncm,
         COALESCE(cp.ex_ipi, cm.ex_ipi) ex_ipi,
         COALESCE(cp.codigo_genero, cm.codigo_genero) codigo_genero,
         regexp_replace(COALESCE(cp.cest, cm.cest, ''), '[^0-9]', '', 'g') cest,
         COALESCE(m.aliquota_icms_interna, al.aliquota) aliquota
    FROM um u
    LEFT JOIN aliquotas al ON al.codigo_material = u.codigo_material
    LEFT JOIN telva_mat.material m ON m.codigo_material = u.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = COALESCE(CASE WHEN m.tipo_material = 'P' THEN m.codigo_produto END,
                                                                 CASE WHEN u.cod_item !~ '^M[0-9]+$' THEN u.cod_item END)
    LEFT JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    LEFT JOIN telva_mat.classificacao_fiscal cp ON cp.id_classificacao_fiscal = p.id_classificacao_fiscal
    LEFT JOIN telva_mat.classificacao_fiscal cm ON cm.id_classificacao_fiscal = m.id_classificacao_fiscal
)
SELECT /*PRG# 8819*/ '0200' reg,
       d.cod_item,
       substr(translate(telva.tira_acento(trim(d.descricao)), E'\r\n\t', '   '), 1, 250) descr_item,
       replace(COALESCE(d.codigo_barra, ''), ' ', '') cod_barra,
       '' cod_ant_item,
       substr(COALESCE(d.unid, ''), 1, 6) unid_inv,
       d.tipo_item,
       CASE WHEN d.ncm IS NULL OR lpad(d.ncm, 8, '0') = '99999999' THEN '' ELSE lpad(d.ncm, 8, '0') END cod_ncm,
       substr(COALESCE(d.ex_ipi, ''), 1, 3) ex_ipi,
       COALESCE(NULLIF(d.codigo_genero, ''), substr(d.ncm, 1, 2), '') cod_gen,
       '' cod_lst,
       COALESCE(replace(to_char(trunc(d.aliquota, 2), 'FM990.00'), '.', ','), '') aliq_icms,
       CASE WHEN d.cest = '9999999' THEN ''
            -- no CEST before the configured start of its validity
            WHEN CAST(:data_inicial AS timestamp) < (SELECT max(c.inicio_vigencia_codigo_cest) FROM telva.config_telva c)
            THEN ''
            ELSE d.cest END cest,
       d.codigo_material,
       CASE WHEN d.ncm IS NULL AND d.tipo_item NOT IN ('07', '08', '09', '10', '99') THEN 1 ELSE 0 END ncm_ausente,
       d.descricao
  FROM dados d
 ORDER BY d.cod_item
