/* The exit invoice that the freight record of the D160 line carries. */
SELECT DISTINCT /*PRG# 8819*/ 'D162' reg,
       trim(v.modelo) cod_mod,
       COALESCE(NULLIF(substr(trim(COALESCE(v.serie, '')), 1, 3), ''), ' ') ser,
       substr(CAST(v.documento AS varchar), 1, 9) num_doc,
       to_char(v.data_emissao, 'DDMMYYYY') dt_doc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.valor_total, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_doc,
       replace(telva_fis.efd_mascara(trunc(COALESCE(v.total_produtos, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') vl_merc,
       CAST(trunc(COALESCE(n.quantidade_volumes, 0)) AS varchar) qtd_vol,
       replace(telva_fis.efd_mascara(trunc(COALESCE(n.peso_bruto, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') peso_brt,
       replace(telva_fis.efd_mascara(trunc(COALESCE(n.peso_liquido, 0), 2), 'FM9999999999999990.00', 9999999999999999.995), '.', ',') peso_liq
  FROM telva_pec.frete_ctrc f
  JOIN telva_fis.v_nota_saida_icms v ON v.sequencial_nota = f.sequencial_nota_saida
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = v.id_nota_fiscal
 WHERE f.id_frete_ctrc = :id_frete_ctrc
   AND EXISTS (SELECT 1 FROM telva_ven.entidade r WHERE r.id_entidade = f.id_entidade_remetente)
   AND EXISTS (SELECT 1 FROM telva_ven.entidade d WHERE d.id_entidade = f.id_entidade_destinatario)
 ORDER BY 4, 2, 3
