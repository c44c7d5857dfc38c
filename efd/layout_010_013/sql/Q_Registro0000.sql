/* The informant of the file: the settlement, its company, the postal code of the company and its
   city (inner joins: without them there is no row and no 0000 line), then the settlement options
   the later blocks read from this row (each 0 when absent). Layouts 005 to 009 read it too; 005
   and 006 always write IND_ATIV "0". */
SELECT /*PRG# 8819*/ '0000' reg,
       CAST(:leiaute AS varchar) cod_ver,
       CAST(:codigo_finalidade AS integer) cod_fin,
       to_char(api.data_inicial, 'DDMMYYYY') dt_ini,
       to_char(api.data_final, 'DDMMYYYY') dt_fin,
       substr(emp.razao_social, 1, 100) nome,
       CASE WHEN emp.tipo_pessoa = 'J' THEN trim(translate(emp.cgc, '.-/', '')) ELSE ' ' END cnpj,
       CASE WHEN emp.tipo_pessoa = 'F' THEN trim(translate(emp.cgc, '.-/', '')) ELSE ' ' END cpf,
       emp.uf uf,
       COALESCE(NULLIF(trim(translate(emp.inscricao_estadual, '.-/', '')), ''), ' ') ie,
       COALESCE(telva_fis.efd_mascara(cid.codigo_municipio_ibge, 'FM0000000', 9999999.5), ' ') cod_mun,
       COALESCE(NULLIF(emp.inscricao_municipal, ''), ' ') im,
       ' ' suframa,
       COALESCE(NULLIF(emp.perfil_efd, ''), 'B') ind_perfil,
       CASE WHEN CAST(:leiaute AS varchar) NOT IN ('005', '006') AND COALESCE(api.atividade_preponderante, 0) <> 0
            THEN '1' ELSE '0' END ind_ativ,
       COALESCE(api.gera_bloco_1400, 0) gera_bloco_1400,
       COALESCE(api.gera_bloco_k, 0) gera_bloco_k,
       COALESCE(api.tipo_doc_bloco_k, 0) tipo_doc_bloco_k,
       COALESCE(api.bloco_k_completo, 0) bloco_k_completo
  FROM telva_fis.apuracao_icms api
  JOIN telva_fis.empresa emp ON emp.codigo_empresa = api.codigo_empresa
  JOIN telva_fin.cep cep ON cep.cep = emp.cep
  JOIN telva_fin.cidade cid ON cid.id_cidade = cep.id_cidade
 WHERE api.id_apuracao_icms = :id_apuracao_icms
