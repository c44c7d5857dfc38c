/*PRG# 9223*/
-- Record 88, subtype D (GRF): one line per item of the GRF entry notes.
SELECT '88' AS tipo, 'D' AS subtipo,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.cpf_cnpj), ''), 14, '88D', 'CNPJ_CPF', ' ', true) AS cnpj_cpf,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.rg_inscricao), ''), 14, '88D', 'IE', ' ', true) AS ie,
       rpad(COALESCE(v.uf, ''), 2) AS uf,
       telva_fis.campo_numero_texto(COALESCE(v.modelo, ''), 2, '88D', 'MODELO') AS modelo,
       telva_fis.campo_numero_texto(COALESCE(NULLIF(telva.so_numero(v.serie), ''), '1'), 3, '88D', 'SERIE', ' ', true) AS serie,
       -- the number: the layout takes the last 6 characters of a longer one
       lpad(COALESCE(NULLIF(ltrim(right(CAST(v.documento AS varchar), 6), '0'), ''), '0'), 6, '0') AS numero,
       'P' AS emitente,
       to_char(v.data_saida_entrada, 'YYYYMMDD') AS data_emissao,
       to_char(v.data_saida_entrada, 'YYYYMMDD') AS data_entrada,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.cpf_cnpj), ''), 14, '88D', 'CNPJ_CPF_ENTRADA', ' ', true) AS cnpj_cpf_entrada,
       rpad(COALESCE(v.uf, ''), 2) AS uf_entrada,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.rg_inscricao), ''), 14, '88D', 'IE_ENTRADA', ' ', true) AS ie_entrada,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.cnpj_empresa), ''), 14, '88D', 'CNPJ_CPF_REC', ' ', true) AS cnpj_cpf_rec,
       rpad(COALESCE(v.uf_empresa, ''), 2) AS uf_rec,
       telva_fis.campo_numero_texto(COALESCE(telva.so_numero(v.inscricao_empresa), ''), 14, '88D', 'IE_REC', ' ', true) AS ie_rec,
       rpad('', 5) AS brancos
  FROM telva_fis.v_nota_entrada_icms v
 WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM telva_fis.empresas_declaracao(:codigo_empresa))
   AND v.registro_88_grf = 1 AND v.uf_empresa = 'SP'
   AND v.data_saida_entrada BETWEEN :data_inicial AND :data_final
   AND COALESCE(v.situacao_nfe, 'A') NOT IN ('C', 'G')
 ORDER BY 3, 4, 5, 6, 7, 8, 9, 10
