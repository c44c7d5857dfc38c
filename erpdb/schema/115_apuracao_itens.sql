-- What hangs from a settlement row: its adjustment items, its IPI row and items, and its
-- per-state ICMS-ST, DIFAL and FCP rows with their items. Each goes with its settlement.

-- ORIGEM: 'M' or null entered by the user, 'F' FEEF, 'U' Fundersul, 'I' Fundeinfra.
-- ID_APURACAO_ICMS_ITEM_PARCIAL marks a principal's copy of a partial's item; the copy goes
-- with the item it copies.
CREATE SEQUENCE telva_fis.sq_apuracao_icms_item;
CREATE TABLE telva_fis.apuracao_icms_item (
  id_apuracao_icms_item          numeric(10) PRIMARY KEY,
  id_apuracao_icms               numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms ON DELETE CASCADE,
  id_historico_icms              numeric(10) REFERENCES telva_fis.historico_icms,
  codigo_ajuste                  varchar(10),
  valor                          numeric(15,2),
  observacao                     varchar(4000),
  -- Kind of an automatic entry: 'CP' presumed credit (empty reads so), 'DA' DIFAL, 'EG' cattle
  -- reversal, 'DI', 'EC', 'RE', 'EP'; the fund routines mark theirs 'FE', 'FU', 'FI'.
  tipo_ajuste                    varchar(2),
  origem                         varchar(1) CHECK (origem IN ('M', 'F', 'U', 'I')),
  automatico                     numeric(1) DEFAULT 0,
  data_vencimento                timestamp(0),
  id_apuracao_icms_item_parcial  numeric(10) REFERENCES telva_fis.apuracao_icms_item ON DELETE CASCADE
);
CREATE INDEX apuracao_icms_item_apuracao ON telva_fis.apuracao_icms_item (id_apuracao_icms);
CREATE INDEX apuracao_icms_item_parcial ON telva_fis.apuracao_icms_item (id_apuracao_icms_item_parcial);

-- At most one IPI row per settlement, keyed by the settlement's own key.
CREATE TABLE telva_fis.apuracao_ipi (
  id_apuracao_ipi                numeric(10) PRIMARY KEY REFERENCES telva_fis.apuracao_icms ON DELETE CASCADE,
  codigo_empresa                 integer NOT NULL,
  estorno_credito                numeric(15,2) DEFAULT 0,
  estorno_debito                 numeric(15,2) DEFAULT 0,
  saldo_credor_periodo_anterior  numeric(15,2) DEFAULT 0,
  deducao                        numeric(15,2) DEFAULT 0,
  imposto_recolher               numeric(15,2) DEFAULT 0,
  saldo_credor_transportar       numeric(15,2) DEFAULT 0,
  valor_saida                    numeric(15,2) DEFAULT 0,
  valor_entrada                  numeric(15,2) DEFAULT 0,
  saldo_devedor                  numeric(15,2) DEFAULT 0,
  total_debito                   numeric(15,2) DEFAULT 0,
  total_credito                  numeric(15,2) DEFAULT 0,
  ano                            numeric(4),
  mes                            numeric(2),
  data_inicial                   timestamp(0),
  data_final                     timestamp(0),
  tipo_escrituracao              numeric(1),
  atividade_preponderante        numeric(1),
  nome_contador                  varchar(100),
  cpf_contador                   numeric(11),
  crc_contador                   varchar(20),
  id_entidade_escritorio         numeric(12),
  usuario_apuracao               varchar(30),
  data_apuracao                  timestamp(0),
  usuario_fechamento             varchar(30),
  data_fechamento                timestamp(0)
);
CREATE INDEX apuracao_ipi_empresa_periodo ON telva_fis.apuracao_ipi (codigo_empresa, data_inicial);

CREATE SEQUENCE telva_fis.sq_apuracao_ipi_item;
CREATE TABLE telva_fis.apuracao_ipi_item (
  id_apuracao_ipi_item  numeric(10) PRIMARY KEY,
  id_apuracao_ipi       numeric(10) NOT NULL REFERENCES telva_fis.apuracao_ipi ON DELETE CASCADE,
  id_historico_ipi      numeric(10) REFERENCES telva_fis.historico_ipi,
  codigo_ajuste         varchar(10),
  valor                 numeric(15,2),
  observacao            varchar(4000)
);
CREATE INDEX apuracao_ipi_item_apuracao ON telva_fis.apuracao_ipi_item (id_apuracao_ipi);

-- One ICMS-ST row per state of a settlement; the totals are written back at closing.
CREATE SEQUENCE telva_fis.sq_apuracao_icms_st;
CREATE TABLE telva_fis.apuracao_icms_st (
  id_apuracao_icms_st            numeric(10) PRIMARY KEY,
  id_apuracao_icms               numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms ON DELETE CASCADE,
  uf                             varchar(2) NOT NULL,
  valor_saida                    numeric(15,2) DEFAULT 0,
  valor_entrada                  numeric(15,2) DEFAULT 0,
  saldo_credor_periodo_anterior  numeric(15,2) DEFAULT 0,
  valor_devolucao_icms_st        numeric(15,2) DEFAULT 0,
  id_tabela_obrigacao_icms       numeric(10) REFERENCES telva_fis.tabela_obrigacao_icms ON DELETE SET NULL,
  codigo_receita_efd             varchar(10),
  data_vencimento_recolher       timestamp(0),
  total_debito                   numeric(15,2),
  outro_debito                   numeric(15,2),
  total_credito                  numeric(15,2),
  outro_credito                  numeric(15,2),
  estorno_credito                numeric(15,2),
  estorno_debito                 numeric(15,2),
  saldo_devedor                  numeric(15,2),
  imposto_recolher               numeric(15,2),
  saldo_credor_transportar       numeric(15,2),
  deducao                        numeric(15,2),
  UNIQUE (id_apuracao_icms, uf),
  UNIQUE (id_apuracao_icms_st, id_apuracao_icms)
);

-- ID_APURACAO_ICMS repeats the settlement of the ST row; the key pair keeps the two the same.
CREATE SEQUENCE telva_fis.sq_apuracao_icms_st_item;
CREATE TABLE telva_fis.apuracao_icms_st_item (
  id_apuracao_icms_st_item  numeric(10) PRIMARY KEY,
  id_apuracao_icms_st       numeric(10) NOT NULL,
  id_apuracao_icms          numeric(10) NOT NULL,
  id_historico_icms         numeric(10) REFERENCES telva_fis.historico_icms,
  codigo_ajuste             varchar(10),
  valor                     numeric(15,2),
  observacao                varchar(4000),
  FOREIGN KEY (id_apuracao_icms_st, id_apuracao_icms)
    REFERENCES telva_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms) ON DELETE CASCADE
);
CREATE INDEX apuracao_icms_st_item_st ON telva_fis.apuracao_icms_st_item (id_apuracao_icms_st);
CREATE INDEX apuracao_icms_st_item_apuracao ON telva_fis.apuracao_icms_st_item (id_apuracao_icms);

-- One DIFAL row (ORIGEM 'D') and one FCP row (ORIGEM 'F') per state of a settlement.
CREATE SEQUENCE telva_fis.sq_apuracao_difal;
CREATE TABLE telva_fis.apuracao_difal (
  id_apuracao_difal              numeric(10) PRIMARY KEY,
  id_apuracao_icms               numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms ON DELETE CASCADE,
  uf                             varchar(2) NOT NULL,
  origem                         varchar(1) NOT NULL CHECK (origem IN ('D', 'F')),
  valor_saida_difal              numeric(15,2) DEFAULT 0,
  valor_entrada_difal            numeric(15,2) DEFAULT 0,
  valor_saida_fcp                numeric(15,2) DEFAULT 0,
  valor_entrada_fcp              numeric(15,2) DEFAULT 0,
  saldo_credor_periodo_anterior  numeric(15,2) DEFAULT 0,
  valor_devolucao_difal          numeric(15,2) DEFAULT 0,
  deducao                        numeric(15,2),
  saldo_devedor                  numeric(15,2),
  imposto_recolher               numeric(15,2),
  id_tabela_obrigacao_icms       numeric(10) REFERENCES telva_fis.tabela_obrigacao_icms ON DELETE SET NULL,
  codigo_receita_efd             varchar(10),
  data_vencimento_recolher       timestamp(0),
  total_debito                   numeric(15,2),
  outro_debito                   numeric(15,2),
  total_credito                  numeric(15,2),
  outro_credito                  numeric(15,2),
  estorno_credito                numeric(15,2),
  estorno_debito                 numeric(15,2),
  saldo_credor_transportar       numeric(15,2),
  -- Signed result of the computation (debits - credits - previous credit, before deductions;
  -- negative is a credit). The closing's write-back replaces IMPOSTO_RECOLHER by the amount to
  -- pay, never this column, so the summaries read the credit to carry forward from here and a
  -- second closing after a reopen does not lose it.
  valor_apurado                  numeric(15,2),
  UNIQUE (id_apuracao_icms, uf, origem)
);

CREATE SEQUENCE telva_fis.sq_apuracao_difal_item;
CREATE TABLE telva_fis.apuracao_difal_item (
  id_apuracao_difal_item  numeric(10) PRIMARY KEY,
  id_apuracao_difal       numeric(10) NOT NULL REFERENCES telva_fis.apuracao_difal ON DELETE CASCADE,
  id_historico_icms       numeric(10) REFERENCES telva_fis.historico_icms,
  codigo_ajuste           varchar(10),
  valor                   numeric(15,2),
  observacao              varchar(4000)
);
CREATE INDEX apuracao_difal_item_difal ON telva_fis.apuracao_difal_item (id_apuracao_difal);

GRANT SELECT, INSERT, UPDATE, DELETE ON telva_fis.apuracao_icms_item, telva_fis.apuracao_ipi,
  telva_fis.apuracao_ipi_item, telva_fis.apuracao_icms_st, telva_fis.apuracao_icms_st_item,
  telva_fis.apuracao_difal, telva_fis.apuracao_difal_item TO telva_user;
GRANT USAGE, SELECT ON SEQUENCE telva_fis.sq_apuracao_icms_item, telva_fis.sq_apuracao_ipi_item,
  telva_fis.sq_apuracao_icms_st, telva_fis.sq_apuracao_icms_st_item, telva_fis.sq_apuracao_difal,
  telva_fis.sq_apuracao_difal_item TO telva_user;
