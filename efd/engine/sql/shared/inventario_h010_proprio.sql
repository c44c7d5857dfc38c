-- H010 from UNID on, of the query's valued items v, with the inventory's total for H005; no warehouse,
-- ownership or participant (every item the company's own).
       v.unid,
       trunc(v.quantidade, 3) qtd,
       v.vl_unit,
       v.valor_item vl_item,
       v.valor_item,
       v.quantidade,
       CAST(NULL AS bigint) codigo_almoxarifado,
       CAST(NULL AS numeric) ind_prop,
       CAST(NULL AS bigint) cod_part,
       sum(v.valor_item) OVER () vl_inv,
       sum(v.valor_item) OVER () valor_total
  FROM valores v
 ORDER BY v.cod_item
