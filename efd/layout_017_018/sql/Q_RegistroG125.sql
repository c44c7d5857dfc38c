/* The CIAP movements of the period by good and instalment; every row also carries the two
   analytic totals of G110: the ICMS of the goods of the initial balance of the period and of those
   acquired in it (SI, IM), and the sum of the instalments of the period. */
SELECT /*PRG# 8819*/ 'G125' reg,
       substr(m.codigo_bem, 1, 15) cod_ind_bem,
#include registro_g125_valores
       m.id_bem,
       sum(CASE WHEN m.tipo_mov IN ('SI', 'IM') THEN m.vl_imob_icms_op ELSE 0 END) OVER () saldo_in_icms,
       sum(m.vl_parc_pass) OVER () som_parc
  FROM telva_fis.efd_ciap_movimentos(:codigo_empresa, :data_inicial, :data_final) m
 ORDER BY m.codigo_bem, m.num_parc, m.ordem, m.dt_mov
