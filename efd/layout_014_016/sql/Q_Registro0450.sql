/* One text per document of the period whose register names it (entries by entry date, exits by
   issue date and not of model 65), not cancelled, coded by the last six digits of the document
   key: the C100 documents with items, whose C110 carries the observation, and the C500, D100 and
   D500 documents whose COD_INF is that code (the exit bills that C600 and D600 consolidate name
   none). A text blank once its line breaks are blanks is no observation. An exit without
   observation that refers to a fiscal coupon has the text of the C110 its C114 lines stand under. */
SELECT DISTINCT /*PRG# 8819*/ '0450' reg,
       lpad(right(CAST(n.id_nota_fiscal AS varchar), 6), 6, '0') cod_inf,
       substr(trim(n.observacoes), 1, 247) txt
  FROM telva_nfe.nota_fiscal n
  LEFT JOIN telva_fis.empresa em ON em.codigo_empresa = n.codigo_empresa
 WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
   AND n.situacao <> 'D'
   AND telva_fis.efd_observacao_com_texto(n.observacoes)
   AND n.registro_efd IN ('C100', 'C500', 'D100', 'D500')
   -- D100 leaves out the documents of a company without a known postal code
   AND (n.registro_efd <> 'D100' OR telva_fis.efd_cep_com_cidade(em.cep))
   AND pkg_apuracao_icms.documento_valido(n.situacao_nfe, n.cod_sit)
   AND ((n.tipo_documento = 0 AND n.data_saida_entrada >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND n.data_saida_entrada < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
        OR (n.tipo_documento = 1 AND n.modelo <> '65' AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp)) AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'))
   AND CASE WHEN n.registro_efd = 'C100'
            THEN EXISTS (SELECT 1 FROM telva_nfe.item_nota i WHERE i.id_nota_fiscal = n.id_nota_fiscal)
            ELSE trim(CAST(n.cod_obs AS varchar)) = lpad(right(CAST(n.id_nota_fiscal AS varchar), 6), 6, '0')
                 AND NOT telva_fis.efd_conta_consolidada(n.tipo_documento, n.registro_efd,
                                                         COALESCE(NULLIF(em.perfil_efd, ''), 'B'), n.modelo) END
UNION
SELECT '0450', c.cod_inf, c.txt
  FROM (WITH notas AS (SELECT n.id_nota_fiscal
                         FROM telva_nfe.nota_fiscal n
                        WHERE n.codigo_empresa IN (SELECT telva_fis.efd_empresas_leiaute(:codigo_empresa, CAST(:leiaute AS varchar)))
                          AND n.registro_efd = 'C100'
                          AND n.tipo_documento = 1
                          AND n.data_emissao >= date_trunc('day', CAST(:data_inicial AS timestamp))
                          AND n.data_emissao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day')
#include c110_cupom_sem_observacao
       ) c
 ORDER BY 2
