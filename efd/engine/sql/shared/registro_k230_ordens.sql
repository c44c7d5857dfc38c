-- K230 of the rows o of the query's production function (an order's number, item, product, start,
-- end and quantity): per order number, item and product the earliest start, the latest end and the
-- quantity produced; the query names the function.
SELECT /*PRG# 8819*/ 'K230' reg,
       to_char(min(o.dt_ini_op), 'ddmmyyyy') dt_ini_op,
       COALESCE(to_char(max(o.dt_fin_op), 'ddmmyyyy'), ' ') dt_fin_op,
       substr(o.nro_op, 1, 30) cod_doc_op,
       substr(o.cod_item, 1, 60) cod_item,
       replace(telva_fis.efd_mascara(sum(o.qtde), 'fm9999999999999990.000', 9999999999999999.9995), '.', ',') qtd_enc,
       o.codigo_produto,
       sum(o.qtde) qtde,
       'P' tipo_material,
       max(p.unidade_medida) unid
