/* The active cost objects of the CIAP goods with movement in the period, ordered by code. */
SELECT DISTINCT /*PRG# 8819*/ '0600' reg,
       to_char(COALESCE(o.data_criacao, CAST(:data_final AS timestamp)), 'DDMMYYYY') dt_alt,
       substr(o.codigo, 1, 60) cod_ccus,
       substr(trim(o.descricao), 1, 60) ccus
  FROM telva_fis.bem b
  JOIN telva_ger.objeto_custo o ON o.id_objeto_custo = b.id_objeto_custo AND o.ativo = 1
 WHERE b.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
   AND (b.data_baixa IS NULL OR b.data_baixa >= date_trunc('day', CAST(:data_inicial AS timestamp)))
   AND EXISTS (SELECT 1 FROM telva_fis.conta_corrente_ciap m
                WHERE m.id_bem = b.id_bem
                  AND m.data_movimento >= date_trunc('day', CAST(:data_inicial AS timestamp))
                  AND m.data_movimento < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
 ORDER BY 3
