-- The month's exits of the group (the run's scratch list) as the books take them up. Follows
-- grupo_e_mes (and entradas_do_mes) in the WITH list.
,saidas AS (
  SELECT n.* FROM pg_temp.itens_declaracao n
   WHERE n.tipo_documento = 1 AND COALESCE(n.isenta_valor_contabil, 0) <> 1)
