/* The fiscal coupon an exit refers to (telva_fis.efd_cupom_referenciado): its exit record's point
   of sale, unless it issues CF-e or NFC-e (no fiscal-printer coupons, which C114 is for), with
   the coupon's number and date; a coupon without them is left out (the inconsistency report
   names its document). 005 and 006 give 20 characters of the
   equipment's serial number. */
SELECT /*PRG# 8819*/ 'C114' reg,
       COALESCE(c.cod_mod, ' ') cod_mod,
       COALESCE(NULLIF(substr(c.numero_serie, 1, CASE WHEN CAST(:leiaute AS varchar) IN ('005', '006') THEN 20 ELSE 21 END),
                       ''), ' ') ecf_fab,
       COALESCE(NULLIF(substr(c.codigo_pdv, 1, 3), ''), ' ') ecf_cx,
       c.num_doc,
       to_char(c.dt_doc, 'DDMMYYYY') dt_doc
  FROM telva_fis.efd_cupom_referenciado(:id_nota_fiscal) c
 WHERE COALESCE(c.cod_mod, '55') NOT IN ('59', '65')
   AND c.num_doc IS NOT NULL
   AND c.dt_doc IS NOT NULL
 ORDER BY 5, 6, 2, 3, 4
