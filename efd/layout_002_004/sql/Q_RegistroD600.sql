/* The exit communication invoices that D500 leaves out where the file's profile is B: one line
   per day, model, municipality of the consumers and series, of the invoices the settlement counts
   (the register has no place for cancelled ones), their amounts summed as D500 sums them. The ERP
   keeps no class of consumption (COD_CONS). The key of the group follows, to bind D610 and D690. */
#include registro_d600_campos
          FROM telva_fis.efd002_004_contas_perfil_b(CAST(:leiaute AS varchar), 'D500', CAST(:data_inicial AS timestamp),
                                                    CAST(:data_final AS timestamp)) v
         WHERE v.valido
         GROUP BY v.dia, v.cod_mod, v.cod_mun, v.ser, v.id_nota_fiscal, v.valor_total) d
 GROUP BY d.dia, d.cod_mod, d.cod_mun, d.ser
 ORDER BY d.dia, d.cod_mod, d.cod_mun, d.ser
