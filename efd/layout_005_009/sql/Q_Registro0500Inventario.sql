/* The account that every H010 line names in COD_CTA: the number typed in the window
   (:codigo_conta_contabil, compared with CONTA as a text), else 246, as H010 writes it; the
   company's chart has it unless no account carries that number. Left out when the accounts of
   the goods of 0300 already list it. */
SELECT /*PRG# 8819*/ '0500' reg,
       to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
       lpad(COALESCE(c.grupo_contas, ''), 2, '0') cod_nat_cc,
       CASE WHEN pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(c.classificacao) AS integer) nivel,
       c.conta cod_cta,
       substr(regexp_replace(trim(telva.tira_acento(c.descricao)), ' +', ' ', 'g'), 1, 60) nome_cta
  FROM telva_fis.conta_contabil c
 WHERE c.codigo_conta_contabil = (SELECT min(x.codigo_conta_contabil) FROM telva_fis.conta_contabil x
                                   WHERE x.codigo_empresa = :codigo_empresa
                                     AND x.conta = COALESCE(CAST(:codigo_conta_contabil AS varchar), '246'))
   AND NOT EXISTS (SELECT 1
                     FROM telva_fis.efd009_bens_0300(:codigo_empresa, :data_inicial, :data_final) b
                     JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
                     JOIN telva_fis.conta_contabil a ON a.codigo_conta_contabil = cat.codigo_conta_aquisicao
                    WHERE a.classificacao = c.conta)
