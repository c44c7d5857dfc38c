/* The acquisition accounts of the categories of the goods that 0300 lists (the company's CIAP
   goods with movement in the period and the goods they are aggregated to), ordered by
   classification. */
SELECT DISTINCT /*PRG# 8819*/ '0500' reg,
       to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
       lpad(COALESCE(c.grupo_contas, ''), 2, '0') cod_nat_cc,
       CASE WHEN pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(c.classificacao) AS integer) nivel,
       c.classificacao cod_cta,
       substr(regexp_replace(trim(telva.tira_acento(c.descricao)), ' +', ' ', 'g'), 1, 60) nome_cta
  FROM telva_fis.efd009_bens_0300(:codigo_empresa, :data_inicial, :data_final) b
  JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
  JOIN telva_fis.conta_contabil c ON c.codigo_conta_contabil = cat.codigo_conta_aquisicao
 ORDER BY 6
