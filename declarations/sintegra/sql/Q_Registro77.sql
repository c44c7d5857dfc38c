/*PRG# 9213*/
-- Record 77: the items of the communication-service notes.
SELECT '77' AS campo01,
       telva_fis.sintegra_cnpj(x.cpf_cnpj, x.uf, '77', 'CAMPO02') AS campo02,
       CASE WHEN x.tipo_registro_77 = '1' THEN '22' ELSE '21' END AS campo03,
       rpad(telva_fis.sintegra_serie(x.serie), 2) AS campo04,
       telva_fis.sintegra_subserie(x.serie) AS campo05,
       lpad(telva_fis.sintegra_numero(CAST(x.documento AS varchar)), 10, '0') AS campo06,
       CASE WHEN COALESCE(x.cfop, '') = '' THEN '0000' ELSE telva_fis.campo_digitos(trunc(CAST(x.cfop AS numeric)), 4, '77', 'CFOP') END AS campo07,
       '1' AS campo08,
       telva_fis.campo_digitos(x.item, 3, '77', 'NUMERO_ITEM') AS campo09,
       rpad(COALESCE(x.codigo_produto, ''), 11) AS campo10,
       telva_fis.sintegra_implicito(COALESCE(x.quantidade, 0), 10, 3, '77', 'CAMPO11') AS campo11,
       telva_fis.sintegra_implicito(COALESCE(x.total_item, 0), 10, 2, '77', 'CAMPO12') AS campo12,
       telva_fis.sintegra_implicito(COALESCE(x.desconto, 0), 10, 2, '77', 'CAMPO13') AS campo13,
       telva_fis.sintegra_implicito(COALESCE(x.base_calculo_icms, 0), 10, 2, '77', 'CAMPO14') AS campo14,
       telva_fis.campo_digitos(round(COALESCE(x.aliquota_icms, 0)), 2, '77', 'ALIQUOTA') AS campo15,
       '00000000000000' AS campo16,
       '0000000000' AS campo17,
       x.origem, x.sequencial_nota
  FROM (SELECT v.cpf_cnpj, v.uf, v.tipo_registro_77, v.serie, v.documento, v.cfop, v.codigo_produto, v.quantidade, v.total_item,
               v.valor_desconto AS desconto, v.base_calculo_icms, v.aliquota_icms, 'SAIDA' AS origem, v.sequencial_nota,
               row_number() OVER (PARTITION BY v.id_nota_fiscal ORDER BY v.codigo_produto) AS item
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_77 = 1
           AND :REGISTRO_88_GRF = 1
        UNION ALL
        SELECT v.cpf_cnpj, v.uf, v.tipo_registro_77, v.serie, v.documento, v.cfop, ' ', v.quantidade, v.total_item,
               0, v.base_calculo_icms, v.aliquota_icms, 'SAIDA', v.sequencial_nota, 997
          FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_77 = 1 AND v.nota_complemento = 1
           AND :REGISTRO_88_GRF = 1
        UNION ALL
        SELECT v.cpf_cnpj, v.uf, v.tipo_registro_77, v.serie, v.documento, v.cfop, v.codigo_produto, v.quantidade, v.total_item,
               v.valor_desconto, v.base_calculo_icms, v.aliquota_icms, 'ENTRADA', v.sequencial_nota,
               row_number() OVER (PARTITION BY v.id_nota_fiscal ORDER BY v.codigo_produto)
          FROM telva_fis.v_nota_entrada_icms v
         WHERE :ENTRADA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND v.registro_77 = 1
           AND :REGISTRO_88_GRF = 1) x
 ORDER BY 2, 4, 5, 6, 9
