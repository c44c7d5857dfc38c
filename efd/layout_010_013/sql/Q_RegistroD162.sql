/* The invoices carried by an issued transport document: the goods invoice of each of its freight
   records (with sender and recipient registered), once each, whatever its own situation. */
SELECT DISTINCT /*PRG# 8819*/ 'D162' reg,
       g.modelo cod_mod,
       g.serie ser,
       CAST(g.documento AS varchar) num_doc,
       to_char(g.data_emissao, 'DDMMYYYY') dt_doc,
       replace(telva_fis.efd_mascara(trunc(g.valor_total, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_doc,
       replace(telva_fis.efd_mascara(trunc(g.total_produtos, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_merc,
       CAST(trunc(n.quantidade_volumes) AS varchar) qtd_vol,
       replace(telva_fis.efd_mascara(trunc(n.peso_bruto, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') peso_brt,
       replace(telva_fis.efd_mascara(trunc(n.peso_liquido, 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') peso_liq,
       g.sequencial_nota,
       g.id_nota_fiscal
  FROM telva_fis.v_nota_saida_icms v
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = v.sequencial_nota
  JOIN telva_ven.entidade r ON r.id_entidade = f.id_entidade_remetente
  JOIN telva_ven.entidade d ON d.id_entidade = f.id_entidade_destinatario
  JOIN telva_fis.v_nota_saida_icms g ON g.sequencial_nota = f.sequencial_nota_saida
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = g.id_nota_fiscal
 WHERE v.id_nota_fiscal = :id_nota_fiscal
   AND COALESCE(v.situacao_nfe, ' ') NOT IN ('C', 'G')
 ORDER BY 4, 2, 3
