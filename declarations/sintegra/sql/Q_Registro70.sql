/*PRG# 9208*/
-- Record 70: transport notes, and the voided CT-e numbers of the period.
SELECT '70' AS campo01,
       telva_fis.sintegra_cnpj(x.cpf_cnpj, x.uf, '70', 'CAMPO02') AS campo02,
       telva_fis.sintegra_ie(x.rg_inscricao, x.uf, x.tipo_entidade) AS campo03,
       to_char(x.data, 'YYYYMMDD') AS campo04,
       rpad(COALESCE(x.uf, ''), 2) AS campo05,
       telva_fis.campo_numero_texto(COALESCE(x.modelo, ''), 2, '70', 'CAMPO06') AS campo06,
       telva_fis.sintegra_serie(x.serie) AS campo07,
       telva_fis.sintegra_subserie(x.serie) AS campo08,
       telva_fis.sintegra_numero(CAST(x.documento AS varchar)) AS campo09,
       telva_fis.campo_digitos(trunc(x.cfop), 4, '70', 'CFOP') AS campo10,
       telva_fis.sintegra_valor(sum(x.valor_contabil), 13, '70', 'CAMPO11') AS campo11,
       telva_fis.sintegra_valor(sum(x.base_calculo_icms), 14, '70', 'CAMPO12') AS campo12,
       telva_fis.sintegra_valor(sum(x.valor_icms), 14, '70', 'CAMPO13') AS campo13,
       telva_fis.sintegra_valor(sum(x.valor_icms_isentas), 14, '70', 'CAMPO14') AS campo14,
       telva_fis.sintegra_valor(sum(x.valor_icms_outras), 14, '70', 'CAMPO15') AS campo15,
       x.frete AS campo16,
       CASE WHEN x.situacao_nfe IN ('C', 'G') THEN 'S' ELSE 'N' END AS campo17,
       x.data, x.documento
  FROM (SELECT v.id_nota_fiscal, v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao AS data, v.uf,
               replace(COALESCE(v.serie, ''), 'D', '') AS serie, v.modelo, v.documento, trunc(CAST(v.cfop AS numeric)) AS cfop,
               v.situacao_nfe, '2' AS frete, COALESCE(v.valor_contabil, 0) AS valor_contabil,
               COALESCE(v.base_calculo_icms, 0) AS base_calculo_icms, COALESCE(v.valor_icms, 0) AS valor_icms,
               COALESCE(v.valor_icms_isentas, 0) AS valor_icms_isentas, COALESCE(v.valor_icms_outras, 0) AS valor_icms_outras
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND COALESCE(v.isenta_valor_contabil, 0) <> 1 AND v.registro_70 = 1
           AND :REGISTRO_88_GRF = 1
        UNION ALL
        SELECT v.id_nota_fiscal, v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf,
               replace(COALESCE(v.serie, ''), 'D', ''), v.modelo, v.documento, trunc(CAST(v.cfop AS numeric)),
               v.situacao_nfe, '1', COALESCE(v.valor_contabil, 0), COALESCE(v.base_calculo_icms, 0), COALESCE(v.valor_icms, 0),
               COALESCE(v.valor_icms_isentas, 0), COALESCE(v.valor_icms_outras, 0)
          FROM telva_fis.v_nota_entrada_icms v
         WHERE :ENTRADA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_70 = 1
           AND :REGISTRO_88_GRF = 1) x
 GROUP BY x.id_nota_fiscal, x.tipo_entidade, x.cpf_cnpj, x.rg_inscricao, x.data, x.uf, x.serie, x.modelo, x.documento,
          x.cfop, x.situacao_nfe, x.frete
UNION ALL
SELECT '70', '00000000000000', rpad('', 14), to_char(i.data_criacao, 'YYYYMMDD'), '  ', '08',
       telva_fis.sintegra_serie(i.serie), telva_fis.sintegra_subserie(i.serie),
       -- a voided number: the layout takes its first 6 characters
       lpad(COALESCE(NULLIF(ltrim(left(telva.so_numero(i.numero), 6), '0'), ''), '0'), 6, '0'),
       '0000', repeat('0', 13), repeat('0', 14), repeat('0', 14), repeat('0', 14), repeat('0', 14), '0', '4',
       i.data_criacao, CAST(NULLIF(telva.so_numero(i.numero), '') AS numeric)
  FROM pkg_cte.ppl_inutilizacao_cte(:CODIGO_EMPRESA, :DATA_INICIAL, :DATA_FINAL, 1) i
 ORDER BY 18, 7, 8, 19, 16
