/*PRG# 9204*/
-- Record 51: one line per note and CFOP for IPI.
SELECT '51' AS campo01,
       telva_fis.sintegra_cnpj(x.cpf_cnpj, x.uf, '51', 'CAMPO02') AS campo02,
       rpad(left(COALESCE(telva.retira_espacos_enter(telva_fis.sintegra_ie(x.rg_inscricao, x.uf, x.tipo_entidade)), ''), 14), 14) AS campo03,
       to_char(x.data, 'YYYYMMDD') AS campo04,
       rpad(COALESCE(x.uf, ''), 2) AS campo05,
       x.serie AS campo06,
       telva_fis.sintegra_numero(CAST(x.documento AS varchar)) AS campo07,
       telva_fis.campo_digitos(trunc(x.cfop), 4, '51', 'CFOP') AS campo08,
       telva_fis.sintegra_valor(abs(sum(x.valor_contabil)), 13, '51', 'CAMPO09') AS campo09,
       telva_fis.sintegra_valor(sum(x.ipi), 13, '51', 'CAMPO10') AS campo10,
       telva_fis.sintegra_valor(sum(x.isentas), 13, '51', 'CAMPO11') AS campo11,
       telva_fis.sintegra_valor(sum(x.outras), 13, '51', 'CAMPO12') AS campo12,
       rpad('', 20) AS campo13,
       CASE WHEN x.situacao_nfe IN ('C', 'G') THEN 'S' ELSE 'N' END AS campo14
  FROM (SELECT v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao AS data, v.uf, rpad(replace(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), '-', ' '), 3) AS serie,
               v.documento, trunc(CAST(v.cfop AS numeric)) AS cfop, v.situacao_nfe, COALESCE(v.valor_contabil, 0) AS valor_contabil,
               COALESCE(v.vlr_ipi_item, 0) AS ipi, COALESCE(v.valor_ipi_isentas, 0) AS isentas, COALESCE(v.valor_ipi_outras, 0) AS outras,
               'S' AS direcao
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND COALESCE(v.isenta_valor_contabil, 0) <> 1 AND v.registro_51 = 1 AND v.incide_ipi = 1
        UNION ALL
        SELECT v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf, rpad(replace(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), '-', ' '), 3),
               v.documento, trunc(CAST(v.cfop AS numeric)), v.situacao_nfe, COALESCE(v.valor_contabil, 0),
               COALESCE(v.vlr_ipi_item, 0), COALESCE(v.valor_ipi_isentas, 0), COALESCE(v.valor_ipi_outras, 0), 'E'
          FROM telva_fis.v_nota_entrada_icms v
         WHERE :ENTRADA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_51 = 1 AND v.incide_ipi = 1
           AND (:REGISTRO_88_GRF = 0 OR v.registro_88_grf = 1)) x
 GROUP BY x.direcao, x.tipo_entidade, x.cpf_cnpj, x.rg_inscricao, x.data, x.uf, x.serie, x.documento, x.cfop, x.situacao_nfe
 ORDER BY x.data, x.cfop
