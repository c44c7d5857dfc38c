/* The period's entry items of the consolidated companies, with the item's account, the first
   asset the item became and its category, and the presumed-credit values null as 0. */
SELECT 0 AS selecionado, v.modelo, v.codigo_empresa, v.cod_sit, v.registro_efd, v.especie, v.serie, v.documento,
       v.data_emissao, v.data_saida_entrada, v.categoria, v.situacao, v.situacao_nfe, v.forma_emissao,
       v.cpf_cnpj, v.rg_inscricao, v.razao_social, v.codigo_municipio, v.uf, v.tipo_pessoa,
       CASE WHEN COALESCE(v.simples_nacional, 0) = 1 THEN 'Sim' ELSE 'Não' END AS simples_nacional,
       substr((SELECT max(c.conta)
                 FROM telva_fis.conta_contabil c
                WHERE c.classificacao = v.cod_cta_item
                  AND (c.codigo_empresa = v.codigo_empresa
                       OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM telva_fis.filial f
                                                WHERE f.codigo_empresa_filial = v.codigo_empresa))), 1, 100)
         AS conta_contabil,
       bem.codigo_bem AS codigo_bem_inicial, bem.id_categoria_bem, cb.descricao AS categoria_bem,
       v.ncm, v.codigo_produto, v.descricao, v.quantidade, v.unidade_medida, v.valor_unitario, v.valor_desconto,
       v.total_item, v.valor_contabil, v.despesas_acessorias, v.cfop,
       v.cst_icms, v.base_calculo_icms, v.aliquota_icms, v.aliquota_reducao_icms, v.valor_icms,
       v.valor_icms_isentas, v.valor_icms_outras,
       v.diferencial_aliquota_icms, v.valor_difal,
       v.cst_ipi, v.base_calculo_ipi, v.aliquota_ipi, v.vlr_ipi_item, v.valor_ipi_isentas, v.valor_ipi_outras,
       v.base_calculo_icms_st, v.aliquota_icms_st, v.aliquota_reducao_st, v.valor_icms_st,
       COALESCE(v.base_credito_presumido, 0) AS base_credito_presumido,
       COALESCE(v.aliquota_credito_presumido, 0) AS aliquota_credito_presumido,
       COALESCE(v.valor_credito_presumido, 0) AS valor_credito_presumido,
       v.cod_ajuste_credito_presumido, v.id_historico_cred_presumido, v.descricao_hist_cred_presumido,
       v.cod_ajuste_presumido_apuracao,
       v.base_desoneracao_icms, v.desoneracao_valor_icms, v.aliq_desoneracao_icms, v.aliq_desoneracao_reducao_icms,
       v.motivo_desoneracao_icms, v.cod_ajuste_icms_desonerado, v.valor_desoneracao_icms,
       CASE WHEN COALESCE(v.conferido_icms, 0) = 0 THEN 0 ELSE 1 END AS conferido_icms,
       v.id_item_nota
  FROM telva_fis.v_nota_entrada_icms v
  LEFT JOIN LATERAL (SELECT b.codigo_bem, b.id_categoria_bem
                       FROM telva_fis.bem b
                      WHERE b.sequencial_item_entrada = v.sequencial_item
                      ORDER BY b.id_bem
                      LIMIT 1) bem ON true
  LEFT JOIN telva_fis.categoria_bem cb ON cb.id_categoria_bem = bem.id_categoria_bem
 WHERE v.codigo_empresa IN (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CodigoEmpresa AS numeric), 1) AS e(codigo_empresa))
   AND v.data_saida_entrada >= date_trunc('day', CAST(:DataInicial AS timestamp))
   AND v.data_saida_entrada < date_trunc('day', CAST(:DataFinal AS timestamp)) + INTERVAL '1 day'
 ORDER BY v.data_saida_entrada, v.documento, v.id_item_nota
