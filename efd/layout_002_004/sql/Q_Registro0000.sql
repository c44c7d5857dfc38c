/* The informant: the connection's current company, its postal code and that code's city (inner
   joins: without them no row). The period is the window's. */
SELECT /*PRG# 8819*/ '0000' reg,
       CAST(:leiaute AS varchar) cod_ver,
       CAST(CAST(:codigo_finalidade AS integer) AS varchar) cod_fin,
       to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_fin,
       substr(emp.razao_social, 1, 100) nome,
       CASE WHEN emp.tipo_pessoa = 'J' THEN trim(translate(emp.cgc, '.-/', '')) END cnpj,
       CASE WHEN emp.tipo_pessoa = 'F' THEN trim(translate(emp.cgc, '.-/', '')) END cpf,
       emp.uf uf,
       trim(translate(emp.inscricao_estadual, '.-/', '')) ie,
       lpad(CAST(cid.codigo_municipio_ibge AS varchar), 7, '0') cod_mun,
       emp.inscricao_municipal im,
       CAST(NULL AS varchar) suframa,
       -- Layout 002 declares profile B whatever the company's; its blocks C and D follow it.
       CASE WHEN CAST(:leiaute AS varchar) = '002' THEN 'B' ELSE COALESCE(NULLIF(emp.perfil_efd, ''), 'B') END ind_perfil,
       '0' ind_ativ
  FROM telva_fis.empresa emp
  JOIN telva_fin.cep cep ON cep.cep = emp.cep
  JOIN telva_fin.cidade cid ON cid.id_cidade = cep.id_cidade
 WHERE emp.codigo_empresa = :codigo_empresa
