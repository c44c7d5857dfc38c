/* The numbers of a 1700 range that were cancelled or denied (the company's contingency NF-e of
   C100 of the period, as 1700 takes them) or voided (NF-e and CT-e ranges of the company created
   in the period, of any series; layouts 005 and 006 read the CT-e ranges of the materials
   module, 007 the numbers of the fiscal module): those wholly inside the range, per end. */
WITH faixas AS (
  SELECT n.documento inicio,
         telva_nfe.sequencia_contingencia(CAST(:data_inicial AS timestamp), CAST(:data_final AS timestamp),
                                          n.documento, n.codigo_empresa, n.serie, n.id_param_nfe_contingencia) fim
    FROM telva_nfe.nota_fiscal n
   WHERE n.codigo_empresa = :codigo_empresa
     AND n.registro_efd = 'C100'
     AND n.codigo_forma_emissao IN (2, 5)
     AND n.situacao_nfe IN ('C', 'G')
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
  SELECT i.numero_inicial, i.numero_final
    FROM telva_mat.inutilizacao_nfe i
   WHERE i.codigo_empresa = :codigo_empresa
     AND i.data_criacao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_criacao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
  SELECT i.numero_inicial, i.numero_final
    FROM telva_mat.inutilizacao_cte i
   WHERE CAST(:leiaute AS varchar) < '007'
     AND i.codigo_empresa = :codigo_empresa
     AND i.data_criacao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_criacao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
  SELECT CAST(telva.so_numero(i.numero) AS numeric), CAST(telva.so_numero(i.numero) AS numeric)
    FROM telva_fis.inutilizacao_cte i
   WHERE CAST(:leiaute AS varchar) >= '007'
     AND i.codigo_empresa = :codigo_empresa
     AND i.data_criacao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_criacao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND NULLIF(telva.so_numero(i.numero), '') IS NOT NULL
)
SELECT /*PRG# 8819*/ '1710' reg,
       min(f.inicio) num_doc_ini,
       f.fim num_doc_fin
  FROM faixas f
 WHERE f.inicio >= CAST(:num_doc_ini AS numeric)
   AND f.fim <= CAST(:num_doc_fim AS numeric)
 GROUP BY f.fim
