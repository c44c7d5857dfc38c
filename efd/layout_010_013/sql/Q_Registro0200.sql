/* The items the file refers to, one line per item code, ordered by it: the products of key 10 on the
   farmers' entries of the period (origin "FE", a municipality with a GIA code, no cattle breeder of
   type "A", a category without DIPAM code); the entries of C100, C400 and C500 and the exits of
   C100, C400, C500, D100 and D500 written as item registers (of C100, those C170 writes: of some
   quantity, not of an NFC-e, of a material with a principal product or without products; of
   D100, the model 07 documents D110 details; D510 details issued service documents only);
   the documents of the exports (1105); the entry items that brought a fixed asset with CIAP
   installments in the period; the items C197 names: entries of C100 with a
   rate differential from layout 011, when the company writes C197, and, in layout 013, exits of
   C100 issued from March 2019 with Fundersul (each has a C195, its own
   or the generated one); the materials of key 6 and the products of key 10.
   Register 1400 names its items by the state's table, not by 0200. An item is its product's
   code, else "M" and its material code. The items of the documents come from the run's staging of
   the period's items (Q_ItensBloco0), which reads the month's items once. A missing NCM (or eight nines)
   leaves COD_NCM blank; ncm_ausente tells the run which items go to the inconsistency report (an
   item whose type needs no NCM never does). Layout 010 writes 12 fields: no CEST. */
WITH entradas AS NOT MATERIALIZED (
  -- only the columns read below: the view's document totals are sub-selects, which a kept v.*
  -- would compute for every entry item of the month
  SELECT v.id_nota_fiscal, v.codigo_empresa, v.registro_efd, v.cod_sit, v.situacao_nfe, v.origem, v.codigo_gia,
         v.codigo_municipio, v.uf_empresa, v.id_entidade, v.categoria, v.geraregistroitem, v.codigo_material,
         v.codigo_produto, v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.diferencial_aliquota_icms,
         v.quantidade
    FROM telva_fis.v_nota_entrada_icms v
   WHERE v.codigo_empresa = :codigo_empresa
     AND v.data_saida_entrada >= CAST(:data_inicial AS timestamp)
     AND v.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
),
ajustes AS (
#include itens_ajuste_c197
),
documentos AS (
  SELECT 1 fonte, COALESCE(NULLIF(v.codigo_produto, ''), 'M' || v.codigo_material) cod_item, v.codigo_material,
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    FROM entradas v
   WHERE COALESCE(v.situacao_nfe, '') NOT IN ('C', 'G')
     AND v.origem = 'FE'
     AND v.codigo_gia IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM telva_pec.pecuarista pe WHERE pe.id_entidade = v.id_entidade AND pe.tipo_pessoa = 'A')
     AND v.codigo_produto IN (SELECT trim(k.caracter) FROM telva.clausula_in k WHERE k.chave = 10)
     AND NOT EXISTS (SELECT 1 FROM telva_fis.parametro_dipam d
                      WHERE d.codigo_empresa = v.codigo_empresa AND d.tipo = 'E' AND d.categoria = v.categoria)
  UNION
  -- the items of the documents as the run staged them (telva_fis.efd_prepara_itens_bloco0_010_013)
  SELECT 2, COALESCE(NULLIF(d.codigo_produto, ''), 'M' || d.codigo_material), d.codigo_material,
         d.descricao, d.unidade_medida, d.ncm, d.aliquota_icms
    FROM telva_nfe.temp_efd_itens_0_010_013 d
   WHERE d.tipo_documento = 0
     AND NOT d.cancelado
     AND d.geraregistroitem = 1
     AND (d.registro_efd IN ('C400', 'C500') OR (d.registro_efd = 'C100' AND d.em_c170))
  UNION
  -- (C170 names an exit item without product by its material, as an entry's)
  SELECT 3, CASE WHEN d.registro_efd = 'C100' THEN COALESCE(NULLIF(d.codigo_produto, ''), 'M' || d.codigo_material)
                 ELSE NULLIF(d.codigo_produto, '') END,
         d.codigo_material, d.descricao, d.unidade_medida, d.ncm, d.aliquota_icms
    FROM telva_nfe.temp_efd_itens_0_010_013 d
   WHERE d.tipo_documento = 1
     AND NOT d.cancelado
     AND d.geraregistroitem = 1
     AND (d.registro_efd IN ('C400', 'C500', 'D500') OR (d.registro_efd = 'D100' AND d.modelo = '07')
          OR (d.registro_efd = 'C100' AND d.em_c170))
  UNION
  SELECT 4, COALESCE(NULLIF(i.codigo_produto, ''), 'M' || i.codigo_material), i.codigo_material,
         i.descricao, i.unidade_medida, i.ncm, i.aliquota_icms
    FROM telva_fis.bem b
    -- the entry item G140 names (its sequence), or the item kept with the good
    JOIN telva_fis.v_nota_entrada_icms i ON i.sequencial_item_entrada = b.sequencial_item_entrada
                                         OR i.id_item_nota = b.id_item_nota
   WHERE b.codigo_empresa = :codigo_empresa
     AND (b.data_baixa IS NULL
          OR (b.data_baixa >= CAST(:data_inicial AS timestamp)
              AND b.data_baixa < CAST(:data_final AS timestamp) + INTERVAL '1 day'))
     AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap c
                  WHERE c.id_bem = b.id_bem
                    AND c.data_movimento >= CAST(:data_inicial AS timestamp)
                    AND c.data_movimento < CAST(:data_final AS timestamp) + INTERVAL '1 day')
  UNION
  SELECT a.fonte, COALESCE(NULLIF(a.codigo_produto, ''), 'M' || a.codigo_material), a.codigo_material,
         a.descricao, a.unidade_medida, a.ncm, a.aliquota_icms
    FROM ajustes a
  UNION
  -- the documents of the exports of register 1105
  SELECT 12, NULLIF(v.codigo_produto, ''), v.codigo_material, v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    FROM telva_fis.efd_exportacoes_1100_leiaute(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final,
                                                :id_apuracao_icms) x
    JOIN telva_fis.v_nota_saida_icms v ON v.id_nota_fiscal = x.id_nota_fiscal AND v.codigo_produto = x.codigo_produto
  UNION
#include itens_0200_das_chaves
),
-- one row per item code (the first source that names it; among its rows, always the same one
-- whatever the plan: a row with the document's own NCM before one without, then the lowest NCM,
-- unit and text and the highest rate)
um AS (
  SELECT DISTINCT ON (d.cod_item) d.*
    FROM documentos d
   WHERE d.cod_item IS NOT NULL
   ORDER BY d.cod_item, d.fonte, d.codigo_material, d.ncm NULLS LAST, d.unidade_medida, d.aliquota_icms DESC,
            d.descricao
),
dados AS (
  SELECT u.cod_item, m.codigo_material,
         COALESCE(p.descricao, m.nome, u.descricao) descricao,
         p.codigo_barra,
         CASE WHEN CAST(:leiaute AS varchar) = '010'
              THEN COALESCE(NULLIF(trim(u.unidade_medida), ''), p.unidade_medida, m.unidade_medida)
              ELSE COALESCE(m.unidade_medida, NULLIF(trim(u.unidade_medida), ''), p.unidade_medida) END unid,
         COALESCE(NULLIF(ti.codigo_tipo_efd, ''),
                  CASE WHEN m.codigo_material IS NOT NULL
                        AND NOT EXISTS (SELECT 1 FROM telva_ven.produto pm WHERE pm.codigo_material = m.codigo_material)
                       THEN '07' ELSE '04' END) tipo_item,
         COALESCE(NULLIF(trim(u.ncm), ''), NULLIF(trim(cp.ncm), ''), NULLIF(trim(cm.ncm), '')) ncm,
         cm.ex_ipi,
         cm.codigo_genero,
         COALESCE(cp.cest, cm.cest) cest,
         COALESCE(m.aliquota_icms_interna, u.aliquota_icms) aliquota
    FROM um u
#include cadastro_0200_do_item
),
ncm AS (
  SELECT d.*,
         lpad(telva.so_numero(CAST(d.ncm AS varchar)), 8, '0') marcado
    FROM dados d
)
SELECT /*PRG# 8819*/ '0200' reg,
       d.cod_item,
       COALESCE(NULLIF(substr(trim(telva.tira_acento(CAST(translate(d.descricao, E'\r\n\t', '') AS varchar))), 1, 250), ''),
                ' ') descr_item,
       COALESCE(substr(replace(d.codigo_barra, ' ', ''), 1, 250), ' ') cod_barra,
       ' ' cod_ant_item,
       COALESCE(substr(replace(d.unid, ' ', ''), 1, 6), ' ') unid_inv,
       COALESCE(d.tipo_item, ' ') tipo_item,
       CASE WHEN substr(trim(replace(replace(d.marcado, '.', ''), ' ', '')), 1, 8) IN ('', '99999999') THEN ' '
            ELSE COALESCE(substr(trim(replace(replace(d.marcado, '.', ''), ' ', '')), 1, 8), ' ') END cod_ncm,
       COALESCE(substr(d.ex_ipi, 1, 3), ' ') ex_ipi,
       COALESCE(substr(CASE WHEN CAST(:leiaute AS varchar) = '010' THEN substr(d.ncm, 1, 2)
                            ELSE COALESCE(NULLIF(d.codigo_genero, ''), substr(d.ncm, 1, 2)) END, 1, 2), ' ') cod_gen,
       ' ' cod_lst,
       replace(telva_fis.efd_mascara(COALESCE(d.aliquota, 0), 'FM990.00', 999.995), '.', ',') aliq_icms,
       CASE WHEN CAST(:data_inicial AS timestamp) >= (SELECT max(c.inicio_vigencia_codigo_cest) FROM telva.config_telva c)
            THEN COALESCE(replace(d.cest, '.', ''), ' ') ELSE ' ' END cest,
       d.codigo_material,
       CASE WHEN d.ncm IS NULL AND d.tipo_item NOT IN ('07', '08', '09', '10', '99') THEN 1 ELSE 0 END ncm_ausente,
       d.descricao
  FROM ncm d
 ORDER BY d.cod_item
