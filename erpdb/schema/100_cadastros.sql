-- Registers that the settlement, the invoices and the files join: states, countries, cities,
-- postal codes, entities (customers, suppliers, accounting offices), suppliers, branches, the
-- fiscal-year configuration with the accountant, accounting accounts and sales parameters.

CREATE TABLE telva_mat.estado (
  uf                varchar(2) PRIMARY KEY,
  nome              varchar(60) NOT NULL,
  codigo_ibge       numeric(2),
  codigo_uf_gia     numeric(2),
  codigo_regiao_uf  numeric(2)
);

CREATE TABLE telva_fis.pais (
  id_pais          numeric(10) PRIMARY KEY,
  nome             varchar(60) NOT NULL,
  codigo_bacen     varchar(5),
  codigo_siscomex  varchar(5)
);

CREATE TABLE telva_fin.cidade (
  id_cidade              numeric(10) PRIMARY KEY,
  codigo_cidade          numeric(10),
  nome                   varchar(60) NOT NULL,
  uf                     varchar(2) REFERENCES telva_mat.estado,
  -- Seven digits: state code and city number of the IBGE table.
  codigo_municipio_ibge  numeric(7),
  codigo_gia             numeric(6)
);
CREATE INDEX cidade_ibge ON telva_fin.cidade (codigo_municipio_ibge);

-- Postal codes as eight digits, without the dash.
CREATE TABLE telva_fin.cep (
  cep         varchar(8) PRIMARY KEY,
  id_cidade   numeric(10) NOT NULL REFERENCES telva_fin.cidade,
  uf          varchar(2),
  logradouro  varchar(100),
  bairro      varchar(60)
);
CREATE INDEX cep_cidade ON telva_fin.cep (id_cidade);

-- Every person or firm the company deals with; the accounting office is one too.
CREATE TABLE telva_ven.entidade (
  id_entidade            numeric(12) PRIMARY KEY,
  codigo_entidade        numeric(12),
  nome                   varchar(100) NOT NULL,
  nome_fantasia          varchar(60),
  -- "F" natural person (CPF), "J" firm (CNPJ).
  tipo_entidade          varchar(1) NOT NULL DEFAULT 'J' CHECK (tipo_entidade IN ('F', 'J')),
  cpf_cnpj               varchar(18),
  rg_inscricao           varchar(20),
  inscricao_produtor     varchar(20),
  inscricao_municipal    varchar(20),
  suframa                varchar(9),
  data_validade_suframa  timestamp(0),
  simples_nacional       numeric(1),
  uf                     varchar(2),
  cep                    varchar(8),
  id_cidade              numeric(10) REFERENCES telva_fin.cidade,
  id_pais                numeric(10) REFERENCES telva_fis.pais,
  endereco               varchar(100),
  numero                 varchar(10),
  complemento            varchar(60),
  bairro                 varchar(60),
  fone                   varchar(20),
  fax                    varchar(20),
  e_mail                 varchar(100),
  situacao               varchar(1) DEFAULT 'A'
);
CREATE INDEX entidade_cpf_cnpj ON telva_ven.entidade (cpf_cnpj);

-- Suppliers; an accounting office must be an active one (SITUACAO 'A').
CREATE TABLE telva_mat.fornecedor (
  codigo_fornecedor  numeric(12) PRIMARY KEY,
  id_entidade        numeric(12) NOT NULL REFERENCES telva_ven.entidade,
  codigo_empresa     integer,
  situacao           varchar(1) NOT NULL DEFAULT 'A'
);
CREATE INDEX fornecedor_entidade ON telva_mat.fornecedor (id_entidade);

-- A branch link: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE telva_fis.filial (
  id_filial              numeric(10) PRIMARY KEY,
  codigo_empresa         integer NOT NULL,
  codigo_empresa_filial  integer NOT NULL,
  coligada               numeric(1),
  UNIQUE (codigo_empresa, codigo_empresa_filial)
);
CREATE INDEX filial_empresa_filial ON telva_fis.filial (codigo_empresa_filial);

-- The fiscal year of a company, with its accountant and accounting office.
CREATE TABLE telva_fis.configuracao_exercicio (
  id_configuracao_exercicio  numeric(10) PRIMARY KEY,
  codigo_empresa             integer NOT NULL,
  data_inicio                timestamp(0) NOT NULL,
  data_final                 timestamp(0) NOT NULL,
  contador_nome              varchar(100),
  contador_cpf               varchar(14),
  contador_crc               varchar(20),
  contador_fone              varchar(20),
  contador_e_mail            varchar(100),
  id_entidade_escritorio     numeric(12) REFERENCES telva_ven.entidade,
  cep_escritorio_contabil    varchar(8),
  CHECK (data_final >= data_inicio)
);
CREATE INDEX configuracao_exercicio_empresa ON telva_fis.configuracao_exercicio (codigo_empresa, data_inicio);

-- Accounting accounts; CLASSIFICACAO is the code an invoice item names (COD_CTA).
CREATE TABLE telva_fis.conta_contabil (
  codigo_conta_contabil  numeric(12) PRIMARY KEY,
  codigo_empresa         integer NOT NULL,
  conta                  varchar(40) NOT NULL,
  classificacao          varchar(40),
  descricao              varchar(200),
  tipo                   varchar(1),
  grupo_contas           varchar(2),
  nivel                  numeric(2),
  ativa                  numeric(1) DEFAULT 1,
  data_criacao           timestamp(0)
);
CREATE INDEX conta_contabil_classificacao ON telva_fis.conta_contabil (codigo_empresa, classificacao);

-- Sales parameters per company.
CREATE TABLE telva_ven.parametros (
  codigo_empresa                  integer PRIMARY KEY,
  gerar_contribuicao_fundeinfra   numeric(1),
  -- How the Fundeinfra is paid: 'A' by the settlement (an adjustment per period), other values
  -- outside it.
  recolhimento_fundeinfra         varchar(1)
);

-- Industrial establishment classes of the EFD (register 0002).
CREATE TABLE telva_fis.efd_clas_estabelecimento (
  efd_clas_estab_ind  numeric(2) PRIMARY KEY,
  descricao           varchar(200) NOT NULL
);
INSERT INTO telva_fis.efd_clas_estabelecimento VALUES
  (0, 'Industrial - Transformação'),
  (1, 'Industrial - Beneficiamento'),
  (2, 'Industrial - Montagem'),
  (3, 'Industrial - Acondicionamento ou Reacondicionamento'),
  (4, 'Industrial - Renovação ou Recondicionamento'),
  (5, 'Equiparado a industrial - Por opção'),
  (6, 'Equiparado a industrial - Importação Direta'),
  (7, 'Equiparado a industrial - Por lei específica'),
  (8, 'Equiparado a industrial - Não enquadrado nos códigos 05, 06 ou 07'),
  (9, 'Outros');
CREATE VIEW telva_fis.v_efd_clas_estabelecimento AS
  SELECT efd_clas_estab_ind, descricao FROM telva_fis.efd_clas_estabelecimento;

-- Price tables of the sales module; the EFD inventory can be valued by one.
CREATE TABLE telva_ven.tabela_preco (
  sequencial_tabela_preco  numeric(10) PRIMARY KEY,
  numero_tabela            numeric(6) NOT NULL,
  descricao                varchar(60),
  cancelado                numeric(1) NOT NULL DEFAULT 0
);

GRANT SELECT ON telva_mat.estado, telva_fis.pais, telva_fin.cidade, telva_fin.cep, telva_ven.entidade,
  telva_mat.fornecedor, telva_fis.filial, telva_fis.configuracao_exercicio, telva_fis.conta_contabil,
  telva_ven.parametros, telva_fis.efd_clas_estabelecimento, telva_fis.v_efd_clas_estabelecimento,
  telva_ven.tabela_preco
  TO telva_user;

-- The company table comes first; its office link is tied here, once entities exist.
ALTER TABLE telva_fis.empresa ADD FOREIGN KEY (id_entidade_escritorio)
  REFERENCES telva_ven.entidade ON DELETE SET NULL;
