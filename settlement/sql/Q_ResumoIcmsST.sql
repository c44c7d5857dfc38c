/* One row per ICMS-ST state row of the settlement, with its items summed by the historys
   (ESTORNO, TIPO); a deduction that is a reversal counts in none of them. */
#include linhas_icms_st
SELECT saldo.*,
       CASE WHEN imposto_recolher > 0 THEN imposto_recolher - deducao_icms ELSE 0 END AS imposto_recolher_icms,
       CASE WHEN imposto_recolher > 0 THEN imposto_recolher ELSE 0 END AS saldo_devedor_icms,
       CASE WHEN imposto_recolher > 0 THEN 0 ELSE abs(imposto_recolher) END AS saldocr_trans_seguinte_icms
  FROM saldo ORDER BY uf
