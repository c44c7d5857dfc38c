-- Document categories that the settlement's routines read, and the companies a user may not see.

-- Categories of entry notes; a DIFAL entry without its own adjustment code takes the category's.
CREATE TABLE telva_mat.categoria_nota_entrada (
  sequencial_categoria_entrada  numeric(10) PRIMARY KEY,
  descricao                     varchar(100) NOT NULL,
  livro_fiscal                  numeric(1) DEFAULT 1,
  registro_88_grf               numeric(1) DEFAULT 0,
  efd_registro0015              numeric(1) DEFAULT 0,
  codigo_ajuste_dif_aliquota    varchar(10)
);

-- Categories of sales orders (the category of an exit document).
CREATE TABLE telva_ven.categoria_pedido (
  sequencial_categoria_pedido  numeric(10) PRIMARY KEY,
  descricao                    varchar(100) NOT NULL,
  livro_fiscal                 numeric(1) DEFAULT 1,
  efd_registro0015             numeric(1) DEFAULT 0
);

-- EFD adjustments that an order category produces, per state and purpose. FINALIDADE 'FI' is
-- the Fundeinfra: the exits of the category pay PERCENTUAL of their accounting value, booked
-- with the history and the document adjustment code of this row.
CREATE SEQUENCE telva_ven.sq_categoria_ajustes_efd;
CREATE TABLE telva_ven.categoria_ajustes_efd (
  id_categoria_ajustes_efd     numeric(10) PRIMARY KEY,
  sequencial_categoria_pedido  numeric(10) NOT NULL REFERENCES telva_ven.categoria_pedido ON DELETE CASCADE,
  uf                           varchar(2) NOT NULL,
  finalidade                   varchar(2) NOT NULL,
  id_historico_icms            numeric(10) NOT NULL REFERENCES telva_fis.historico_icms,
  codigo_ajuste_doc_fiscal     varchar(10) NOT NULL,
  percentual                   numeric(7,4) NOT NULL DEFAULT 1.65 CHECK (percentual >= 0),
  UNIQUE (sequencial_categoria_pedido, uf, finalidade)
);

-- Companies hidden from a user (TELVA.PERMISSAO_EMPRESA): every company is visible unless a row
-- here names the user (as the database names it, case ignored) and the company.
CREATE TABLE telva.empresa_usuario_negada (
  usuario         varchar(63) NOT NULL,
  codigo_empresa  integer NOT NULL REFERENCES telva_fis.empresa ON DELETE CASCADE,
  PRIMARY KEY (usuario, codigo_empresa)
);

GRANT SELECT ON telva_mat.categoria_nota_entrada, telva_ven.categoria_pedido, telva_ven.categoria_ajustes_efd,
  telva.empresa_usuario_negada TO telva_user;
