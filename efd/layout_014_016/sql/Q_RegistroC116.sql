/* The CF-e SAT an exit of a point of sale stands for, under each C110 line. One execution serves
   a batch of documents, document by document. */
SELECT DISTINCT /*PRG# 8819*/ 'C116' reg,
       m.codigo cod_mod,
       COALESCE(NULLIF(substr(p.sat_numero_serie_equipamento, 1, 9), ''), ' ') nr_sat,
       COALESCE(NULLIF(ref.chave_acesso, ''), ' ') chv_cfe,
       substr(CAST(ref.documento AS varchar), 1, 6) num_cfe,
       to_char(ref.data_emissao, 'DDMMYYYY') dt_doc,
       n.id_nota_fiscal
  FROM telva_nfe.nota_fiscal n
  JOIN telva_mat.nota_saida ns ON ns.sequencial_nota = n.sequencial_nota
  LEFT JOIN telva_fin.pdv p ON p.sequencial_pdv = ns.sequencial_pdv
#include cfe_referenciado
