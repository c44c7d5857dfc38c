/* The totalizers of the Z reading, by code. */
SELECT /*PRG# 8819*/ 'C420' reg,
       substr(t.codigo_totalizador, 1, 7) cod_tot_par,
       replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_acumulado, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vlr_acum_tot,
       CASE WHEN COALESCE(t.possui_carga_tributaria, 0) = 0 THEN ' ' ELSE substr(t.codigo_totalizador, 2, 1) END nr_tot,
       CASE WHEN COALESCE(t.possui_carga_tributaria, 0) = 0 THEN ' '
            ELSE substr(t.codigo_totalizador, 2, 1) || ' - ' || t.descricao END descr_nr_tot
  FROM telva_fis.reducao_z_item i
  JOIN telva_fis.tipo_totalizador_ecf t ON t.id_tipo_totalizador_ecf = i.id_tipo_totalizador_ecf
 WHERE i.id_reducao_z = :id_reducao_z
 GROUP BY t.codigo_totalizador, t.descricao, t.possui_carga_tributaria
 ORDER BY t.codigo_totalizador
