-- The entry items of the layout's companies in the period, not cancelled, with a rate differential
-- but no adjustment code (the item's own from layout 016 on, else its entry category's), as 014 to
-- 016 check them: no book observation needed. The query adds the register of the documents and
-- the company's flag for the register that reports the differential.
SELECT /*PRG# 8819*/ ne.sequencial_nota_entrada
  FROM telva_fis.v_nota_entrada_icms ne
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = ne.codigo_empresa
  LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = ne.categoria
 WHERE ne.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND ne.cod_sit NOT IN ('02', '03', '04', '05')
   AND ne.diferencial_aliquota_icms > 0
   AND ne.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND ne.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   AND CASE WHEN CAST(:leiaute AS varchar) >= '016'
            THEN COALESCE(NULLIF(ne.cod_ajuste_difal, ''), NULLIF(c.codigo_ajuste_dif_aliquota, ''))
            ELSE NULLIF(c.codigo_ajuste_dif_aliquota, '') END IS NULL
