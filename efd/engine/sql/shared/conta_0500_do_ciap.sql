-- Account a.cod_cta is none of the CIAP accounts that 0500 lists already (:tem_ciap): the
-- acquisition accounts of the categories of the consolidated companies' goods with instalments
-- in the period, in use or written off since its start.
 WHERE NOT EXISTS (SELECT 1
                     FROM telva_fis.bem b
                     JOIN telva_fis.categoria_bem cat ON cat.id_categoria_bem = b.id_categoria_bem
                     JOIN telva_fis.conta_contabil k ON k.codigo_conta_contabil = cat.codigo_conta_aquisicao
                    WHERE k.classificacao = a.cod_cta
                      AND CAST(:tem_ciap AS integer) = 1
                      AND b.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
                      AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
                      AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap m
                                   WHERE m.id_bem = b.id_bem
                                     AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                                     AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
