-- Fixed assets of the CIAP (ICMS credit on fixed assets) as block 0 lists them: goods, their
-- components, categories with their acquisition account, cost objects, and the current
-- account of their credits.

CREATE TABLE IF NOT EXISTS telva_ger.objeto_custo (
  id_objeto_custo  numeric(10) PRIMARY KEY,
  codigo           varchar(60) NOT NULL,
  descricao        varchar(200) NOT NULL,
  ativo            numeric(1) NOT NULL DEFAULT 1,
  data_criacao     timestamp(0)
);

CREATE TABLE IF NOT EXISTS telva_fis.categoria_bem (
  id_categoria_bem        numeric(10) PRIMARY KEY,
  descricao               varchar(100) NOT NULL,
  codigo_conta_aquisicao  numeric(12) REFERENCES telva_fis.conta_contabil
);

CREATE TABLE IF NOT EXISTS telva_fis.bem (
  id_bem                  numeric(12) PRIMARY KEY,
  codigo_empresa          integer NOT NULL,
  codigo_bem              varchar(60) NOT NULL,
  descricao               varchar(200) NOT NULL,
  id_categoria_bem        numeric(10) REFERENCES telva_fis.categoria_bem,
  id_objeto_custo         numeric(10) REFERENCES telva_ger.objeto_custo,
  localizacao             varchar(400),
  vida_util               numeric(4),   -- years
  id_entidade_fornecedor  numeric(12) REFERENCES telva_ven.entidade,
  data_baixa              timestamp(0)
);

-- A component (ID_BEM) of a principal good.
CREATE TABLE IF NOT EXISTS telva_fis.bem_agregado (
  id_bem            numeric(12) PRIMARY KEY REFERENCES telva_fis.bem,
  id_bem_principal  numeric(12) NOT NULL REFERENCES telva_fis.bem
);

CREATE TABLE IF NOT EXISTS telva_fis.conta_corrente_ciap (
  id_conta_corrente_ciap  numeric(12) PRIMARY KEY,
  id_bem                  numeric(12) NOT NULL REFERENCES telva_fis.bem,
  data_movimento          timestamp(0) NOT NULL,
  valor_icms              numeric NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS conta_corrente_ciap_bem ON telva_fis.conta_corrente_ciap (id_bem, data_movimento);

GRANT SELECT ON telva_ger.objeto_custo, telva_fis.categoria_bem, telva_fis.bem, telva_fis.bem_agregado,
  telva_fis.conta_corrente_ciap
  TO telva_user;
