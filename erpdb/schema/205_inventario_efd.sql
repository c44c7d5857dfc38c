-- The inventory stored by the writer window: per company (as text), period and base date.
CREATE SEQUENCE IF NOT EXISTS telva_fis.sq_inventario_efd;
CREATE TABLE IF NOT EXISTS telva_fis.inventario_efd (
  id_inventario_efd    numeric(12) PRIMARY KEY,
  empresa              varchar(10) NOT NULL,
  data_inicial         timestamp(0) NOT NULL,
  data_final           timestamp(0) NOT NULL,
  data_base            timestamp(0) NOT NULL,
  cod_item             varchar(60),
  descricao            varchar(200),
  unid                 varchar(6),
  qtd                  numeric(15,3),
  vl_unit              numeric(15,6),
  vl_item              numeric,         -- unrounded: the file truncates it
  ind_prop             numeric(1),
  cod_part             varchar(14),
  codigo_almoxarifado  varchar(6)
);
CREATE INDEX IF NOT EXISTS inventario_efd_periodo ON telva_fis.inventario_efd (empresa, data_inicial, data_final, data_base);
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fis.inventario_efd TO telva_user;
GRANT USAGE ON SEQUENCE telva_fis.sq_inventario_efd TO telva_user;
