/* The account 246 that every H010 line names in COD_CTA, as the company's chart numbers it
   (CONTA); no line when the chart has no such account, or when the CIAP accounts of the period
   already list it. */
SELECT /*PRG# 8819*/ '0500' reg,
       to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
       c.grupo_contas cod_nat_cc,
       CASE WHEN pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(c.classificacao) AS integer) nivel,
       c.conta cod_cta,
       substr(regexp_replace(trim(substr(telva.tira_acento(c.descricao), 1, 60)), ' +', ' ', 'g'), 1, 60) nome_cta
  FROM telva_fis.conta_contabil c
 WHERE c.codigo_conta_contabil = (SELECT min(x.codigo_conta_contabil) FROM telva_fis.conta_contabil x
                                   WHERE x.codigo_empresa = :codigo_empresa AND x.conta = '246')
   AND NOT EXISTS (SELECT 1
                     FROM telva_fis.bem b
                     JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
                     JOIN telva_fis.conta_contabil a ON a.codigo_conta_contabil = cat.codigo_conta_aquisicao
                    WHERE b.codigo_empresa = :codigo_empresa
                      AND a.classificacao = c.conta
                      AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap m
                                   WHERE m.id_bem = b.id_bem
                                     AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                                     AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
