/* The DIFAL of the periods entries whose adjustment code asks for a payment (third and fourth
   characters 70), by the companys DIFAL revenue and obligation codes. The periods last day
   counts whole. */
SELECT /*PRG# Q_DiferencialAliquota*/
       p.codigo_receita_difal, COALESCE(p.id_tabela_obrigacao_difal, 0) AS id_tabela_obrigacao_difal,
       SUM(TRUNC(COALESCE(n.valor_icms_diferencial, 0), 2)) AS valor_difal
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  JOIN telva_fis.v_nota_entrada_icms n ON n.codigo_empresa = a.codigo_empresa
   AND n.data_saida_entrada >= date_trunc('day', a.data_inicial)
   AND n.data_saida_entrada < date_trunc('day', a.data_final) + INTERVAL '1 day'
  LEFT JOIN telva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.categoria
  LEFT JOIN telva_fis.parametro_livros p ON p.codigo_empresa = a.codigo_empresa
 WHERE a.id_apuracao_icms = :id_apuracao_icms
   AND COALESCE(n.cod_sit, '00') NOT IN ('02', '03', '04', '05')
   AND n.diferencial_aliquota_icms > 0
   AND SUBSTR(TRIM(COALESCE(NULLIF(TRIM(n.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota)), 3, 2) = '70'
   AND e.gerar_registro_c197 = 1
 GROUP BY p.codigo_receita_difal, p.id_tabela_obrigacao_difal
