/* The bills of a model 01 invoice, one per instalment: its receivables (exits) or payables
   (entries). Only the first is written; its key selects the instalment of C141. One execution
   serves a batch of invoices, invoice by invoice. */
SELECT /*PRG# 8819*/ 'C140' reg,
       CAST(n.emitente AS varchar) ind_emit,
       CASE t.codigo_especie WHEN 'DUP' THEN '00' WHEN 'CHQ' THEN '01' ELSE '99' END ind_tit,
       COALESCE(NULLIF(es.descricao, ''), ' ') desc_tit,
       t.numero_titulo num_tit,
       '1' qtd_parc,
       replace(telva_fis.efd_mascara(trunc(t.valor, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_tit,
       t.chave,
       t.parcela,
       n.id_nota_fiscal
  FROM telva_nfe.nota_fiscal n
  JOIN (SELECT r.id_nota_fiscal, tr.chave, tr.parcela, tr.numero_titulo, tr.codigo_especie, tr.valor
          FROM telva_fin.relacionamento_titulo_receber r
          JOIN telva_fin.titulo_receber tr ON tr.chave = r.chave
         WHERE r.id_nota_fiscal = ANY(:id_nota_fiscal)
        UNION
        SELECT v.id_nota_fiscal, tp.chave, tp.parcela, tp.numero_titulo, tp.codigo_especie, tp.valor
          FROM telva_mat.vencimentos_nota v
          JOIN telva_fin.titulo_pagar tp ON tp.chave = v.chave_titulo
         WHERE v.id_nota_fiscal = ANY(:id_nota_fiscal)) t ON t.id_nota_fiscal = n.id_nota_fiscal
  LEFT JOIN telva_fin.especie_titulo es ON es.codigo_especie = t.codigo_especie
 WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND trim(n.modelo) = '01'
 ORDER BY n.id_nota_fiscal, t.chave, t.parcela
