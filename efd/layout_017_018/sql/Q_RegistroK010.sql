/* The kind of block K the settlement asks: 2 simplified ("0"), 0 complete ("1"), otherwise the
   stock balances only ("2"). */
SELECT /*PRG# 8819*/ 'K010' reg,
       CASE a.bloco_k_completo WHEN 2 THEN '0' WHEN 0 THEN '1' ELSE '2' END ind_tp_leiaute
  FROM telva_fis.apuracao_icms a
 WHERE a.id_apuracao_icms = :id_apuracao_icms
