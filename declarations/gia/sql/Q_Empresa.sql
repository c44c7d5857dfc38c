/*PRG# 9101*/
-- The company's display name: its code of at least two digits, whole however long, and its name.
SELECT e.codigo_empresa,
       '(' || to_char(e.codigo_empresa, 'FM99999999909') || ') ' || e.razao_social AS nome,
       e.uf
  FROM telva_fis.empresa e
 WHERE e.codigo_empresa = :codigo_empresa
   AND telva.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY 2
