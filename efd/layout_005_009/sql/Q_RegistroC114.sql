/* The fiscal coupon the invoice refers to (telva_fis.efd_cupom_referenciado): the point of sale
   that its exit record names, unless that equipment issues CF-e or NFC-e (an equipment without model
   counts as 55), with the coupon's number and date; a coupon without them is left out (the
   inconsistency report names its invoice). One execution serves a batch of invoices, invoice by
   invoice, each invoice's coupons in the order the function gives them. */
#include registro_c114_campos
