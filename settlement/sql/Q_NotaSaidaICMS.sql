/* The period's exit items of the consolidated companies, with the item's account, the point of
   sale of its note and the presumed-credit values null as 0. */
SELECT 0 AS selecionado, v.modelo, v.codigo_empresa, v.cod_sit, v.registro_efd, v.especie, v.serie, v.documento,
       v.data_emissao, v.categoria, v.situacao, v.situacao_nfe, v.forma_emissao,
       v.cpf_cnpj, v.rg_inscricao, v.razao_social, v.codigo_municipio, v.uf, v.tipo_pessoa, v.suframa,
       v.data_validade_suframa,
       CASE WHEN COALESCE(v.simples_nacional, 0) = 1 THEN 'Sim' ELSE 'Não' END AS simples_nacional,
       (SELECT max(c.conta)
          FROM telva_fis.conta_contabil c
         WHERE c.classificacao = v.cod_cta_item
           AND (c.codigo_empresa = v.codigo_empresa
                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM telva_fis.filial f
                                         WHERE f.codigo_empresa_filial = v.codigo_empresa))) AS conta_contabil,
       (SELECT COALESCE(
                 (SELECT p.codigo_pdv FROM telva_fin.pdv p WHERE p.sequencial_pdv = ns.sequencial_pdv),
                 (SELECT max(p.codigo_pdv)
                    FROM telva_fin.pdv p
                   WHERE ns.sequencial_pdv IS NULL
                     AND p.serie_nota = v.serie
                     AND EXISTS (SELECT 1 FROM telva_fis.reducao_z z
                                  WHERE z.sequencial_pdv = p.sequencial_pdv
                                    AND date_trunc('day', z.data) = date_trunc('day', v.data_emissao))))
          FROM telva_mat.nota_saida ns
         WHERE ns.sequencial_nota_saida = v.sequencial_nota
         LIMIT 1) AS ecf,
       v.ncm, v.codigo_produto, v.descricao, v.quantidade, v.unidade_medida, v.valor_unitario, v.valor_desconto,
       v.total_item, v.valor_contabil, v.despesas_acessorias, v.cfop,
       v.cst_icms, v.base_calculo_icms, v.aliquota_icms, v.aliquota_reducao_icms, v.valor_icms,
       v.valor_icms_isentas, v.valor_icms_outras,
       v.cst_ipi, v.base_calculo_ipi, v.aliquota_ipi, v.vlr_ipi_item, v.valor_ipi_isentas, v.valor_ipi_outras,
       v.base_calculo_icms_st, v.aliquota_icms_st, v.aliquota_reducao_st, v.valor_icms_st,
       v.base_calculo_icms_uf_destino, v.aliquota_icms_inter, v.aliq_icms_interna_uf_destino,
       v.aliq_int_reducao_dest_difal, v.vr_icms_inter_uf_rem_tot, v.vlr_icms_inter_uf_destino_tot,
       v.vlr_combate_pobreza_tot, v.consumidor_final, v.descricao_consumidor_final,
       COALESCE(v.base_credito_presumido, 0) AS base_credito_presumido,
       COALESCE(v.aliquota_credito_presumido, 0) AS aliquota_credito_presumido,
       COALESCE(v.valor_credito_presumido, 0) AS valor_credito_presumido,
       v.cod_ajuste_credito_presumido, v.id_historico_cred_presumido, v.descricao_hist_cred_presumido,
       v.cod_ajuste_presumido_apuracao,
       COALESCE(v.gera_estorno_debito_indevido, 0) AS gera_estorno_debito_indevido,
       COALESCE(v.valor_estorno_debito_indevido, 0) AS valor_estorno_debito_indevido,
       v.base_desoneracao_icms, v.valor_desoneracao_icms, v.aliquota_desoneracao_icms,
       v.aliq_desoneracao_reducao_icms, v.motivo_desoneracao_icms, v.cod_ajuste_icms_desonerado,
       CASE WHEN COALESCE(v.conferido_icms, 0) = 0 THEN 0 ELSE 1 END AS conferido_icms,
       v.id_item_nota
  FROM telva_fis.v_nota_saida_icms v
 WHERE v.codigo_empresa IN (SELECT e.codigo_empresa FROM pkg_apuracao_icms.empresas_consolidadas(CAST(:CodigoEmpresa AS numeric), 1) AS e(codigo_empresa))
   AND v.data_emissao >= date_trunc('day', CAST(:DataInicial AS timestamp))
   AND v.data_emissao < date_trunc('day', CAST(:DataFinal AS timestamp)) + INTERVAL '1 day'
 ORDER BY v.data_emissao, v.documento, v.id_item_nota
