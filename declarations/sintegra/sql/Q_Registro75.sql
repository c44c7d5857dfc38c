/*PRG# 9211*/
-- Record 75: one line per product of the items (and of the inventory with record 74).
WITH linhas AS (
  SELECT DISTINCT * FROM (
    SELECT rpad(COALESCE(v.codigo_produto, ''), 14) AS produto, v.codigo_produto,
           CASE WHEN COALESCE(m.tipo_material, 'P') = 'M' THEN m.nome ELSE COALESCE(p.descricao_faturamento, v.descricao) END AS descricao,
           max(v.ncm) AS ncm, max(v.unidade_medida) AS unidade, COALESCE(v.aliquota_ipi, 0) AS aliquota_ipi,
           COALESCE(v.aliquota_icms, 0) AS aliquota_icms, COALESCE(v.aliquota_reducao_icms, 0) AS reducao, 0 AS base_st
      FROM telva_fis.v_nota_saida_icms v LEFT JOIN telva_mat.material m ON m.codigo_material = v.codigo_material LEFT JOIN telva_ven.produto p ON p.codigo_material = m.codigo_material
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND v.registro_75 = 1 AND v.tipo_registro_75 = 'I'
     GROUP BY v.codigo_produto, 3, v.aliquota_ipi, v.aliquota_icms, v.aliquota_reducao_icms
    UNION ALL
    SELECT rpad(COALESCE(v.codigo_produto, ''), 14), v.codigo_produto, v.descricao, max(v.ncm), max(v.unidade_medida),
           COALESCE(v.aliquota_ipi, 0), COALESCE(v.aliquota_icms, 0), COALESCE(v.aliquota_reducao_icms, 0),
           sum(COALESCE(v.base_calculo_icms_st, 0))
      FROM telva_fis.v_nota_entrada_icms v
         WHERE :ENTRADA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND v.registro_75 = 1 AND v.tipo_registro_75 IN ('I', 'L', 'E', 'A')
           AND (:REGISTRO_88_GRF = 0 OR v.registro_88_grf = 1)
     GROUP BY v.codigo_produto, v.descricao, v.aliquota_ipi, v.aliquota_icms, v.aliquota_reducao_icms
    UNION ALL
    SELECT rpad(COALESCE(p.codigo_produto, ''), 14), p.codigo_produto, COALESCE(p.descricao_faturamento, m.nome), cf.codigo_ncm,
           m.codigo_unidade_medida, 0, 0, 0, 0
      FROM telva_ven.produto p
      JOIN telva_mat.material m ON m.codigo_material = p.codigo_material
      LEFT JOIN telva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = m.id_classificacao_fiscal
      CROSS JOIN telva_fis.empresas_declaracao(:CODIGO_EMPRESA) ed
     WHERE :REGISTRO_74 = 'S'
       AND telva_mat.estoque_atual(m.codigo_material, CAST(:DATA_BASE AS timestamp), ed.codigo_empresa) > 0) u
)
SELECT '75' AS campo01,
       to_char(CAST(:DATA_INICIAL AS timestamp), 'YYYYMMDD') AS campo02,
       to_char(CAST(:DATA_FINAL AS timestamp), 'YYYYMMDD') AS campo03,
       l.produto AS campo04,
       rpad(COALESCE(max(l.ncm), ''), 8) AS campo05,
       rpad(COALESCE(max(l.descricao), ''), 53) AS campo06,
       rpad(COALESCE(max(l.descricao), ''), 53) AS campo06_1,
       rpad(COALESCE(max(l.unidade), ''), 6) AS campo07,
       telva_fis.sintegra_implicito(max(l.aliquota_ipi), 3, 2, '75', 'CAMPO08') AS campo08,
       telva_fis.sintegra_implicito(max(l.aliquota_icms), 2, 2, '75', 'CAMPO09') AS campo09,
       telva_fis.sintegra_implicito(max(l.reducao), 3, 2, '75', 'CAMPO10') AS campo10,
       telva_fis.sintegra_implicito(sum(l.base_st), 11, 2, '75', 'CAMPO11') AS campo11
  FROM linhas l
 GROUP BY l.produto, CAST(NULLIF(telva.so_numero(l.codigo_produto), '') AS numeric)
 ORDER BY CAST(NULLIF(telva.so_numero(l.codigo_produto), '') AS numeric), l.produto
