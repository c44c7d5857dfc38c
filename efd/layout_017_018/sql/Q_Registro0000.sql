/* The informant of the file: the settlement, its company, the postal code of the company and city
   (inner joins, as the 0100 query of the exercise check), then the settlement options that the
   later blocks read from this row. */
SELECT /*PRG# 8819*/ '0000' reg,
       CASE WHEN api.data_inicial >= DATE '2024-01-01' AND CAST(:leiaute AS varchar) <> '017' THEN '018' ELSE '017' END cod_ver,
       CAST(:codigo_finalidade AS integer) cod_fin,
       to_char(api.data_inicial, 'DDMMYYYY') dt_ini,
       to_char(api.data_final, 'DDMMYYYY') dt_fin,
       substr(emp.razao_social, 1, 100) nome,
       CASE WHEN emp.tipo_pessoa = 'J' THEN regexp_replace(emp.cgc, '[^0-9]', '', 'g') ELSE ' ' END cnpj,
       CASE WHEN emp.tipo_pessoa = 'F' THEN regexp_replace(emp.cgc, '[^0-9]', '', 'g') ELSE ' ' END cpf,
       emp.uf uf,
       regexp_replace(COALESCE(emp.inscricao_estadual, ''), '[^0-9]', '', 'g') ie,
       lpad(CAST(cid.codigo_municipio_ibge AS varchar), 7, '0') cod_mun,
       COALESCE(NULLIF(emp.inscricao_municipal, ''), ' ') im,
       ' ' suframa,
       COALESCE(NULLIF(emp.perfil_efd, ''), 'B') ind_perfil,
       CASE WHEN COALESCE(api.atividade_preponderante, 0) <> 0 THEN '1' ELSE '0' END ind_ativ,
       api.gera_bloco_1400 gera_bloco_1400,
       COALESCE(api.gera_bloco_k, 0) gera_bloco_k,
       COALESCE(api.tipo_doc_bloco_k, 0) tipo_doc_bloco_k,
       COALESCE(api.bloco_k_completo, 0) bloco_k_completo,
       COALESCE(api.gera_registro_c197, 0) gera_registro_c197,
       COALESCE(api.saida_credito_registro_e110, 0) saida_credito_registro_e110,
       COALESCE(api.saida_registro_e111, 0) saida_registro_e111,
       COALESCE(api.devolucao_saida_debito_e110, 0) devolucao_saida_debito_e110,
       COALESCE(api.devolucao_saida_credito_e110, 0) devolucao_saida_credito_e110,
       COALESCE(api.devolucao_saida_e111, 0) devolucao_saida_e111,
       CASE COALESCE(api.bloco_k_completo, 0) WHEN 2 THEN '0' WHEN 0 THEN '1' ELSE '2' END ind_tp_leiaute
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
  JOIN telva_fin.cep cep ON cep.cep = emp.cep
  JOIN telva_fin.cidade cid ON cid.id_cidade = cep.id_cidade
 WHERE api.id_apuracao_icms = :id_apuracao_icms
