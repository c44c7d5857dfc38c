/*PRG# 9207*/
-- Record 61: exit notes written as model 02, per date, series and rate.
SELECT '61' AS campo01,
       rpad('', 14) AS campo02,
       rpad('', 14) AS campo03,
       to_char(x.data_emissao, 'YYYYMMDD') AS campo04,
       '02' AS campo05,
       rpad(replace(COALESCE(x.serie, ''), '-', ' '), 3) AS campo06,
       '  ' AS campo07,
       telva_fis.sintegra_numero(CAST(min(x.documento) AS varchar)) AS campo08,
       telva_fis.sintegra_numero(CAST(max(x.documento) AS varchar)) AS campo09,
       telva_fis.sintegra_valor(sum(x.valor_contabil), 13, '61', 'CAMPO10') AS campo10,
       telva_fis.sintegra_valor(sum(x.base_calculo_icms), 13, '61', 'CAMPO11') AS campo11,
       telva_fis.sintegra_valor(sum(x.valor_icms), 12, '61', 'CAMPO12') AS campo12,
       telva_fis.sintegra_valor(sum(x.valor_icms_isentas), 13, '61', 'CAMPO13') AS campo13,
       telva_fis.sintegra_valor(sum(x.valor_icms_outras), 13, '61', 'CAMPO14') AS campo14,
       telva_fis.campo_centavos(x.aliquota, 4, '61', 'ALIQUOTA') AS campo15,
       ' ' AS campo16
  FROM (SELECT v.data_emissao, v.serie, COALESCE(v.aliquota_icms, 0) AS aliquota, v.documento,
               COALESCE(v.valor_contabil, 0) AS valor_contabil, COALESCE(v.base_calculo_icms, 0) AS base_calculo_icms,
               COALESCE(v.valor_icms, 0) AS valor_icms, COALESCE(v.valor_icms_isentas, 0) AS valor_icms_isentas,
               COALESCE(v.valor_icms_outras, 0) AS valor_icms_outras
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.operacao_categoria IN ('B', 'V') AND v.registro_61 = 1
           AND :REGISTRO_88_GRF = 1) x
 GROUP BY x.data_emissao, x.serie, x.aliquota
 ORDER BY x.data_emissao
