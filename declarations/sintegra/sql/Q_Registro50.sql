/*PRG# 9203*/
-- Record 50: one line per note, CFOP and ICMS rate.
SELECT '50' AS campo01,
       telva_fis.sintegra_cnpj(x.cpf_cnpj, x.uf, '50', 'CAMPO02') AS campo02,
       rpad(left(btrim(telva.retira_espacos_enter(telva_fis.sintegra_ie(x.rg_inscricao, x.uf, x.tipo_entidade))), 14), 14) AS campo03,
       to_char(x.data, 'YYYYMMDD') AS campo04,
       rpad(COALESCE(x.uf, ''), 2) AS campo05,
       CASE WHEN upper(COALESCE(x.especie, '')) = 'NFE' THEN '55' ELSE '01' END AS campo06,
       x.serie AS campo07,
       telva_fis.sintegra_numero(CAST(x.documento AS varchar)) AS campo08,
       telva_fis.campo_digitos(trunc(x.cfop), 4, '50', 'CFOP') AS campo09,
       'P' AS campo10,
       telva_fis.sintegra_valor(abs(sum(x.valor_contabil)), 13, '50', 'CAMPO11') AS campo11,
       telva_fis.sintegra_valor(sum(x.base_calculo_icms), 13, '50', 'CAMPO12') AS campo12,
       telva_fis.sintegra_valor(sum(x.valor_icms), 13, '50', 'CAMPO13') AS campo13,
       telva_fis.sintegra_valor(sum(x.valor_icms_isentas), 13, '50', 'CAMPO14') AS campo14,
       telva_fis.sintegra_valor(sum(x.valor_icms_outras), 13, '50', 'CAMPO15') AS campo15,
       telva_fis.campo_centavos(x.aliquota, 4, '50', 'ALIQUOTA') AS campo16,
       CASE WHEN x.situacao_nfe IN ('C', 'G') THEN 'S' ELSE 'N' END AS campo17,
       x.sequencial_nota
  FROM (SELECT v.id_nota_fiscal, v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao AS data, v.uf, v.especie,
               -- the layout cuts a longer series to 3
               rpad(replace(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), '-', ' '), 3) AS serie, v.modelo, v.documento, trunc(CAST(v.cfop AS numeric)) AS cfop,
               COALESCE(v.aliquota_icms, 0) AS aliquota, v.situacao_nfe, v.sequencial_nota,
               COALESCE(v.valor_contabil, 0) AS valor_contabil, COALESCE(v.base_calculo_icms, 0) AS base_calculo_icms,
               COALESCE(v.valor_icms, 0) AS valor_icms, COALESCE(v.valor_icms_isentas, 0) AS valor_icms_isentas,
               COALESCE(v.valor_icms_outras, 0) AS valor_icms_outras
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_50 = 1
        UNION ALL
        SELECT v.id_nota_fiscal, v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf, v.especie,
               rpad(replace(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), '-', ' '), 3), v.modelo, v.documento, trunc(CAST(v.cfop AS numeric)),
               COALESCE(v.aliquota_icms, 0), v.situacao_nfe, v.sequencial_nota,
               COALESCE(v.valor_contabil, 0), COALESCE(v.base_calculo_icms, 0), COALESCE(v.valor_icms, 0),
               COALESCE(v.valor_icms_isentas, 0), COALESCE(v.valor_icms_outras, 0)
          FROM telva_fis.v_nota_entrada_icms v
         WHERE :ENTRADA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_50 = 1
           AND (:REGISTRO_88_GRF = 0 OR v.registro_88_grf = 1)) x
 GROUP BY x.id_nota_fiscal, x.tipo_entidade, x.cpf_cnpj, x.rg_inscricao, x.data, x.uf, x.especie, x.serie, x.modelo,
          x.documento, x.cfop, x.aliquota, x.situacao_nfe, x.sequencial_nota
 ORDER BY x.data, x.serie, x.documento, x.cfop, x.aliquota
