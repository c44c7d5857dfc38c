/*PRG# 9217*/
-- Record 88, detail 02 (Mato Grosso do Sul): exit items.
SELECT '88' AS campo01, '02' AS campo02,
       to_char(v.data_emissao, 'YYYYMM') AS campo03,
       'S' AS campo04,
       rpad(COALESCE(v.descricao, ''), 50) AS campo05,
       telva_fis.campo_digitos(COALESCE(trunc(CAST(NULLIF(v.cfop, '') AS numeric)), 0), 4, '8802', 'CFOP') AS campo06,
       rpad(COALESCE(v.unidade_medida, ''), 6) AS campo07,
       telva_fis.sintegra_implicito(COALESCE(v.quantidade, 0), 8, 3, '88-02', 'CAMPO08') AS campo08,
       'S' AS campo09,
       telva_fis.sintegra_implicito(COALESCE(v.valor_contabil, 0), 11, 2, '88-02', 'CAMPO10') AS campo10,
       telva_fis.sintegra_implicito(COALESCE(v.base_calculo_icms, 0), 11, 2, '88-02', 'CAMPO11') AS campo11,
       telva_fis.sintegra_implicito(COALESCE(v.valor_icms, 0), 11, 2, '88-02', 'CAMPO12') AS campo12,
       telva_fis.sintegra_implicito(COALESCE(v.aliquota_icms, 0), 2, 2, '88-02', 'CAMPO13') AS campo13
  FROM telva_fis.v_nota_saida_icms v
 WHERE :SAIDA = 'S' AND :REGISTRO_88_GRF = 1 AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
   AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA))
   AND v.registro_88 = 1 AND v.tipo_registro_88 IN ('C', 'R', 'I')
 ORDER BY 5, 8, 6, v.id_nota_fiscal, v.numero_item
