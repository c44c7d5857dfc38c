        -- exits whose fiscal coupon gives no number or date, so that C114 leaves it out
        SELECT 'Notas de Saída com Cupom Fiscal Referenciado sem Número ou Data',
               'Número Nota Saída', 'Serie Nota ', 'Cupom', ' ', c.documento, c.serie, c.cupom, ' '
          FROM telva_fis.efd_saidas_cupom_incompleto(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial,
                                                      :data_final) c
