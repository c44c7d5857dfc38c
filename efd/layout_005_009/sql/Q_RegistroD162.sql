/* The sales invoices that the freight records of the transport document carry. */
SELECT DISTINCT /*PRG# 8819*/ 'D162' reg,
       trim(v.modelo) cod_mod,
       COALESCE(NULLIF(v.serie, ''), ' ') ser,
       CAST(v.documento AS varchar) num_doc,
       to_char(v.data_emissao, 'DDMMYYYY') dt_doc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_doc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.total_produtos, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_merc,
       CAST(trunc(COALESCE(n.quantidade_volumes, 0)) AS varchar) qtd_vol,
       replace(telva_fis.efd_mascara(trunc(COALESCE(n.peso_bruto, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') peso_brt,
       replace(telva_fis.efd_mascara(trunc(COALESCE(n.peso_liquido, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') peso_liq
  FROM telva_nfe.nota_fiscal t
  JOIN telva_pec.frete_ctrc f ON f.sequencial_nota_saida_frete = t.sequencial_nota
  JOIN telva_fis.v_nota_saida_icms v ON v.sequencial_nota = f.sequencial_nota_saida
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
 WHERE t.id_nota_fiscal = :id_nota_fiscal
 ORDER BY 4, 2, 3
