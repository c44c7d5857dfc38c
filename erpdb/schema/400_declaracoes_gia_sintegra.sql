-- What the GIA and Sintegra declarations read besides the fiscal documents: reimbursement
-- details of the adjustments, export data (orders, containers, invoices), freight and transport
-- documents, entry-note headers with their carriers, materials and products with their stock
-- and prices, the rural producers' cattle purchases, and the installation's settings of the
-- software house. Tables other declarations may also need are created only when absent.

CREATE SCHEMA IF NOT EXISTS pkg_cte;
CREATE SCHEMA IF NOT EXISTS pkg_ajuste_preco_item;
GRANT USAGE ON SCHEMA pkg_cte, pkg_ajuste_preco_item TO telva_user;

-- Columns the declarations read of existing tables.
ALTER TABLE telva_fis.historico_icms ADD COLUMN IF NOT EXISTS dief numeric(1) DEFAULT 0;
ALTER TABLE telva_fis.empresa ADD COLUMN IF NOT EXISTS identificacao_empresa varchar(60);
ALTER TABLE telva_fis.empresa ADD COLUMN IF NOT EXISTS diretor varchar(60);
ALTER TABLE telva_ven.parametros ADD COLUMN IF NOT EXISTS tabela_preco_estoque numeric(10);
ALTER TABLE telva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(12);
-- The region of a state as the GIA of Mato Grosso names it ('DE' and the like).
ALTER TABLE telva_mat.estado ALTER COLUMN codigo_regiao_uf TYPE varchar(2) USING codigo_regiao_uf::varchar;

-- The software house that the Sintegra file (record 88SF) names, and the CNPJ the São Paulo
-- GIA states as its software origin (empty: the company's own CNPJ).
ALTER TABLE telva.config_telva ADD COLUMN IF NOT EXISTS nome_software_house varchar(35) DEFAULT '';
ALTER TABLE telva.config_telva ADD COLUMN IF NOT EXISTS cnpj_software_house varchar(14) DEFAULT '00000000000000';
ALTER TABLE telva.config_telva ADD COLUMN IF NOT EXISTS cpf_tecnico_software_house varchar(11) DEFAULT '00000000000';
ALTER TABLE telva.config_telva ADD COLUMN IF NOT EXISTS fone_software_house varchar(11) DEFAULT '00000000000';
ALTER TABLE telva.config_telva ADD COLUMN IF NOT EXISTS email_software_house varchar(50) DEFAULT '';
ALTER TABLE telva.config_telva ADD COLUMN IF NOT EXISTS cnpj_origem_software_gia varchar(14);

-- Reimbursement details of an adjustment entry, by GIA table (Q25 to Q28).
CREATE TABLE IF NOT EXISTS telva_fis.ressarcimento (
  id_ressarcimento       numeric(12) PRIMARY KEY,
  id_apuracao_icms_item  numeric(10) NOT NULL REFERENCES telva_fis.apuracao_icms_item ON DELETE CASCADE,
  tipo_tabela            varchar(3) NOT NULL,
  ie                     varchar(20),
  nota_fiscal            numeric(9),
  codigo_autorizacao     varchar(20),
  valor                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS ressarcimento_item ON telva_fis.ressarcimento (id_apuracao_icms_item);

-- Currencies of the finance module.
CREATE TABLE IF NOT EXISTS telva_fin.indice (
  id_indice  numeric(10) PRIMARY KEY,
  descricao  varchar(60)
);

-- Exit-note headers of the stock module.
CREATE TABLE IF NOT EXISTS telva_mat.nota_saida (
  sequencial_nota_saida  numeric(12) PRIMARY KEY,
  id_nota_fiscal         numeric(12),
  codigo_empresa         integer,
  sequencial_pedido      numeric(12),
  situacao               varchar(1),
  data_emissao           timestamp(0),
  especie                varchar(10),
  nota_saida             numeric(9)
);
-- The block C writer keys the same table by its own number; these rows carry theirs.
ALTER TABLE telva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(12),
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS especie varchar(10),
  ADD COLUMN IF NOT EXISTS nota_saida numeric(9);
ALTER TABLE telva_mat.nota_saida DROP CONSTRAINT IF EXISTS nota_saida_pkey;
ALTER TABLE telva_mat.nota_saida ALTER COLUMN sequencial_nota DROP NOT NULL;

-- Sales orders and the export side of the sales module.
CREATE TABLE IF NOT EXISTS telva_ven.pedido (
  sequencial_pedido  numeric(12) PRIMARY KEY,
  codigo_empresa     integer,
  situacao           varchar(1)
);
ALTER TABLE telva_ven.pedido
  ADD COLUMN IF NOT EXISTS codigo_empresa integer,
  ADD COLUMN IF NOT EXISTS situacao varchar(1);
CREATE TABLE IF NOT EXISTS telva_ven.ordem_venda (
  id_ordem_venda  numeric(12) PRIMARY KEY,
  id_indice       numeric(10),
  pais_destino    numeric(10)
);
CREATE TABLE IF NOT EXISTS telva_ven.invoice (
  id_invoice                  numeric(12) PRIMARY KEY,
  id_ordem_venda              numeric(12),
  codigo_empresa_faturamento  integer,
  numero_re                   varchar(30),
  numero_declaracao_exp       varchar(30),
  numero_sd                   varchar(30),
  data_sd                     timestamp(0),
  data_aprovacao_documento    timestamp(0),
  numero_bl                   varchar(30),
  data_bl                     timestamp(0),
  data_averbacao_sd           timestamp(0)
);
CREATE TABLE IF NOT EXISTS telva_ven.container (
  id_container       numeric(12) PRIMARY KEY,
  id_invoice         numeric(12),
  sequencial_pedido  numeric(12),
  situacao           varchar(1),
  numero_re          varchar(30)
);
CREATE TABLE IF NOT EXISTS telva_ven.container_produto (
  id_container_produto  numeric(12) PRIMARY KEY,
  id_container          numeric(12),
  sequencial_pedido     numeric(12),
  numero_re             varchar(30)
);

-- Freight documents of the cattle module and transport documents (CT-e) issued.
CREATE TABLE IF NOT EXISTS telva_pec.frete_ctrc (
  id_frete_ctrc                numeric(12) PRIMARY KEY,
  codigo_empresa               integer,
  sequencial_nota_saida_frete  numeric(12),
  numero_ctrc                  numeric(9),
  data_emissao                 timestamp(0),
  id_cidade_coleta             numeric(10),
  valor                        numeric(15,2)
);
CREATE TABLE IF NOT EXISTS telva_fis.cte (
  id_cte                 numeric(12) PRIMARY KEY,
  codigo_empresa         integer,
  sequencial_nota_saida  numeric(12),
  numero                 numeric(9),
  serie                  varchar(3),
  data_emissao           timestamp(0)
);
-- Voided CT-e numbers.
CREATE TABLE IF NOT EXISTS telva_fis.inutilizacao_cte (
  id_inutilizacao_cte  numeric(12) PRIMARY KEY,
  codigo_empresa       integer NOT NULL,
  data_criacao         timestamp(0) NOT NULL,
  serie                varchar(3),
  numero               varchar(9)
);

-- Rural properties and producers.
CREATE TABLE IF NOT EXISTS telva_pec.propriedade_rural (
  id_propriedade_rural  numeric(12) PRIMARY KEY,
  nome                  varchar(100),
  cep                   varchar(8),
  inscricao_produtor    varchar(20)
);
CREATE TABLE IF NOT EXISTS telva_pec.pecuarista (
  id_pecuarista  numeric(12) PRIMARY KEY,
  id_entidade    numeric(12),
  tipo_pessoa    varchar(1)
);
CREATE TABLE IF NOT EXISTS telva_pec.ordem_compra_gado (
  id_ordem_compra_gado  numeric(12) PRIMARY KEY,
  codigo_empresa        integer
);
CREATE TABLE IF NOT EXISTS telva_pec.recebimento_gado (
  id_recebimento_gado   numeric(12) PRIMARY KEY,
  id_ordem_compra_gado  numeric(12)
);
CREATE TABLE IF NOT EXISTS telva_pec.pesagem_gado (
  id_pesagem_gado      numeric(12) PRIMARY KEY,
  id_recebimento_gado  numeric(12),
  peso                 numeric(15,3)
);
CREATE TABLE IF NOT EXISTS telva_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor      numeric(12) PRIMARY KEY,
  id_ordem_compra_gado         numeric(12),
  id_propriedade_rural         numeric(12),
  numero_nota_fiscal_produtor  varchar(20)
);

-- Entry-note headers of the stock module, with their carriers and transport modes.
CREATE TABLE IF NOT EXISTS telva_ven.transportadora (
  sequencial_transportadora  numeric(12) PRIMARY KEY,
  nome                       varchar(100),
  cgc                        varchar(18),
  uf                         varchar(2),
  inscricao_estadual         varchar(20),
  placa_veiculo              varchar(8),
  uf_placa                   varchar(2)
);
CREATE TABLE IF NOT EXISTS telva_mat.modalidade_transporte (
  id_modalidade_transporte      numeric(10) PRIMARY KEY,
  codigo_modalidade_transporte  numeric(1),
  utiliza_placa                 numeric(1)
);
CREATE TABLE IF NOT EXISTS telva_mat.nota_entrada (
  sequencial_nota_entrada       numeric(12) PRIMARY KEY,
  codigo_empresa                integer,
  nota_entrada                  numeric(9),
  especie                       varchar(10),
  serie                         varchar(3),
  data_livro                    timestamp(0),
  situacao                      varchar(1),
  tipo_frete                    varchar(1),
  placa_veiculo                 varchar(8),
  uf_placa                      varchar(2),
  origem                        varchar(2),
  id_ordem_compra_gado          numeric(12),
  id_propriedade_rural          numeric(12),
  id_modalidade_transporte      numeric(10),
  sequencial_transportadora     numeric(12),
  sequencial_categoria_entrada  numeric(10),
  codigo_fornecedor             numeric(12)
);

-- Materials, their GIA stock class by family, products of the sales module and tax classes.
CREATE TABLE IF NOT EXISTS telva_fis.classificacao_fiscal (
  id_classificacao_fiscal  numeric(10) PRIMARY KEY,
  codigo_ncm               varchar(8)
);
CREATE TABLE IF NOT EXISTS telva_mat.material (
  codigo_material          numeric(12) PRIMARY KEY,
  nome                     varchar(200),
  tipo_material            varchar(1),
  id_familia               numeric(10),
  codigo_unidade_medida    varchar(6),
  id_classificacao_fiscal  numeric(10)
);
ALTER TABLE telva_mat.material
  ADD COLUMN IF NOT EXISTS id_familia numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
CREATE TABLE IF NOT EXISTS telva_fis.classificacao_material_gia (
  id_classificacao_material_gia  numeric(10) PRIMARY KEY,
  id_familia                     numeric(10) NOT NULL,
  codigo_empresa                 integer,
  tipo                           varchar(2) NOT NULL CHECK (tipo IN ('PR', 'ME', 'PA', 'PE', 'MC', 'BA'))
);
CREATE TABLE IF NOT EXISTS telva_ven.produto (
  sequencial_produto     numeric(12) PRIMARY KEY,
  codigo_material        numeric(12),
  codigo_produto         varchar(60),
  descricao_faturamento  varchar(200)
);
ALTER TABLE telva_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(12),
  ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(200);
ALTER TABLE telva_ven.produto ALTER COLUMN descricao DROP NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS produto_sequencial_produto ON telva_ven.produto (sequencial_produto);
CREATE TABLE IF NOT EXISTS telva_fis.produto_sefaz_grf (
  codigo_material     numeric(12) PRIMARY KEY,
  codigo_produto_grf  varchar(20)
);
-- Stock balances by date and the prices of a price table, for the inventory record.
CREATE TABLE IF NOT EXISTS telva_mat.saldo_estoque_data (
  codigo_material  numeric(12) NOT NULL,
  codigo_empresa   integer NOT NULL,
  data             timestamp(0) NOT NULL,
  quantidade       numeric(15,3) NOT NULL,
  PRIMARY KEY (codigo_material, codigo_empresa, data)
);
CREATE TABLE IF NOT EXISTS telva_ven.preco_produto_data (
  sequencial_tabela_preco  numeric(10) NOT NULL,
  sequencial_produto       numeric(12) NOT NULL,
  data                     timestamp(0) NOT NULL,
  preco                    numeric(15,4) NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto, data)
);

GRANT SELECT ON telva_fis.ressarcimento, telva_fin.indice, telva_mat.nota_saida, telva_ven.pedido,
  telva_ven.ordem_venda, telva_ven.invoice, telva_ven.container, telva_ven.container_produto,
  telva_pec.frete_ctrc, telva_fis.cte, telva_fis.inutilizacao_cte, telva_pec.propriedade_rural,
  telva_pec.pecuarista, telva_pec.ordem_compra_gado, telva_pec.recebimento_gado, telva_pec.pesagem_gado,
  telva_pec.nota_fiscal_produtor, telva_ven.transportadora, telva_mat.modalidade_transporte,
  telva_mat.nota_entrada, telva_fis.classificacao_fiscal, telva_mat.material,
  telva_fis.classificacao_material_gia, telva_ven.produto, telva_fis.produto_sefaz_grf,
  telva_mat.saldo_estoque_data, telva_ven.preco_produto_data
  TO telva_user;

-- Amounts of an item as the GIA of preference 0210 states them.
ALTER TABLE telva_nfe.item_nota ADD COLUMN IF NOT EXISTS valor_icms_outras_gia numeric DEFAULT 0;
ALTER TABLE telva_nfe.item_nota ADD COLUMN IF NOT EXISTS valor_ipi_outras_gia numeric DEFAULT 0;
ALTER TABLE telva_nfe.item_nota ADD COLUMN IF NOT EXISTS valor_icms_st_substituido numeric DEFAULT 0;

-- Sintegra's records of IPI (51), of substitution (53), of transport notes (70, 71), of
-- series-D notes (76, 77) and of record 88 take few items of a month: these keep their queries
-- from reading every item.
CREATE INDEX IF NOT EXISTS item_nota_registro_51 ON telva_nfe.item_nota (id_nota_fiscal) WHERE registro_51 = 1 AND incide_ipi = 1;
CREATE INDEX IF NOT EXISTS item_nota_registro_53 ON telva_nfe.item_nota (id_nota_fiscal) WHERE registro_53 = 1;
CREATE INDEX IF NOT EXISTS item_nota_registro_70 ON telva_nfe.item_nota (id_nota_fiscal) WHERE registro_70 = 1;
CREATE INDEX IF NOT EXISTS item_nota_registro_71 ON telva_nfe.item_nota (id_nota_fiscal) WHERE registro_71 = 1;
CREATE INDEX IF NOT EXISTS item_nota_registro_76 ON telva_nfe.item_nota (id_nota_fiscal) WHERE registro_76 = 1;
CREATE INDEX IF NOT EXISTS item_nota_registro_77 ON telva_nfe.item_nota (id_nota_fiscal) WHERE registro_77 = 1;
CREATE INDEX IF NOT EXISTS item_nota_registro_88 ON telva_nfe.item_nota (id_nota_fiscal) WHERE registro_88 = 1;
