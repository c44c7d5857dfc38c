/*PRG# 9122*/
-- Mato Grosso do Sul, type 02: the own ICMS settlement of the period. Its parts are the
-- entries as the settlement counts them (the funds, paid apart, in none), each rounded to the
-- cent, and every total is the sum of the parts written before it, as the state's program
-- checks it: debits = exits + other debits + credit reversals, credits = entries + credit
-- brought forward + other credits + debit reversals, the balance their difference, the tax
-- to pay the debit balance less the deductions, and the credit carried to the next period what
-- the credits and the deductions leave above the debits (deductions above the debit balance
-- are carried, as the settlement carries them).
WITH apuracao AS (
  SELECT a.* FROM telva_fis.apuracao_icms a
   WHERE a.codigo_empresa = :codigo_empresa AND a.tipo = 'P'
     AND a.data_inicial = :data_inicial AND a.data_final = :data_final
     AND EXISTS (SELECT 1 FROM telva_fis.apuracao_icms_item i
                   JOIN telva_fis.historico_icms h ON h.id_historico_icms = i.id_historico_icms
                  WHERE i.id_apuracao_icms = a.id_apuracao_icms AND i.valor > 0
/*GIA0210(R)        AND h.efd_gia = 1 AND COALESCE(h.dief, 0) = 0 GIA0210(R)*/
                )
   ORDER BY a.id_apuracao_icms
   LIMIT 1),
ajustes AS (
  SELECT COALESCE(sum(CASE WHEN j.tipo = 'D' AND j.estorno = 0 THEN j.valor END), 0) AS outros_debitos,
         COALESCE(sum(CASE WHEN j.tipo = 'C' AND j.estorno = 1 THEN j.valor END), 0) AS estornos_credito,
         COALESCE(sum(CASE WHEN j.tipo = 'C' AND j.estorno = 0 THEN j.valor END), 0) AS outros_creditos,
         COALESCE(sum(CASE WHEN j.tipo = 'D' AND j.estorno = 1 THEN j.valor END), 0) AS estornos_debito
    FROM telva_fis.ajustes_apuracao_declaracao(:codigo_empresa, :data_inicial, :data_final,
                                               false /*GIA0210(R) OR true GIA0210(R)*/) j),
partes AS (
  SELECT round(COALESCE(a.valor_saida, 0), 2) AS saidas, round(j.outros_debitos, 2) AS outros_debitos,
         round(j.estornos_credito, 2) AS estornos_credito,
         round(COALESCE(a.valor_entrada, 0), 2) AS entradas,
         round(COALESCE(a.saldo_credor_periodo_anterior, 0), 2) AS saldo_anterior,
         round(j.outros_creditos, 2) AS outros_creditos, round(j.estornos_debito, 2) AS estornos_debito,
         round(COALESCE(a.deducao, 0), 2) AS deducoes
    FROM apuracao a, ajustes j),
totais AS (
  SELECT p.*, p.saidas + p.outros_debitos + p.estornos_credito AS total_debitos,
         p.entradas + p.saldo_anterior + p.outros_creditos + p.estornos_debito AS total_creditos
    FROM partes p)
SELECT '02' AS gia_tiponumero,
       telva_fis.gia_valor(t.saidas, '02', 'SaidPrestDebImposto') AS saidprestdebimposto,
       telva_fis.gia_valor(t.outros_debitos, '02', 'OutrosDeb') AS outrosdeb,
       telva_fis.gia_valor(0, '02', 'EstornoCredSaidBCeCP') AS estornocredsaidbcecp,
       telva_fis.gia_valor(t.estornos_credito, '02', 'EstornoCred') AS estornocred,
       telva_fis.gia_valor(t.total_debitos, '02', 'TotalDeb') AS totaldeb,
       telva_fis.gia_valor(t.entradas, '02', 'EntrAquisCredImposto') AS entraquiscredimposto,
       telva_fis.gia_valor(t.saldo_anterior, '02', 'SaldoCredorExAnterior') AS saldocredorexanterior,
       telva_fis.gia_valor(t.outros_creditos, '02', 'OutrosCred') AS outroscred,
       telva_fis.gia_valor(t.estornos_debito, '02', 'EstornoDeb') AS estornodeb,
       telva_fis.gia_valor(t.total_creditos, '02', 'TotalCred') AS totalcred,
       telva_fis.gia_valor(GREATEST(t.total_debitos - t.total_creditos, 0), '02', 'SaldoDevedor') AS saldodevedor,
       telva_fis.gia_valor(GREATEST(t.total_creditos - t.total_debitos, 0), '02', 'SaldoCredor') AS saldocredor,
       telva_fis.gia_valor(t.deducoes, '02', 'Deducoes') AS deducoes,
       telva_fis.gia_valor(GREATEST(t.total_debitos - t.total_creditos - t.deducoes, 0), '02', 'ImpostoRecolher')
         AS impostorecolher,
       telva_fis.gia_valor(GREATEST(t.total_creditos + t.deducoes - t.total_debitos, 0), '02', 'SaldoCredorTransportar')
         AS saldocredortransportar,
       '000000000000000' AS saldocredortransferir
  FROM totais t
