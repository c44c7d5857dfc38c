/* The items the file refers to: of the file's document items an item register names, of the
   CIAP goods with movement in the period (in layout 004 also as G140 names them), the exit items of
   the export invoices of 1105, and the inventory items under key 10 (a product code,
   or "M" and a material code; "P" and a product code before layout 004) and the transport service
   of the documents without items; one row per item code, ordered by it. An item of the documents is coded as telva_fis.efd002_004_cod_item says. An item that needs an NCM and has none is written
   without one and flagged (ncm_ausente) for the inconsistency report. The item type is its
   material's, else that of its source (tipo_item: the documents' as staged, 04 for a product of
   the inventory or a CIAP good, 07 for a material of the inventory); the genre is that of its
   material's classification, else the chapter of its NCM, which the guide's table of genres is. */
WITH documentos AS (
  SELECT d.cod_item,
         d.codigo_material, NULLIF(trim(d.codigo_produto), '') codigo_produto,
         NULLIF(telva.so_numero(COALESCE(d.ncm, '')), '') ncm, NULLIF(trim(d.unidade_medida), '') unid,
         NULLIF(trim(d.descricao), '') descricao, d.aliquota_icms, d.tipo_item
    FROM telva_nfe.temp_efd002_004_itens_bloco0 d
   -- Those an item register of the file names.
   WHERE d.nomeado
  UNION ALL
  SELECT CASE WHEN CAST(:leiaute AS varchar) < '004' THEN 'M' || CAST(i.codigo_material AS varchar)
              ELSE COALESCE(NULLIF(trim(i.codigo_produto), ''), 'M' || i.codigo_material) END,
         i.codigo_material, NULLIF(trim(i.codigo_produto), ''),
         NULLIF(telva.so_numero(COALESCE(i.ncm, '')), ''), NULLIF(trim(i.unidade_medida), ''),
         NULLIF(trim(i.descricao), ''), i.aliquota_icms, '04'
    FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
    JOIN telva_nfe.item_nota i ON i.id_item_nota = b.id_item_nota
  UNION ALL
  -- Layout 004: the items of the goods' acquisition invoices as G140 names them.
  SELECT COALESCE(e.codigo_produto, 'M' || CAST(e.codigo_material AS varchar)),
         e.codigo_material, NULLIF(trim(e.codigo_produto), ''), NULLIF(telva.so_numero(COALESCE(e.ncm, '')), ''),
         NULLIF(trim(e.unidade_medida), ''), NULLIF(trim(e.descricao), ''), e.aliquota_icms, '04'
    FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
    JOIN telva_fis.v_nota_entrada_icms e ON e.sequencial_item_entrada = b.sequencial_item_entrada
   WHERE CAST(:leiaute AS varchar) >= '004'
     AND e.registro_efd IN ('C100', 'C400', 'C500', 'D100', 'D500')
  UNION ALL
  -- Layout 004: the items of the rural producers' entries that 1400 names "E" and the product.
  SELECT CASE WHEN v.codigo_produto LIKE 'E%' THEN v.codigo_produto ELSE 'E' || v.codigo_produto END,
         v.codigo_material, NULLIF(trim(v.codigo_produto), ''), NULLIF(telva.so_numero(COALESCE(v.ncm, '')), ''),
         NULLIF(trim(v.unidade_medida), ''), NULLIF(trim(v.descricao), ''), v.aliquota_icms,
         CASE WHEN v.nota_complemento = 1 THEN '99' ELSE '01' END
    FROM telva_fis.v_nota_entrada_icms v
   WHERE CAST(:leiaute AS varchar) >= '004'
     AND v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
     AND v.origem = 'FE'
     AND upper(trim(v.rg_inscricao)) = 'ISENTO'
     AND v.uf = 'MT'
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
     AND greatest(v.data_saida_entrada, v.data_emissao) >= :data_inicial
     AND greatest(v.data_saida_entrada, v.data_emissao) < CAST(:data_final AS timestamp) + INTERVAL '1 day'
  UNION ALL
  -- The exit items of the export invoices that 1105 names.
  SELECT telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), 1, x.codigo_produto, x.codigo_material, NULL),
         x.codigo_material, NULLIF(trim(x.codigo_produto), ''), NULL, NULL, NULL, NULL,
         CASE WHEN NULLIF(trim(x.codigo_produto), '') IS NOT NULL THEN '04' ELSE '07' END
    FROM telva_fis.efd002_004_exportacoes_1100(:data_inicial, :data_final) x
    JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = x.id_nota_fiscal
   WHERE n.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
  UNION ALL
  SELECT 'M' || CAST(m.codigo_material AS varchar), m.codigo_material, NULL, NULL, NULL, NULL, NULL, '07'
    FROM telva.clausula_in k
    JOIN telva_mat.material m ON 'M' || CAST(m.codigo_material AS varchar) = trim(k.caracter)
   WHERE k.chave = 10
  UNION ALL
  SELECT trim(k.caracter), m.codigo_material, p.codigo_produto, NULL, NULL, NULL, NULL, '04'
    FROM telva.clausula_in k
    JOIN telva_ven.produto p
      ON CASE WHEN CAST(:leiaute AS varchar) < '004' THEN 'P' || p.codigo_produto ELSE p.codigo_produto END = trim(k.caracter)
    JOIN telva_mat.material m
      ON m.codigo_material = p.codigo_material AND (m.tipo_material = 'P' OR CAST(:leiaute AS varchar) < '004')
   WHERE k.chave = 10
),
itens AS (
  SELECT d.cod_item, max(d.codigo_material) codigo_material, max(d.codigo_produto) codigo_produto, max(d.ncm) ncm, max(d.unid) unid,
         max(d.descricao) descricao, max(d.aliquota_icms) aliquota, min(d.tipo_item) tipo_item
    FROM documentos d
   GROUP BY d.cod_item
),
dados AS (
  SELECT i.cod_item, i.codigo_material,
         COALESCE(p.descricao, m.nome, i.descricao) descricao,
         p.codigo_barra,
         COALESCE(i.unid, p.unidade_medida, m.unidade_medida) unid,
         COALESCE(NULLIF(trim(ti.codigo_tipo_efd), ''), i.tipo_item) tipo_item,
         COALESCE(i.ncm, NULLIF(telva.so_numero(COALESCE(cp.ncm, '')), ''),
                  NULLIF(telva.so_numero(COALESCE(cm.ncm, '')), '')) ncm,
         COALESCE(cm.ex_ipi, cp.ex_ipi) ex_ipi,
         NULLIF(trim(cm.codigo_genero), '') genero,
         COALESCE(m.aliquota_icms_interna, i.aliquota) aliquota
    FROM itens i
    LEFT JOIN telva_mat.material m ON m.codigo_material = i.codigo_material
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = i.codigo_produto
    LEFT JOIN telva_mat.tipo_item ti ON ti.codigo_tipo_item = m.codigo_tipo_item
    LEFT JOIN telva_mat.classificacao_fiscal cp ON cp.id_classificacao_fiscal = p.id_classificacao_fiscal
    LEFT JOIN telva_mat.classificacao_fiscal cm ON cm.id_classificacao_fiscal = m.id_classificacao_fiscal
),
ncm AS (
  SELECT d.*, CASE WHEN d.ncm IS NULL THEN NULL ELSE substr(lpad(d.ncm, 8, '0'), 1, 8) END cod_ncm
    FROM dados d
)
SELECT /*PRG# 8819*/ '0200' reg,
       n.cod_item,
       substr(trim(telva.tira_acento(translate(n.descricao, E'\r\n\t', ''))), 1, 250) descr_item,
       NULLIF(substr(replace(n.codigo_barra, ' ', ''), 1, 250), '') cod_barra,
       CAST(NULL AS varchar) cod_ant_item,
       NULLIF(substr(replace(n.unid, ' ', ''), 1, 6), '') unid_inv,
       n.tipo_item,
       CASE WHEN n.cod_ncm IN ('00000000', '99999999') THEN NULL ELSE n.cod_ncm END cod_ncm,
       NULLIF(substr(n.ex_ipi, 1, 3), '') ex_ipi,
       COALESCE(n.genero, substr(n.cod_ncm, 1, 2)) cod_gen,
       CAST(NULL AS varchar) cod_lst,
       replace(telva_fis.efd_mascara(trunc(n.aliquota, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') aliq_icms,
       n.codigo_material,
       n.descricao,
       CASE WHEN n.cod_ncm IS NULL AND n.tipo_item NOT IN ('07', '08', '09', '10', '99') THEN 1 ELSE 0 END ncm_ausente
  FROM ncm n
UNION ALL
-- The transport service that D110 and 1400 name where a document lists no item of its own.
SELECT '0200', 'SERVICO TRANSPORTE', 'SERVICO TRANSPORTE', NULL, NULL, 'UN', '09', NULL, NULL, '00', NULL, '0',
       NULL, 'SERVICO TRANSPORTE', 0
 WHERE telva_fis.efd002_004_servico_transporte(CAST(:leiaute AS varchar), :data_inicial, :data_final)
 ORDER BY cod_item
