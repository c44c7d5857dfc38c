-- The invoices whose referred coupon has no number or date (key 13), which C114 leaves out, as
-- the report of the later layouts names them.
        SELECT 'Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data',
               'Número Nota Saída', 'Serie Nota ', 'Cupom', ' ', c.documento, c.serie, c.cupom, ' '
          FROM telva_fis.efd_cupons_incompletos(ARRAY(SELECT CAST(k.numero AS numeric) FROM telva.clausula_in k
                                                       WHERE k.chave = 13)) c
