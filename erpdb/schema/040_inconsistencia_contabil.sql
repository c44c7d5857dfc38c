-- Inconsistencies of a failed accounting posting, recorded for the user to read. The rows
-- are the connection's own, as the scratch lists are: the module reads and empties them
-- through the view telva_fis.inconsistencia_contabilizacao (routines/000_sessao.sql), so two
-- users whose postings fail at once never see or delete each other's.
CREATE TABLE telva_fis.inconsistencia_contabilizacao_row (
  sessao             integer NOT NULL,
  id_inconsistencia  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  codigo_empresa     integer,
  data               timestamp(0),
  chave              varchar(60),
  especie            varchar(30),
  documento          varchar(60),
  descricao_erro     varchar(4000)
);

-- What the accounting posting of the connection found wrong, before it is recorded; the
-- posting routines of the ERP write it, per connection, in an autonomous step of their own.
CREATE TABLE telva_fis.inconsistencia_contabil_pendente (
  sessao             integer NOT NULL,
  codigo_empresa     integer,
  data               timestamp(0),
  chave              varchar(60),
  especie            varchar(30),
  documento          varchar(60),
  descricao_erro     varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_row_sessao ON telva_fis.inconsistencia_contabilizacao_row (sessao);
GRANT SELECT, INSERT, DELETE ON telva_fis.inconsistencia_contabilizacao_row TO telva_user;
GRANT SELECT, INSERT, DELETE ON telva_fis.inconsistencia_contabil_pendente TO telva_user;
