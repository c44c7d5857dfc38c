/* At most one row: the settlements Fundeinfra items that stand for a Fundeinfra adjustment of
   an exit document of the period, by due date; else one row with the due date computed for the
   company and the periods end. */
SELECT x.* FROM (
SELECT 1 AS idx, a.id_apuracao_icms,
       COALESCE(i.data_vencimento,
                pkg_apuracao_icms.calcula_vencimento_fundeinfra(a.codigo_empresa, a.data_final)) AS data_vencimento,
       SUM(i.valor) AS valor, 0 AS zero
  FROM telva_fis.apuracao_icms_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
 WHERE i.id_apuracao_icms = :id_apuracao_icms
   AND i.origem = 'I'
   AND i.id_apuracao_icms_item_parcial IS NULL
   AND EXISTS (SELECT 1
                 FROM telva_fis.v_nota_saida_icms s
                 JOIN telva_ven.categoria_ajustes_efd c
                   ON c.sequencial_categoria_pedido = s.categoria AND c.uf = s.uf_empresa
                  AND c.finalidade = 'FI'
                WHERE s.codigo_empresa = :codigo_empresa
                  AND s.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
                  AND s.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
                  AND COALESCE(s.situacao_nfe, ' ') NOT IN ('C', 'G')
                  AND c.id_historico_icms = i.id_historico_icms
                  AND c.codigo_ajuste_doc_fiscal = i.codigo_ajuste)
   AND EXISTS (SELECT 1 FROM telva_ven.parametros p
                WHERE p.codigo_empresa = :codigo_empresa
                  AND p.recolhimento_fundeinfra = 'A'
                  AND p.gerar_contribuicao_fundeinfra = 1)
 GROUP BY a.id_apuracao_icms, i.data_vencimento, a.codigo_empresa, a.data_final
UNION ALL
SELECT 2, CAST(:id_apuracao_icms AS numeric),
       pkg_apuracao_icms.calcula_vencimento_fundeinfra(:codigo_empresa, :data_final), NULL, 0
) x ORDER BY x.idx LIMIT 1
