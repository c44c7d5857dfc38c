-- Companies of the ERP. The settlement consolidates the documents of every company with the
-- same CNPJ and state registration as the chosen one.
CREATE TABLE telva_fis.empresa (
  codigo_empresa        integer PRIMARY KEY,
  razao_social          varchar(100) NOT NULL,
  nome_fantasia         varchar(60),
  cnpj                  varchar(14),
  inscricao_estadual    varchar(20),
  inscricao_municipal   varchar(20),
  uf                    varchar(2),
  versao_pref           varchar(10),
  logotipo              bytea
);
GRANT SELECT ON telva_fis.empresa TO telva_user;
