-- What block C of the EFD reads besides the fiscal document views: the book observations and
-- the adjustments of a document, products and materials, the points of sale and fiscal
-- printers with their Z readings, the exit records of the sales module, referenced documents,
-- withheld taxes, bills and delivery places. Tables that another feature may also create are
-- created only when missing; the columns block C needs are added to them where absent.

-- Book observations of a document (C195, C855, C895, 0460).
CREATE TABLE IF NOT EXISTS telva_fis.observacao_livro (
  id_observacao_livro  numeric(12) PRIMARY KEY,
  id_nota_fiscal       numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal ON DELETE CASCADE,
  descricao            varchar(4000)
);
CREATE INDEX IF NOT EXISTS observacao_livro_nota ON telva_fis.observacao_livro (id_nota_fiscal);

-- Adjustments of a document: 'PC' are the CAT 66 adjustments, tied to an observation and,
-- once a settlement took them, to that settlement.
CREATE TABLE IF NOT EXISTS telva_nfe.nota_fiscal_ajuste (
  id_nota_fiscal_ajuste  numeric(12) PRIMARY KEY,
  id_nota_fiscal         numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal ON DELETE CASCADE,
  id_observacao_livro    numeric(12),
  tipo_ajuste            varchar(2) NOT NULL,
  cod_ajuste             varchar(10),
  decricao               varchar(200),
  base_calculo_icms      numeric DEFAULT 0,
  aliquota_icms          numeric DEFAULT 0,
  valor_icms             numeric DEFAULT 0,
  outros_valores         numeric DEFAULT 0,
  id_apuracao_icms       numeric(10)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_ajuste_nota ON telva_nfe.nota_fiscal_ajuste (id_nota_fiscal, tipo_ajuste);

-- Materials of the stock module and the products sold from them (one principal per material).
CREATE TABLE IF NOT EXISTS telva_mat.material (
  codigo_material  numeric(12) PRIMARY KEY,
  nome             varchar(200) NOT NULL
);
CREATE TABLE IF NOT EXISTS telva_ven.produto (
  codigo_produto   varchar(60) PRIMARY KEY,
  codigo_material  numeric(12),
  descricao        varchar(200)
);
ALTER TABLE telva_ven.produto ADD COLUMN IF NOT EXISTS principal numeric(1) DEFAULT 1;
CREATE INDEX IF NOT EXISTS produto_material ON telva_ven.produto (codigo_material);

-- Classification of utility items (C510).
CREATE TABLE IF NOT EXISTS telva_fis.classificacao_item_nfe (
  codigo_material        numeric(12) PRIMARY KEY,
  codigo_classificacao   varchar(4) NOT NULL
);

-- Document models of the EFD table 4.1.1.
CREATE TABLE IF NOT EXISTS telva_fis.modelo_documento_efd (
  id_modelo_documento_efd  numeric(10) PRIMARY KEY,
  codigo                   varchar(2) NOT NULL,
  descricao                varchar(100)
);

-- Points of sale: fiscal printers (ECF), NFC-e terminals and SAT equipment.
CREATE TABLE IF NOT EXISTS telva_fin.pdv (
  sequencial_pdv                 numeric(10) PRIMARY KEY,
  codigo_empresa                 integer,
  codigo_pdv                     varchar(10),
  serie_nota                     varchar(3),
  modelo                         varchar(40),
  numero_serie                   varchar(30),
  sat_numero_serie_equipamento   varchar(20),
  id_modelo_documento_efd        numeric(10) REFERENCES telva_fis.modelo_documento_efd
);
CREATE INDEX IF NOT EXISTS pdv_serie ON telva_fin.pdv (serie_nota);

-- Coupons of the point-of-sale module.
CREATE TABLE IF NOT EXISTS telva_pdv.cupom (
  id_cupom        numeric(12) PRIMARY KEY,
  sequencial_pdv  numeric(10) REFERENCES telva_fin.pdv
);

-- Exit records of the sales module (the fiscal document's SEQUENCIAL_NOTA of an exit).
CREATE TABLE IF NOT EXISTS telva_mat.nota_saida (
  sequencial_nota             numeric(12) PRIMARY KEY,
  codigo_empresa              integer
);
ALTER TABLE telva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_pdv numeric(10),
  ADD COLUMN IF NOT EXISTS id_cupom numeric(12),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_referencia numeric(12),
  ADD COLUMN IF NOT EXISTS numero_cupom_fiscal varchar(10),
  ADD COLUMN IF NOT EXISTS data_emissao_cupom_fiscal timestamp(0);

-- Z readings of a fiscal printer and their totalizers.
CREATE TABLE IF NOT EXISTS telva_fis.reducao_z (
  id_reducao_z        numeric(12) PRIMARY KEY,
  codigo_empresa      integer NOT NULL,
  sequencial_pdv      numeric(10) NOT NULL REFERENCES telva_fin.pdv,
  data                timestamp(0) NOT NULL,
  contador_reinicio   varchar(3),
  contador_reducao_z  varchar(6),
  numero_coo          numeric(9) NOT NULL,
  valor_grande_total  numeric DEFAULT 0,
  valor_venda_bruta   numeric DEFAULT 0
);
CREATE INDEX IF NOT EXISTS reducao_z_pdv_data ON telva_fis.reducao_z (sequencial_pdv, data);
CREATE TABLE IF NOT EXISTS telva_fis.tipo_totalizador_ecf (
  id_tipo_totalizador_ecf  numeric(10) PRIMARY KEY,
  codigo_totalizador       varchar(7) NOT NULL,
  descricao                varchar(100),
  possui_carga_tributaria  numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS telva_fis.reducao_z_item (
  id_reducao_z_item        numeric(12) PRIMARY KEY,
  id_reducao_z             numeric(12) NOT NULL REFERENCES telva_fis.reducao_z ON DELETE CASCADE,
  id_tipo_totalizador_ecf  numeric(10) NOT NULL REFERENCES telva_fis.tipo_totalizador_ecf,
  valor_acumulado          numeric DEFAULT 0
);
CREATE INDEX IF NOT EXISTS reducao_z_item_reducao ON telva_fis.reducao_z_item (id_reducao_z);

-- Documents that a document returns or complements: the referenced one and the referring one.
CREATE TABLE IF NOT EXISTS telva_nfe.nota_fiscal_devolucao (
  id_nota_fiscal_devolucao     numeric(12) PRIMARY KEY,
  id_nota_fiscal               numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal ON DELETE CASCADE,
  id_nota_fiscal_referenciada  numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal
);
CREATE INDEX IF NOT EXISTS nota_fiscal_devolucao_nota ON telva_nfe.nota_fiscal_devolucao (id_nota_fiscal);

-- Taxes withheld on an exit item: 5 IRRF, 6 social security, 11 ISSQN.
CREATE TABLE IF NOT EXISTS telva_fis.tributacao_saida (
  id_tributacao_saida  numeric(12) PRIMARY KEY,
  id_item_nota         numeric(12) NOT NULL REFERENCES telva_nfe.item_nota ON DELETE CASCADE,
  tipo_imposto         numeric(2) NOT NULL,
  base_calculo         numeric DEFAULT 0,
  imposto_debitado     numeric DEFAULT 0
);
CREATE INDEX IF NOT EXISTS tributacao_saida_item ON telva_fis.tributacao_saida (id_item_nota);

-- Bills: kinds, receivables tied to exit documents, payables of entry notes and the supplier
-- advances that pay some of them.
CREATE TABLE IF NOT EXISTS telva_fin.especie_titulo (
  codigo_especie  varchar(3) PRIMARY KEY,
  descricao       varchar(60)
);
-- A bill (its key) has one row per instalment.
CREATE TABLE IF NOT EXISTS telva_fin.titulo_receber (
  chave            numeric(12) NOT NULL,
  parcela          numeric(3) NOT NULL DEFAULT 1,
  numero_titulo    varchar(20),
  codigo_especie   varchar(3),
  data_vencimento  timestamp(0),
  valor            numeric DEFAULT 0,
  PRIMARY KEY (chave, parcela)
);
CREATE TABLE IF NOT EXISTS telva_fin.relacionamento_titulo_receber (
  id_relacionamento  numeric(12) PRIMARY KEY,
  id_nota_fiscal     numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal ON DELETE CASCADE,
  chave              numeric(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_nota ON telva_fin.relacionamento_titulo_receber (id_nota_fiscal);
CREATE TABLE IF NOT EXISTS telva_fin.titulo_pagar (
  chave            numeric(12) PRIMARY KEY,
  parcela          numeric(3) NOT NULL DEFAULT 1,
  numero_titulo    varchar(20),
  codigo_especie   varchar(3),
  data_vencimento  timestamp(0),
  valor            numeric DEFAULT 0
);
CREATE TABLE IF NOT EXISTS telva_mat.vencimentos_nota (
  id_vencimento     numeric(12) PRIMARY KEY,
  id_nota_fiscal    numeric(12) NOT NULL REFERENCES telva_nfe.nota_fiscal ON DELETE CASCADE,
  chave_titulo      numeric(12) REFERENCES telva_fin.titulo_pagar,
  data_vencimento   timestamp(0),
  valor             numeric DEFAULT 0
);
CREATE INDEX IF NOT EXISTS vencimentos_nota_nota ON telva_mat.vencimentos_nota (id_nota_fiscal);
CREATE TABLE IF NOT EXISTS telva_fin.adiantamento_fornecedor (
  id_adiantamento  numeric(12) PRIMARY KEY,
  chave_titulo     numeric(12) NOT NULL REFERENCES telva_fin.titulo_pagar
);

-- Orders and their delivery places (C115).
CREATE TABLE IF NOT EXISTS telva_fin.local_entrega (
  id_local_entrega  numeric(12) PRIMARY KEY,
  cep               varchar(8)
);
CREATE TABLE IF NOT EXISTS telva_ven.pedido (
  sequencial_pedido  numeric(12) PRIMARY KEY
);
ALTER TABLE telva_ven.pedido ADD COLUMN IF NOT EXISTS id_local_entrega numeric(12);

-- How the company writes the rate-differential adjustment of C197: 'I' in VL_ICMS, 'O' in
-- VL_OUTROS. The column was a number, which cannot hold either letter; nothing stored one.
ALTER TABLE telva_fis.empresa ALTER COLUMN cons_dif_aliquota_c197 TYPE varchar(1) USING NULL;

GRANT SELECT ON telva_fis.observacao_livro, telva_nfe.nota_fiscal_ajuste, telva_mat.material, telva_ven.produto,
  telva_fis.classificacao_item_nfe, telva_fis.modelo_documento_efd, telva_fin.pdv, telva_pdv.cupom,
  telva_mat.nota_saida, telva_fis.reducao_z, telva_fis.tipo_totalizador_ecf, telva_fis.reducao_z_item,
  telva_nfe.nota_fiscal_devolucao, telva_fis.tributacao_saida, telva_fin.especie_titulo, telva_fin.titulo_receber,
  telva_fin.relacionamento_titulo_receber, telva_fin.titulo_pagar, telva_mat.vencimentos_nota,
  telva_fin.adiantamento_fornecedor, telva_fin.local_entrega, telva_ven.pedido
  TO telva_user;

-- Volumes and weights carried (C160).
ALTER TABLE telva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(10),
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3);
