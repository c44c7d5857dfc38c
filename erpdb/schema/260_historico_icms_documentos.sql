-- The documents and the additional information that justify an ICMS adjustment entry
-- (APURACAO_ICMS_ITEM). They go with their entry: deleting the entry deletes them.

ALTER TABLE telva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS eletronico numeric(1) DEFAULT 0;

-- TIPO 'E' entry document (ID_ENTIDADE_EMITENTE the issuer), 'S' exit (the addressee).
CREATE SEQUENCE telva_fis.sq_hist_icms_docs;
CREATE TABLE telva_fis.historico_icms_doc (
  id_historico_icms_doc   numeric(10) PRIMARY KEY,
  id_apuracao_icms_item   numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms_item ON DELETE CASCADE,
  tipo                    varchar(1) NOT NULL DEFAULT 'E' CHECK (tipo IN ('E', 'S')),
  numero_documento        numeric(9) NOT NULL CHECK (numero_documento > 0),
  id_entidade_emitente    numeric(12) REFERENCES telva_ven.entidade,
  modelo                  numeric(10) REFERENCES telva_fis.modelo_documento_efd,
  serie                   varchar(4),
  subserie                varchar(3),
  emissao                 timestamp(0),
  chave_acesso            varchar(44)
);
CREATE INDEX historico_icms_doc_item ON telva_fis.historico_icms_doc (id_apuracao_icms_item);

-- The materials of a document, each at most once, with the part of the adjustment on it.
CREATE SEQUENCE telva_fis.sq_hist_icms_doc_itens;
CREATE TABLE telva_fis.historico_icms_doc_itens (
  id_doc_item             numeric(10) PRIMARY KEY,
  id_historico_icms_doc   numeric(10) NOT NULL REFERENCES telva_fis.historico_icms_doc ON DELETE CASCADE,
  codigo_material         numeric(12) NOT NULL REFERENCES telva_mat.material,
  valor_ajuste            numeric(15,2) NOT NULL CHECK (valor_ajuste > 0),
  UNIQUE (id_historico_icms_doc, codigo_material)
);

-- ORIGEM_PROCESSO: 0 Sefaz, 1 federal court, 2 state court, 9 other.
CREATE SEQUENCE telva_fis.sq_hist_icms_inf_adicional;
CREATE TABLE telva_fis.historico_icms_inf_adicionais (
  id_hist_icms_adicionais numeric(10) PRIMARY KEY,
  id_apuracao_icms_item   numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms_item ON DELETE CASCADE,
  documento_arrecadacao   varchar(60),
  numero_processo         varchar(60),
  origem_processo         numeric(1) DEFAULT 0 CHECK (origem_processo IN (0, 1, 2, 9)),
  descricao               varchar(200),
  descricao_complementar  varchar(4000),
  CHECK (documento_arrecadacao IS NOT NULL OR numero_processo IS NOT NULL),
  CHECK (numero_processo IS NULL OR descricao IS NOT NULL)
);
CREATE INDEX historico_icms_inf_adicionais_item ON telva_fis.historico_icms_inf_adicionais (id_apuracao_icms_item);
