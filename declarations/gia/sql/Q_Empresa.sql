/*PRG# 9101*/
SELECT e.codigo_empresa,
       '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social AS nome,
       e.uf
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
   AND telva.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY 2
