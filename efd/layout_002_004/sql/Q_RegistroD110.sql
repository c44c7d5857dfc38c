/* The items of a model 07 transport document not cancelled or denied, of exits and entries alike,
   each coded as 0200 lists it. Layout 004 numbers them in item order; the earlier layouts write
   each item's own number. */
SELECT /*PRG# 8819*/ 'D110' reg,
       CAST(CASE WHEN CAST(:leiaute AS varchar) >= '004'
                 THEN row_number() OVER (ORDER BY v.numero_item, v.id_item_nota) ELSE v.numero_item END AS varchar) num_item,
       telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), v.tipo_documento, v.codigo_produto, v.codigo_material,
                                     v.id_item_nota) cod_item,
       replace(to_char(trunc(COALESCE(v.valor_contabil, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_serv,
       '0' vl_out
  FROM telva_nfe.v_item_nota_fiscal v
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND trim(v.modelo) = '07'
   AND v.geraregistroitem = 1
   AND v.cod_sit NOT IN ('02', '03', '04', '05')
 ORDER BY v.numero_item, v.id_item_nota
