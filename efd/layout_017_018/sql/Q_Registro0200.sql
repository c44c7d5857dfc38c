/* The items the file refers to (see itens_0200), ordered by their code. A missing NCM (or eight
   nines) leaves COD_NCM blank; ncm_ausente tells the run which items go to the inconsistency
   report. */
WITH um AS (
#include itens_0200
),
-- The highest internal rate of each material in the documents of the period.
aliquotas AS (
  SELECT d.codigo_material, max(d.aliquota_interna) aliquota
    FROM telva_nfe.temp_efd_itens_bloco0 d
   WHERE d.aliquota_interna IS NOT NULL
   GROUP BY d.codigo_material
),
dados AS (
  SELECT u.cod_item, u.codigo_material,
         COALESCE(CASE WHEN m.tipo_material = 'P' OR m.codigo_material IS NULL THEN p.descricao END, m.nome,
                  u.descricao_documento) descricao,
         COALESCE(p.codigo_barra, m.codigo_barra) codigo_barra,
         u.unid_inv unid,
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
    LEFT JOIN telva_ven.produto p ON p.codigo_produto = u.codigo_produto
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
       COALESCE(replace(telva_fis.efd_mascara(trunc(d.aliquota, 2), 'FM990.00', 999.995), '.', ','), '') aliq_icms,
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
