/* One row per ICMS-ST state row of a partial settlement, with its items summed by kind. The
   amount to pay is the balance, not reduced by the deductions. */
#include linhas_icms_st
SELECT saldo.*,
       CASE WHEN imposto_recolher > 0 THEN imposto_recolher ELSE 0 END AS imposto_recolher_icms,
       CASE WHEN imposto_recolher > 0 THEN imposto_recolher ELSE 0 END AS saldo_devedor_icms,
       CASE WHEN imposto_recolher > 0 THEN 0 ELSE abs(imposto_recolher) END AS saldocr_trans_seguinte_icms
  FROM saldo ORDER BY uf
