/* One text per book observation of the documents of the period (entries by the later of entry
   and issue date, exits by issue date and not of model 65) of C100 and D100, not cancelled:
   coded by the last six digits of the observation key. Line breaks become blanks, so that no
   text breaks the line of the file. Besides, the Fundersul text under FUNDER when an exit of
   C100 or D100 with Fundersul has no observation of its own (C195 or D195 names it for that
   exit). */
SELECT /*PRG# 8819*/ '0460' reg,
       lpad(right(CAST(o.id_observacao_livro AS varchar), 6), 6, '0') cod_obs,
       substr(trim(translate(max(o.descricao), E'\r\n', '  ')), 1, 247) txt
  FROM telva_fis.observacao_livro o
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = o.id_nota_fiscal
 WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND n.situacao <> 'D'
   AND o.descricao IS NOT NULL
   AND n.registro_efd IN ('C100', 'D100')
   AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
   AND ((n.tipo_documento = 0
         AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao) >= date_trunc('day', CAST(:data_inicial AS timestamp))
         AND greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao) < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
        OR (n.tipo_documento = 1 AND n.modelo <> '65' AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
 GROUP BY 2
UNION ALL
SELECT '0460', 'FUNDER', 'Recolhimento da contribuição destinada ao FUNDERSUL'
 WHERE EXISTS (SELECT 1
                 FROM telva_nfe.nota_fiscal n
                WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
                  AND n.tipo_documento = 1
                  AND n.registro_efd IN ('C100', 'D100')
                  AND n.situacao <> 'D'
                  AND trim(n.modelo) <> '65'
                  AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
                  AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
                  AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
                  -- the Fundersul as C197 (C100) or D197 (D100) reads it
                  AND EXISTS (SELECT 1 FROM telva_fis.v_nota_saida_icms s
                                JOIN telva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = s.categoria
                               WHERE n.registro_efd = 'C100' AND s.id_nota_fiscal = n.id_nota_fiscal
                                 AND s.data_emissao >= TIMESTAMP '2019-03-01' AND s.valor_fundersul > 0
                              UNION ALL
                              SELECT 1 FROM telva_nfe.v_item_nota_fiscal s
                                JOIN telva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = s.categoria
                               WHERE n.registro_efd = 'D100' AND s.id_nota_fiscal = n.id_nota_fiscal
                                 AND s.tipo_documento = 1 AND s.cod_sit NOT IN ('02', '03', '04', '05')
                                 AND s.data_emissao >= TIMESTAMP '2019-03-01' AND s.valor_fundersul > 0)
                  AND NOT EXISTS (SELECT 1 FROM telva_fis.observacao_livro ol
                                   WHERE ol.id_nota_fiscal = n.id_nota_fiscal AND ol.descricao IS NOT NULL))
 ORDER BY 2
