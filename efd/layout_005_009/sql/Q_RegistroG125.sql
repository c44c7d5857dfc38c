/* The CIAP movements of the goods of the file's companies in the period by good and instalment: the
   balance and acquisitions with their instalments, the write-offs in the CIAP and in the register
   of goods. Every row carries SALDO_IN_ICMS, the ICMS of the goods of the initial balance (SI
   alone, where layout 018 adds IM), for the G110 line. */
SELECT /*PRG# 8819*/ 'G125' reg,
       substr(m.codigo_bem, 1, 15) cod_ind_bem,
#include registro_g125_valores
       replace(telva_fis.efd_mascara(sum(CASE WHEN m.tipo_mov = 'SI' THEN m.vl_imob_icms_op ELSE 0 END) OVER (),
                       'fm9999999999999990.00', 9999999999999999.995), '.', ',') saldo_in_icms,
       m.id_bem
  FROM (
#include empresas_do_arquivo
       ) k (codigo_empresa)
  CROSS JOIN LATERAL telva_fis.efd_ciap_movimentos(k.codigo_empresa, :data_inicial, :data_final) m
  JOIN telva_fis.bem b ON b.id_bem = m.id_bem
 WHERE b.codigo_empresa IN (
#include empresas_do_arquivo
                        )
 ORDER BY m.codigo_bem, m.num_parc, m.ordem, m.dt_mov
