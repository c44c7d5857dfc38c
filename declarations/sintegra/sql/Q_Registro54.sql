/*PRG# 9206*/
-- Record 54: one line per item, and per note one line for freight (991) and one for accessory
-- expenses (999).
WITH saidas AS (
  -- Only the columns read: the CTEs are materialised, and the view's per-note totals would run
  -- once per item.
  SELECT v.id_nota_fiscal, v.numero_item, v.tipo_registro_54, v.cpf_cnpj, v.uf, v.especie, v.documento, v.cfop,
         v.cst_icms, v.codigo_produto, v.quantidade, v.total_item, v.valor_desconto, v.base_calculo_icms,
         v.base_calculo_icms_st, v.vlr_ipi_item, v.aliquota_icms, v.despesas_acessorias,
         rpad(replace(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), '-', ' '), 3) AS serie3
    FROM telva_fis.v_nota_saida_icms v
         WHERE :SAIDA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND v.registro_54 = 1
), entradas AS (
  SELECT v.id_nota_fiscal, v.numero_item, v.tipo_registro_54, v.cpf_cnpj, v.uf, v.especie, v.documento, v.cfop,
         v.cst_icms, v.codigo_produto, v.quantidade, v.total_item, v.valor_desconto, v.base_calculo_icms,
         v.base_calculo_icms_st, v.vlr_ipi_item, v.aliquota_icms, v.despesas_acessorias, v.valor_frete,
         rpad(replace(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), '-', ' '), 3) AS serie3
    FROM telva_fis.v_nota_entrada_icms v
         WHERE :ENTRADA = 'S' AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
           AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA)) AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G') AND v.registro_54 = 1
           AND (:REGISTRO_88_GRF = 0 OR v.registro_88_grf = 1)
), linhas AS (
  SELECT 'SAÍDA' AS origem, s.cpf_cnpj, s.uf, s.especie, s.serie3, s.documento, s.cfop,
         row_number() OVER (PARTITION BY s.id_nota_fiscal ORDER BY s.numero_item) AS item,
         s.cst_icms, s.codigo_produto, s.quantidade, s.total_item, COALESCE(s.valor_desconto, 0) AS extra,
         s.base_calculo_icms, COALESCE(s.base_calculo_icms_st, 0) AS base_st, s.vlr_ipi_item AS ipi, s.aliquota_icms
    FROM saidas s WHERE s.tipo_registro_54 = 'I'
  UNION ALL
  SELECT 'SAÍDA', s.cpf_cnpj, s.uf, s.especie, s.serie3, s.documento, max(s.cfop), 999, '0', NULL, 0, 0,
         sum(s.despesas_acessorias), 0, 0, 0, 0
    FROM saidas s WHERE s.tipo_registro_54 = 'I'
   GROUP BY s.id_nota_fiscal, s.cpf_cnpj, s.uf, s.especie, s.serie3, s.documento
  HAVING sum(COALESCE(s.despesas_acessorias, 0)) > 0
  UNION ALL
  SELECT 'SAÍDA', s.cpf_cnpj, s.uf, s.especie, s.serie3, s.documento, s.cfop, 997, s.cst_icms, ' ', s.quantidade,
         s.total_item, 0, s.base_calculo_icms, 0, 0, s.aliquota_icms
    FROM saidas s WHERE s.tipo_registro_54 = 'C'
  UNION ALL
  SELECT 'ENTRADA', e.cpf_cnpj, e.uf, e.especie, e.serie3, e.documento, e.cfop,
         row_number() OVER (PARTITION BY e.id_nota_fiscal ORDER BY e.numero_item),
         e.cst_icms, e.codigo_produto, e.quantidade, e.total_item, COALESCE(e.valor_desconto, 0),
         e.base_calculo_icms, COALESCE(e.base_calculo_icms_st, 0), e.vlr_ipi_item, e.aliquota_icms
    FROM entradas e WHERE e.tipo_registro_54 IN ('I', 'E', 'L', 'A')
  UNION ALL
  SELECT 'ENTRADA', e.cpf_cnpj, e.uf, e.especie, e.serie3, e.documento, max(e.cfop), 991, '0', NULL, 0, 0,
         sum(e.valor_frete), 0, 0, 0, 0
    FROM entradas e WHERE e.tipo_registro_54 IN ('I', 'E', 'A')
   GROUP BY e.id_nota_fiscal, e.cpf_cnpj, e.uf, e.especie, e.serie3, e.documento
  HAVING sum(COALESCE(e.valor_frete, 0)) > 0
  UNION ALL
  SELECT 'ENTRADA', e.cpf_cnpj, e.uf, e.especie, e.serie3, e.documento, max(e.cfop), 999, '0', NULL, 0, 0,
         sum(e.despesas_acessorias), 0, 0, 0, 0
    FROM entradas e WHERE e.tipo_registro_54 = 'I'
   GROUP BY e.id_nota_fiscal, e.cpf_cnpj, e.uf, e.especie, e.serie3, e.documento
  HAVING sum(COALESCE(e.despesas_acessorias, 0)) > 0
)
SELECT '54' AS campo01,
       telva_fis.sintegra_cnpj(l.cpf_cnpj, l.uf, '54', 'CAMPO02') AS campo02,
       CASE WHEN upper(COALESCE(l.especie, '')) = 'NFE' THEN '55' ELSE '01' END AS campo03,
       l.serie3 AS campo04,
       telva_fis.sintegra_numero(CAST(l.documento AS varchar)) AS campo05,
       CASE WHEN COALESCE(l.cfop, '') = '' THEN '0000' ELSE telva_fis.campo_digitos(trunc(CAST(l.cfop AS numeric)), 4, '54', 'CFOP') END AS campo06,
       CASE WHEN l.item > 990 THEN '   ' ELSE telva_fis.campo_digitos(COALESCE(CAST(NULLIF(telva.so_numero(l.cst_icms), '') AS numeric), 0), 3, '54', 'CST') END AS campo07,
       telva_fis.campo_digitos(l.item, 3, '54', 'NUMERO_ITEM') AS campo08,
       rpad(COALESCE(l.codigo_produto, ''), 14) AS campo09,
       telva_fis.sintegra_implicito(l.quantidade, 8, 3, '54', 'CAMPO10') AS campo10,
       telva_fis.sintegra_implicito(l.total_item, 10, 2, '54', 'CAMPO11') AS campo11,
       telva_fis.sintegra_implicito(l.extra, 10, 2, '54', 'CAMPO12') AS campo12,
       telva_fis.sintegra_implicito(COALESCE(l.base_calculo_icms, 0), 10, 2, '54', 'CAMPO13') AS campo13,
       telva_fis.sintegra_implicito(COALESCE(l.base_st, 0), 10, 2, '54', 'CAMPO14') AS campo14,
       telva_fis.sintegra_implicito(COALESCE(l.ipi, 0), 10, 2, '54', 'CAMPO15') AS campo15,
       telva_fis.sintegra_implicito(COALESCE(l.aliquota_icms, 0), 2, 2, '54', 'CAMPO16') AS campo16,
       l.origem
  FROM linhas l
 ORDER BY l.serie3, l.documento, l.item, l.cfop, l.codigo_produto
