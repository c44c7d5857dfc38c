-- Tables the settlement's adjustments and payments refer to: the ICMS and IPI adjustment
-- histories, the ICMS obligation codes, and the book parameters of each company.

-- TIPO and ESTORNO classify an adjustment: D/0 other debits, C/1 credit reversals,
-- C/0 other credits, D/1 debit reversals, E/0 deductions.
CREATE TABLE telva_fis.historico_icms (
  id_historico_icms              numeric(10) PRIMARY KEY,
  descricao                      varchar(200) NOT NULL,
  tipo                           varchar(1) NOT NULL CHECK (tipo IN ('D', 'C', 'E')),
  estorno                        numeric(1) NOT NULL DEFAULT 0 CHECK (estorno IN (0, 1)),
  extra_apuracao                 numeric(1) DEFAULT 0,
  codigo_subitem                 varchar(10),
  descricao_fundamentacao_legal  varchar(4000),
  efd_gia                        numeric(1),
  codigo_ajuste                  varchar(10)
);

CREATE TABLE telva_fis.historico_ipi (
  id_historico_ipi  numeric(10) PRIMARY KEY,
  descricao         varchar(200) NOT NULL,
  tipo              varchar(1) NOT NULL CHECK (tipo IN ('D', 'C', 'E')),
  estorno           numeric(1) NOT NULL DEFAULT 0 CHECK (estorno IN (0, 1)),
  codigo_ajuste     varchar(10)
);

CREATE TABLE telva_fis.tabela_obrigacao_icms (
  id_tabela_obrigacao_icms  numeric(10) PRIMARY KEY,
  codigo_obrigacao          varchar(3) NOT NULL,
  descricao                 varchar(200)
);

-- Revenue and obligation codes of the payments that the settlement produces, per company.
CREATE TABLE telva_fis.parametro_livros (
  codigo_empresa                 integer PRIMARY KEY REFERENCES telva_fis.empresa ON DELETE CASCADE,
  -- Obligation and revenue code that a new DIFAL or FCP row of the computation starts with.
  id_tabela_obrigacao_difal      numeric(10) REFERENCES telva_fis.tabela_obrigacao_icms ON DELETE SET NULL,
  codigo_receita_difal           varchar(10),
  -- The same for a new ICMS-ST row.
  id_tabela_obrigacao_st         numeric(10) REFERENCES telva_fis.tabela_obrigacao_icms ON DELETE SET NULL,
  codigo_receita_st              varchar(10),
  id_tabela_obrigacao_fundersul  numeric(10) REFERENCES telva_fis.tabela_obrigacao_icms ON DELETE SET NULL,
  codigo_receita_fundersul       varchar(10),
  id_tabela_obrigacao_feef       numeric(10) REFERENCES telva_fis.tabela_obrigacao_icms ON DELETE SET NULL,
  codigo_receita_feef            varchar(10),
  -- FEEF: 1 the company pays it; the share of the period's tax benefit (in percent; 10 when
  -- null), the extra-settlement debit history of its item and the item's adjustment code.
  contribuinte_feef              numeric(1) DEFAULT 0,
  percentual_feef                numeric(7,4),
  id_historico_feef              numeric(10) REFERENCES telva_fis.historico_icms ON DELETE SET NULL,
  codigo_ajuste_feef             varchar(10),
  -- Fundersul: the history of its item (a GIA one, EFD_GIA = 1) and the item's adjustment code.
  id_historico_fundersul         numeric(10) REFERENCES telva_fis.historico_icms ON DELETE SET NULL,
  codigo_ajuste_fundersul        varchar(10)
);

GRANT SELECT ON telva_fis.historico_icms, telva_fis.historico_ipi, telva_fis.tabela_obrigacao_icms,
  telva_fis.parametro_livros TO telva_user;
