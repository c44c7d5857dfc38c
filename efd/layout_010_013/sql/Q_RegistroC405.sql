/* Every Z reading of the printer by the company in the period, with or without sales that day;
   then, from layout 010 on, each day of the period on which the printer sold without a reading,
   read from its coupons: its last coupon number, its sales (not cancelled) as the gross sale and
   added to the grand total of the printer's last reading; the counters, which only the printer
   knows, 0. The reading's key, or the printer and day, bind its registers. */
SELECT /*PRG# 8819*/ 'C405' reg,
       to_char(z.data, 'DDMMYYYY') dt_doc,
       substr(z.contador_reinicio, 1, 3) cro,
       substr(z.contador_reducao_z, 1, 6) crz,
       substr(CAST(z.numero_coo AS varchar), 1, 6) num_coo_fin,
       replace(to_char(trunc(z.valor_grande_total, 2), 'FM9999999999999990.00'), '.', ',') gt_fin,
       replace(to_char(trunc(z.valor_venda_bruta, 2), 'FM9999999999999990.00'), '.', ',') vl_brt,
       z.id_reducao_z,
       z.sequencial_pdv,
       date_trunc('day', z.data) dia,
       z.numero_coo
  FROM telva_fis.reducao_z z
 WHERE z.sequencial_pdv = :sequencial_pdv
   AND z.codigo_empresa = :codigo_empresa
   AND z.data >= CAST(:data_inicial AS timestamp)
   AND z.data < CAST(:data_final AS timestamp) + INTERVAL '1 day'
UNION ALL
SELECT 'C405',
       to_char(v.dia, 'DDMMYYYY'),
       '0',
       '0',
       substr(CAST(v.coo AS varchar), 1, 6),
       replace(to_char(trunc(COALESCE(u.valor_grande_total, 0) + v.bruto, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(v.bruto, 2), 'FM9999999999999990.00'), '.', ','),
       NULL,
       CAST(:sequencial_pdv AS numeric),
       v.dia,
       v.coo
  FROM (SELECT d.dia, max(n.documento) coo,
               COALESCE(sum(n.valor_total) FILTER (WHERE s.cod_sit NOT IN ('02', '03', '04', '05')), 0) bruto
          FROM (SELECT DISTINCT date_trunc('day', n.data_emissao) dia
                  FROM telva_nfe.nota_fiscal n
                 WHERE n.codigo_empresa = :codigo_empresa
                   AND n.tipo_documento = 1
                   AND n.registro_efd = 'C400'
                   AND n.data_emissao >= CAST(:data_inicial AS timestamp)
                   AND n.data_emissao < CAST(:data_final AS timestamp) + INTERVAL '1 day'
                   AND CAST(:leiaute AS varchar) >= '010') d
          CROSS JOIN LATERAL telva_fis.efd010_vendas_sem_reducao_z(CAST(:sequencial_pdv AS numeric), d.dia,
                                                                   CAST(:codigo_empresa AS numeric)) f(id_nota_fiscal)
          JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = f.id_nota_fiscal AND n.registro_efd = 'C400'
          CROSS JOIN LATERAL (SELECT v.cod_sit FROM telva_fis.v_nota_saida_icms v
                               WHERE v.id_nota_fiscal = n.id_nota_fiscal LIMIT 1) s
         GROUP BY d.dia) v
  LEFT JOIN LATERAL (SELECT z.valor_grande_total
                       FROM telva_fis.reducao_z z
                      WHERE z.sequencial_pdv = :sequencial_pdv
                        AND z.codigo_empresa = :codigo_empresa
                        AND z.data < v.dia
                      ORDER BY z.data DESC, z.numero_coo DESC
                      LIMIT 1) u ON true
 ORDER BY 10, 11, 8
