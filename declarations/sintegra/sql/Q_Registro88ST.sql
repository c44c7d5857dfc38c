/*PRG# 9218*/
-- Record 88, subtype ST (Mato Grosso do Sul): cattle bought from rural producers.
SELECT DISTINCT '88' AS campo01, 'ST' AS campo02,
       telva_fis.sintegra_numero(CAST(v.documento AS varchar)) AS campo03,
       to_char(v.data_saida_entrada, 'YYYYMMDD') AS campo04,
       -- producer note, producer and product: the layout takes their first 7, 9 and 5 characters
       lpad(COALESCE(NULLIF(ltrim(left(telva.so_numero(COALESCE(nfp.numero_nota_fiscal_produtor, CAST(v.documento AS varchar))), 7), '0'), ''), '0'), 7, '0') AS campo05,
       CASE WHEN v.uf = 'EX' THEN '000000000' ELSE rpad(left(COALESCE(pr.inscricao_produtor, v.cpf_cnpj, ''), 9), 9) END AS campo06,
       CASE WHEN COALESCE(v.codigo_produto, '') = '' THEN '0000 ' ELSE lpad(left(v.codigo_produto, 5), 5, '0') END AS campo07,
       rpad(COALESCE(v.descricao, ''), 25) AS campo08,
       telva_fis.campo_digitos(trunc(COALESCE(v.quantidade, 0)), 8, '88ST', 'QUANTIDADE') AS campo09,
       telva_fis.sintegra_implicito(COALESCE(v.total_item, 0), 7, 2, '88-ST', 'CAMPO10') AS campo10,
       rpad(COALESCE(left(v.unidade_medida, 2), 'CB'), 2) AS campo11,
       telva_fis.sintegra_implicito(COALESCE(v.quantidade, 0), 7, 3, '88-ST', 'CAMPO12') AS campo12,
       '0000000' AS campo13,
       '000000000' AS campo14,
       telva_fis.sintegra_implicito(COALESCE(v.valor_icms, 0), 7, 2, '88-ST', 'CAMPO15') AS campo15,
       telva_fis.sintegra_implicito(COALESCE(v.valor_icms, 0), 6, 2, '88-ST', 'CAMPO16') AS campo16,
       v.data_saida_entrada, nfp.numero_nota_fiscal_produtor, v.quantidade
  FROM telva_fis.v_nota_entrada_icms v
  JOIN telva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = v.sequencial_nota_entrada AND ne.origem IN ('F', 'E')
  JOIN telva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = ne.id_ordem_compra_gado
  JOIN telva_pec.recebimento_gado rg ON rg.id_ordem_compra_gado = oc.id_ordem_compra_gado
  JOIN telva_pec.pesagem_gado pg ON pg.id_recebimento_gado = rg.id_recebimento_gado
  JOIN telva_pec.nota_fiscal_produtor nfp ON nfp.id_ordem_compra_gado = oc.id_ordem_compra_gado
                                         AND nfp.id_propriedade_rural = ne.id_propriedade_rural
  LEFT JOIN telva_pec.propriedade_rural pr ON pr.id_propriedade_rural = ne.id_propriedade_rural
 WHERE :ENTRADA = 'S' AND :REGISTRO_88_GRF = 1 AND (COALESCE(CAST(:UF AS varchar), '') = '' OR v.uf = :UF)
   AND v.data_saida_entrada BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:CODIGO_EMPRESA))
   AND v.registro_88st = 1
 ORDER BY 17, 18, 8, 6, 19
