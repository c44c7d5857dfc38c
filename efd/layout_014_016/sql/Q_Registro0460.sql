/* One text per book observation of the documents of the period (entries by the later of entry
   and issue date, exits by issue date and not of model 65) of C100 and D100, not cancelled:
   coded by the last six digits of the observation key, those that C195 and D195 write (a blank
   text is no observation). Line breaks become blanks, so that no text breaks the line of the
   file. Besides, the texts the file generates for the documents whose adjustments have no
   observation of their own to stand under (FUNDER, DIFALQ, CREDPR), which C195 and D195 name
   for those documents. */
SELECT /*PRG# 8819*/ '0460' reg,
       lpad(right(CAST(o.id_observacao_livro AS varchar), 6), 6, '0') cod_obs,
       substr(trim(translate(max(o.descricao), E'\r\n', '  ')), 1, 247) txt
  FROM telva_fis.observacao_livro o
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = o.id_nota_fiscal
  JOIN telva_fis.empresa em ON em.codigo_empresa = n.codigo_empresa
 WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND n.situacao <> 'D'
   AND n.registro_efd IN ('C100', 'D100')
   -- D100 leaves out the documents of a company without a known postal code
   AND (n.registro_efd <> 'D100' OR telva_fis.efd_cep_com_cidade(em.cep))
   AND telva_fis.efd_observacao_com_texto(o.descricao)
   AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
   AND ((n.tipo_documento = 0
         AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao) >= date_trunc('day', CAST(:data_inicial AS timestamp))
         AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao) < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
        OR (n.tipo_documento = 1 AND n.modelo <> '65' AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
 GROUP BY 2
UNION ALL
SELECT DISTINCT '0460', g.cod_obs, g.txt
  FROM telva_nfe.nota_fiscal n
 CROSS JOIN LATERAL telva_fis.efd014_observacao_gerada(n.id_nota_fiscal, CAST(:leiaute AS varchar),
                                                       CAST(:id_apuracao_icms AS numeric)) g
 WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND CASE WHEN n.tipo_documento = 0
            THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
            ELSE n.data_emissao END >= date_trunc('day', CAST(:data_inicial AS timestamp))
   AND CASE WHEN n.tipo_documento = 0
            THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
            ELSE n.data_emissao END < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
   -- only a document with an item of Fundersul, rate differential or presumed credit can have a
   -- generated text: the others are left out through the indexes of those few items, not asked
   -- one by one
   AND n.id_nota_fiscal IN (SELECT i.id_nota_fiscal FROM telva_nfe.item_nota i WHERE i.valor_fundersul > 0
                            UNION ALL
                            SELECT i.id_nota_fiscal FROM telva_nfe.item_nota i WHERE i.diferencial_aliquota_icms > 0
                            UNION ALL
                            SELECT i.id_nota_fiscal FROM telva_nfe.item_nota i
                             WHERE i.aliquota_credito_presumido > 0 AND i.valor_credito_presumido > 0)
 ORDER BY 2
