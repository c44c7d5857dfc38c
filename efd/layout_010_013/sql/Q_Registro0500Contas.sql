/* The accounts the later blocks name in COD_CTA, each once, unless the CIAP accounts already list
   them (:tem_ciap): the inventory's account of H010 (the account typed in the window, else 246)
   when block H has an inventory (:tem_inventario); from layout 012 the item accounts of the
   period's C100 (C170), D100 and D500 documents. Each with the company's account of that
   classification, else of that number; a code the chart lacks is listed by itself, as an analytic
   account of the group "other". Ordered by code. */
WITH contas AS (
  SELECT COALESCE(CAST(:codigo_conta_contabil AS varchar), '246') cod_cta
   WHERE CAST(:tem_inventario AS integer) = 1
  UNION
  SELECT c.cod_cta
    FROM telva_fis.efd_contas_itens_010_013(CAST(:codigo_empresa AS integer), CAST(:data_inicial AS timestamp),
                                            CAST(:data_final AS timestamp)) c
   WHERE CAST(:leiaute AS varchar) >= '012'
)
SELECT /*PRG# 8819*/ '0500' reg,
       to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
       CASE WHEN c.codigo_conta_contabil IS NULL THEN '09' ELSE c.grupo_contas END cod_nat_cc,
       CASE WHEN c.codigo_conta_contabil IS NULL
              OR pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(COALESCE(c.classificacao, a.cod_cta)) AS integer) nivel,
       a.cod_cta,
       COALESCE(NULLIF(substr(regexp_replace(trim(substr(telva.tira_acento(c.descricao), 1, 60)), ' +', ' ', 'g'), 1, 60), ''),
                substr(a.cod_cta, 1, 60)) nome_cta
  FROM contas a
  LEFT JOIN LATERAL (SELECT x.*
                       FROM telva_fis.conta_contabil x
                      WHERE x.codigo_empresa = :codigo_empresa
                        AND (x.classificacao = a.cod_cta OR x.conta = a.cod_cta)
                      ORDER BY CASE WHEN x.classificacao = a.cod_cta THEN 0 ELSE 1 END, x.codigo_conta_contabil
                      LIMIT 1) c ON true
 WHERE NULLIF(a.cod_cta, '') IS NOT NULL
   AND NOT EXISTS (SELECT 1
                     FROM telva_fis.bem b
                     JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
                     JOIN telva_fis.conta_contabil k ON k.codigo_conta_contabil = cat.codigo_conta_aquisicao
                    WHERE CAST(:tem_ciap AS integer) = 1
                      AND k.classificacao = a.cod_cta
                      AND b.codigo_empresa = :codigo_empresa
                      AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap m
                                   WHERE m.id_bem = b.id_bem
                                     AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                                     AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
 ORDER BY a.cod_cta
