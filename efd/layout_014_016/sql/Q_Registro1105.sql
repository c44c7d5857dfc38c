/* The exit documents of an export invoice, one line per document, container and item. 1110 reads
   ID_CONTAINER and the item. */
SELECT /*PRG# 8819*/ DISTINCT '1105' reg,
       COALESCE(NULLIF(trim(x.modelo), ''), '55') cod_mod,
       substr(COALESCE(x.serie, ''), 1, 3) serie,
       substr(CAST(x.documento AS varchar), 1, 9) num_doc,
       COALESCE(x.chave_acesso, '') chv_nfe,
       to_char(x.data_emissao, 'DDMMYYYY') dt_doc,
       x.codigo_produto cod_item,
       x.id_container
  FROM telva_fis.efd_exportacoes_1100_leiaute(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final,
                                              :id_apuracao_icms) x
 WHERE x.id_invoice = :id_invoice
 ORDER BY num_doc, cod_item, x.id_container
