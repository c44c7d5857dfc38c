-- The ERP's fiscal documents: one header per document, entry or exit, and its items. The
-- fiscal document views (130_views_notas.sql) read them; amounts of an item are stored with
-- the precision they were computed with, the files round them.
CREATE SEQUENCE telva_nfe.sq_nota_fiscal;
CREATE TABLE telva_nfe.nota_fiscal (
  id_nota_fiscal             numeric(12) PRIMARY KEY,
  codigo_empresa             integer NOT NULL REFERENCES telva_fis.empresa,
  -- 0 entry (received or own entry document), 1 exit.
  tipo_documento             numeric(1) NOT NULL CHECK (tipo_documento IN (0, 1)),
  -- 0 issued by the company, 1 by a third party.
  emitente                   numeric(1) NOT NULL DEFAULT 0 CHECK (emitente IN (0, 1)),
  -- Key of the document in the stock and sales modules (entry or exit note sequential).
  sequencial_nota            numeric(12),
  sequencial_pedido          numeric(12),
  -- The EFD register family the document belongs to.
  registro_efd               varchar(4) NOT NULL DEFAULT 'C100'
                             CHECK (registro_efd IN ('C100', 'C400', 'C500', 'C800', 'D100', 'D500')),
  modelo                     varchar(2) NOT NULL,
  especie                    varchar(10),
  serie                      varchar(3),
  documento                  numeric(9) NOT NULL,
  chave_acesso               varchar(44),
  data_emissao               timestamp(0) NOT NULL,
  data_saida_entrada         timestamp(0),
  -- The participant and its state on this document.
  id_entidade                numeric(12) REFERENCES telva_ven.entidade,
  uf                         varchar(2),
  -- Typing state of the ERP: 'D' being typed, 'P' processed (booked).
  situacao                   varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('D', 'P')),
  -- Electronic state: 'A' authorised, 'C' cancelled, 'G' denied, 'I' number voided,
  -- 'E' issued in contingency and not yet authorised; null for paper documents.
  situacao_nfe               varchar(1) CHECK (situacao_nfe IN ('A', 'C', 'G', 'I', 'E')),
  -- Situation code of the EFD (00 regular ... 08); derived by the view when null.
  cod_sit                    varchar(2),
  -- Issue form of the NF-e: 1 normal, 2 and 5 contingency on security paper, ...
  codigo_forma_emissao       numeric(1) DEFAULT 1,
  id_param_nfe_contingencia  numeric(10),
  data_autorizacao           timestamp(0),
  numero_protocolo           varchar(20),
  -- Nature and category of the operation.
  codigo_natureza_operacao   numeric(10),
  -- The document's category: of the entry note (TELVA_MAT.CATEGORIA_NOTA_ENTRADA) for entries,
  -- of the order (TELVA_VEN.CATEGORIA_PEDIDO) for exits.
  categoria                  numeric(10),
  operacao_categoria         varchar(10),
  sub_operacao_categoria     varchar(10),
  tipo_natureza              varchar(2),
  -- 'FE' rural producer's entry and the like: the origin module's code.
  origem                     varchar(2),
  finalidade                 numeric(1) DEFAULT 1,
  nota_complemento           numeric(1) DEFAULT 0,
  consumidor_final           numeric(1) DEFAULT 0,
  -- 0 cash, 1 term, 2 other (EFD IND_PGTO); 0 to 9 as the EFD IND_FRT.
  forma_pagamento            numeric(1),
  modalidade_frete           numeric(1),
  -- Vehicle of the carrier (C160 and Sintegra).
  placa                      varchar(8),
  uf_placa                   varchar(2),
  valor_total                numeric(15,2) NOT NULL DEFAULT 0,
  total_produtos             numeric(15,2) DEFAULT 0,
  valor_frete                numeric(15,2) DEFAULT 0,
  valor_seguro               numeric(15,2) DEFAULT 0,
  valor_outras_despesas      numeric(15,2) DEFAULT 0,
  observacoes                varchar(4000),
  cod_obs                    varchar(6),
  -- Utility bills (C500): connection type and voltage group.
  codigo_tipo_ligacao        numeric(1),
  codigo_grupo_tensao        varchar(2),
  -- Imports: declaration kind (0 DI, 1 DSI), number and drawback act.
  importacao                 numeric(1) DEFAULT 0,
  tipo_di                    numeric(1),
  numero_di                  varchar(12),
  numero_acdraw              varchar(20),
  data_criacao               timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
-- Documents are selected by company and by issue date (exits) or entry date (entries).
CREATE INDEX nota_fiscal_empresa_emissao ON telva_nfe.nota_fiscal (codigo_empresa, tipo_documento, data_emissao);
CREATE INDEX nota_fiscal_empresa_entrada ON telva_nfe.nota_fiscal (codigo_empresa, tipo_documento, data_saida_entrada);
CREATE INDEX nota_fiscal_sequencial ON telva_nfe.nota_fiscal (tipo_documento, sequencial_nota);
CREATE INDEX nota_fiscal_chave ON telva_nfe.nota_fiscal (chave_acesso);

CREATE SEQUENCE telva_nfe.sq_item_nota;
CREATE TABLE telva_nfe.item_nota (
  id_item_nota                    numeric(12) PRIMARY KEY,
  id_nota_fiscal                  numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal ON DELETE CASCADE,
  numero_item                     numeric(4) NOT NULL,
  -- Key of the item in the stock and sales modules (entry or exit item sequential).
  sequencial_item                 numeric(12),
  codigo_material                 numeric(12),
  codigo_produto                  varchar(60),
  codigo_produto_grf              varchar(60),
  descricao                       varchar(200),
  ncm                             varchar(8),
  unidade_medida                  varchar(6),
  quantidade                      numeric(15,4) NOT NULL DEFAULT 0,
  valor_unitario                  numeric,
  total_item                      numeric NOT NULL DEFAULT 0,
  valor_desconto                  numeric DEFAULT 0,
  despesas_acessorias             numeric DEFAULT 0,
  valor_frete                     numeric DEFAULT 0,
  valor_seguro                    numeric DEFAULT 0,
  -- The item's value in the books (total with IPI, ST, freight and expenses, less discount).
  valor_contabil                  numeric NOT NULL DEFAULT 0,
  isenta_valor_contabil           numeric(1) DEFAULT 0,
  cfop                            varchar(4) NOT NULL,
  -- ICMS: origin digit and tax situation, e.g. '000', '060', '090'.
  cst_icms                        varchar(3),
  base_calculo_icms               numeric DEFAULT 0,
  aliquota_icms                   numeric(7,4) DEFAULT 0,
  aliquota_reducao_icms           numeric(7,4) DEFAULT 0,
  valor_reducao_base_calculo      numeric DEFAULT 0,
  valor_icms                      numeric DEFAULT 0,
  valor_icms_isentas              numeric DEFAULT 0,
  valor_icms_outras               numeric DEFAULT 0,
  possui_regime_especial          numeric(1) DEFAULT 0,
  -- ICMS-ST
  base_calculo_icms_st            numeric DEFAULT 0,
  aliquota_icms_st                numeric(7,4) DEFAULT 0,
  aliquota_reducao_st             numeric(7,4) DEFAULT 0,
  valor_icms_st                   numeric DEFAULT 0,
  uf_st                           varchar(2),
  -- IPI
  cst_ipi                         varchar(2),
  incide_ipi                      numeric(1) DEFAULT 0,
  base_calculo_ipi                numeric DEFAULT 0,
  aliquota_ipi                    numeric(7,4) DEFAULT 0,
  valor_ipi                       numeric DEFAULT 0,
  valor_ipi_isentas               numeric DEFAULT 0,
  valor_ipi_outras                numeric DEFAULT 0,
  -- PIS and COFINS
  cst_pis                         varchar(2),
  base_calculo_pis                numeric DEFAULT 0,
  aliquota_pis                    numeric(7,4) DEFAULT 0,
  valor_pis                       numeric DEFAULT 0,
  cst_cofins                      varchar(2),
  base_calculo_cofins             numeric DEFAULT 0,
  aliquota_cofins                 numeric(7,4) DEFAULT 0,
  valor_cofins                    numeric DEFAULT 0,
  -- DIFAL of an exit to a final consumer of another state, and its poverty fund (FCP).
  base_calculo_icms_uf_destino    numeric DEFAULT 0,
  aliquota_icms_inter             numeric(7,4) DEFAULT 0,
  aliq_icms_interna_uf_destino    numeric(7,4) DEFAULT 0,
  aliq_int_reducao_dest_difal     numeric(7,4) DEFAULT 0,
  aliquota_fcp_uf_destino         numeric(7,4) DEFAULT 0,
  valor_icms_inter_uf_remetente   numeric DEFAULT 0,
  valor_icms_inter_uf_destino     numeric DEFAULT 0,
  valor_fcp_uf_destino            numeric DEFAULT 0,
  -- DIFAL of an entry for use or fixed assets: rate difference, base, rate and tax.
  diferencial_aliquota_icms       numeric(7,4) DEFAULT 0,
  base_calculo_icms_diferencial   numeric DEFAULT 0,
  aliquota_icms_diferencial       numeric(7,4) DEFAULT 0,
  valor_icms_diferencial          numeric DEFAULT 0,
  cod_ajuste_difal                varchar(10),
  -- Presumed credit and undue-debit reversal, stored per item by the invoice-item pages.
  base_credito_presumido          numeric,
  aliquota_credito_presumido      numeric(7,4),
  valor_credito_presumido         numeric,
  cod_ajuste_credito_presumido    varchar(10),
  id_historico_cred_presumido     numeric(10) REFERENCES telva_fis.historico_icms ON DELETE SET NULL,
  cod_ajuste_presumido_apuracao   varchar(10),
  gera_estorno_debito_indevido    numeric(1),
  valor_estorno_debito_indevido   numeric,
  -- Exempted ICMS (desoneração).
  base_desoneracao_icms           numeric,
  aliquota_desoneracao_icms       numeric(7,4),
  aliq_desoneracao_reducao_icms   numeric(7,4),
  valor_desoneracao_icms          numeric,
  motivo_desoneracao_icms         varchar(2),
  cod_ajuste_icms_desonerado      varchar(10),
  valor_fundersul                 numeric DEFAULT 0,
  conferido_icms                  numeric(1) DEFAULT 0,
  cod_cta_item                    varchar(40),
  -- 1 the item is written as an item register (C170, D...); 0 only summed in the document.
  geraregistroitem                numeric(1) DEFAULT 1,
  -- EFD IND_MOV: 0 the goods moved, 1 they did not.
  ind_mov                         numeric(1) DEFAULT 0,
  -- Sintegra: which records the item appears in, and its kind in records 54, 75, 76, 77, 88.
  registro_50                     numeric(1) DEFAULT 1,
  registro_51                     numeric(1) DEFAULT 0,
  registro_53                     numeric(1) DEFAULT 0,
  registro_54                     numeric(1) DEFAULT 1,
  registro_61                     numeric(1) DEFAULT 0,
  registro_70                     numeric(1) DEFAULT 0,
  registro_71                     numeric(1) DEFAULT 0,
  registro_75                     numeric(1) DEFAULT 1,
  registro_76                     numeric(1) DEFAULT 0,
  registro_77                     numeric(1) DEFAULT 0,
  registro_85                     numeric(1) DEFAULT 0,
  registro_86                     numeric(1) DEFAULT 0,
  registro_88                     numeric(1) DEFAULT 0,
  registro_88st                   numeric(1) DEFAULT 0,
  registro_88_grf                 numeric(1) DEFAULT 0,
  tipo_registro_54                varchar(1),
  tipo_registro_75                varchar(1),
  tipo_registro_76                varchar(1),
  tipo_registro_77                varchar(1),
  tipo_registro_88                varchar(1),
  operacao_st_dief                varchar(2),
  UNIQUE (id_nota_fiscal, numero_item)
);
CREATE INDEX item_nota_cfop ON telva_nfe.item_nota (cfop);

GRANT SELECT ON telva_nfe.nota_fiscal TO telva_user;
-- The invoice-item pages store the adjustment codes of an item.
GRANT SELECT, UPDATE ON telva_nfe.item_nota TO telva_user;
