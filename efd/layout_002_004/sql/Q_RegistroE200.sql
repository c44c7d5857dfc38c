/* The states of the period's invoices of the file's companies with ICMS-ST on an item (cancelled
   and denied ones left out): entries by the later of entry and issue date, exits by issue. */
SELECT DISTINCT /*PRG# 8819*/ 'E200' reg,
       v.uf,
       to_char(CAST(:data_inicial AS timestamp), 'DDMMYYYY') dt_ini,
       to_char(CAST(:data_final AS timestamp), 'DDMMYYYY') dt_fin
  FROM telva_nfe.v_item_nota_fiscal v
 WHERE v.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
   AND v.cod_sit NOT IN ('02', '03', '04', '05')
   AND COALESCE(v.valor_icms_st, 0) > 0
   AND NULLIF(v.uf, '') IS NOT NULL
#include periodo_item_v
 ORDER BY v.uf
