/* The payables of a partial settlement that the finance module has already paid (wholly or in
   part) or posted to the accounts. */
SELECT t.sequencial_titulo_pagar, t.numero_titulo
  FROM telva_fin.titulo_pagar t
 WHERE t.id_apuracao_icms = :id_apuracao_parcial
   AND (t.data_pagamento IS NOT NULL OR COALESCE(t.valor_pago, 0) <> 0 OR t.data_contabilizacao IS NOT NULL)
 ORDER BY t.sequencial_titulo_pagar
