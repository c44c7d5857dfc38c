/* The CF-e SAT that an exit of a point of sale (exit record of origin M) refers to; an entry has no
   exit record (entries and exits are numbered apart in the stock module). One execution serves a
   batch of documents, document by document. */
SELECT /*PRG# 8819*/ 'C116' reg,
       trim(m.codigo) cod_mod,
       COALESCE(NULLIF(substr(p.sat_numero_serie_equipamento, 1, 9), ''), ' ') nr_sat,
       COALESCE(NULLIF(ref.chave_acesso, ''), ' ') chv_cfe,
       substr(CAST(ref.documento AS varchar), 1, 6) num_cfe,
       to_char(ref.data_emissao, 'DDMMYYYY') dt_doc,
       n.id_nota_fiscal
  FROM telva_nfe.nota_fiscal n
  JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
  JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
  JOIN telva_nfe.nota_fiscal ref ON ref.id_nota_fiscal = ns.id_nota_fiscal_referencia
  JOIN telva_fis.modelo_documento_efd m ON m.codigo = trim(ref.modelo)
 WHERE n.id_nota_fiscal = ANY(:id_nota_fiscal)
   AND n.tipo_documento = 1
   AND ns.origem = 'M'
   AND m.codigo = '59'
 ORDER BY n.id_nota_fiscal
