/* The documents that the invoice returns, as the fiscal views give them (exits of model 65 left
   out). */
SELECT DISTINCT /*PRG# 8819*/ 'C113' reg,
       CAST(r.tipo_documento AS varchar) ind_oper,
       CAST(r.emitente AS varchar) ind_emit,
       COALESCE(r.cod_part, ' ') cod_part,
       COALESCE(NULLIF(trim(r.modelo), ''), '55') cod_mod,
       COALESCE(NULLIF(r.serie, ''), ' ') ser,
       ' ' sub,
       substr(CAST(r.documento AS varchar), 1, 9) num_doc,
       to_char(r.data_emissao, 'DDMMYYYY') dt_doc
  FROM telva_nfe.nota_fiscal_devolucao d
  JOIN telva_nfe.v_item_nota_fiscal r ON r.id_nota_fiscal = d.id_nota_fiscal_referenciada
 WHERE d.id_nota_fiscal = :id_nota_fiscal
   AND NOT (r.tipo_documento = 1 AND trim(r.modelo) = '65')
 ORDER BY num_doc, dt_doc
