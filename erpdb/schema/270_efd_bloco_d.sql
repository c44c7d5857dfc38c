-- What block D of the EFD reads besides the fiscal document views: the municipalities of a
-- transport document taken, the issued CT-e with its key and cities, and the freight record of
-- a transport document with its route, vehicle, values and the invoice it carries. Tables that
-- the declarations also read are created only when missing; the columns block D needs are added
-- to them where absent.

-- Municipalities (IBGE) where the service of a transport document taken starts and ends.
ALTER TABLE telva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS municipio_origem_frete numeric(7),
  ADD COLUMN IF NOT EXISTS municipio_destino_frete numeric(7);

-- The issued CT-e: its access key and the cities where the service starts and ends.
CREATE TABLE IF NOT EXISTS telva_fis.cte (
  id_cte                 numeric(12) PRIMARY KEY,
  codigo_empresa         integer,
  sequencial_nota_saida  numeric(12),
  numero                 numeric(9),
  serie                  varchar(3),
  data_emissao           timestamp(0)
);
ALTER TABLE telva_fis.cte
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS id_cidade_inicio numeric(10),
  ADD COLUMN IF NOT EXISTS id_cidade_fim numeric(10);
CREATE INDEX IF NOT EXISTS cte_nota_saida ON telva_fis.cte (sequencial_nota_saida);

-- The freight record of a transport document (SEQUENCIAL_NOTA_SAIDA_FRETE): the collection and
-- delivery cities, the vehicle, who pays, its values, the sender and recipient, and the exit
-- invoice it carries (SEQUENCIAL_NOTA_SAIDA).
CREATE TABLE IF NOT EXISTS telva_pec.frete_ctrc (
  id_frete_ctrc                numeric(12) PRIMARY KEY,
  codigo_empresa               integer,
  sequencial_nota_saida_frete  numeric(12),
  numero_ctrc                  numeric(9),
  data_emissao                 timestamp(0),
  id_cidade_coleta             numeric(10),
  valor                        numeric(15,2)
);
ALTER TABLE telva_pec.frete_ctrc
  ADD COLUMN IF NOT EXISTS id_cidade_entrega numeric(10),
  ADD COLUMN IF NOT EXISTS placa varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  -- 0 the sender pays the freight, 1 the recipient.
  ADD COLUMN IF NOT EXISTS quempaga numeric(1),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_sec_cat numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_despesas numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pedagio numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_outros numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_entidade_remetente numeric(12),
  ADD COLUMN IF NOT EXISTS id_entidade_destinatario numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota_frete ON telva_pec.frete_ctrc (sequencial_nota_saida_frete);

-- 'I' the rate differential of a transport document goes to D197's VL_ICMS, 'O' to VL_OUTROS.
ALTER TABLE telva_fis.empresa ALTER COLUMN cons_dif_aliquota_d197 TYPE varchar(1) USING NULL;

GRANT SELECT ON telva_fis.cte, telva_pec.frete_ctrc TO telva_user;
