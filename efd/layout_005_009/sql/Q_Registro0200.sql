/* The items the file refers to: of the document items the item lines write (as the run staged
   them: C170 of entries by entry date and of exits, NFC-e included, C470, C510 and D510 of
   exits, D110 of the exits of model 07), of the company's CIAP goods with movement in the
   period, the products of the export invoices of 1105, the materials under key 6 (the
   inventory and block K passes, the components of 0210) and the products under key 10, and
   the products farmers delivered, and in layout 008 the items of register 1400 (its code: the
   DIPAM code, else the product); one row per item code, ordered by it. An item of the documents is its product,
   else "M" and its material. An item that needs an NCM and has none gets COD_NCM blank:
   ncm_ausente sends it to the inconsistency report. */
WITH documentos AS (
  SELECT COALESCE(NULLIF(trim(d.codigo_produto), ''), 'M' || d.codigo_material) cod_item, d.codigo_material,
         NULLIF(telva.so_numero(COALESCE(d.ncm, '')), '') ncm, NULLIF(trim(d.unidade_medida), '') unid,
         NULLIF(trim(d.descricao), '') descricao, d.aliquota_icms
    FROM telva_nfe.temp_efd009_itens_bloco0 d
  UNION ALL
  SELECT COALESCE(NULLIF(trim(i.codigo_produto), ''), 'M' || i.codigo_material), i.codigo_material,
         NULLIF(telva.so_numero(COALESCE(i.ncm, '')), ''), NULLIF(trim(i.unidade_medida), ''),
         NULLIF(trim(i.descricao), ''), i.aliquota_icms
    FROM telva_fis.efd009_bens_ciap(:codigo_empresa, :data_inicial, :data_final) b
    JOIN telva_nfe.item_nota i ON i.id_item_nota = b.id_item_nota
  UNION ALL
  -- the item of the entry that acquired the good, as G140 names it
  SELECT COALESCE(e.codigo_produto, 'M' || CAST(e.codigo_material AS varchar)), e.codigo_material,
         NULLIF(telva.so_numero(COALESCE(e.ncm, '')), ''), NULLIF(trim(e.unidade_medida), ''),
         NULLIF(trim(e.descricao), ''), e.aliquota_icms
    FROM telva_fis.efd009_bens_ciap(:codigo_empresa, :data_inicial, :data_final) b
    JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
  UNION ALL
  -- The products of the export invoices that 1105 lists; layout 008 lists only the invoices of
  -- registered destination countries, by their exits issued in the period.
  SELECT x.codigo_produto, x.codigo_material, NULL, NULL, NULL, NULL
    FROM telva_fis.efd_exportacoes_1100(:codigo_empresa, :data_inicial, :data_final, :id_apuracao_icms) x
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = x.id_nota_fiscal
    JOIN telva_ven.invoice iv ON iv.id_invoice = x.id_invoice
    LEFT JOIN telva_ven.ordem_venda o ON o.id_ordem_venda = iv.id_ordem_venda
    LEFT JOIN telva_fis.pais pa ON pa.id_pais = o.pais_destino
   WHERE n.codigo_empresa = :codigo_empresa
     AND NULLIF(trim(x.codigo_produto), '') IS NOT NULL
     AND (CAST(:leiaute AS varchar) <> '008'
          OR (pa.id_pais IS NOT NULL
              AND x.data_emissao >= :data_inicial
              AND x.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
  UNION ALL
  -- The products farmers delivered (entries of origin FE from a municipality with a GIA code,
  -- not from breeders of type A), of entry categories without a DIPAM code, under key 10.
  SELECT trim(v.codigo_produto), v.codigo_material, NULLIF(telva.so_numero(COALESCE(v.ncm, '')), ''),
         NULLIF(trim(v.unidade_medida), ''), NULLIF(trim(v.descricao), ''), v.aliquota_icms
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.origem = 'FE' AND v.codigo_gia IS NOT NULL
     AND v.codigo_empresa = :codigo_empresa
     AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
     AND v.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND v.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND NOT EXISTS (SELECT 1 FROM telva_pec.pecuarista pe WHERE pe.id_entidade = v.id_entidade AND pe.tipo_pessoa = 'A')
     AND NOT EXISTS (SELECT 1 FROM telva_fis.parametro_dipam dp
                      WHERE dp.codigo_empresa = v.codigo_empresa AND dp.tipo = 'E' AND dp.categoria = v.categoria)
     AND EXISTS (SELECT 1 FROM telva.clausula_in k WHERE k.chave = 10 AND trim(k.caracter) = trim(v.codigo_produto))
  UNION ALL
  -- The items register 1400 names in layout 008, when the settlement asks for it; layout 009's
  -- 1400 names the state's own table of items (COD_ITEM_IPM) instead, which 0200 does not list.
  SELECT d.cod_item_ipm, d.codigo_material, NULL, NULLIF(trim(d.unidade_medida), ''), NULL, NULL
    FROM telva_fis.efd_documentos_1400(:codigo_empresa, :data_inicial, :data_final, :gera_bloco_1400, '009') d
   WHERE CAST(:leiaute AS varchar) = '008'
     AND NULLIF(trim(d.cod_item_ipm), '') IS NOT NULL
  UNION ALL
  SELECT 'M' || CAST(CAST(k.numero AS numeric(12)) AS varchar), CAST(k.numero AS numeric(12)), NULL, NULL, NULL, NULL
    FROM telva.clausula_in k
    JOIN telva_mat.material m ON m.codigo_material = k.numero
   WHERE k.chave = 6
  UNION ALL
  SELECT p.codigo_produto, m.codigo_material, NULL, NULL, NULL, NULL
    FROM telva.clausula_in k
    JOIN telva_ven.produto p ON p.codigo_produto = trim(k.caracter)
    JOIN telva_mat.material m ON m.codigo_material = p.codigo_material AND m.tipo_material = 'P'
   WHERE k.chave = 10
),
itens AS (
  SELECT d.cod_item, max(d.codigo_material) codigo_material, max(d.ncm) ncm, max(d.unid) unid,
         max(d.descricao) descricao, max(d.aliquota_icms) aliquota
    FROM documentos d
   GROUP BY d.cod_item
),
dados AS (
  SELECT i.cod_item, i.codigo_material,
         COALESCE(p.descricao, m.nome, i.descricao) descricao,
         p.codigo_barra,
         COALESCE(i.unid, p.unidade_medida, m.unidade_medida) unid,
         COALESCE(NULLIF(ti.codigo_tipo_efd, ''), CASE WHEN p.codigo_produto IS NULL THEN '07' ELSE '04' END) tipo_item,
         COALESCE(i.ncm, NULLIF(telva.so_numero(COALESCE(cp.ncm, '')), ''),
                  NULLIF(telva.so_numero(COALESCE(cm.ncm, '')), '')) ncm,
         COALESCE(cm.ex_ipi, cp.ex_ipi) ex_ipi,
         COALESCE(m.aliquota_icms_interna, i.aliquota) aliquota
    FROM itens i
    LEFT JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = i.cod_item
    LEFT JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    LEFT JOIN telva_mat.classificacao_fiscal cp ON cp.id_classificacao_fiscal = p.id_classificacao_fiscal
    LEFT JOIN telva_mat.classificacao_fiscal cm ON cm.id_classificacao_fiscal = m.id_classificacao_fiscal
),
ncm AS (
  SELECT d.*,
         d.ncm IS NULL AND d.tipo_item NOT IN ('07', '08', '09', '10', '99') ausente,
         COALESCE(substr(trim(replace(replace(lpad(telva.so_numero(d.ncm), 8, '0'), '.', ''), ' ', '')), 1, 8), '') cod_ncm
    FROM dados d
)
SELECT /*PRG# 8819*/ '0200' reg,
       n.cod_item,
       COALESCE(NULLIF(substr(trim(telva.tira_acento(translate(n.descricao, E'\r\n\t', ''))), 1, 250), ''), ' ')
         descr_item,
       COALESCE(NULLIF(substr(replace(n.codigo_barra, ' ', ''), 1, 250), ''), ' ') cod_barra,
       ' ' cod_ant_item,
       COALESCE(NULLIF(substr(replace(n.unid, ' ', ''), 1, 6), ''), ' ') unid_inv,
       COALESCE(n.tipo_item, ' ') tipo_item,
       CASE WHEN n.cod_ncm IN ('', '00000000', '99999999') THEN ' ' ELSE n.cod_ncm END cod_ncm,
       COALESCE(NULLIF(substr(n.ex_ipi, 1, 3), ''), ' ') ex_ipi,
       COALESCE(NULLIF(substr(CASE WHEN n.cod_ncm ~ '^[0-9]{8}$' THEN n.cod_ncm END, 1, 2), ''), ' ') cod_gen,
       ' ' cod_lst,
       COALESCE(replace(telva_fis.efd_mascara(trunc(n.aliquota, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ','), ' ') aliq_icms,
       n.codigo_material,
       CASE WHEN n.ausente THEN 1 ELSE 0 END ncm_ausente,
       n.descricao
  FROM ncm n
 ORDER BY n.cod_item
