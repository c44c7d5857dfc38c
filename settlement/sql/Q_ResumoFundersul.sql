/* The Fundersul items of the settlement with the companys payment codes. */
SELECT i.id_apuracao_icms_item, i.data_vencimento, i.valor,
       COALESCE(p.id_tabela_obrigacao_fundersul, 90) AS id_tabela_obrigacao_icms,
       COALESCE(NULLIF(p.codigo_receita_fundersul, ''), '910') AS codigo_receita_efd,
       0 AS zero
  FROM telva_fis.apuracao_icms_item i
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
  JOIN telva_fis.apuracao_icms a ON a.id_apuracao_icms = i.id_apuracao_icms
  LEFT JOIN telva_fis.parametro_livros p ON p.codigo_empresa = a.codigo_empresa
 WHERE i.id_apuracao_icms = :id_apuracao_icms
   AND i.origem = 'U'
   AND h.efd_gia = 1
   AND i.id_apuracao_icms_item_parcial IS NULL
 ORDER BY i.id_apuracao_icms_item
