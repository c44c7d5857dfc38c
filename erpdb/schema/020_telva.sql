-- Tables of schema TELVA that the module reads and writes.

-- Rows that belong to one connection (the host's parameter rows, scratch lists, staging tables
-- of the writers) carry the connection's session number; views show each connection its own rows
-- only, so the module's SQL stays as it is and two users never mix rows. The number is taken
-- from a sequence at the first write of a connection (a process id could be reused by a later
-- connection and show it stale rows).
CREATE SEQUENCE telva.sq_sessao;
CREATE TABLE telva.sessao (
  sessao         integer PRIMARY KEY,
  pid            integer NOT NULL,
  backend_start  timestamptz NOT NULL
);
GRANT SELECT, INSERT, DELETE ON telva.sessao TO telva_user;
GRANT USAGE ON SEQUENCE telva.sq_sessao TO telva_user;

-- Connection parameters the host leaves for the module ("*BDE*" + name).
CREATE TABLE telva.telva_session_row (
  sessao   integer NOT NULL,
  name     varchar(200),
  n_value  numeric,
  c_value  varchar(4000)
);
CREATE INDEX telva_session_row_sessao ON telva.telva_session_row (sessao);

-- The ERP's single configuration row; columns are added by the features that read them.
CREATE TABLE telva.config_telva (
  id_config                     integer PRIMARY KEY DEFAULT 1 CHECK (id_config = 1),
  ativa_log_auditoria           numeric(1),
  validar_inscricao_estadual    numeric(1),
  permite_alt_periodo_apuracao  numeric(1),
  numero_pagina_livro_entrada   numeric(1),
  pagina_inicial_livro_entrada  numeric(10)
);
INSERT INTO telva.config_telva (ativa_log_auditoria, validar_inscricao_estadual, permite_alt_periodo_apuracao)
  VALUES (1, 0, 0);

-- Audit log: one row per audited action.
CREATE TABLE telva.log_telva (
  id_log      bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  usuario     varchar(30),
  data        timestamp(0),
  form        varchar(100),
  action      varchar(100),
  observacao  varchar(4000)
);

-- Scratch lists: rows grouped by a numeric key, read by other queries through a sub-select on
-- the key; per connection.
CREATE TABLE telva.clausula_in_row (
  sessao    integer NOT NULL,
  chave     integer NOT NULL,
  numero    numeric,
  data      timestamp(0),
  caracter  varchar(4000)
);
CREATE INDEX clausula_in_row_chave ON telva.clausula_in_row (sessao, chave);

-- The password of the role an own login enables, kept as a salted hash only; an installation
-- sets it with telva.define_senha_role.
CREATE TABLE telva.senha_role (
  role_name  varchar(63) PRIMARY KEY,
  salt       varchar(64) NOT NULL,
  hash       varchar(64) NOT NULL
);
REVOKE ALL ON telva.senha_role FROM PUBLIC;

GRANT SELECT, INSERT, DELETE ON telva.telva_session_row TO telva_user;
GRANT SELECT ON telva.config_telva TO telva_user;
GRANT INSERT ON telva.log_telva TO telva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON telva.clausula_in_row TO telva_user;
