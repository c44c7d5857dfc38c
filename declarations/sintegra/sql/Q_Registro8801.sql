/*PRG# 9216*/
-- Record 88, detail 01 (Mato Grosso do Sul): entry items.
SELECT '88' AS campo01, '01' AS campo02,
       to_char(v.data_saida_entrada, 'YYYYMM') AS campo03,
       'E' AS campo04,
       rpad(COALESCE(v.descricao, ''), 49) AS campo05,
       telva_fis.campo_digitos(COALESCE(trunc(CAST(NULLIF(v.cfop, '') AS numeric)), 0), 4, '8801', 'CFOP') AS campo06,
       rpad(COALESCE(v.uf, ' '), 2) AS campo07,
       rpad(COALESCE(v.unidade_medida, ''), 6) AS campo08,
       telva_fis.sintegra_implicito(COALESCE(v.quantidade, 0), 8, 3, '88-01', 'CAMPO09') AS campo09,
       telva_fis.sintegra_implicito(COALESCE(v.valor_contabil, 0), 11, 2, '88-01', 'CAMPO10') AS campo10,
       telva_fis.sintegra_implicito(COALESCE(v.base_calculo_icms, 0), 11, 2, '88-01', 'CAMPO11') AS campo11,
       telva_fis.sintegra_implicito(COALESCE(v.valor_icms, 0), 11, 2, '88-01', 'CAMPO12') AS campo12,
       telva_fis.sintegra_implicito(COALESCE(v.aliquota_icms, 0), 2, 2, '88-01', 'CAMPO13') AS campo13
  FROM telva_fis.v_nota_entrada_icms v
 WHERE :ENTRADA = 'S' AND :REGISTRO_88_GRF = 1 AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
   AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA))
   AND v.registro_88 = 1 AND v.tipo_registro_88 IN ('I', 'L', 'E', 'A')
 ORDER BY 5, 8, 6, 9
