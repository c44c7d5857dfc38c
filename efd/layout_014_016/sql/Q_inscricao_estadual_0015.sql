/* The informant's registrations as tax substitute, one per state of its documents with ST in
   the period: the company's own registration for documents of its own state, and the
   registration of telva_fis.substituto_tributario for the state of any such document. The entry
   items are those the informant issued (emitente 0), by the later of entry and issue date; the
   exit items by issue date. Without dots; the first row of each state (by the union's order). */
WITH itens AS (
  SELECT v.*
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
     AND v.aliquota_icms_st > 0
     AND ((v.tipo_documento = 0 AND v.emitente = 0
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               >= date_trunc('day', CAST(:data_inicial AS timestamp))
           AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
               < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
          OR (v.tipo_documento = 1
              AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
              AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
),
candidatos AS (
  SELECT DISTINCT 1 fonte, i.uf uf_st, replace(i.inscricao_empresa, '.', '') id_st,
         i.tipo_entidade tipo_dest, i.id_entidade, i.origem
    FROM itens i
   WHERE i.uf = i.uf_empresa
  UNION
  SELECT DISTINCT 2, i.uf, replace(st.inscricao_estadual, '.', ''), i.tipo_entidade, i.id_entidade, i.origem
    FROM itens i
    JOIN telva_fis.substituto_tributario st ON st.uf = i.uf
)
SELECT DISTINCT ON (c.uf_st) /*PRG# 8819*/
       '0015' reg,
       c.uf_st,
       regexp_replace(COALESCE(c.id_st, ''), '[^0-9]', '', 'g') id_st,
       CASE WHEN upper(trim(c.id_st)) = 'ISENTO' THEN 'ISENTO'
            ELSE regexp_replace(COALESCE(c.id_st, ''), '[^0-9]', '', 'g') END id_st_verificar,
       c.tipo_dest,
       c.id_entidade,
       COALESCE(c.origem, '') origem,
       c.id_entidade id_entidade_dest
  FROM candidatos c
 ORDER BY c.uf_st, c.fonte, c.id_st, c.id_entidade
