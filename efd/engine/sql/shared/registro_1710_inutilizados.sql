-- The NF-e and CT-e number ranges the file's companies voided in the period, as the last selections
-- (inicio, fim) of the query's faixas; then 1710 from faixas: the ranges wholly inside the 1700
-- range, per end.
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
