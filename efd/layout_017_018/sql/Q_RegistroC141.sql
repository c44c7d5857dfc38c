/* The instalments of the bill of C140, numbered within the bill by due date; an instalment
   that an advance paid falls due no earlier than the document date. */
SELECT /*PRG# 8819*/ 'C141' reg, p.num_parc, p.dt_vcto, p.vl_parc
  FROM (SELECT x.chave,
               CAST(row_number() OVER (PARTITION BY x.lado, x.chave ORDER BY x.data_vencimento, x.id) AS varchar) num_parc,
               to_char(x.data_vencimento, 'DDMMYYYY') dt_vcto,
               replace(telva_fis.efd_mascara(trunc(x.valor, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_parc,
               x.data_vencimento, x.id
          FROM (SELECT r.chave, 'R' lado, tr.data_vencimento, tr.valor, r.id_relacionamento id
                  FROM telva_fin.relacionamento_titulo_receber r
                  JOIN telva_fin.titulo_receber tr ON tr.chave = r.chave
                 WHERE r.id_nota_fiscal = :id_nota_fiscal
                UNION ALL
                SELECT tp.chave, 'P',
                       CASE WHEN a.chave_titulo IS NULL THEN tp.data_vencimento
                            ELSE greatest(v.data_vencimento, CAST(:data_doc AS timestamp)) END,
                       CASE WHEN a.chave_titulo IS NULL THEN tp.valor ELSE v.valor END, v.id_vencimento
                  FROM telva_mat.vencimentos_nota v
                  JOIN telva_fin.titulo_pagar tp ON tp.chave = v.chave_titulo
                  LEFT JOIN (SELECT DISTINCT chave_titulo FROM telva_fin.adiantamento_fornecedor) a
                         ON a.chave_titulo = tp.chave
                 WHERE v.id_nota_fiscal = :id_nota_fiscal) x) p
 WHERE p.chave = :chave_titulo
 ORDER BY p.data_vencimento, p.id
