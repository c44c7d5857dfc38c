/* The fiscal coupon the invoice refers to (telva_fis.efd_cupom_referenciado), under its first C110
   line: the point of sale that the exit record names, unless it issues CF-e or NFC-e (C114 takes
   the fiscal-printer models only; an equipment without model counts as 55), with the coupon's
   number and date; a coupon without them is left out (the inconsistency report names its
   invoice). One execution serves a batch of invoices, invoice by invoice. */
#include registro_c114_campos
