/* The numbers of a 1700 range that were cancelled or denied (contingency NF-e of C100) or voided
   (NF-e and CT-e ranges of the companies of the file created in the period), per range end. */
WITH faixas AS (
  SELECT n.documento inicio, n.documento fim
    FROM telva_nfe.nota_fiscal n
   WHERE n.registro_efd = 'C100'
     AND n.codigo_forma_emissao IN (2, 5)
     AND n.situacao_nfe IN ('C', 'G')
     AND n.codigo_empresa IN (
#include empresas_do_arquivo
                          )
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND CASE WHEN n.tipo_documento = 0 THEN greatest(COALESCE(n.data_saida_entrada, n.data_emissao), n.data_emissao)
              ELSE n.data_emissao END < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
  SELECT i.numero_inicial, i.numero_final
    FROM telva_mat.inutilizacao_nfe i
   WHERE i.codigo_empresa IN (
#include empresas_do_arquivo
                          )
     AND i.data_criacao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_criacao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
  SELECT CAST(telva.so_numero(i.numero) AS numeric), CAST(telva.so_numero(i.numero) AS numeric)
    FROM telva_fis.inutilizacao_cte i
   WHERE i.codigo_empresa IN (
#include empresas_do_arquivo
                          )
     AND i.data_criacao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_criacao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
     AND NULLIF(telva.so_numero(i.numero), '') IS NOT NULL
)
SELECT /*PRG# 8819*/ '1710' reg,
       CAST(min(f.inicio) AS varchar) num_doc_ini,
       CAST(f.fim AS varchar) num_doc_fin
  FROM faixas f
 WHERE f.inicio >= CAST(:num_doc_ini AS numeric)
   AND f.fim <= CAST(:num_doc_fim AS numeric)
 GROUP BY f.fim
 ORDER BY min(f.inicio)
