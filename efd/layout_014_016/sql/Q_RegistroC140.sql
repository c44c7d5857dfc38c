/* The bills of a model 01 document: its receivables (exits), its payables (entries), those that a
   supplier advance pays with the value of the due-date row. The writer takes the first; its key
   and the document date feed C141. */
SELECT /*PRG# 8819*/ 'C140' reg,
       CAST(n.emitente AS varchar) ind_emit,
       CASE t.codigo_especie WHEN 'DUP' THEN '00' WHEN 'CHQ' THEN '01' ELSE '99' END ind_tit,
       COALESCE(NULLIF(es.descricao, ''), ' ') desc_tit,
       COALESCE(NULLIF(t.numero_titulo, ''), ' ') num_tit,
       CAST(t.parcelas AS varchar) qtd_parc,
       replace(telva_fis.efd_mascara(trunc(t.valor, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_tit,
       t.chave,
       n.id_nota_fiscal,
       CAST(:data_doc AS timestamp) data_doc
  FROM telva_nfe.nota_fiscal n
  JOIN (SELECT r.id_nota_fiscal, tr.chave, min(tr.numero_titulo) numero_titulo, min(tr.codigo_especie) codigo_especie,
               sum(COALESCE(tr.valor, 0)) valor, count(*) parcelas, 1 fonte
          FROM telva_fin.relacionamento_titulo_receber r
          JOIN telva_fin.titulo_receber tr ON tr.chave = r.chave
         WHERE r.id_nota_fiscal = :id_nota_fiscal
         GROUP BY r.id_nota_fiscal, tr.chave
        UNION ALL
        SELECT v.id_nota_fiscal, tp.chave, min(tp.numero_titulo), min(tp.codigo_especie),
               sum(CASE WHEN EXISTS (SELECT 1 FROM telva_fin.adiantamento_fornecedor a WHERE a.chave_titulo = tp.chave)
                        THEN COALESCE(v.valor, 0) ELSE COALESCE(tp.valor, 0) END), count(*), 2
          FROM telva_mat.vencimentos_nota v
          JOIN telva_fin.titulo_pagar tp ON tp.chave = v.chave_titulo
         WHERE v.id_nota_fiscal = :id_nota_fiscal
         GROUP BY v.id_nota_fiscal, tp.chave) t ON t.id_nota_fiscal = n.id_nota_fiscal
  LEFT JOIN telva_fin.especie_titulo es ON es.codigo_especie = t.codigo_especie
 WHERE n.id_nota_fiscal = :id_nota_fiscal
   AND trim(n.modelo) = '01'
 ORDER BY t.fonte, t.chave
