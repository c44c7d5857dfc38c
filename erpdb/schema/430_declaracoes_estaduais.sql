-- What the DIME, DMA, DIEF and PGVAT files read and keep beyond the settlement and the
-- documents: producer parameters, return notes, the DMA settings of a company, the DIME
-- tables that the user types, the DIEF annex III with its revenue codes, and the PGVAT
-- participant staging.

-- Producer entries ('FE') count their tax only when the company's books print it.
CREATE TABLE IF NOT EXISTS telva_pec.parametros (
  codigo_empresa          integer PRIMARY KEY REFERENCES telva_fis.empresa ON DELETE CASCADE,
  imprime_imposto_livros  numeric(1) NOT NULL DEFAULT 1
);
ALTER TABLE telva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1) DEFAULT 0;

-- The tax rows of an entry document (additional information of the DIME quadro 51).
CREATE TABLE IF NOT EXISTS telva_mat.tributacao_entrada (
  id_nota_fiscal          numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal ON DELETE CASCADE,
  codigo_tipo_imposto     numeric(3) NOT NULL,
  codigo_tipo_tributacao  numeric(3) NOT NULL,
  base_calculo            numeric,
  imposto_creditado       numeric
);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON telva_mat.tributacao_entrada (id_nota_fiscal);

-- The DMA header of a company: activity code, inspectorate and layout year.
ALTER TABLE telva_fis.empresa ADD COLUMN IF NOT EXISTS cnae_dma varchar(7) NOT NULL DEFAULT '1511301';
ALTER TABLE telva_fis.empresa ADD COLUMN IF NOT EXISTS inspetoria_dma varchar(2) NOT NULL DEFAULT '51';
ALTER TABLE telva_fis.empresa ADD COLUMN IF NOT EXISTS ano_layout_dma varchar(4) NOT NULL DEFAULT '2000';

-- The DIME tables the user types, kept with the settlement so that a later run finds them:
-- quadro 12 (payments), 46 (DCIP credits), 47 (purchases by municipality) and 80 to 84
-- (annual complement). Each quadro uses its own columns; rows keep the order of typing.
CREATE SEQUENCE IF NOT EXISTS telva_fis.sq_dime_quadro;
CREATE TABLE IF NOT EXISTS telva_fis.dime_quadro (
  id_dime_quadro    numeric(12) PRIMARY KEY,
  id_apuracao_icms  numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms ON DELETE CASCADE,
  quadro            varchar(2) NOT NULL CHECK (quadro IN ('12', '46', '47', '80', '81', '82', '83', '84')),
  origem            numeric(2),
  codigo_receita    numeric(4),
  data              varchar(10),
  valor             numeric(15,2),
  classe            numeric(5),
  acordo            numeric(15),
  ident_cod_reg     numeric(15),
  cod_municipio     numeric(5),
  valor_compra      numeric(15,2),
  item              numeric(3),
  conteudo          numeric(15,2)
);
CREATE INDEX IF NOT EXISTS dime_quadro_apuracao ON telva_fis.dime_quadro (id_apuracao_icms, quadro, id_dime_quadro);

-- DIEF: the previous-year choice, the revenue codes of annex III and its rows.
ALTER TABLE telva_fis.apuracao_icms ADD COLUMN IF NOT EXISTS gera_dados_ano_anterior numeric(1);
ALTER TABLE telva_fis.apuracao_icms ADD COLUMN IF NOT EXISTS arquivo_dief bytea;
CREATE TABLE IF NOT EXISTS telva_fis.dief_outras_obrigacoes (
  id_dief_outras_obrigacoes  numeric(10) PRIMARY KEY,
  codigo                     numeric(4) NOT NULL UNIQUE,
  descricao                  varchar(200) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS telva_fis.sq_dief_anexo_iii;
CREATE TABLE IF NOT EXISTS telva_fis.dief_anexo_iii (
  id_dief_anexo_iii          numeric(12) PRIMARY KEY,
  id_apuracao_icms           numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms ON DELETE CASCADE,
  id_dief_outras_obrigacoes  numeric(10) NOT NULL REFERENCES telva_fis.dief_outras_obrigacoes,
  valor                      numeric(15,2) NOT NULL,
  ressarcimento              numeric(15,2) NOT NULL DEFAULT 0,
  valor_total                numeric(15,2),
  UNIQUE (id_apuracao_icms, id_dief_outras_obrigacoes)
);

-- The ST operation code of each CFOP (DIEF annex II).
CREATE TABLE IF NOT EXISTS telva_mat.natureza_operacao (
  cfop       varchar(4) PRIMARY KEY,
  descricao                 varchar(200)
);
ALTER TABLE telva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS operacao_st_dief varchar(2);

-- PGVAT participants with the registration chosen for them, per session (routines set the
-- default): two runs on two connections never see each other's rows.
CREATE TABLE IF NOT EXISTS telva_nfe.temp_pgvat_0150 (
  sessao                   integer NOT NULL,
  inscricao_estadual_dest  varchar(20),
  id_entidade_dest         varchar(60) NOT NULL,
  tipo_dest                varchar(1),
  nome_dest                varchar(100),
  codigo_pais_dest         varchar(5),
  cnpj_dest                varchar(18),
  cpf_dest                 varchar(18),
  codigo_municipio_dest    varchar(7),
  suframa_dest             varchar(9),
  logradouro_dest          varchar(100),
  numero_dest              varchar(10),
  bairro_dest              varchar(60),
  codigo_cliente           numeric(12),
  uf_dest                  varchar(2),
  cep                      varchar(8),
  fone                     varchar(20)
);
CREATE INDEX IF NOT EXISTS temp_pgvat_0150_sessao ON telva_nfe.temp_pgvat_0150 (sessao);
-- The origin of the participant's document ('FE' abroad), which keeps it out of the check.
ALTER TABLE telva_nfe.temp_pgvat_0150 ADD COLUMN IF NOT EXISTS origem varchar(2);

GRANT SELECT ON telva_pec.parametros, telva_mat.tributacao_entrada, telva_fis.dief_outras_obrigacoes,
  telva_mat.natureza_operacao TO telva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fis.dime_quadro, telva_fis.dief_anexo_iii,
  telva_nfe.temp_pgvat_0150 TO telva_user;
GRANT USAGE, SELECT ON SEQUENCE telva_fis.sq_dime_quadro, telva_fis.sq_dief_anexo_iii TO telva_user;

-- The accountant's office of a fiscal year (DMA records 21 and 22).
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS end_escritorio_contabil varchar(100);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS num_escritorio_contabil varchar(10);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS bairro_escritorio_contabil varchar(60);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS fone_escritorio_contabil varchar(20);
ALTER TABLE telva_fis.configuracao_exercicio ADD COLUMN IF NOT EXISTS contador_uf varchar(2);
