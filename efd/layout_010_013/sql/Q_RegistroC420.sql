/* The partial totalizers of the reading; the number and description of a taxed one. A day
   without reading totals its coupons that are not cancelled by the totalizer their CST and rate
   name: F1 substitution, I1 exempt, N1 not taxed, T and the rate for a taxed one. */
SELECT /*PRG# 8819*/ 'C420' reg,
       substr(t.codigo_totalizador, 1, 7) cod_tot_par,
       replace(to_char(trunc(sum(i.valor_acumulado), 2), 'FM9999999999999990.00'), '.', ',') vlr_acum_tot,
       CASE WHEN t.possui_carga_tributaria = 0 THEN ' ' ELSE substr(t.codigo_totalizador, 2, 1) END nr_tot,
       CASE WHEN t.possui_carga_tributaria = 0 THEN ' '
            ELSE substr(t.codigo_totalizador, 2, 1) || ' - ' || COALESCE(t.descricao, '') END descr_nr_tot
  FROM telva_fis.reducao_z_item i
  JOIN telva_fis.tipo_totalizador_ecf t ON t.id_tipo_totalizador_ecf = i.id_tipo_totalizador_ecf
 WHERE i.id_reducao_z = :id_reducao_z
 GROUP BY t.codigo_totalizador, t.descricao, t.possui_carga_tributaria
UNION ALL
SELECT 'C420', c.cod_tot_par,
       replace(to_char(trunc(sum(c.valor), 2), 'FM9999999999999990.00'), '.', ','),
       ' ', ' '
  FROM (SELECT CASE WHEN right(trim(s.cst_icms), 2) IN ('10', '30', '60', '70') THEN 'F1'
                    WHEN right(trim(s.cst_icms), 2) = '40' THEN 'I1'
                    WHEN COALESCE(s.valor_icms, 0) = 0 OR COALESCE(s.aliquota_icms, 0) = 0 THEN 'N1'
                    ELSE 'T' || to_char(trunc(s.aliquota_icms * 100), 'FM0000') END cod_tot_par,
               round(COALESCE(s.valor_contabil, 0), 2) valor
          FROM telva_fis.v_nota_saida_icms s
         WHERE CAST(:id_reducao_z AS numeric) IS NULL
           AND s.id_nota_fiscal IN (SELECT telva_fis.efd010_vendas_sem_reducao_z(CAST(:sequencial_pdv AS numeric),
                                                                                 CAST(:dia AS timestamp),
                                                                                 CAST(:codigo_empresa AS numeric)))
           AND s.registro_efd = 'C400'
           AND s.cod_sit NOT IN ('02', '03', '04', '05')) c
 GROUP BY c.cod_tot_par
 ORDER BY 2
