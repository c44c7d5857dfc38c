/*PRG# 9209*/
-- Record 71: the note each exit transport note carries. The transport note number is cut
-- as in records 70 and 85 (its last six characters).
SELECT '71' AS campo01,
       telva_fis.sintegra_cnpj(telva.so_numero(x.cpf_cnpj), x.uf, '71', 'CAMPO02') AS campo02,
       telva_fis.sintegra_ie(telva.so_numero(x.rg_inscricao), x.uf, x.tipo_entidade) AS campo03,
       to_char(x.data_emissao, 'YYYYMMDD') AS campo04,
       rpad(COALESCE(x.uf, ''), 2) AS campo05,
       '08' AS campo06,
       telva_fis.sintegra_serie(x.serie) AS campo07,
       telva_fis.sintegra_subserie(x.serie) AS campo08,
       telva_fis.sintegra_numero(CAST(x.documento AS varchar)) AS campo09,
       rpad(COALESCE(x.uf, ''), 2) AS campo10,
       telva_fis.sintegra_cnpj(COALESCE(NULLIF(x.cnpj_carga, ''), '0'), x.uf, '71', 'CAMPO11') AS campo11,
       CASE WHEN x.uf = 'EX' OR COALESCE(x.tipo_entidade, 'F') = 'F' THEN rpad('ISENTO', 14)
            ELSE telva_fis.sintegra_ie(COALESCE(NULLIF(x.ie_carga, ''), '0'), x.uf, x.tipo_entidade) END AS campo12,
       COALESCE(to_char(x.data_emissao, 'YYYYMMDD'), rpad('', 8)) AS campo13,
       telva_fis.campo_numero_texto(COALESCE(CAST(x.modelo_carga AS varchar), '1'), 2, '71', 'CAMPO14') AS campo14,
       rpad(translate(COALESCE(left(x.serie_carga, 3), ''), '-U', '  '), 3) AS campo15,
       telva_fis.sintegra_numero(CAST(COALESCE(x.documento, 0) AS varchar)) AS campo16,
       telva_fis.sintegra_valor(x.valor, 14, '71', 'CAMPO17') AS campo17,
       rpad('', 12) AS campo18,
       'SAIDA' AS tipo_mov,
       x.sequencial_nota
  FROM (SELECT v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao, v.uf, v.serie, v.documento, v.situacao_nfe,
               -- the carried CNPJ: the layout takes the first 14 digits
               v.sequencial_nota, left(telva.so_numero(v.cpf_cnpj), 14) AS cnpj_carga, max(v.rg_inscricao) AS ie_carga,
               max(v.serie) AS serie_carga, COALESCE(max(v.modelo), '1') AS modelo_carga,
               CASE WHEN v.situacao_nfe IN ('C', 'G') THEN 0
                    ELSE COALESCE(max(v.valor_total), sum(COALESCE(v.valor_contabil, 0))) END AS valor
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_70 = 1 AND v.registro_71 = 1
           AND :REGISTRO_88_GRF = 1
           AND EXISTS (SELECT 1 FROM telva_mat.nota_saida ns JOIN telva_fis.cte t ON t.sequencial_nota_saida = ns.sequencial_nota_saida
                        WHERE ns.id_nota_fiscal = v.id_nota_fiscal)
         GROUP BY v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao, v.uf, v.serie, v.documento, v.situacao_nfe,
                  v.sequencial_nota
        UNION ALL
        SELECT v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao, v.uf, replace(COALESCE(v.serie, ''), 'D', ''),
               v.documento, v.situacao_nfe, v.sequencial_nota, telva.so_numero(v.cpf_cnpj), max(telva.so_numero(v.rg_inscricao)),
               replace(COALESCE(max(v.serie), ''), 'D', ''), max(v.modelo),
               CASE WHEN v.situacao_nfe IN ('C', 'G') THEN 0 ELSE sum(COALESCE(v.valor_contabil, 0)) END
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_70 = 1 AND v.registro_71 = 1
           AND :REGISTRO_88_GRF = 1
           AND NOT EXISTS (SELECT 1 FROM telva_mat.nota_saida ns JOIN telva_fis.cte t ON t.sequencial_nota_saida = ns.sequencial_nota_saida
                            WHERE ns.id_nota_fiscal = v.id_nota_fiscal)
         GROUP BY v.tipo_entidade, v.cpf_cnpj, v.rg_inscricao, v.data_emissao, v.uf, v.serie, v.documento, v.situacao_nfe,
                  v.sequencial_nota) x
 ORDER BY x.data_emissao, x.documento
