/*PRG# 9122*/
-- Mato Grosso do Sul, type 02: the own ICMS settlement of the period.
SELECT '02' AS gia_tiponumero,
       telva_fis.gia_valor(a.valor_saida) AS saidprestdebimposto,
       telva_fis.gia_valor(sum(CASE WHEN h.tipo = 'D' AND h.estorno = 0 THEN i.valor ELSE 0 END)) AS outrosdeb,
       telva_fis.gia_valor(0) AS estornocredsaidbcecp,
       telva_fis.gia_valor(sum(CASE WHEN h.tipo = 'C' AND h.estorno = 1 THEN i.valor ELSE 0 END)) AS estornocred,
       telva_fis.gia_valor(a.total_debito) AS totaldeb,
       telva_fis.gia_valor(a.valor_entrada) AS entraquiscredimposto,
       telva_fis.gia_valor(a.saldo_credor_periodo_anterior) AS saldocredorexanterior,
       telva_fis.gia_valor(sum(CASE WHEN h.tipo = 'C' AND h.estorno = 0 THEN i.valor ELSE 0 END)) AS outroscred,
       telva_fis.gia_valor(sum(CASE WHEN h.tipo = 'D' AND h.estorno = 1 THEN i.valor ELSE 0 END)) AS estornodeb,
       telva_fis.gia_valor(a.total_credito) AS totalcred,
       telva_fis.gia_valor(a.saldo_devedor) AS saldodevedor,
       '000000000000000' AS saldocredor,
       telva_fis.gia_valor(a.deducao) AS deducoes,
       telva_fis.gia_valor(a.imposto_recolher) AS impostorecolher,
       telva_fis.gia_valor(a.saldo_credor_transportar) AS saldocredortransportar,
       '000000000000000' AS saldocredortransferir
  FROM telva_fis.apuracao_icms a
  JOIN telva_fis.apuracao_icms_item i ON i.id_apuracao_icms = a.id_apuracao_icms AND i.valor > 0
  JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
 WHERE a.codigo_empresa = :codigo_empresa AND a.tipo = 'P'
   AND a.data_inicial = :data_inicial AND a.data_final = :data_final
/*GIA0210(R) AND h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0 GIA0210(R)*/
 GROUP BY a.id_apuracao_icms, a.valor_saida, a.total_debito, a.valor_entrada, a.saldo_credor_periodo_anterior,
          a.total_credito, a.saldo_devedor, a.deducao, a.imposto_recolher, a.saldo_credor_transportar
 LIMIT 1
