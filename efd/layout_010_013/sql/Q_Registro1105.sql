/* The exit documents of an export invoice of the company, one line per document, container and
   item, whatever their situation. */
SELECT /*PRG# 8819*/ DISTINCT '1105' reg,
       COALESCE(NULLIF(trim(x.modelo), ''), '55') cod_mod,
       substr(COALESCE(x.serie, ''), 1, 3) serie,
       substr(CAST(x.documento AS varchar), 1, 9) num_doc,
       COALESCE(x.chave_acesso, '') chv_nfe,
       to_char(x.data_emissao, 'DDMMYYYY') dt_doc,
       x.codigo_produto cod_item,
       x.id_container,
       CAST(:id_apuracao_icms AS numeric) id_apuracao_icms
  FROM telva_fis.efd_exportacoes_1100_leiaute(:codigo_empresa, CAST(:leiaute AS varchar), :data_inicial, :data_final,
                                              :id_apuracao_icms) x
 WHERE x.id_invoice = :id_invoice
 ORDER BY num_doc, cod_item, x.id_container
