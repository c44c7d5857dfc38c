-- The invoices among the query's own `notas` (id_nota_fiscal) that refer to a fiscal-printer
-- coupon and have no C110 of their own (telva_fis.efd_cupons_sem_c110): the text of the C110 that
-- their C114 lines (or the report of a coupon without number or date) stand under, and the
-- invoice's code, under which the layouts that code texts by their document list it in 0450.
SELECT c.id_nota_fiscal,
       lpad(right(CAST(c.id_nota_fiscal AS varchar), 6), 6, '0') cod_inf,
       c.txt
  FROM telva_fis.efd_cupons_sem_c110(ARRAY(SELECT s.id_nota_fiscal FROM notas s), CAST(:leiaute AS varchar)) c
