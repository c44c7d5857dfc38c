/* The due dates of the bill of C140. Each row is numbered among the document's rows of its part
   (receivables, payables, advances) before the bill is picked out; a due date that an advance
   pays is no earlier than the document's date. Layout 010 reads every payable by its own date
   and value. */
SELECT /*PRG# 8819*/ 'C141' reg, p.num_parc, p.dt_vcto, p.vl_parc, p.chave chave_titulo
  FROM (SELECT x.chave,
               CAST(row_number() OVER (PARTITION BY x.parte ORDER BY x.data_vencimento, x.chave, x.id) AS varchar) num_parc,
               to_char(x.data_vencimento, 'DDMMYYYY') dt_vcto,
               replace(telva_fis.efd_mascara(trunc(COALESCE(x.valor, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_parc,
               x.parte, x.data_vencimento, x.id
          FROM (SELECT tr.chave, 1 parte, tr.data_vencimento, tr.valor, tr.parcela id
                  FROM telva_fin.relacionamento_titulo_receber r
                  JOIN telva_fin.titulo_receber tr ON tr.chave = r.chave
                 WHERE r.id_nota_fiscal = :id_nota_fiscal
                UNION ALL
                SELECT tp.chave, 2, tp.data_vencimento, tp.valor, v.id_vencimento
                  FROM telva_mat.vencimentos_nota v
                  JOIN telva_fin.titulo_pagar tp ON tp.chave = v.chave_titulo
                 WHERE v.id_nota_fiscal = :id_nota_fiscal
                   AND (CAST(:leiaute AS varchar) = '010'
                        OR NOT EXISTS (SELECT 1 FROM telva_fin.adiantamento_fornecedor a WHERE a.chave_titulo = tp.chave))
                UNION ALL
                SELECT tp.chave, 3, greatest(v.data_vencimento, CAST(:data_doc AS timestamp)), v.valor, v.id_vencimento
                  FROM telva_mat.vencimentos_nota v
                  JOIN telva_fin.titulo_pagar tp ON tp.chave = v.chave_titulo
                 WHERE v.id_nota_fiscal = :id_nota_fiscal
                   AND CAST(:leiaute AS varchar) <> '010'
                   AND EXISTS (SELECT 1 FROM telva_fin.adiantamento_fornecedor a WHERE a.chave_titulo = tp.chave)) x) p
 WHERE p.chave = :chave_titulo
 ORDER BY p.parte, p.data_vencimento, p.id
