/*PRG# 9205*/
-- Record 53: one line per note and CFOP with tax substitution.
SELECT '53' AS campo01,
       telva_fis.sintegra_cnpj(x.cpf_cnpj, x.uf, '53', 'CAMPO02') AS campo02,
       telva_fis.sintegra_ie(x.rg_inscricao, x.uf, x.tipo_entidade) AS campo03,
       to_char(x.data, 'YYYYMMDD') AS campo04,
       rpad(COALESCE(x.uf, ''), 2) AS campo05,
       CASE WHEN upper(COALESCE(x.especie, '')) = 'NFE' THEN '55' ELSE '01' END AS campo06,
       x.serie AS campo07,
       telva_fis.sintegra_numero(CAST(x.documento AS varchar)) AS campo08,
       telva_fis.campo_digitos(trunc(x.cfop), 4, '53', 'CFOP') AS campo09,
       'P' AS campo10,
       telva_fis.sintegra_valor(sum(x.base_st), 13, '53', 'CAMPO11') AS campo11,
       telva_fis.sintegra_valor(sum(x.valor_st), 13, '53', 'CAMPO12') AS campo12,
       '0000000000000' AS campo13,
       CASE WHEN x.situacao_nfe IN ('C', 'G') THEN 'S' ELSE 'N' END AS campo14,
       rpad('', 30) AS campo15
  FROM (SELECT v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao AS data, v.uf, v.especie, rpad(replace(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), '-', ' '), 3) AS serie,
               v.documento, trunc(CAST(v.cfop AS numeric)) AS cfop, v.situacao_nfe,
               COALESCE(v.base_calculo_icms_st, 0) AS base_st, COALESCE(v.valor_icms_st, 0) AS valor_st, 'S' AS direcao
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_53 = 1 AND COALESCE(v.base_calculo_icms_st, 0) > 0
           AND :REGISTRO_88_GRF = 1
        UNION ALL
        SELECT v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf, v.especie, rpad(replace(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), '-', ' '), 3),
               v.documento, trunc(CAST(v.cfop AS numeric)), v.situacao_nfe,
               COALESCE(v.base_calculo_icms_st, 0), COALESCE(v.valor_icms_st, 0), 'E'
          FROM telva_fis.v_nota_entrada_icms v
         WHERE :ENTRADA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_53 = 1 AND COALESCE(v.base_calculo_icms_st, 0) > 0
           AND :REGISTRO_88_GRF = 1) x
 GROUP BY x.direcao, x.tipo_entidade, x.cpf_cnpj, x.rg_inscricao, x.data, x.uf, x.especie, x.serie, x.documento, x.cfop,
          x.situacao_nfe
 ORDER BY x.data, x.documento
