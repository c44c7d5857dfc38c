-- The companies of layout 018's file: those of the settlement company's CNPJ and state
-- registration (the select list of an IN).
SELECT e.codigo_empresa
  FROM telva_fis.empresa e
  JOIN telva_fis.empresa x ON trim(x.cgc) = trim(e.cgc) AND trim(x.inscricao_estadual) = trim(e.inscricao_estadual)
 WHERE x.codigo_empresa = :codigo_empresa
