/* The accounts that the later registers name in COD_CTA: the inventory's account of H010 (the
   account typed in the window, else 246) when block H has an inventory (:tem_inventario); the
   item accounts of the C100 items that C170 writes, the account each D100 document of the period
   writes (the greatest of its items') and those of the D500 documents (exits by issue date, not
   those D600 consolidates; entries by the date their register takes), of the layout's companies;
   each once, unless the CIAP accounts already list it (:tem_ciap). Each with the highest account
   of the company's chart under that classification (the inventory's account also by its number);
   a code the chart lacks is listed by itself, as an analytic account of the group "other".
   Ordered by code. */
WITH empresas AS (
  SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)) codigo_empresa
), documentos AS (
  -- the items of C100 that C170 writes, as the run staged them
  SELECT DISTINCT d.cod_cta_item cod_cta
    FROM telva_nfe.temp_efd014_itens_bloco0 d
   WHERE d.registro_efd = 'C100' AND d.escrito
     AND d.cod_cta_item IS NOT NULL
  UNION
  -- the accounts D100 and D500 write: D100 the greatest of its items' per document, D500 each
  -- of its items' (the exit bills D600 consolidates name none)
  SELECT trim(x.cod_cta)
    FROM (SELECT CASE WHEN v.registro_efd = 'D100' THEN max(v.cod_cta_item) END d100, array_agg(DISTINCT v.cod_cta_item) d500,
                 v.registro_efd
            FROM (SELECT v.id_nota_fiscal, v.registro_efd, v.cod_cta_item, v.tipo_documento, v.ind_perfil, v.modelo,
                         v.cod_sit, v.data_emissao
                    FROM telva_fis.v_nota_saida_icms v
                   WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
                     AND v.registro_efd IN ('D100', 'D500')
                     AND v.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
                     AND v.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
                     AND NOT telva_fis.efd_conta_consolidada(v.tipo_documento, v.registro_efd, v.ind_perfil, v.modelo)
                  UNION ALL
                  SELECT v.id_nota_fiscal, v.registro_efd, v.cod_cta_item, v.tipo_documento, v.ind_perfil, v.modelo,
                         v.cod_sit, v.data_emissao
                    FROM telva_fis.v_nota_entrada_icms v
                   WHERE v.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
                     AND v.registro_efd IN ('D100', 'D500')
                     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
                         >= date_trunc('day', CAST(:data_inicial AS timestamp))
                     AND greatest(COALESCE(v.data_saida_entrada, v.data_emissao), v.data_emissao)
                         < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day') v
           WHERE v.cod_sit NOT IN ('02', '03', '04', '05')
           GROUP BY v.id_nota_fiscal, v.registro_efd) g
   CROSS JOIN LATERAL unnest(CASE WHEN g.registro_efd = 'D100' THEN ARRAY[g.d100] ELSE g.d500 END) x(cod_cta)
   WHERE NULLIF(trim(x.cod_cta), '') IS NOT NULL
), inventario AS (
  SELECT COALESCE(CAST(:codigo_conta_contabil AS varchar), '246') cod_cta
   WHERE CAST(:tem_inventario AS integer) = 1
), contas AS (
  SELECT d.cod_cta, false do_inventario FROM documentos d
   WHERE d.cod_cta NOT IN (SELECT cod_cta FROM inventario)
  UNION ALL
  SELECT i.cod_cta, true FROM inventario i
)
SELECT /*PRG# 8819*/ '0500' reg,
       to_char(COALESCE(c.data_criacao, LOCALTIMESTAMP(0)), 'DDMMYYYY') dt_alt,
       CASE WHEN c.codigo_conta_contabil IS NULL THEN '09' ELSE lpad(COALESCE(c.grupo_contas, ''), 2, '0') END cod_nat_cc,
       CASE WHEN c.codigo_conta_contabil IS NULL
              OR pkg_conta_contabil.possui_filhos(c.codigo_empresa, c.classificacao) = 0 THEN 'A' ELSE 'S' END ind_cta,
       CAST(pkg_conta_contabil.nivel(COALESCE(c.classificacao, a.cod_cta)) AS integer) nivel,
       a.cod_cta,
       COALESCE(NULLIF(substr(regexp_replace(trim(telva.tira_acento(c.descricao)), ' +', ' ', 'g'), 1, 60), ''),
                substr(a.cod_cta, 1, 60)) nome_cta
  FROM contas a
  LEFT JOIN LATERAL (SELECT x.*
                       FROM telva_fis.conta_contabil x
                      WHERE (x.classificacao = a.cod_cta OR (a.do_inventario AND x.conta = a.cod_cta))
                        AND x.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
                      ORDER BY CASE WHEN x.classificacao = a.cod_cta THEN 0 ELSE 1 END, x.conta DESC,
                               x.codigo_conta_contabil DESC
                      LIMIT 1) c ON true
 WHERE NOT EXISTS (SELECT 1
                     FROM telva_fis.bem b
                     JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
                     JOIN telva_fis.conta_contabil k ON k.codigo_conta_contabil = cat.codigo_conta_aquisicao
                    WHERE k.classificacao = a.cod_cta
                      AND CAST(:tem_ciap AS integer) = 1
                      AND b.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
                      AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
                      AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap m
                                   WHERE m.id_bem = b.id_bem
                                     AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                                     AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
 ORDER BY a.cod_cta
