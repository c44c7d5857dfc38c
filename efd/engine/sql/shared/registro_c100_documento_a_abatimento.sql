-- C100 from VL_DOC to VL_ABAT_NT of the query's document d, blank for a document without values
-- (d.sem_valores): its total, paid at sight (0) when it names no form of payment.
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.valor_total, 2), 2) END vl_doc,
       CASE WHEN d.sem_valores THEN ' ' ELSE CAST(COALESCE(d.forma_pagamento, 0) AS varchar) END ind_pgto,
       CASE WHEN d.sem_valores THEN ' ' ELSE telva_fis.efd_decimal(trunc(d.vl_desc, 2), 2) END vl_desc,
       CASE WHEN d.sem_valores THEN ' ' ELSE '0' END vl_abat_nt,
