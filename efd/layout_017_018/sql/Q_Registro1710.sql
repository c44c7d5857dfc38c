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
              AND n.codigo_empresa IN (
#include empresas_do_arquivo
                                      )))
  UNION ALL
#include registro_1710_inutilizados
