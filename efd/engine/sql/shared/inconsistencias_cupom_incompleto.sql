        -- exits whose fiscal coupon gives no number or date, so that C114 leaves it out
        SELECT 'Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data',
               'Número Nota Saída', 'Serie Nota ', ' ', ' ', c.documento, c.serie, ' ', ' '
          FROM telva_fis.efd_saidas_cupom_incompleto(:codigo_empresa, :data_inicial, :data_final) c
