/* The items the file refers to, one line per item code, ordered by it: the items the item lines
   write (C170 of C100 but an NFC-e of entries and exits; C470, C510 and D510 of exits only, D110
   of the exits of model 07); the
   exports whose bill of lading and note fall in the period, with a destination country; the entry
   items that brought a fixed asset of the CIAP; in layout 007 the services of the CT-e starting in
   MT; the materials of key 6 and the products of key 10. An item is its product's code, else "M"
   and its material code.
   Layout 007 is layout 010's catalogue: the unit of the document, else the product's, else the
   material's; assets with instalments in the period not written off before it; fields cut to the
   guide's lengths, the NCM cut to 8 characters. Layouts 006 and 005 take the product's unit, else
   the material's, else the document's, assets with instalments in the period not written off in
   it, and cut no field; 006 pads the NCM to 8 characters with zeros, 005 writes it as 8 digits.
   An item whose type needs an NCM and has none gets COD_NCM blank (a marker is no NCM the
   validator knows): ncm_ausente sends it to the inconsistency report, by its material ("I" and
   the code) or else its description. 12 fields: no CEST. */
WITH parametros AS (
  SELECT CAST(:leiaute AS varchar) leiaute,
         date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim
),
documentos AS (
  SELECT 2 fonte, COALESCE(NULLIF(v.codigo_produto, ''), 'M' || v.codigo_material) cod_item, v.codigo_material,
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
     AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd = 'C100'
     AND COALESCE(trim(v.modelo), '') <> '65'
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND v.geraregistroitem = 1
  UNION
  SELECT 3, NULLIF(v.codigo_produto, ''), v.codigo_material, v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    FROM telva_fis.v_nota_saida_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND NOT (v.registro_efd = 'C100' AND COALESCE(trim(v.modelo), '') = '65')
     AND (v.registro_efd <> 'D100' OR trim(v.modelo) = '07')
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND v.geraregistroitem = 1
  UNION
  SELECT 4, COALESCE(NULLIF(i.codigo_produto, ''), 'M' || i.codigo_material), i.codigo_material,
         i.descricao, i.unidade_medida, i.ncm, i.aliquota_icms
    FROM telva_fis.bem b
   CROSS JOIN parametros p
    JOIN telva_nfe.item_nota i ON i.id_item_nota = b.id_item_nota
   WHERE b.codigo_empresa = :codigo_empresa
     AND CASE WHEN p.leiaute = '007'
              THEN b.data_baixa IS NULL OR (b.data_baixa >= p.inicio AND b.data_baixa < p.fim)
              ELSE b.data_baixa IS NULL OR b.data_baixa < p.inicio OR b.data_baixa >= p.fim END
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem AND c.data_movimento >= p.inicio AND c.data_movimento < p.fim)
  UNION
  -- the goods' entry documents with movement in the period: every item of them from which a good
  -- was registered, as G140 names it
  SELECT 5, COALESCE(NULLIF(e.codigo_produto, ''), 'M' || e.codigo_material), e.codigo_material,
         e.descricao, e.unidade_medida, e.ncm, e.aliquota_icms
    FROM telva_fis.bem b
   CROSS JOIN parametros p
    JOIN telva_fis.v_nota_entrada_icms g ON g.sequencial_item_entrada = b.sequencial_item_entrada
    JOIN telva_fis.v_nota_entrada_icms e ON e.id_nota_fiscal = g.id_nota_fiscal
   WHERE b.codigo_empresa = :codigo_empresa
     AND EXISTS (SELECT 1 FROM telva_fis.bem o WHERE o.sequencial_item_entrada = e.sequencial_item_entrada)
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem AND c.data_movimento >= p.inicio AND c.data_movimento < p.fim)
  UNION
  -- layout 007: the services of the CT-e whose service starts in MT
  SELECT 10, NULLIF(v.codigo_produto, ''), v.codigo_material, v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    FROM telva_fis.v_nota_saida_icms v
    JOIN telva_fis.cte t ON t.sequencial_nota_saida = v.sequencial_nota_saida
    JOIN telva_fin.cidade ci ON ci.id_cidade = t.id_cidade_inicio
   WHERE CAST(:leiaute AS varchar) = '007'
     AND v.codigo_empresa = :codigo_empresa
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND ci.uf = 'MT'
     AND COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
     AND COALESCE(t.situacao, '') NOT IN ('C', 'G')
  UNION
  -- the exports shipped in the period: bill of lading and note in it, to a destination country
  SELECT 12, NULLIF(v.codigo_produto, ''), v.codigo_material, v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    FROM telva_fis.v_nota_saida_icms v
    JOIN telva_mat.nota_saida s ON s.sequencial_nota_saida = v.sequencial_nota_saida
    JOIN telva_ven.pedido pe ON pe.sequencial_pedido = s.sequencial_pedido AND pe.situacao = 'F'
    JOIN telva_ven.container co ON co.sequencial_pedido = pe.sequencial_pedido
    JOIN telva_ven.invoice iv ON iv.id_invoice = co.id_invoice
    JOIN telva_ven.ordem_venda ov ON ov.id_ordem_venda = iv.id_ordem_venda
    JOIN telva_fis.pais pa ON pa.id_pais = ov.pais_destino
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND iv.data_bl >= CAST(:data_inicial AS timestamp)
     AND iv.data_bl < CAST(:data_final AS timestamp) + INTERVAL '1 day'
     AND v.data_emissao >= CAST(:data_inicial AS timestamp)
     AND v.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
  UNION
#include itens_0200_das_chaves
),
-- one row per item code (the first source that names it)
um AS (
  SELECT DISTINCT ON (d.cod_item) d.*
    FROM documentos d
   WHERE d.cod_item IS NOT NULL
   ORDER BY d.cod_item, d.fonte
),
dados AS (
  SELECT u.cod_item, m.codigo_material, pr.leiaute,
         COALESCE(p.descricao, m.nome, u.descricao) descricao,
         p.codigo_barra,
         CASE WHEN pr.leiaute = '007'
              THEN COALESCE(NULLIF(trim(u.unidade_medida), ''), p.unidade_medida, m.unidade_medida)
              ELSE COALESCE(p.unidade_medida, m.unidade_medida, NULLIF(trim(u.unidade_medida), '')) END unid,
         COALESCE(NULLIF(ti.codigo_tipo_efd, ''),
                  CASE WHEN m.codigo_material IS NOT NULL
                        AND NOT EXISTS (SELECT 1 FROM telva_ven.produto pm WHERE pm.codigo_material = m.codigo_material)
                       THEN '07' ELSE '04' END) tipo_item,
         CASE WHEN pr.leiaute = '007'
              THEN COALESCE(NULLIF(trim(u.ncm), ''), NULLIF(trim(cp.ncm), ''), NULLIF(trim(cm.ncm), ''))
              ELSE COALESCE(NULLIF(trim(u.ncm), ''), NULLIF(cp.ncm, ''), NULLIF(cm.ncm, '')) END ncm,
         cm.ex_ipi,
         COALESCE(m.aliquota_icms_interna, u.aliquota_icms) aliquota
    FROM um u
   CROSS JOIN parametros pr
#include cadastro_0200_do_item
),
ncm AS (
  SELECT d.*,
         d.ncm IS NULL AND d.tipo_item NOT IN ('07', '08', '09', '10', '99') ausente,
         lpad(telva.so_numero(CAST(d.ncm AS varchar)), 8, '0') marcado
    FROM dados d
),
campos AS (
  SELECT n.*,
         trim(telva.tira_acento(CAST(translate(n.descricao, E'\r\n\t', '') AS varchar))) descr,
         replace(n.codigo_barra, ' ', '') barra,
         replace(n.unid, ' ', '') unidade,
         trim(replace(replace(n.marcado, '.', ''), ' ', '')) ncm_limpo,
         substr(n.ncm, 1, 2) genero
    FROM ncm n
)
SELECT /*PRG# 8819*/ '0200' reg,
       d.cod_item,
       COALESCE(NULLIF(CASE WHEN d.leiaute = '007' THEN substr(d.descr, 1, 250) ELSE d.descr END, ''), ' ') descr_item,
       COALESCE(CASE WHEN d.leiaute = '007' THEN substr(d.barra, 1, 250) ELSE d.barra END, ' ') cod_barra,
       ' ' cod_ant_item,
       COALESCE(CASE WHEN d.leiaute = '007' THEN substr(d.unidade, 1, 6) ELSE d.unidade END, ' ') unid_inv,
       COALESCE(d.tipo_item, ' ') tipo_item,
       COALESCE(NULLIF(CASE d.leiaute
                         WHEN '007' THEN substr(d.ncm_limpo, 1, 8)
                         WHEN '006' THEN lpad(d.ncm_limpo, 8, '0')
                         ELSE d.marcado END, ''), ' ') cod_ncm,
       COALESCE(CASE WHEN d.leiaute = '007' THEN substr(d.ex_ipi, 1, 3) ELSE d.ex_ipi END, ' ') ex_ipi,
       COALESCE(d.genero, ' ') cod_gen,
       ' ' cod_lst,
       replace(telva_fis.efd_mascara(COALESCE(d.aliquota, 0), 'FM990.00', 999.995), '.', ',') aliq_icms,
       d.codigo_material,
       CASE WHEN d.ausente THEN 1 ELSE 0 END ncm_ausente,
       d.descricao
  FROM campos d
 ORDER BY d.cod_item
