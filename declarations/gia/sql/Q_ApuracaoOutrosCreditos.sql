/*PRG# 9125*/
-- Mato Grosso do Sul, type 51: the other credits of the settlement, one line per credit code in
-- the order of the codes, from the same entries as the other credits of type 02 (so the lines
-- add up to it). The credit code is the layout's: the first two characters of the adjustment
-- code (219 gives 21), a code of letters stops the file.
SELECT '51' AS gia_tiponumero,
       right(telva_fis.gia_codigo_subitem(left(lpad(COALESCE(j.codigo_subitem, ''), 2), 2), '51', 'Credito_Codigo'), 2) AS credito_codigo,
       telva_fis.gia_valor(sum(round(j.valor, 2)), '51', 'Valor') AS valor
  FROM telva_fis.ajustes_apuracao_declaracao(:codigo_empresa, :data_inicial, :data_final,
                                             false /*GIA0210(R) OR true GIA0210(R)*/) j
 WHERE j.tipo = 'C' AND j.estorno = 0
   AND EXISTS (SELECT 1 FROM telva_fis.apuracao_icms a
                 JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms AND i.valor > 0
                 JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                WHERE a.codigo_empresa = :codigo_empresa AND a.tipo = 'P'
                  AND a.data_inicial = :data_inicial AND a.data_final = :data_final
/*GIA0210(R)        AND h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0 GIA0210(R)*/
              )
 GROUP BY 2
 ORDER BY 2
