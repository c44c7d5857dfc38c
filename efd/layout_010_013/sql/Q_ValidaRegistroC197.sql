/* Entry items of the period with a rate differential whose entry category has no adjustment
   code, of a company that writes C197: the notes whose C197 carries no code (a note without a
   book observation has C197 lines too, under the observation the file generates). One row per
   item and observation, or per item when the note has no observation. */
SELECT /*PRG# 8819*/ e.sequencial_nota sequencial_nota_entrada
  FROM telva_fis.v_nota_entrada_icms e
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = e.codigo_empresa
  LEFT JOIN telva_fis.observacao_livro ol ON ol.id_nota_fiscal = e.id_nota_fiscal
                                        AND telva_fis.efd_observacao_com_texto(ol.descricao)
  JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = e.categoria
 WHERE e.codigo_empresa = :codigo_empresa
   AND e.data_saida_entrada >= CAST(:data_inicial AS timestamp)
   AND e.data_saida_entrada < CAST(:data_final AS timestamp) + INTERVAL '1 day'
   AND e.registro_efd = 'C100'
   AND e.cod_sit NOT IN ('02', '03', '04', '05')
   AND e.diferencial_aliquota_icms > 0
   AND emp.gerar_registro_c197 = 1
   AND NULLIF(c.codigo_ajuste_dif_aliquota, '') IS NULL
 ORDER BY e.sequencial_nota, e.id_item_nota, ol.id_observacao_livro
