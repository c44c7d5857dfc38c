/*PRG# 9222*/
-- Record 88, subtype C (GRF): the items of the GRF entry notes.
SELECT '88' AS tipo, 'C' AS subtipo,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.cpf_cnpj), ''), 14, '88C', 'CNPJ_CPF', ' ', true) AS cnpj_cpf,
       telva_fis.campo_numero_texto(COALESCE(v.modelo, ''), 2, '88C', 'MODELO') AS modelo,
       telva_fis.campo_numero_texto(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), 3, '88C', 'SERIE', ' ', true) AS serie,
       -- the number: the layout takes the last 6 characters of a longer one
       lpad(COALESCE(NULLIF(ltrim(right(CAST(v.documento AS varchar), 6), '0'), ''), '0'), 6, '0') AS numero,
       telva_fis.campo_numero_texto(COALESCE(NULLIF(v.cfop, ''), '0'), 4, '88C', 'CFOP') AS cfop,
       telva_fis.campo_digitos(row_number() OVER (PARTITION BY v.id_nota_fiscal ORDER BY v.numero_item), 3, '88C', 'NUMERO_ITEM') AS numero_item,
       rpad(COALESCE(v.codigo_produto, ''), 14) AS codigo_produto,
       telva_fis.sintegra_implicito(COALESCE(v.quantidade, 0), 8, 3, '88C', 'QUANTIDADE') AS quantidade,
       telva_fis.sintegra_implicito(CASE WHEN v.cfop LIKE '1%' THEN 0 ELSE COALESCE(v.base_calculo_icms_st, 0) END, 10, 2, '88C', 'BC_ST_ORIGEM') AS bc_st_origem,
       telva_fis.sintegra_implicito(CASE WHEN v.cfop LIKE '1%' THEN 0 ELSE COALESCE(v.valor_icms_st, 0) END, 10, 2, '88C', 'ICMS_ST') AS icms_st,
       repeat('0', 12) AS icms_st_complementar,
       repeat('0', 12) AS bc_retencao,
       repeat('0', 12) AS parcela_imposto_retido,
       rpad('', 6) AS brancos
  FROM telva_fis.v_nota_entrada_icms v
 WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:codigo_empresa))
   AND v.registro_88_grf = 1 AND v.uf_empresa = 'SP'
   AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
   AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 3, 5, 6, 7, 8
