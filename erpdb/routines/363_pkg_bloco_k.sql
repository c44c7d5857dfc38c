-- The production planning's side of block K for the writers that reach the production orders
-- of a settlement through telva_fis.bloco_k230 (layout 009): the period's production orders of
-- the company's own lines, the offal lines apart (TIPO_PROCESSO 'M'), and the procedure that
-- records them for the settlement before the consumption registers are read.

-- The yield of a product from its raw materials, in percent: the composite one when it is
-- not 0, else the standard one.
ALTER TABLE telva_ven.produto
  ADD COLUMN IF NOT EXISTS rendimento_padrao numeric(9,4),
  ADD COLUMN IF NOT EXISTS rendimento_composto numeric(9,4);

-- The entry lot a deboning weighing took its meat from.
ALTER TABLE telva_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS id_lote_entrada numeric(12);

-- SOBRA_PRODUCAO 1: the lots of the parameter are leftovers of the production.
ALTER TABLE telva_pcp.parametro_lote ADD COLUMN IF NOT EXISTS sobra_producao numeric(1) DEFAULT 0;

-- When an entry lot was cancelled (null: it stands).
ALTER TABLE telva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0);

-- The order item whose shipment a product ledger row booked, and its direction ('E', 'S').
ALTER TABLE telva_ven.conta_corrente_produto
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric(12),
  ADD COLUMN IF NOT EXISTS operacao varchar(1);

CREATE SCHEMA IF NOT EXISTS pkg_bloco_k;
GRANT USAGE ON SCHEMA pkg_bloco_k TO telva_user;

-- The production rows of the period on the company's own lines (not processing by third
-- parties), of the offal lines or of the others: the order number (the production table's
-- key), the product, the order's start and end (no end while it is open) and the quantity.
CREATE OR REPLACE FUNCTION pkg_bloco_k.producao_k230(p_data_inicial timestamp, p_data_final timestamp,
                                                     p_codigo_empresa numeric, p_miudos boolean)
RETURNS TABLE (nro_op varchar, cod_item varchar, codigo_produto varchar, dt_ini_op timestamp, dt_fin_op timestamp,
               qtde numeric, id_tabela_pcp numeric)
LANGUAGE sql STABLE AS $$
  SELECT CAST(x.id_tabela_pcp AS varchar), x.codigo_produto, x.codigo_produto, x.data_programacao,
         x.data_fechamento, x.quantidade, x.id_tabela_pcp
    FROM telva_pcp.efd_producao_bloco_k(p_codigo_empresa, p_data_inicial, p_data_final) x
    JOIN telva_pcp.tabela_pcp t ON t.id_tabela_pcp = x.id_tabela_pcp
    JOIN telva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
   WHERE l.codigo_empresa = p_codigo_empresa
     AND x.especie_movimento = 'PRD'
     AND x.tipo_processo <> 'B'
     AND (x.tipo_processo = 'M') = p_miudos
$$;
GRANT EXECUTE ON FUNCTION pkg_bloco_k.producao_k230(timestamp, timestamp, numeric, boolean) TO telva_user;

-- TELVA_FIS.PKG_BLOCO_K.PPL_K230: the production orders of the period but those of offal.
CREATE OR REPLACE FUNCTION pkg_bloco_k.ppl_k230(p_data_inicial timestamp, p_data_final timestamp,
                                                p_codigo_empresa numeric)
RETURNS TABLE (nro_op varchar, cod_item varchar, codigo_produto varchar, dt_ini_op timestamp, dt_fin_op timestamp,
               qtde numeric, id_tabela_pcp numeric)
LANGUAGE sql STABLE AS $$
  SELECT * FROM pkg_bloco_k.producao_k230(p_data_inicial, p_data_final, p_codigo_empresa, false)
$$;
GRANT EXECUTE ON FUNCTION pkg_bloco_k.ppl_k230(timestamp, timestamp, numeric) TO telva_user;

-- TELVA_FIS.PKG_BLOCO_K.PPL_K230_MIUDOS: the production orders of the period's offal.
CREATE OR REPLACE FUNCTION pkg_bloco_k.ppl_k230_miudos(p_data_inicial timestamp, p_data_final timestamp,
                                                       p_codigo_empresa numeric)
RETURNS TABLE (nro_op varchar, cod_item varchar, codigo_produto varchar, dt_ini_op timestamp, dt_fin_op timestamp,
               qtde numeric, id_tabela_pcp numeric)
LANGUAGE sql STABLE AS $$
  SELECT * FROM pkg_bloco_k.producao_k230(p_data_inicial, p_data_final, p_codigo_empresa, true)
$$;
GRANT EXECUTE ON FUNCTION pkg_bloco_k.ppl_k230_miudos(timestamp, timestamp, numeric) TO telva_user;

-- TELVA_FIS.PKG_BLOCO_K.GRAVA_TABELA_PCP: the settlement's production orders (both kinds), each
-- order number and product with the production table it was made under, in place of what an
-- earlier run of the settlement left. It commits nothing: it is part of the caller's work.
CREATE OR REPLACE PROCEDURE pkg_bloco_k.grava_tabela_pcp(p_data_inicial timestamp, p_data_final timestamp,
                                                         p_codigo_empresa numeric, p_id_apuracao_icms numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM telva_fis.bloco_k230 WHERE id_apuracao_icms = p_id_apuracao_icms;
  INSERT INTO telva_fis.bloco_k230 (id_apuracao_icms, codigo_empresa, numero_op, codigo_produto, id_tabela_pcp)
  SELECT DISTINCT p_id_apuracao_icms, p_codigo_empresa, substr(o.nro_op, 1, 30), o.codigo_produto, o.id_tabela_pcp
    FROM (SELECT * FROM pkg_bloco_k.ppl_k230(p_data_inicial, p_data_final, p_codigo_empresa)
          UNION ALL
          SELECT * FROM pkg_bloco_k.ppl_k230_miudos(p_data_inicial, p_data_final, p_codigo_empresa)) o;
END
$$;
GRANT EXECUTE ON PROCEDURE pkg_bloco_k.grava_tabela_pcp(timestamp, timestamp, numeric, numeric) TO telva_user;
