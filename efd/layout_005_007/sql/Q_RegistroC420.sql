/* The partial totalizers of the reading; the number and description of a taxed one. 007 numbers
   it by the second character of its code; 005 and 006 by how many of the reading's totalizers
   share its code. */
SELECT /*PRG# 8819*/ 'C420' reg, t.cod_tot_par, t.vlr_acum_tot,
       CASE WHEN t.possui_carga_tributaria = 0 THEN ' ' ELSE t.numero END nr_tot,
       CASE WHEN t.possui_carga_tributaria = 0 THEN ' ' ELSE t.numero || ' - ' || COALESCE(t.descricao, '') END descr_nr_tot
  FROM (SELECT substr(tt.codigo_totalizador, 1, 7) cod_tot_par,
               replace(telva_fis.efd_mascara(trunc(sum(COALESCE(i.valor_acumulado, 0)), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vlr_acum_tot,
               tt.possui_carga_tributaria, tt.descricao, tt.codigo_totalizador,
               CASE WHEN CAST(:leiaute AS varchar) IN ('005', '006')
                    THEN CAST(count(*) OVER (PARTITION BY tt.codigo_totalizador) AS varchar)
                    ELSE substr(tt.codigo_totalizador, 2, 1) END numero
          FROM telva_fis.reducao_z_item i
          JOIN telva_fis.tipo_totalizador_ecf tt ON tt.id_tipo_totalizador_ecf = i.id_tipo_totalizador_ecf
         WHERE i.id_reducao_z = :id_reducao_z
         GROUP BY tt.codigo_totalizador, tt.descricao, tt.possui_carga_tributaria) t
 ORDER BY t.codigo_totalizador, t.descricao
