SELECT /*PRG# 8819*/ e.codigo_empresa "Empresa",
       concat('(', to_char(e.codigo_empresa, '09'), ') ', e.razao_social) "Razão Social",
       e.uf "UF"
  FROM telva_fis.empresa e
 WHERE telva.permissao_empresa(e.codigo_empresa) = 1
