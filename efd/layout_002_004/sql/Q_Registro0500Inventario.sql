/* The account 246 that every H010 line names (layout 004), unless the acquisition accounts of
   the CIAP goods already list it: as the chart of the file's companies numbers it (CONTA), and
   where the chart has no account 246, as the analytical asset account of the stock of goods,
   dated by the period's first day, so that H010 names an account that 0500 lists. */
WITH conta AS (
  SELECT to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
         lpad(COALESCE(c.grupo_contas, ''), 2, '0') cod_nat_cc,
         CASE WHEN pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
         CAST(pkg_conta_contabil.nivel(c.classificacao) AS integer) nivel,
         substr(regexp_replace(trim(telva.tira_acento(c.descricao)), ' +', ' ', 'g'), 1, 60) nome_cta
    FROM telva_fis.conta_contabil c
   WHERE c.codigo_conta_contabil = (SELECT min(x.codigo_conta_contabil) FROM telva_fis.conta_contabil x
                                     WHERE x.conta = '246'
                                       AND x.codigo_empresa IN (SELECT k.numero FROM telva.clausula_in k WHERE k.chave = 1))
  UNION ALL
  SELECT to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY'), '01', 'A', 1, 'ESTOQUE DE MERCADORIAS'
   WHERE NOT EXISTS (SELECT 1 FROM telva_fis.conta_contabil x
                      WHERE x.conta = '246'
                        AND x.codigo_empresa IN (SELECT k.numero FROM telva.clausula_in k WHERE k.chave = 1))
)
SELECT /*PRG# 8819*/ '0500' reg, c.dt_alt, c.cod_nat_cc, c.ind_cta, c.nivel, '246' cod_cta, c.nome_cta
  FROM conta c
 WHERE NOT EXISTS (SELECT 1
                     FROM telva_fis.efd002_004_bens_ciap(:data_inicial, :data_final) b
                     JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
                     JOIN telva_fis.conta_contabil a ON a.codigo_conta_contabil = cat.codigo_conta_aquisicao
                    WHERE a.classificacao = '246')
