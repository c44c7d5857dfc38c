/* The items of a model 07 transport document the company issued (D110 is of exits only), not
   cancelled or denied, each coded as 0200 lists it; a document none of whose items is written as an item register
   gives one line of the transport service with its total. Layout 004 numbers the lines in item
   order; the earlier layouts write each item's own number (1 for the service line). */
WITH itens AS (
  SELECT v.numero_item, v.id_item_nota,
         telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), v.tipo_documento, v.codigo_produto,
                                       v.codigo_material, v.id_item_nota, v.origem) cod_item,
         v.valor_contabil valor
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.id_nota_fiscal = :id_nota_fiscal
     AND v.tipo_documento = 1
     AND trim(v.modelo) = '07'
     AND v.geraregistroitem = 1
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
  UNION ALL
  SELECT 1, NULL, 'SERVICO TRANSPORTE', max(v.valor_total)
    FROM telva_nfe.v_item_nota_fiscal v
   WHERE v.id_nota_fiscal = :id_nota_fiscal
     AND v.tipo_documento = 1
     AND trim(v.modelo) = '07'
     AND v.cod_sit NOT IN ('02', '03', '04', '05')
  HAVING count(*) > 0 AND bool_and(COALESCE(v.geraregistroitem, 0) <> 1)
)
SELECT /*PRG# 8819*/ 'D110' reg,
       CAST(CASE WHEN CAST(:leiaute AS varchar) >= '004'
                 THEN row_number() OVER (ORDER BY i.numero_item, i.id_item_nota) ELSE i.numero_item END AS varchar) num_item,
       i.cod_item,
       replace(telva_fis.efd_mascara(trunc(COALESCE(i.valor, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_serv,
       '0' vl_out
  FROM itens i
 ORDER BY i.numero_item, i.id_item_nota
