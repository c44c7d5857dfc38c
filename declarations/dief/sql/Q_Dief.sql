-- The parameters of the latest principal settlement of the company group that generated a DIEF.
WITH emp AS (SELECT cgc, inscricao_estadual FROM telva_fis.empresa WHERE codigo_empresa = :codigo_empresa)
SELECT a.id_apuracao_icms, a.tipo_declaracao_dief, a.tipo_tributacao_imposto_dief, a.forma_tributacao_imposto_dief,
       a.tipo_contribuinte_dief, a.troca_municipio_dief, a.nome_contador_dief, a.cpf_contador_dief, a.crc_contador_dief,
       a.email_contador_dief, a.telefone_contador_dief, a.uf_contador_dief, a.gera_dados_ano_anterior
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  CROSS JOIN emp
 WHERE trim(e.cgc) = trim(emp.cgc) AND trim(e.inscricao_estadual) = trim(emp.inscricao_estadual)
   AND a.tipo = 'P' AND a.usuario_geracao_dief IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM telva_fis.relacionamento_apuracao_icms r WHERE r.id_apuracao_icms_parcial = a.id_apuracao_icms)
 ORDER BY a.id_apuracao_icms DESC
 LIMIT 1
