-- Companies of the ERP. The settlement consolidates the documents of every company with the
-- same CNPJ and state registration as the chosen one.
CREATE TABLE telva_fis.empresa (
  codigo_empresa                integer PRIMARY KEY,
  razao_social                  varchar(100) NOT NULL,
  nome_fantasia                 varchar(60),
  cnpj                          varchar(18),
  -- The ERP reads the CNPJ (or CPF) under its old name; one value, written as cnpj.
  cgc                           varchar(18) GENERATED ALWAYS AS (cnpj) STORED,
  tipo_pessoa                   varchar(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('F', 'J')),
  inscricao_estadual            varchar(20),
  inscricao_municipal           varchar(20),
  suframa                       varchar(9),
  uf                            varchar(2),
  versao_pref                   varchar(10),
  logotipo                      bytea,
  -- Address: the postal code leads to the city (telva_fin.cep, telva_fin.cidade).
  cep                           varchar(8),
  endereco                      varchar(100),
  numero                        varchar(10),
  complemento                   varchar(60),
  bairro                        varchar(60),
  fone                          varchar(20),
  fax                           varchar(20),
  e_mail                        varchar(100),
  cnae                          varchar(10),
  ramo_atividade                varchar(60),
  tipo_contribuinte             varchar(2),
  escrita_contabil_regular      numeric(1),
  data_jucemat                  timestamp(0),
  data_sefaz                    timestamp(0),
  versao_front_end              varchar(20),
  -- Accountant and accounting office of the company; a settlement row keeps its own copy.
  nome_contador                 varchar(100),
  cpf_contador                  numeric(11),
  crc_contador                  varchar(20),
  id_entidade_escritorio        numeric(12),
  -- EFD options of the company.
  perfil_efd                    varchar(1),
  data_vigencia_bloco_k         timestamp(0),
  gera_bloco_1010_efd_fiscal    numeric(1),
  gera_bloco_1400               numeric(1),
  gera_registro_c197_pcat66     numeric(1),
  gera_registro_d197_pcat66     numeric(1),
  gerar_registro_c197           numeric(1),
  gerar_registro_d197           numeric(1),
  cons_dif_aliquota_c197        numeric(1),
  cons_dif_aliquota_d197        numeric(1),
  gera_ajuste_difal_e110        numeric(1),
  gera_extra_apuracao_difal_e110 numeric(1),
  gera_registro_e116_difal      numeric(1),
  gerar_registro_1601           numeric(1),
  mov_manuais_1601              numeric(1),
  mov_receber_1601              numeric(1),
  mov_contra_partida_1601       numeric(1),
  mov_extrato_1601              numeric(1)
);
CREATE INDEX empresa_cgc_inscricao ON telva_fis.empresa (trim(cgc), trim(inscricao_estadual));
GRANT SELECT ON telva_fis.empresa TO telva_user;
