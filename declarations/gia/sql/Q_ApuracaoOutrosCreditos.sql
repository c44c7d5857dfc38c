/*PRG# 9125*/
-- Mato Grosso do Sul, type 51: other credits of one credit code.
SELECT '51' AS gia_tiponumero,
       to_char(COALESCE(CAST(NULLIF(telva.so_numero(left(lpad(COALESCE(h.codigo_subitem, ''), 2), 2)), '') AS numeric), 0), 'FM00') AS credito_codigo,
       telva_fis.gia_valor(sum(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor ELSE 0 END)) AS valor
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms AND i.valor > 0
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE a.codigo_empresa = :codigo_empresa AND a.tipo = 'P'
   AND a.data_inicial = :data_inicial AND a.data_final = :data_final
/*GIA0210(R) AND h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0 GIA0210(R)*/
 GROUP BY 2
 LIMIT 1
