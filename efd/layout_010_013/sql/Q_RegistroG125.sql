/* The CIAP movements of the period per good: its instalments (IM for a good acquired in the
   period, dated at its acquisition; SI for one acquired before, dated at the period start), and
   for a good written off in the period a BA row per ledger row and an OT row at the write-off
   date, both without values and numbered 000, so they come before its instalments. Every row
   carries the initial balance of the period (the ICMS of the SI goods) and the sum of the
   instalments, for G110. Layout 013 truncates each instalment to the cent. Layouts 005 to 007 read
   it too. Up to 010 there is no SOM_PARC, BA is on the ledger rows of the good's last instalment
   and OT on any ledger row of a good written off in the period; 007 and 010 take every instalment
   of a good in use (a good written off before the period is out of the CIAP, and out of 0300; 007
   also leaves out its BA), 005 and 006 those of every good of the company, whatever its
   write-off. */
WITH periodo AS (
  SELECT date_trunc('day', CAST(:data_inicial AS timestamp)) inicio,
         date_trunc('day', CAST(:data_final AS timestamp)) + INTERVAL '1 day' fim,
         CAST(:leiaute AS varchar) leiaute
),
razao AS (
  SELECT b.id_bem, b.codigo_bem, b.data_aquisicao, b.data_baixa, COALESCE(b.valor_original_ciap, 0) valor_original,
         COALESCE(c.numero_parcela, 0) numero_parcela,
         CASE WHEN p.leiaute = '013' THEN trunc(COALESCE(c.valor_icms, 0), 2) ELSE COALESCE(c.valor_icms, 0) END valor,
         c.data_movimento, COALESCE(c.ativo, 0) ativo,
         (b.data_baixa >= p.inicio AND b.data_baixa < p.fim) baixado,
         (SELECT max(COALESCE(u.numero_parcela, 0)) FROM telva_fis.conta_corrente_ciap u WHERE u.id_bem = b.id_bem) ultima
    FROM telva_fis.bem b
    JOIN telva_fis.conta_corrente_ciap c ON c.id_bem = b.id_bem
   CROSS JOIN periodo p
   WHERE b.codigo_empresa = :codigo_empresa
     AND c.data_movimento >= p.inicio AND c.data_movimento < p.fim
),
movimentos AS (
  SELECT x.id_bem, x.codigo_bem,
         CASE WHEN x.data_aquisicao >= p.inicio AND x.data_aquisicao < p.fim THEN x.data_aquisicao ELSE p.inicio END dt_mov,
         CASE WHEN x.data_aquisicao >= p.inicio AND x.data_aquisicao < p.fim THEN 'IM' ELSE 'SI' END tipo_mov,
         sum(x.valor_original) vl_imob_icms_op, x.numero_parcela num_parc, x.valor vl_parc_pass, 3 ordem
    FROM razao x CROSS JOIN periodo p
   WHERE CASE WHEN p.leiaute < '007' THEN true
              WHEN p.leiaute <= '010' THEN x.data_baixa IS NULL OR x.data_baixa >= p.inicio
              ELSE (x.ativo = 1 AND (x.data_baixa IS NULL OR x.data_baixa >= p.inicio))
                   OR (x.ativo = 0 AND COALESCE(x.baixado, false)) END
   GROUP BY x.id_bem, x.codigo_bem, x.data_aquisicao, p.inicio, p.fim, x.numero_parcela, x.valor
  UNION ALL
  SELECT x.id_bem, x.codigo_bem, x.data_movimento, 'BA', 0, 0, 0, 1
    FROM razao x CROSS JOIN periodo p
   WHERE CASE WHEN p.leiaute <= '010'
              THEN x.numero_parcela = x.ultima AND (p.leiaute <> '007' OR x.data_baixa IS NULL OR x.data_baixa >= p.inicio)
              ELSE COALESCE(x.baixado, false) END
  UNION ALL
  SELECT x.id_bem, x.codigo_bem, x.data_baixa, 'OT', 0, 0, 0, 2
    FROM razao x CROSS JOIN periodo p
   WHERE COALESCE(x.baixado, false) AND (p.leiaute <= '010' OR x.ativo = 1)
)
SELECT /*PRG# 8819*/ 'G125' reg,
       substr(m.codigo_bem, 1, 15) cod_ind_bem,
       to_char(m.dt_mov, 'DDMMYYYY') dt_mov,
       m.tipo_mov,
       replace(telva_fis.efd_mascara(round(m.vl_imob_icms_op, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_imob_icms_op,
       '0,00' vl_imob_icms_st,
       '0,00' vl_imob_icms_frt,
       '0,00' vl_imob_icms_dif,
       lpad(CAST(m.num_parc AS varchar), 3, '0') num_parc,
       replace(telva_fis.efd_mascara(round(m.vl_parc_pass, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_parc_pass,
       m.id_bem,
       replace(telva_fis.efd_mascara(round(sum(CASE WHEN m.tipo_mov = 'SI' THEN m.vl_imob_icms_op ELSE 0 END) OVER (), 2),
                       'FM9999999999999990.00', 9999999999999999.995), '.', ',') saldo_in_icms,
       CASE WHEN CAST(:leiaute AS varchar) > '010'
            THEN replace(telva_fis.efd_mascara(round(sum(m.vl_parc_pass) OVER (), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') END som_parc
  FROM movimentos m
 ORDER BY substr(m.codigo_bem, 1, 15), m.num_parc, m.ordem, m.dt_mov, m.id_bem
