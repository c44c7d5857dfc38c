/* The exit items of the orders shipped in the invoice's containers, one line per item, named as
   0200 names them. */
SELECT /*PRG# 8819*/ DISTINCT '1105' reg,
       COALESCE(NULLIF(trim(x.modelo), ''), '55') cod_mod,
       COALESCE(NULLIF(substr(x.serie, 1, 3), ''), ' ') serie,
       substr(CAST(x.documento AS varchar), 1, 9) num_doc,
       COALESCE(NULLIF(x.chave_acesso, ''), ' ') chv_nfe,
       to_char(x.data_emissao, 'DDMMYYYY') dt_doc,
       COALESCE(telva_fis.efd002_004_cod_item(CAST(:leiaute AS varchar), 1, x.codigo_produto, x.codigo_material, NULL),
                ' ') cod_item
  FROM telva_fis.efd002_004_exportacoes_1100(:data_inicial, :data_final) x
  JOIN telva_nfe.nota_fiscal n ON n.id_nota_fiscal = x.id_nota_fiscal
 WHERE x.id_invoice = :id_invoice
   AND n.codigo_empresa IN (SELECT c.numero FROM telva.clausula_in c WHERE c.chave = 1)
 ORDER BY num_doc, cod_item
