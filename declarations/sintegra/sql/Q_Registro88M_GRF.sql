/*PRG# 9226*/
-- Record 88, subtype M (GRF): the period without GRF items; the head office CNPJ when the
-- period has no GRF entry at all. Its fields make 124 characters, two fewer than the other
-- lines.
SELECT '88' AS tipo, 'M' AS subtipo,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(COALESCE(
         (SELECT max(v.cnpj_empresa) FROM telva_fis.v_nota_entrada_icms v
           WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:codigo_empresa))
             AND v.uf_empresa = 'SP' AND v.registro_88_grf = 1
             AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final),
         e.cgc)), ''), 14, '88M', 'CNPJ_CPF', ' ', true) AS cnpj_cpf,
       'Sem Movimento de Entradas/Saídas' AS mensagem,
       rpad('', 75) AS brancos
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = telva_fis.empresa_matriz_declaracao(:codigo_empresa)
