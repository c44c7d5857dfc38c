/* The numbers of a 1700 range that were cancelled or denied (contingency NF-e of C100: entries of
   the companies of the same CNPJ, in layout 017 of the same CNPJ and state registration; exits of
   the companies of the file) or voided (NF-e and CT-e ranges of the companies of the file created
   in the period), per range end. */
WITH faixas AS (
  SELECT n.documento inicio, n.documento fim
    FROM telva_nfe.nota_fiscal n
    JOIN telva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    JOIN telva_fis.empresa c ON c.codigo_empresa = :codigo_empresa
   WHERE n.registro_efd = 'C100'
     AND n.codigo_forma_emissao IN (2, 5)
     AND n.situacao_nfe IN ('C', 'G')
     AND ((n.tipo_documento = 0 AND trim(e.cgc) = trim(c.cgc)
           AND (CAST(:leiaute AS varchar) <> '017' OR trim(e.inscricao_estadual) = trim(c.inscricao_estadual)))
          OR (n.tipo_documento = 1
              AND n.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))))
  UNION ALL
  SELECT i.numero_inicial, i.numero_final
    FROM telva_mat.inutilizacao_nfe i
   WHERE i.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
     AND i.data_criacao >= date_trunc('day', CAST(:data_inicial AS timestamp))
     AND i.data_criacao < date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day'
  UNION ALL
  SELECT CAST(telva.so_numero(i.numero) AS numeric), CAST(telva.so_numero(i.numero) AS numeric)
    FROM telva_fis.inutilizacao_cte i
   WHERE i.codigo_empresa IN (SELECT pkg_apuracao_icms.empresas_consolidadas(:codigo_empresa, 1))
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
