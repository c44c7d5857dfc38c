-- The invoices whose referred coupon has no number or date (key 13), which C114 leaves out.
        SELECT 'Notas Fiscais de Saída com Cupom Fiscal Referenciado sem Número ou Data (C114 não gerado)',
               'Número Nota Saída', 'Serie Nota ', '', '',
               CAST(n.documento AS varchar), n.serie, '', ''
          FROM telva_nfe.nota_fiscal n
         WHERE n.id_nota_fiscal IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 13)
