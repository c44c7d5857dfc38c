-- The Fundersul of an exit document as its adjustment lines (C197, D197) write it, item by item:
-- the document owes its items' contribution summed and rounded to the cent once (the figure the
-- settlement adds up, pkg_apuracao_icms.apurar_fundersul), and each item carries the cents that
-- the running sum gains at it (in the order of the item code the lines give, then the item), so
-- the lines of any grouping by item code add up to that figure and never to a sum of each
-- item's own rounding.
CREATE OR REPLACE FUNCTION telva_fis.efd_fundersul_itens(p_id_nota_fiscal numeric)
RETURNS TABLE (id_item_nota numeric, cod_item varchar, valor numeric)
LANGUAGE sql STABLE AS $$
  SELECT c.id_item_nota, c.cod_item,
         round(c.acumulado, 2) - round(c.acumulado - c.valor_fundersul, 2)
    FROM (SELECT i.id_item_nota, i.cod_item, i.valor_fundersul,
                 sum(i.valor_fundersul) OVER (ORDER BY i.cod_item, i.id_item_nota) acumulado
            FROM (SELECT t.id_item_nota, telva_fis.efd_codigo_item(t.codigo_material, t.codigo_produto) cod_item,
                         t.valor_fundersul
                    FROM telva_nfe.item_nota t
                   WHERE t.id_nota_fiscal = p_id_nota_fiscal AND t.valor_fundersul > 0) i) c
$$;
GRANT EXECUTE ON FUNCTION telva_fis.efd_fundersul_itens(numeric) TO telva_user;
