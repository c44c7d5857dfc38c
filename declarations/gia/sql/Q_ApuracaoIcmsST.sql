/*PRG# 9123*/
-- Mato Grosso do Sul, type 03: the ICMS-ST settlement, present under the condition of type 02.
SELECT '03' AS gia_tiponumero,
       '000000000000000' AS basecalcsubstrib, '000000000000000' AS icmssubstrib,
       '000000000000000' AS saldocredoranterior, '000000000000000' AS devolucoes,
       '000000000000000' AS impostorecolher, '000000000000000' AS saldocredortransportar,
       '000000000000000' AS outroscred, '000000000000000' AS basecalcsttransp, '000000000000000' AS impostodevidotransp
  FROM telva_fis.apuracao_icms a
 WHERE a.codigo_empresa = :codigo_empresa AND a.tipo = 'P'
   AND a.data_inicial = :data_inicial AND a.data_final = :data_final
   AND EXISTS (SELECT 1 FROM telva_fis.apuracao_icms_item i
                 JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                WHERE i.id_apuracao_icms = a.id_apuracao_icms AND i.valor > 0
/*GIA0210(R)      AND h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0 GIA0210(R)*/
              )
 LIMIT 1
