-- The entry items of the companies of the file in the period, not cancelled, with a rate
-- differential but no adjustment code (neither the item's nor its entry category's), of notes with
-- a book observation: one row per item and observation. The query adds the register of the
-- documents and the company's flag for the register that reports the differential.
SELECT /*PRG# 8819*/ e.sequencial_nota sequencial_nota_entrada
  FROM telva_fis.v_nota_entrada_icms e
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
  JOIN telva_fis.observacao_livro ol ON ol.id_nota_fiscal = e.id_nota_fiscal AND ol.descricao IS NOT NULL
  LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
 WHERE e.codigo_empresa IN (SELECT x.codigo_empresa
                              FROM telva_fis.empresa x
                              JOIN telva_fis.empresa y ON trim(y.cgc) = trim(x.cgc)
                                                      AND trim(y.inscricao_estadual) = trim(x.inscricao_estadual)
                             WHERE y.codigo_empresa = :codigo_empresa)
   AND e.data_saida_entrada >= :data_inicial
   AND e.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
   AND e.cod_sit NOT IN ('02', '03', '04', '05')
   AND e.diferencial_aliquota_icms > 0
   AND NULLIF(e.cod_ajuste_difal, '') IS NULL
   AND NULLIF(c.codigo_ajuste_dif_aliquota, '') IS NULL
