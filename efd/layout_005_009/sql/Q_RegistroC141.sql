/* The instalments of the invoice's bills, numbered among the bills of the same side; only the
   one of the bill of C140 is written. */
SELECT /*PRG# 8819*/ 'C141' reg, p.num_parc, p.dt_vcto, p.vl_parc
  FROM (SELECT x.chave,
               CAST(row_number() OVER (PARTITION BY x.lado ORDER BY x.chave, x.parcela) AS varchar) num_parc,
               to_char(x.data_vencimento, 'DDMMYYYY') dt_vcto,
               replace(telva_fis.efd_mascara(trunc(x.valor, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_parc,
               x.parcela
          FROM (SELECT DISTINCT tr.chave, tr.parcela, 'R' lado, tr.data_vencimento, tr.valor
                  FROM telva_fin.relacionamento_titulo_receber r
                  JOIN telva_fin.titulo_receber tr ON tr.chave = r.chave
                 WHERE r.id_nota_fiscal = :id_nota_fiscal
                UNION
                SELECT tp.chave, tp.parcela, 'P', tp.data_vencimento, tp.valor
                  FROM telva_mat.vencimentos_nota v
                  JOIN telva_fin.titulo_pagar tp ON tp.chave = v.chave_titulo
                 WHERE v.id_nota_fiscal = :id_nota_fiscal) x) p
 WHERE p.chave = :chave_titulo
   AND p.parcela = :parcela_titulo
 ORDER BY p.parcela
