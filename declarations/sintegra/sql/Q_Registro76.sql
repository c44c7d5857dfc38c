/*PRG# 9212*/
-- Record 76: communication-service notes per CFOP and rate.
SELECT '76' AS campo01,
       telva_fis.sintegra_cnpj(x.cpf_cnpj, x.uf, '76', 'CAMPO02') AS campo02,
       telva_fis.sintegra_ie(x.rg_inscricao, x.uf, x.tipo_entidade) AS campo03,
       CASE WHEN x.tipo_registro_76 = '1' THEN '22' ELSE '21' END AS campo04,
       rpad(telva_fis.sintegra_serie(x.serie), 2) AS campo05,
       telva_fis.sintegra_subserie(x.serie) AS campo06,
       lpad(telva_fis.sintegra_numero(CAST(x.documento AS varchar)), 10, '0') AS campo07,
       telva_fis.campo_digitos(trunc(x.cfop), 4, '76', 'CFOP') AS campo08,
       '1' AS campo09,
       to_char(x.data, 'YYYYMMDD') AS campo10,
       rpad(COALESCE(x.uf, ''), 2) AS campo11,
       telva_fis.sintegra_implicito(sum(x.valor_contabil), 11, 2, '76', 'CAMPO12') AS campo12,
       telva_fis.sintegra_implicito(sum(x.base_calculo_icms), 11, 2, '76', 'CAMPO13') AS campo13,
       telva_fis.sintegra_implicito(sum(x.valor_icms), 10, 2, '76', 'CAMPO14') AS campo14,
       telva_fis.sintegra_implicito(sum(x.valor_icms_isentas), 10, 2, '76', 'CAMPO15') AS campo15,
       telva_fis.sintegra_implicito(sum(x.valor_icms_outras), 10, 2, '76', 'CAMPO16') AS campo16,
       telva_fis.campo_digitos(round(x.aliquota), 2, '76', 'ALIQUOTA') AS campo17,
       CASE WHEN x.situacao_nfe IN ('C', 'G') THEN 'S' ELSE 'N' END AS campo18
  FROM (SELECT v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao AS data, v.uf, v.tipo_registro_76,
               COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1') AS serie, v.documento, trunc(CAST(v.cfop AS numeric)) AS cfop,
               COALESCE(v.aliquota_icms, 0) AS aliquota, v.situacao_nfe, COALESCE(v.valor_contabil, 0) AS valor_contabil,
               COALESCE(v.base_calculo_icms, 0) AS base_calculo_icms, COALESCE(v.valor_icms, 0) AS valor_icms,
               COALESCE(v.valor_icms_isentas, 0) AS valor_icms_isentas, COALESCE(v.valor_icms_outras, 0) AS valor_icms_outras
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND COALESCE(v.isenta_valor_contabil, 0) <> 1 AND v.registro_76 = 1
           AND :REGISTRO_88_GRF = 1
        UNION ALL
        SELECT v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf, v.tipo_registro_76,
               COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), v.documento, trunc(CAST(v.cfop AS numeric)),
               COALESCE(v.aliquota_icms, 0), v.situacao_nfe, COALESCE(v.valor_contabil, 0), COALESCE(v.base_calculo_icms, 0),
               COALESCE(v.valor_icms, 0), COALESCE(v.valor_icms_isentas, 0), COALESCE(v.valor_icms_outras, 0)
          FROM telva_fis.v_nota_entrada_icms v
         WHERE :ENTRADA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_76 = 1
           AND :REGISTRO_88_GRF = 1) x
 GROUP BY x.tipo_entidade, x.cpf_cnpj, x.rg_inscricao, x.data, x.uf, x.tipo_registro_76, x.serie, x.documento, x.cfop,
          x.aliquota, x.situacao_nfe
 ORDER BY x.data, x.documento
