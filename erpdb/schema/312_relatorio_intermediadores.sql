-- The order category a coupon of the point of sale was sold under: the EFD writer's
-- inconsistency report shows it beside the coupon's payment intermediary.
ALTER TABLE telva_pdv.cupom ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10);
