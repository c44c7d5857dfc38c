/* The acquisition accounts of the categories of the company's goods with CIAP instalments dated
   in the period, each once, ordered by classification. DT_ALT is the account's creation date,
   empty when it has none. */
SELECT DISTINCT /*PRG# 8819*/ '0500' reg,
       COALESCE(to_char(c.data_criacao, 'DDMMYYYY'), ' ') dt_alt,
       c.grupo_contas cod_nat_cc,
       CASE WHEN pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(c.classificacao) AS integer) nivel,
       c.classificacao cod_cta,
       substr(regexp_replace(trim(substr(telva.tira_acento(c.descricao), 1, 60)), ' +', ' ', 'g'), 1, 60) nome_cta
  FROM telva_fis.bem b
  JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
  JOIN telva_fis.conta_contabil c ON c.codigo_conta_contabil = cat.codigo_conta_aquisicao
 WHERE b.codigo_empresa = :codigo_empresa
   AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap m
                WHERE m.id_bem = b.id_bem
                  AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                  AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
 ORDER BY 6
