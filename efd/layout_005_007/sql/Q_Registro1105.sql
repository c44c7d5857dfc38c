/* The exit documents of an export invoice: every item of the notes of the orders of its
   containers, one line per document, container and item, whatever their company, date or
   situation. */
SELECT /*PRG# 8819*/ DISTINCT '1105' reg,
       COALESCE(NULLIF(trim(v.modelo), ''), '55') cod_mod,
       substr(COALESCE(v.serie, ''), 1, 3) serie,
       substr(CAST(v.documento AS varchar), 1, 9) num_doc,
       COALESCE(v.chave_acesso, '') chv_nfe,
       to_char(v.data_emissao, 'DDMMYYYY') dt_doc,
       v.codigo_produto cod_item,
       c.id_container
  FROM telva_ven.container c
  JOIN telva_fis.v_nota_saida_icms v ON v.sequencial_pedido = c.sequencial_pedido
 WHERE c.id_invoice = :id_invoice
 ORDER BY num_doc, cod_item, c.id_container
